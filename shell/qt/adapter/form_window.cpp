// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/form_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "shell/qt/adapter/accessible_objects.h"
#include "shell/qt/adapter/caption_wrapping.h"
#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/adapter/qt_colour.h"
#include "shell/qt/adapter/qt_text.h"
#include "shell/qt/adapter/title_document_view.h"
#include "shell/qt/adapter/twips.h"

namespace catena {
namespace {

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::CommandButton ||
           kind == ControlKind::HScrollBar;
}

// The layout's colours on the palette roles that the control paints its text and face with.
void ApplyColours(QWidget& widget, const ControlSpec& design, QPalette::ColorRole text,
                  QPalette::ColorRole face) {
    QPalette palette = widget.palette();
    if (design.fore_colour) {
        palette.setColor(text, ToQColor(*design.fore_colour));
    }
    if (design.back_colour) {
        palette.setColor(face, ToQColor(*design.back_colour));
    } else if (design.back_system_colour == SystemColour::HighlightedText) {
        palette.setColor(face, palette.color(QPalette::HighlightedText));
    }
    widget.setPalette(palette);
}

// The colour that the layout gives a control's face, if any.
std::optional<QColor> DesignedFace(const ControlSpec& design, const QPalette& palette) {
    if (design.back_colour) {
        return ToQColor(*design.back_colour);
    }
    if (design.back_system_colour == SystemColour::HighlightedText) {
        return palette.color(QPalette::HighlightedText);
    }
    return std::nullopt;
}

// A button with a face colour of its own shows it flat, inside a raised edge, as the designed
// button does; the platform's style would shade it with a gradient.
QString FlatFaceStyle(const QColor& face) {
    return QString(
               "QPushButton { background-color: %1; border: 1px solid;"
               " border-color: palette(light) palette(shadow) palette(shadow) palette(light);"
               " padding: 2px; }"
               "QPushButton:pressed { border-color: palette(shadow) palette(light)"
               " palette(light) palette(shadow); }")
        .arg(face.name());
}

// A frame's caption sits on its top edge: the box's top line runs through the middle of the
// caption at the frame's designed top, so the widget reaches half a caption above it. Its
// inside is the window's own background.
int CaptionRise(const QWidget& frame) {
    return frame.fontMetrics().height() / 2;
}

QString FrameStyle(int rise) {
    return QString(
               "QGroupBox { background-color: palette(window); border: 1px solid palette(mid);"
               " margin-top: %1px; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               " left: 6px; padding: 0 2px; background-color: palette(window); }")
        .arg(rise);
}

int ButtonTextWidth(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

}  // namespace

FormWindow::FormWindow(const FormLayout& layout, const TitleDocument* document) : layout_(layout) {
    InstallAccessibleObjects();
    setWindowTitle(ToQString(layout.caption));
    setAccessibleName(ToQString(layout.accessible_name));
    surface_ = new DrawingSurface(this);

    // Frames first, so that the controls inside them find their parent.
    for (const ControlSpec& design : layout.controls) {
        if (design.parent.empty()) {
            controls_.emplace(std::string(design.name), Build(design, surface_, document));
        }
    }
    for (const ControlSpec& design : layout.controls) {
        if (!design.parent.empty()) {
            controls_.emplace(std::string(design.name),
                              Build(design, Control(design.parent), document));
        }
    }
    resize(X(layout.client_width), Y(layout.client_height));
    surface_->resize(size());
    NameFieldsAfterTheirLabels();
    SetTabOrder();
}

int FormWindow::X(int twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

int FormWindow::Y(int twips) const {
    return TwipsToPixels(twips, logicalDpiY());
}

QWidget* FormWindow::Build(const ControlSpec& design, QWidget* parent,
                           const TitleDocument* document) {
    const QString caption = ToQString(design.caption);
    QWidget* widget = nullptr;
    switch (design.kind) {
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, parent);
            ApplyColours(*frame, design, QPalette::WindowText, QPalette::Window);
            widget = frame;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            ApplyColours(*label, design, QPalette::WindowText, QPalette::Window);
            widget = label;
            break;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(caption, parent);
            ApplyColours(*box, design, QPalette::Text, QPalette::Base);
            widget = box;
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(parent);
            // Enter presses the button that has the focus, as the space bar does.
            button->setAutoDefault(true);
            ApplyColours(*button, design, QPalette::ButtonText, QPalette::Button);
            if (const auto face = DesignedFace(design, button->palette())) {
                button->setStyleSheet(FlatFaceStyle(*face));
            }
            button->setAccessibleName(caption.simplified());
            widget = button;
            break;
        }
        case ControlKind::HScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, parent);
            bar->setRange(design.min, design.max);
            bar->setValue(design.value);
            // One position per arrow key, arrow click or click in the track.
            bar->setSingleStep(1);
            bar->setPageStep(1);
            // Qt's scroll bars invert their keys with their wheel: without this the right arrow
            // key would move the thumb to the left.
            bar->setInvertedControls(false);
            // A drag changes the position once, when the thumb is let go.
            bar->setTracking(false);
            widget = bar;
            break;
        }
        case ControlKind::DocumentContainer:
            widget = document ? new TitleDocumentView(*document, parent) : new QWidget(parent);
            break;
    }
    widget->setObjectName(ToQString(design.name));
    widget->setFont(FormFont(design.font, widget->font()));
    // Controls hide the drawing beneath them; inside a frame the frame does, and its face
    // shows through.
    widget->setAutoFillBackground(parent == surface_ || design.back_colour ||
                                  design.back_system_colour != SystemColour::None);
    widget->setFocusPolicy(TakesFocus(design.kind) ? Qt::StrongFocus : Qt::NoFocus);
    QRect geometry(X(design.left), Y(design.top), X(design.width), Y(design.height));
    if (auto* frame = qobject_cast<QGroupBox*>(parent)) {
        geometry.translate(0, CaptionRise(*frame));
    }
    if (design.kind == ControlKind::Frame) {
        const int rise = CaptionRise(*widget);
        widget->setStyleSheet(FrameStyle(rise));
        geometry.setTop(geometry.top() - rise);
    }
    widget->setGeometry(geometry);
    if (!design.accessible_name.empty()) {
        widget->setAccessibleName(ToQString(design.accessible_name));
    }

    // Captions are wrapped once the control has its font and size.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(WrapCaption(caption, label->fontMetrics(), label->contentsRect().width()));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(WrapCaption(caption, button->fontMetrics(), ButtonTextWidth(*button)));
    }
    return widget;
}

