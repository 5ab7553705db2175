// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's answer to a modal dialog that the code under test waits in, for the widget tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace catena {

// Answers, while the code under test waits in a modal dialog, the first visible top-level widget
// of that kind, once; an answer that fails a check leaves the dialog closed all the same.
template <typename Dialog>
class Answerer {
  public:
    explicit Answerer(std::function<void(Dialog&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<Dialog*>(widget);
                if (dialog && dialog->isVisible()) {
                    timer_.stop();
                    ++answered;
                    answer_(*dialog);
                    if (dialog->isVisible()) {
                        dialog->reject();
                    }
                    return;
                }
            }
        });
        timer_.start(20);
    }
    int answered = 0;

  private:
    std::function<void(Dialog&)> answer_;
    QTimer timer_;
};

// As a user does: the name typed into the field that has the focus when the dialog opens, then
// the dialog's Save or Open button.
inline void TypeName(QFileDialog& dialog, const QString& name) {
    auto* field = qobject_cast<QLineEdit*>(dialog.focusWidget());
    QVERIFY(field);
    field->setText(name);
    static_cast<QDialog&>(dialog).accept();
}

}  // namespace catena
