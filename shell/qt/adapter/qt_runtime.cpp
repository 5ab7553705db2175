// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/qt_runtime.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <utility>

#include "shell/qt/adapter/qt_colour.h"
#include "shell/qt/adapter/qt_text.h"

namespace catena {
namespace {

// How wide a message box must be for the window manager to show its whole title: the title in
// the bold face of title bars, beside the four buttons that a title bar carries at most (menu,
// minimise, maximise, close), each as wide as the bar is high.
int WidthForTitle(const QString& title) {
    QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title_font.setBold(true);
    const int buttons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(title_font).horizontalAdvance(title) + buttons;
}

}  // namespace

QtRuntime::QtRuntime(FormWindow& window, Navigator& navigator)
    : window_(window), navigator_(navigator) {
    for (const ControlSpec& control : window_.Layout().controls) {
        if (control.kind != ControlKind::TextBox) {
            continue;
        }
        QLineEdit* box = window_.TextBox(control.name);
        TextBox& entry = text_boxes_[std::string(control.name)];
        entry.box = box;
        // Both setText and the user's edits change the text; the map's entries stay in place.
        std::uint64_t* revision = &entry.revision;
        entry.counting = QObject::connect(box, &QLineEdit::textChanged, [this, revision] {
            *revision = ++latest_text_revision_;
        });
    }
}

QtRuntime::~QtRuntime() {
    for (auto& [name, entry] : text_boxes_) {
        QObject::disconnect(entry.counting);
    }
}

const QtRuntime::TextBox& QtRuntime::FindTextBox(std::string_view control) const {
    const auto found = text_boxes_.find(control);
    if (found == text_boxes_.end()) {
        UnknownControl(window_.Layout(), control, KindName(ControlKind::TextBox));
    }
    return found->second;
}

void QtRuntime::RunClick(std::string_view button, const std::function<void()>& handler) {
    // A handler may run inside another's message box; the outer button is pressed again after.
    const std::string outer = std::exchange(pressed_button_, std::string(button));
    handler();
    pressed_button_ = outer;
}

std::string QtRuntime::Text(std::string_view control) {
    return ToStdString(FindTextBox(control).box->text());
}

void QtRuntime::SetText(std::string_view control, std::string_view text) {
    FindTextBox(control).box->setText(ToQString(text));
}

std::uint64_t QtRuntime::TextRevision(std::string_view control) {
    return FindTextBox(control).revision;
}

void QtRuntime::SetBackColor(std::string_view control, Colour colour) {
    QWidget* widget = window_.Control(control);
    if (!widget) {
        return;
    }
    // A text box paints its field with Base, a button its face with Button, the rest Window.
    QPalette::ColorRole role = QPalette::Window;
    if (qobject_cast<QLineEdit*>(widget)) {
        role = QPalette::Base;
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        role = QPalette::Button;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
}

bool QtRuntime::ButtonValue(std::string_view control) {
    return !pressed_button_.empty() && pressed_button_ == control;
}

int QtRuntime::ScrollValue(std::string_view control) {
    const QScrollBar* bar = window_.ScrollBar(control);
    return bar ? bar->value() : 0;
}

void QtRuntime::SetScaleMode(ScaleMode mode) {
    window_.Surface().SetScaleMode(mode);
}

void QtRuntime::SetScaleWidth(float width) {
    window_.Surface().SetScaleWidth(width);
}

void QtRuntime::SetScaleHeight(float height) {
    window_.Surface().SetScaleHeight(height);
}

float QtRuntime::ScaleWidth() {
    return window_.Surface().ScaleWidth();
}

float QtRuntime::ScaleHeight() {
    return window_.Surface().ScaleHeight();
}

void QtRuntime::SetDrawWidth(int width) {
    window_.Surface().SetDrawWidth(width);
}

void QtRuntime::PSet(float x, float y, std::optional<Colour> colour) {
    window_.Surface().PSet(x, y, colour);
}

void QtRuntime::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    window_.Surface().Line(x1, y1, x2, y2, colour);
}

void QtRuntime::Cls() {
    window_.Surface().Cls();
}

void QtRuntime::MsgBox(std::string_view text) {
    const QString title = QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::NoIcon, title, ToQString(text), QMessageBox::Ok, &window_);
    box.setTextFormat(Qt::PlainText);
    // One plain OK button: some styles put an icon on the standard buttons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // Wide enough for the window manager to show the whole title beside its buttons.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    grid->addItem(new QSpacerItem(WidthForTitle(title), 0, QSizePolicy::Minimum), grid->rowCount(),
                  0, 1, grid->columnCount());
    // Modal to the whole program; the running handler waits here, and what it has drawn so far
    // keeps being repainted while the box is open.
    box.setWindowModality(Qt::ApplicationModal);
    // Screen readers announce the box, with its text, as soon as it is open.
    box.setAccessibleDescription(box.text());
    QMetaObject::invokeMethod(
        &box,
        [&box] {
            QAccessibleEvent alert(&box, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        },
        Qt::QueuedConnection);
    box.exec();
}

void QtRuntime::Show(FormId form) {
    navigator_.Show(form);
}

void QtRuntime::End() {
    navigator_.End();
}

}  // namespace catena
