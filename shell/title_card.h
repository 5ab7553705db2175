// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1, the title card: the title document and "AVANTI", which leads to the calibration window.
#pragma once

#include "shell/form_events.h"
#include "shell/runtime.h"

namespace catena {

class TitleCard {
  public:
    explicit TitleCard(Runtime& runtime) : runtime_(runtime) {}

    // The handlers by control, for the runtime to dispatch.
    FormEvents Events();

    void Command1_Click();  // "AVANTI"

  private:
    Runtime& runtime_;
};

}  // namespace catena
