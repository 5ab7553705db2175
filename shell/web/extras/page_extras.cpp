// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/page_extras.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "plot/legend_rows.h"
#include "plot/step_figure.h"
#include "shell/program/explorer_controls.h"
#include "shell/program/plot_actions.h"
#include "shell/program/plot_texts.h"
#include "shell/svg_drawing.h"
#include "shell/web/extras/drawing_picture.h"
#include "shell/web/extras/figure_json.h"

namespace catena {
namespace {

using nlohmann::json;

// Joins the word that the page knows an entry by to the design shared with the desktop. MenuJson
// also tells special entries apart by the design's address.
struct MenuEntry {
    const char* action;
    const PlotActionDesign* design;
};

// The desktop's entries in its order; its animation, a GIF there, is a video here.
constexpr std::array<MenuEntry, 8> kMenu{{
    {"copy", &kCopyDrawing},
    {"save", &kSaveDrawing},
    {"print", &kPrintDrawing},
    {"legend", &kPassLegend},
    {"explore", &kExplorePass},
    {"save-animation", &kSaveAnimation},
    {"save-lesson", &kSaveLesson},
    {"open-lesson", &kOpenLesson},
}};

// The explorer's keys as the desktop writes them; a text field keeps those that it types and
// moves with, not the pages' keys nor Escape.
struct ExplorerKeyText {
    const char* text;
    // True for a key that a text field needs for itself; Key then leaves it alone when the target
    // is a text field.
    bool typing;
};

// Escape leaves the switch for the last return, so the function has a value on every path.
ExplorerKeyText TextOf(ExplorerKey key) {
    switch (key) {
        case ExplorerKey::Left:
            return {"Left", true};
        case ExplorerKey::Right:
            return {"Right", true};
        case ExplorerKey::PageUp:
            return {"PgUp", false};
        case ExplorerKey::PageDown:
            return {"PgDown", false};
        case ExplorerKey::Home:
            return {"Home", true};
        case ExplorerKey::End:
            return {"End", true};
        case ExplorerKey::Space:
            return {"Space", true};
        case ExplorerKey::Escape:
            break;
    }
    return {"Esc", false};
}

// A shortcut that ParseKeyChord refuses matches no press, so Key passes over an entry without a
// usable one.
bool Pressed(const char* shortcut, const KeyPress& press) {
    const auto chord = ParseKeyChord(shortcut);
    return chord && Matches(*chord, press);
}

std::string Hex(Colour c) {
    // Room for '#', six digits and the closing zero, which holds while each channel is within 0 to
    // 255: 255, 0, 16 gives "#ff0010".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace

std::string PlotTextsJson() {
    // The json object sorts its keys, so the page must read these by name and not by position.
    return json{{"saveTitle", kSaveDrawingTitle},
                {"suggestedName", kSuggestedDrawingName},
                {"filters", kDrawingFilters},
                {"extensions", kDrawingExtensions},
                {"pngScales", kPngScales},
                {"scale", kPngScaleLabel},
                {"whiteBackground", kWhiteBackgroundText},
                {"cancel", kCancelText},
                {"saveLessonTitle", kSaveLessonTitle},
                {"animationTitle", kSaveAnimationTitle},
                {"animationProgress", kAnimationProgressText}}
        .dump();
}

// Tells the page of each pass that ended and each erase, for the legend and the animation.
class PageExtras::Follower final : public PassObserver {
  public:
    // Registers itself for exactly its own lifetime, so plot_ must already be bound when the
    // constructor of PageExtras makes the follower, and must outlive it.
    explicit Follower(PageExtras& extras) : extras_(extras) { extras_.plot_.AddObserver(*this); }
    ~Follower() override { extras_.plot_.RemoveObserver(*this); }
    // The animation in play is of a drawing that is no more.
    void PassStarted() override { extras_.EndAnimation(); }
    // The frames need no clearing here: PassStarted has already dropped them.
    void PassEnded() override { extras_.changed_(); }
    void DrawingCleared() override {
        // The frames go before the page is told, so that a page asking for them from within
        // changed_ finds none.
        extras_.EndAnimation();
        extras_.changed_();
    }

  private:
    PageExtras& extras_;
};

PageExtras::PageExtras(PlotWindow& plot, std::function<PageDrawing()> drawing, PageLessons lessons,
                       std::function<void()> changed)
    : plot_(plot),
      drawing_(std::move(drawing)),
      lessons_(std::move(lessons)),
      changed_(std::move(changed)),
      explorer_(plot,
                [this] {
                    // The callback runs on the explorer's changes, but the wheel is reset only
                    // when the explorer is off, so that nothing it kept carries into the next use.
                    // wheel_ is declared after explorer_, so the callback must not run while the
                    // explorer is being constructed.
                    if (!explorer_.On()) {
                        wheel_.Reset();
                    }
                    changed_();
                }),
      follower_(std::make_unique<Follower>(*this)) {}

// Defined here because destroying the unique_ptr needs the whole of Follower, which the header
// only declares.
PageExtras::~PageExtras() = default;

std::string PageExtras::MenuJson() const {
    // Starts as an array, since a default json value would be written as null if nothing were
    // added.
    json entries = json::array();
    for (const MenuEntry& entry : kMenu) {
        const bool explore = entry.design == &kExplorePass;
        // An explorer that is on keeps its entry enabled whatever Available() says, so that it can
        // be switched off again. The animation needs a pass to replay; the other entries are
        // enabled at all times.
        const bool enabled = explore ? explorer_.On() || explorer_.Available()
                             : entry.design == &kSaveAnimation
                                 ? HasPassToReplay(plot_.Drawing().Entries())
                                 : true;
        entries.push_back({{"action", entry.action},
                           {"text", entry.design->text},
                           {"shortcut", entry.design->shortcut},
                           {"checkable", explore},
                           {"checked", explore && explorer_.On()},
                           {"enabled", enabled}});
    }
    return entries.dump();
}

// The first match wins: the explorer's keys while it is on, then the menu's keys, then the
// entries' shortcuts. Only the explorer acts at once; for an entry the action is merely named, and
// nothing is run here.
std::string PageExtras::Key(const KeyPress& press, KeyTarget target) {
    if (explorer_.On()) {
        for (const ExplorerKeyRule& rule : kExplorerKeys) {
            const ExplorerKeyText key = TextOf(rule.key);
            // In a text field Left is skipped and stays with the field, while PgUp and Esc still
            // reach the explorer.
            if (!(key.typing && target == KeyTarget::TextField) && Pressed(key.text, press)) {
                rule.act(explorer_);
                return "explorer";
            }
        }
    }
    for (const char* key : kMenuKeys) {
        if (Pressed(key, press)) {
            return "menu";
        }
    }
    for (const MenuEntry& entry : kMenu) {
        if (Pressed(entry.design->shortcut, press)) {
            return entry.action;
        }
    }
    return {};
}

bool PageExtras::Run(const std::string& action) {
    if (action == "explore") {
        explorer_.Toggle();
        return true;
    }
    return false;
}

std::string PageExtras::Pointer(PointerPhase phase, double x, double y, double milliseconds,
                                bool finger) {
    Gesture gesture;
    switch (phase) {
        case PointerPhase::Down:
            gesture_.Down(x, y, milliseconds);
            // A press alone means nothing yet; it only starts the track that the later phases are
            // judged by.
            return {};
        case PointerPhase::Move:
            gesture = gesture_.Move(x, y, milliseconds);
            break;
        case PointerPhase::Up:
            gesture = gesture_.Up(x, y, milliseconds);
            break;
        case PointerPhase::Held:
            gesture = gesture_.Held(milliseconds);
            break;
        case PointerPhase::Cancel:
            gesture_.Cancel();
            return {};
    }
    switch (gesture.kind) {
        case GestureKind::LongPress:
            return "menu";
        case GestureKind::Steps:
            explorer_.MoveBy(gesture.steps);
            break;
        case GestureKind::Tap:
            if (finger) {
                // Binding the reference to a member of the returned PageDrawing keeps that whole
                // temporary alive until the block ends.
                const UserScale& scale = drawing_().scale;
                // The tap's place, which is where the finger went down, is turned from pixels into
                // user units: at 40 pixels a unit, x = 100 becomes 2.5. The reach stays in pixels,
                // so the scale goes along with it.
                explorer_.ChooseNearestT(
                    gesture.x / scale.pixels_per_unit_x, gesture.y / scale.pixels_per_unit_y,
                    {scale.pixels_per_unit_x, scale.pixels_per_unit_y}, kTapReach);
            } else {
                ChooseStepAt(explorer_, gesture.x, gesture.y, drawing_().scale);
            }
            break;
        case GestureKind::None:
            break;
    }
    return {};
}

void PageExtras::Wheel(int angle) {
    // Turns made while the explorer is off are dropped, not saved up for later.
    if (explorer_.On()) {
        wheel_.Turn(explorer_, angle);
    }
}

bool PageExtras::Tick() {
    if (explorer_.Playing()) {
        explorer_.Advance();
    }
    // Asked again after Advance, which may have stopped the player: the tick that reaches the end
    // already answers false.
    return explorer_.Playing();
}

std::string PageExtras::ExplorerJson() const {
    json state = {{"available", explorer_.Available()},
                  {"on", explorer_.On()},
                  {"step", explorer_.Step()},
                  {"playing", explorer_.Playing()}};
    if (explorer_.On()) {
        state["figure"] =
            json::parse(FigureJson(explorer_.Pass(), explorer_.Step(), drawing_().scale));
        state["caption"] = StepCaptionText(explorer_.Pass(), explorer_.Step());
    }
    return state.dump();
}

namespace {

// The client area when the scale in force was set: the scale keeps its pixels per unit.
std::pair<double, double> ScaleBasis(const PageDrawing& drawing) {
    const UserScale& s = drawing.scale;
    // Units times pixels per unit give back the old client area: 20 units at 40 pixels make 800,
    // even if the window is now 1000 wide. A scale without a size falls back to the present area.
    if (s.width > 0 && s.height > 0) {
        return {s.width * s.pixels_per_unit_x, s.height * s.pixels_per_unit_y};
    }
    return {drawing.width, drawing.height};
}

}  // namespace

PixelCanvas PageExtras::Picture(int ratio, bool white) const {
    const PageDrawing drawing = drawing_();
    const auto [basis_w, basis_h] = ScaleBasis(drawing);
    // The client area is cut to whole pixels, 800.6 to 800, while the basis keeps its fraction.
    // White paper replaces only the background; the foreground stays the window's.
    return DrawingPicture({plot_.Drawing().Entries(), static_cast<int>(drawing.width),
                           static_cast<int>(drawing.height), basis_w, basis_h, drawing.foreground,
                           white ? kWhite : drawing.background},
                          ratio);
}

std::string PageExtras::Svg(bool white) const {
    const PageDrawing drawing = drawing_();
    const auto [basis_w, basis_h] = ScaleBasis(drawing);
    std::optional<PlacedFigure> figure;
    // Unlike Picture, this adds the explorer's figure. The optional holds it until the function
    // returns, because the writer is given only a pointer to it, null while the explorer is off.
    if (explorer_.On()) {
        figure =
            PlacedFigure{FigureOfStep(explorer_.Pass(), explorer_.Step()), explorer_.Pass().origin};
    }
    return SvgDocument({.entries = plot_.Drawing().Entries(),
                        .width = drawing.width,
                        .height = drawing.height,
                        .basis_width = basis_w,
                        .basis_height = basis_h,
                        .look = {drawing.foreground, white ? kWhite : drawing.background},
                        .figure = figure ? &*figure : nullptr});
}

bool PageExtras::StartAnimation(int ratio) {
    // Dropping the old frames first means that a refusal leaves Animation() null and not at an
    // earlier pass.
    animation_.reset();
    // PassFrames requires entries that hold a pass, so this test must come before it is made.
    if (!HasPassToReplay(plot_.Drawing().Entries())) {
        return false;
    }
    const PageDrawing drawing = drawing_();
    const auto [basis_w, basis_h] = ScaleBasis(drawing);
    animation_ = std::make_unique<PassFrames>(
        PictureRequest{plot_.Drawing().Entries(), static_cast<int>(drawing.width),
                       static_cast<int>(drawing.height), basis_w, basis_h, drawing.foreground,
                       drawing.background},
        ratio);
    return true;
}

std::string PageExtras::AnimationFigureJson(int step) const {
    // Valid steps run from 0 to Count() - 1. The pass and scale come from the frames, so the
    // answer does not depend on the explorer.
    if (!animation_ || step < 0 || step >= animation_->Count()) {
        return "{}";
    }
    return FigureJson(animation_->Pass(), step, animation_->Scale());
}

std::string PageExtras::LegendJson() const {
    json rows = json::array();
    // The rows and the copied text are both made from the same summaries, so the two agree.
    for (const PassLegendRow& row : PassRows(plot_.Summaries())) {
        rows.push_back(
            {{"points", Hex(row.points)}, {"curve", Hex(row.curve)}, {"cells", row.cells}});
    }
    return json{
        {"headings", kLegendHeadings}, {"rows", rows}, {"text", PassLegendText(plot_.Summaries())}}
        .dump();
}

std::string PageExtras::PrintedTitle() const {
    // The name callback may be left unset; it is tested first because calling an empty
    // std::function throws.
    std::string name = lessons_.name ? lessons_.name() : std::string();
    return name.empty() ? kPrintedTitle : name;
}

std::variant<std::vector<char>, std::string> PageExtras::SaveLesson(const std::string& name) {
    std::string text;
    // The optional alone decides: any message, even an empty one, means failure, and the text is
    // then ignored. Both save and open are called untested, so whoever makes PageExtras must set
    // them.
    if (auto failure = lessons_.save(name, text)) {
        return std::move(*failure);
    }
    return std::vector<char>(text.begin(), text.end());
}

std::optional<std::string> PageExtras::OpenLesson(const std::string& name, std::string_view bytes) {
    return lessons_.open(name, bytes);
}

}  // namespace catena
