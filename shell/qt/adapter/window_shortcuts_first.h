// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window whose own shortcuts win over the keys that its text fields would take: Qt's line
// edit claims Ctrl+E on X11 (end of line) and could claim others. The fields keep their editing
// keys: copy, paste, cut, undo, redo, select all, the arrows, Home, End and typing.
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace catena {

// Whether a field keeps that key even where the window has a shortcut for it.
bool IsFieldEditingKey(const QKeyEvent& key);

class WindowShortcutsFirst final : public QObject {
    Q_OBJECT

  public:
    // For the text fields that the window holds now; a child of the window.
    explicit WindowShortcutsFirst(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsWindowShortcut(const QKeyEvent& key) const;

    QWidget& window_;
};

}  // namespace catena
