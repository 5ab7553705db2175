// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a form asks of the program as a whole: another form shown, or the end.
#pragma once

#include "shell/runtime.h"

namespace catena {

class Navigator {
  public:
    virtual ~Navigator() = default;
    virtual void Show(FormId form) = 0;
    virtual void End() = 0;
};

}  // namespace catena
