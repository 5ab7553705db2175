#include "shell/qt/form_window.h"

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
#include <vector>

#include "shell/qt/caption_wrapping.h"
#include "shell/qt/form_fonts.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/title_document_view.h"
#include "shell/qt/twips.h"

namespace catena {
namespace {

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::CommandButton ||
           kind == ControlKind::HScrollBar;
}

QColor ToQColor(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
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

int ButtonTextWidth(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

}  // namespace

FormWindow::FormWindow(const FormLayout& layout, const TitleDocument* document) : layout_(layout) {
    setWindowTitle(ToQString(layout.caption));
    surface_ = new DrawingSurface(this);

    // Frames first, so that the controls inside them find their parent.
    for (const ControlSpec& design : layout.controls) {
        if (design.parent.empty()) {
            controls_.emplace(std::string(design.name), Build(design, surface_, document));
        }
    }
    for (const ControlSpec& design : layout.controls) {
        if (!design.parent.empty()) {
            QWidget* frame = Control(design.parent);
            controls_.emplace(std::string(design.name),
                              Build(design, frame ? frame : surface_, document));
        }
    }
    resize(X(layout.client_width), Y(layout.client_height));
    surface_->resize(size());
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
    widget->setGeometry(X(design.left), Y(design.top), X(design.width), Y(design.height));

    // Captions are wrapped once the control has its font and size.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(WrapCaption(caption, label->fontMetrics(), label->contentsRect().width()));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(WrapCaption(caption, button->fontMetrics(), ButtonTextWidth(*button)));
    }
    return widget;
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
    return found == controls_.end() ? nullptr : found->second;
}

QLineEdit* FormWindow::TextBox(std::string_view name) const {
    return qobject_cast<QLineEdit*>(Control(name));
}

QAbstractButton* FormWindow::Button(std::string_view name) const {
    return qobject_cast<QAbstractButton*>(Control(name));
}

QScrollBar* FormWindow::ScrollBar(std::string_view name) const {
    return qobject_cast<QScrollBar*>(Control(name));
}

void FormWindow::ShowAsDesigned() {
    if (!shown_before_) {
        shown_before_ = true;
        if (layout_.maximised) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        create();
        windowHandle()->installEventFilter(this);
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
