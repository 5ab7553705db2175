// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without XDG_RUNTIME_DIR, or with one that names no directory of the user's, Qt makes a runtime
// directory of its own in the temporary folder ("runtime-USER") and leaves it there. The program
// keeps no files, so it gives Qt a private directory instead and removes it as the program ends:
// on return from main, on exit() (as Qt ends the program when it loses its X server) and on
// SIGTERM, SIGINT or SIGHUP.
//
// Without a session bus, Qt's accessibility bridge asks D-Bus for one, and D-Bus launches a bus
// daemon that outlives the program, with its files in the runtime directory. A screen reader
// needs a session bus of the desktop's, so the program lets D-Bus launch none of its own.
#pragma once

namespace catena {

// Leaves a runtime directory of the user's, and a session bus that runs, as they are. Call once,
// before the application object exists.
void ProvidePrivateRuntimeDirectory();

// Removes the private directory now, if there is one; for an end that skips exit().
void RemovePrivateRuntimeDirectory();

}  // namespace catena