void FormWindow::NameFieldsAfterTheirLabels() {
    // A field takes the caption of the label beside it as its accessible name, blanks collapsed,
    // and the label points the keyboard and assistive tools at the field.
    for (const ControlSpec& design : layout_.controls) {
        if (design.buddy.empty()) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(Control(design.name));
        if (label == nullptr) {
            UnknownControl(layout_, design.name, KindName(ControlKind::Label));
        }
        QWidget* field = Control(design.buddy);
        label->setBuddy(field);
        field->setAccessibleName(ToQString(design.caption).simplified());
    }
}

void FormWindow::SetTabOrder() {
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& design : layout_.controls) {
        if (TakesFocus(design.kind)) {
            order.push_back(&design);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlSpec* a, const ControlSpec* b) {
        return a->tab_index < b->tab_index;
    });
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(Control(order[i - 1]->name), Control(order[i]->name));
    }
    // The window opens with the focus on the first control of the order.
    if (!order.empty()) {
        Control(order.front()->name)->setFocus();
    }
}

QWidget* FormWindow::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end()) {
        UnknownControl(layout_, name, "control");
    }
    return found->second;
}

template <typename Widget>
Widget* FormWindow::Expect(std::string_view name, ControlKind kind) const {
    const auto found = controls_.find(name);
    auto* widget = found == controls_.end() ? nullptr : qobject_cast<Widget*>(found->second);
    if (widget == nullptr) {
        UnknownControl(layout_, name, KindName(kind));
    }
    return widget;
}

QLineEdit* FormWindow::TextBox(std::string_view name) const {
    return Expect<QLineEdit>(name, ControlKind::TextBox);
}

QAbstractButton* FormWindow::Button(std::string_view name) const {
    return Expect<QAbstractButton>(name, ControlKind::CommandButton);
}

QScrollBar* FormWindow::ScrollBar(std::string_view name) const {
    return Expect<QScrollBar>(name, ControlKind::HScrollBar);
}

void FormWindow::ShowAsDesigned() {
    if (!shown_before_) {
        shown_before_ = true;
        if (layout_.maximised) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        create();
        windowHandle()->installEventFilter(this);
    } else if (!isVisible() && isMaximized()) {
        // Closed while maximised, the window still has the maximised size, which the window
        // manager would take as the size to restore to when it is mapped again.
        resize(X(layout_.client_width), Y(layout_.client_height));
    }
    if (isVisible() && QGuiApplication::platformName() == QLatin1String("wayland")) {
        // A Wayland compositor lets no program raise its own window or bring it back from the
        // task bar; mapped anew, the window comes up on top as a newly opened one does, in the
        // state and with the drawing that it had.
        hide();
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    // The drawing surface is the whole client area.
    surface_->resize(event->size());
    QWidget::resizeEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        // The window manager's size can reach the window before its resize event does; the
        // surface takes it now, as whoever waits for the window to be shown sets a scale.
        surface_->resize(size());
        emit Exposed();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace catena
