// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus in the widget tests. The tests' Wayland compositor has no seat, so it gives
// no window the keyboard focus: there the keys that a test sends go to the window's own focus
// widget, the control that takes the keys once the window has the focus.
#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

namespace catena {

// Whether the desktop that the test runs on hands the keyboard focus to windows.
inline bool DesktopGivesFocus() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// Asks for the window to be activated and waits until it takes keys: until it is active, or on
// screen where the desktop gives no focus.
inline bool WaitUntilTakingKeys(QWidget& window) {
    window.activateWindow();
    return DesktopGivesFocus() ? QTest::qWaitForWindowActive(&window)
                               : QTest::qWaitForWindowExposed(&window);
}

}  // namespace catena
