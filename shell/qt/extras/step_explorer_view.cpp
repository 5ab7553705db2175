// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/step_explorer_view.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "plot/step_figure.h"
#include "shell/program/plot_actions.h"
#include "shell/qt/drawing/step_overlay.h"

namespace catena {
namespace {

// The keys of the explorer's rules, on the desktop.
QKeySequence KeyOf(ExplorerKey key) {
    // A key with no case here falls through to the empty sequence at the end, so a new ExplorerKey
    // needs its own line.
    switch (key) {
        case ExplorerKey::Left:
            return QKeySequence(Qt::Key_Left);
        case ExplorerKey::Right:
            return QKeySequence(Qt::Key_Right);
        case ExplorerKey::PageUp:
            return QKeySequence(Qt::Key_PageUp);
        case ExplorerKey::PageDown:
            return QKeySequence(Qt::Key_PageDown);
        case ExplorerKey::Home:
            return QKeySequence(Qt::Key_Home);
        case ExplorerKey::End:
            return QKeySequence(Qt::Key_End);
        case ExplorerKey::Space:
            return QKeySequence(Qt::Key_Space);
        case ExplorerKey::Escape:
            return QKeySequence(Qt::Key_Escape);
    }
    return {};
}

}  // namespace

// The callback handed to explorer_ runs Follow, which touches members declared after explorer_, so
// it must not run before they are built. The Follow call at the end of the body sets the starting
// state.
StepExplorerView::StepExplorerView(FormWindow& window, PlotWindow& plot)
    : window_(window),
      explorer_(plot, [this] { Follow(); }),
      action_(QString::fromUtf8(kExplorePass.text)),
      caption_(new StepCaption(window.Surface())) {
    action_.setShortcut(
        QKeySequence(QString::fromUtf8(kExplorePass.shortcut), QKeySequence::PortableText));
    action_.setShortcutContext(Qt::WindowShortcut);
    action_.setCheckable(true);
    window_.addAction(&action_);
    // Listens to triggered, not toggled: setChecked in Follow emits only toggled, so bringing the
    // check mark in line never calls Toggle again.
    connect(&action_, &QAction::triggered, this, [this] { explorer_.Toggle(); });

    // Shortcuts give way to a focused text field for the keys that it uses, so typing works
    // as before; they take the keys from the buttons, where Space would press one.
    for (const ExplorerKeyRule& rule : kExplorerKeys) {
        // The shortcut is a child of the window but owned by keys_, so it goes with the view,
        // while the window lives on.
        auto shortcut = std::make_unique<QShortcut>(KeyOf(rule.key), &window_);
        shortcut->setAutoRepeat(rule.repeats);
        // The lambda keeps its own copy of act and refers to the explorer through the view, which
        // is also the connection's context: the connection ends with the view.
        connect(shortcut.get(), &QShortcut::activated, this,
                [this, act = rule.act] { act(explorer_); });
        keys_.push_back(std::move(shortcut));
    }

    player_.setInterval(kPlayIntervalMilliseconds);
    connect(&player_, &QTimer::timeout, this, [this] { explorer_.Advance(); });
    // The filter sees the surface's events before the surface does, which lets the view take the
    // wheel and clicks while the explorer is on.
    window_.Surface().installEventFilter(this);
    Follow();
}

StepExplorerView::~StepExplorerView() {
    window_.Surface().removeEventFilter(this);
    // The overlay is cleared only if this view has put a figure there.
    if (shown_step_) {
        window_.Surface().SetOverlay({});
    }
    // A QPointer turns null when its object is destroyed elsewhere, so this deletes the caption
    // once or does nothing.
    delete caption_.data();
}

void StepExplorerView::Follow() {
    const ExplorerShown shown = ShownBy(explorer_);
    action_.setEnabled(shown.action_enabled);
    action_.setChecked(shown.action_checked);
    for (const auto& key : keys_) {
        key->setEnabled(shown.keys_enabled);
    }
    // Starting a running QTimer begins its interval again, so a Follow call during play must leave
    // an active timer alone to keep the pace even.
    if (shown.playing && !player_.isActive()) {
        player_.start();
    } else if (!shown.playing) {
        player_.stop();
    }
    // Reset here, so that wheel turns from one exploration do not count in the next.
    if (!explorer_.On()) {
        wheel_.Reset();
    }
    const std::optional<int> step = shown.step;
    // The figure and caption are replaced only when the step differs: from none to 3 sets them, 3
    // again leaves them, and from 3 to none clears both.
    if (step != shown_step_) {
        shown_step_ = step;
        window_.Surface().SetOverlay(
            Overlay(), step ? std::optional(PlacedFigure{FigureOfStep(explorer_.Pass(), *step),
                                                         explorer_.Pass().origin})
                            : std::nullopt);
        caption_->SetText(step ? QString::fromStdString(StepCaptionText(explorer_.Pass(), *step))
                               : QString());
    }
}

DrawingOverlay StepExplorerView::Overlay() const {
    // When Follow clears the figure with the explorer off, this gives it an empty overlay to pass
    // along with the missing figure.
    if (!explorer_.On()) {
        return {};
    }
    return StepOverlay(explorer_.Pass(), explorer_.Step(), window_.Surface().Scale());
}

bool StepExplorerView::eventFilter(QObject* watched, QEvent* event) {
    // False lets an event go on to the surface as usual, so with the explorer off nothing is held
    // back.
    if (watched != &window_.Surface() || !explorer_.On()) {
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        return Wheel(static_cast<const QWheelEvent&>(*event));
    }
    if (event->type() == QEvent::MouseButtonPress) {
        return Press(static_cast<const QMouseEvent&>(*event));
    }
    return false;
}

// Over the drawing only: a wheel turned over a control is that control's.
bool StepExplorerView::Wheel(const QWheelEvent& event) {
    if (window_.Surface().childAt(event.position().toPoint())) {
        return false;
    }
    // angleDelta is in eighths of a degree, 120 for one notch of a common wheel. The event is
    // taken even if this turn is too small to move a step.
    wheel_.Turn(explorer_, event.angleDelta().y());
    return true;
}

bool StepExplorerView::Press(const QMouseEvent& event) {
    const DrawingSurface& surface = window_.Surface();
    if (event.button() != Qt::LeftButton || surface.childAt(event.position().toPoint())) {
        return false;
    }
    const QPointF at = event.position();
    // The result goes back through eventFilter: true ends the press here, false passes it on to
    // the surface.
    return ChooseStepAt(explorer_, at.x(), at.y(), surface.Scale());
}

}  // namespace catena
