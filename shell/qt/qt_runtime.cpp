#include "shell/qt/qt_runtime.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <utility>

#include "shell/qt/qt_text.h"

namespace catena {

QtRuntime::QtRuntime(FormWindow& window, Navigator& navigator)
    : window_(window), navigator_(navigator) {}

void QtRuntime::RunClick(std::string_view button, const std::function<void()>& handler) {
    // A handler may run inside another's message box; the outer button is pressed again after.
    const std::string outer = std::exchange(pressed_button_, std::string(button));
    handler();
    pressed_button_ = outer;
}

std::string QtRuntime::Text(std::string_view control) {
    const QLineEdit* box = window_.TextBox(control);
    return box ? ToStdString(box->text()) : std::string();
}

void QtRuntime::SetText(std::string_view control, std::string_view text) {
    if (QLineEdit* box = window_.TextBox(control)) {
        box->setText(ToQString(text));
    }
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
    palette.setColor(role, QColor(colour.r, colour.g, colour.b));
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
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), ToQString(text),
                    QMessageBox::Ok, &window_);
    box.setTextFormat(Qt::PlainText);
    // Modal to the whole program; the running handler waits here, and what it has drawn so far
    // keeps being repainted while the box is open.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtRuntime::Show(FormId form) {
    navigator_.Show(form);
}

void QtRuntime::End() {
    navigator_.End();
}

}  // namespace catena
