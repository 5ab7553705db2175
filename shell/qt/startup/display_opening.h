// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the graphical display. Qt ends a program whose platform cannot start (no X server at
// DISPLAY, no Wayland compositor, a platform plugin that fails) with an abort and the advice to
// reinstall it; the program says instead, in one Italian line, that no graphical display could
// be opened and which one it tried, and ends with status 1.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

namespace catena {

// The application object on the display that the environment names. before_exit runs before
// the program ends for want of a display.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[],
                                          const std::function<void()>& before_exit);

// "catena: impossibile aprire uno schermo grafico; provato: ..." with what was tried, from the
// platform asked for (-platform or QT_QPA_PLATFORM) and the displays that DISPLAY and
// WAYLAND_DISPLAY name.
std::string NoDisplayMessage(int argc, char* argv[]);

}  // namespace catena
