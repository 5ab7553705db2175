// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/step_explorer_view.h"

#include <QMouseEvent>
#include <QStringList>
#include <QWheelEvent>
#include <array>

#include "plot/step_figure.h"
#include "shell/qt/plot_actions.h"
#include "shell/qt/step_overlay.h"

namespace catena {
namespace {

// A notch of an ordinary mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

// One row of the key table. The action is a plain function pointer, so its lambda captures nothing
// and gets the explorer as an argument.
struct ExplorerKey {
    QKeySequence key;
    void (*act)(StepExplorer&);
    bool repeats;  // held down, it goes on
};

// Negative moves go back. The array size must match the rows: a larger number would add rows with
// an empty key and a null function.
const std::array<ExplorerKey, 8> kExplorerKeys{{
    {QKeySequence(Qt::Key_Left), [](StepExplorer& e) { e.MoveBy(-1); }, true},
    {QKeySequence(Qt::Key_Right), [](StepExplorer& e) { e.MoveBy(1); }, true},
    {QKeySequence(Qt::Key_PageUp), [](StepExplorer& e) { e.MoveBy(-10); }, true},
    {QKeySequence(Qt::Key_PageDown), [](StepExplorer& e) { e.MoveBy(10); }, true},
    {QKeySequence(Qt::Key_Home), [](StepExplorer& e) { e.First(); }, false},
    {QKeySequence(Qt::Key_End), [](StepExplorer& e) { e.Last(); }, false},
    {QKeySequence(Qt::Key_Space), [](StepExplorer& e) { e.PlayOrPause(); }, false},
    {QKeySequence(Qt::Key_Escape), [](StepExplorer& e) { e.TurnOff(); }, false},
}};

// The caption's lines as one text, as assistive tools read it.
QString CaptionText(const PassRecord& pass, int step) {
    QStringList lines;
    for (const std::string& line : FigureOfStep(pass, step).caption) {
        lines << QString::fromStdString(line);
    }
    return lines.join(". ");
}

}  // namespace

// The view keeps a reference to the window and uses its surface until the destructor ends, so it
// must be destroyed before the window.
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
    // QAction emits triggered for the user's choice but not for setChecked, so Follow can set the
    // check mark without toggling the explorer again.
    connect(&action_, &QAction::triggered, this, [this] { explorer_.Toggle(); });

    // Shortcuts give way to a focused text field for the keys that it uses, so typing works
    // as before; they take the keys from the buttons, where Space would press one.
    for (const ExplorerKey& key : kExplorerKeys) {
        auto shortcut = std::make_unique<QShortcut>(key.key, &window_);
        shortcut->setAutoRepeat(key.repeats);
        connect(shortcut.get(), &QShortcut::activated, this,
                [this, act = key.act] { act(explorer_); });
        keys_.push_back(std::move(shortcut));
    }

    player_.setInterval(kPlayIntervalMilliseconds);
    connect(&player_, &QTimer::timeout, this, [this] { explorer_.Advance(); });
    window_.Surface().installEventFilter(this);
    // Nothing has changed yet, so this call sets the starting state of the action, the keys and
    // the timer.
    Follow();
}

StepExplorerView::~StepExplorerView() {
    window_.Surface().removeEventFilter(this);
    // An overlay is cleared only if this view has put one there.
    if (shown_step_) {
        window_.Surface().SetOverlay({});
    }
    delete caption_.data();
}

void StepExplorerView::Follow() {
    const bool on = explorer_.On();
    // While the explorer is on, the action stays enabled even if no pass is available, so that it
    // can still be turned off.
    action_.setEnabled(on || explorer_.Available());
    action_.setChecked(on);
    for (const auto& key : keys_) {
        key->setEnabled(on);
    }
    // QTimer::start on a running timer begins the interval anew, so a change during play must not
    // call it.
    if (explorer_.Playing() && !player_.isActive()) {
        player_.start();
    } else if (!explorer_.Playing()) {
        player_.stop();
    }
    // Part of a notch left from this session must not count towards the first step of the next.
    if (!on) {
        wheel_angle_ = 0;
    }
    const std::optional<int> step = on ? std::optional<int>(explorer_.Step()) : std::nullopt;
    // An unchanged step sets no overlay and no caption. Turning off changes a step to nullopt,
    // which clears the overlay, the figure and the caption through the same call.
    if (step != shown_step_) {
        shown_step_ = step;
        window_.Surface().SetOverlay(
            Overlay(), step ? std::optional(PlacedFigure{FigureOfStep(explorer_.Pass(), *step),
                                                         explorer_.Pass().origin})
                            : std::nullopt);
        caption_->SetText(step ? CaptionText(explorer_.Pass(), *step) : QString());
    }
}

DrawingOverlay StepExplorerView::Overlay() const {
    if (!explorer_.On()) {
        return {};
    }
    return StepOverlay(explorer_.Pass(), explorer_.Step(), window_.Surface().Scale());
}

// Returning false lets the event go on to the surface; true ends it here.
bool StepExplorerView::eventFilter(QObject* watched, QEvent* event) {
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
    // Turned away from the user, back one step; towards the user, on one.
    wheel_angle_ += event.angleDelta().y();
    // Fine wheels send parts of a notch, which add up: 50, 50 and 50 give 150, so one notch is
    // taken and 30 stays. Division rounds towards zero, so -150 gives -1 and leaves -30.
    const int notches = wheel_angle_ / kWheelNotch;
    wheel_angle_ -= notches * kWheelNotch;
    explorer_.MoveBy(-notches);
    return true;
}

bool StepExplorerView::Press(const QMouseEvent& event) {
    const DrawingSurface& surface = window_.Surface();
    if (event.button() != Qt::LeftButton || surface.childAt(event.position().toPoint())) {
        return false;
    }
    const UserScale& scale = surface.Scale();
    const QPointF at = event.position();
    // Pixels divided by the scale give the drawing's units: x 200 at 2 pixels per unit is 100. The
    // answer decides whether the press is used up here.
    return explorer_.ChooseNearestT(
        at.x() / scale.pixels_per_unit_x, at.y() / scale.pixels_per_unit_y,
        {scale.pixels_per_unit_x, scale.pixels_per_unit_y}, kClickReach);
}

}  // namespace catena
