// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without XDG_RUNTIME_DIR, Qt makes a runtime directory of its own in the temporary folder
// ("runtime-USER") and leaves it there. The program keeps no files, so it gives Qt a private
// directory instead and removes it as the program ends: on return from main, on exit() (as Qt
// ends the program when it loses its X server) and on SIGTERM, SIGINT or SIGHUP.
#pragma once

namespace catena {

// Does nothing when XDG_RUNTIME_DIR is set. Call once, before the application object exists.
void ProvidePrivateRuntimeDirectory();

// Removes the private directory now, if there is one; for an end that skips exit().
void RemovePrivateRuntimeDirectory();

}  // namespace catena
