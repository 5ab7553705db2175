// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/window_shortcuts_first.h"

#include <QAction>
#include <QLineEdit>
#include <array>

namespace catena {

// Lets a window's shortcuts win over its text fields, except for editing keys. Qt sends the
// focused field a ShortcutOverride before trying shortcuts, and a field that accepts it keeps the
// key. The event filter stops that event when the key is an enabled shortcut of the window and
// this function does not reserve it.
bool IsFieldEditingKey(const QKeyEvent& key) {
    static constexpr std::array kEditing{QKeySequence::Copy, QKeySequence::Paste,
                                         QKeySequence::Cut,  QKeySequence::Undo,
                                         QKeySequence::Redo, QKeySequence::SelectAll};
    for (const QKeySequence::StandardKey editing : kEditing) {
        if (key.matches(editing)) {
            return true;
        }
    }
    // Modifiers are not looked at here, so Ctrl+Left or Shift+End stays with the field as well.
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

WindowShortcutsFirst::WindowShortcutsFirst(QWidget& window) : QObject(&window), window_(window) {
    // The search covers nested children too, but a field added afterwards gets no filter.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
}

bool WindowShortcutsFirst::IsWindowShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* action : window_.actions()) {
        // The whole combination must equal a shortcut, so a sequence of several key presses does
        // not match its first one.
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

bool WindowShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (IsFieldEditingKey(key) || !IsWindowShortcut(key)) {
        // False passes the event on, and the field decides for itself whether to claim the key.
        return false;
    }
    // Not claimed by the field: the shortcut map hands the key to the window's action.
    event->ignore();
    // True keeps the event from the field, which could otherwise accept it again.
    return true;
}

}  // namespace catena
