// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Who the program is to the desktop: its name (the title of its message boxes), its version,
// the desktop entry it belongs to and its window icon.
#pragma once

namespace catena {

// The name, version and desktop entry; call before the application object is built.
void SetApplicationIdentity();

// The icon of every window; call once the application object exists.
void SetWindowIcon();

}  // namespace catena
