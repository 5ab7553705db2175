// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/plot_extras.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <cmath>
#include <utility>

#include "shell/program/plot_texts.h"
#include "shell/qt/adapter/window_shortcuts_first.h"
#include "shell/qt/extras/print_drawing.h"
#include "shell/qt/extras/save_drawing.h"

namespace catena {
namespace {

constexpr const char* kSvgType = "image/svg+xml";

// The drawing as SVG beside the picture, written only when a program asks for it.
class DrawingMimeData final : public QMimeData {
  public:
    explicit DrawingMimeData(DrawingView view) : view_(std::move(view)) {}
    QStringList formats() const override { return QMimeData::formats() << kSvgType; }
    bool hasFormat(const QString& type) const override {
        return type == kSvgType || QMimeData::hasFormat(type);
    }

  protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override {
        if (type == kSvgType) {
            return SvgOf(view_);
        }
        return QMimeData::retrieveData(type, preferred);
    }

  private:
    DrawingView view_;
};

}  // namespace

PlotExtras::PlotExtras(FormWindow& form4, PlotWindow& plot)
    : form4_(form4), plot_(plot), menu_(&form4) {
    AddAction(kCopyDrawing, [this] { CopyDrawing(); });
    AddAction(kSaveDrawing, [this] { SaveDrawing(); });
    AddAction(kPrintDrawing, [this] { PrintDrawing(); });
    AddAction(kPassLegend, [this] { ShowLegend(); });

    DrawingSurface& surface = form4_.Surface();
    surface.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&surface, &QWidget::customContextMenuRequested, this, &PlotExtras::ShowContextMenu);
    new WindowShortcutsFirst(form4_);

    auto* menu_keys = new QAction(this);
    for (const char* key : kMenuKeys) {
        menu_keys->setShortcuts(menu_keys->shortcuts() << QKeySequence(QString::fromUtf8(key),
                                                                       QKeySequence::PortableText));
    }
    menu_keys->setShortcutContext(Qt::WindowShortcut);
    connect(menu_keys, &QAction::triggered, this, &PlotExtras::ShowContextMenuFromKeyboard);
    form4_.addAction(menu_keys);
    // The menu key also comes as a context menu request to the focused control, which would
    // open a field's own menu beside the drawing's.
    for (QWidget* control : form4_.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->installEventFilter(this);
        }
    }
}

PlotExtras::~PlotExtras() = default;

void PlotExtras::AddAction(QAction& action) {
    // On the plot window alone: the other windows keep their keys, and a focused text field
    // keeps its editing keys (WindowShortcutsFirst).
    action.setShortcutContext(Qt::WindowShortcut);
    form4_.addAction(&action);
    menu_.addAction(&action);
}

QAction* PlotExtras::AddAction(const PlotActionDesign& design, std::function<void()> triggered) {
    auto* action = new QAction(QString::fromUtf8(design.text), this);
    action->setShortcut(
        QKeySequence(QString::fromUtf8(design.shortcut), QKeySequence::PortableText));
    connect(action, &QAction::triggered, this, std::move(triggered));
    AddAction(*action);
    return action;
}

void PlotExtras::ShowContextMenu(const QPoint& at) {
    // A right-click on a control belongs to the control; labels and frames pass it on to the
    // surface beneath them.
    DrawingSurface& surface = form4_.Surface();
    if (surface.childAt(at)) {
        return;
    }
    menu_.popup(surface.mapToGlobal(at));
}

void PlotExtras::ShowContextMenuFromKeyboard() {
    // At the control that has the focus, else at the drawing's centre.
    const QWidget* focus = form4_.focusWidget();
    const QWidget& at = focus ? *focus : form4_.Surface();
    menu_.popup(at.mapToGlobal(at.rect().center()));
}

bool PlotExtras::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PlotExtras::CopyDrawing() {
    // The retained picture is what the screen shows, in device pixels; while a resize goes on
    // it can be larger than the client area.
    DrawingSurface& surface = form4_.Surface();
    const QImage& picture = surface.Picture();
    const qreal ratio = surface.PictureRatio();
    const QRect client(0, 0, int(std::ceil(surface.width() * ratio)),
                       int(std::ceil(surface.height() * ratio)));
    QImage image = picture.copy(client.intersected(picture.rect()));
    // The overlay over it, as the screen paints it, here in device pixels.
    if (const DrawingOverlay overlay = surface.View({}).overlay) {
        const UserScale& scale = surface.Scale();
        QPainter painter(&image);
        overlay(painter, QTransform::fromScale(scale.pixels_per_unit_x * ratio,
                                               scale.pixels_per_unit_y * ratio));
    }
    image.setDevicePixelRatio(ratio);
    auto* data = new DrawingMimeData(surface.View(plot_.Drawing().Entries()));
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
}

void PlotExtras::SaveDrawing() {
    SaveDrawingAsked(&form4_, form4_.Surface().View(plot_.Drawing().Entries()));
}

void PlotExtras::PrintDrawing() {
    PrintDrawingAsked(&form4_, form4_.Surface().View(plot_.Drawing().Entries()), plot_.Summaries(),
                      printed_title_);
}

void PlotExtras::ShowLegend() {
    if (!legend_) {
        legend_ = std::make_unique<LegendWindow>(plot_, form4_);
    }
    legend_->show();
    legend_->raise();
    legend_->activateWindow();
}

}  // namespace catena
