// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras as the page's script calls them (shell/web/extras/extras_core.js):
// texts go both ways as UTF-8, those returned allocated with malloc for the script to free;
// the picture's pixels stay in the module until the script lets them go.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>

#include "shell/program/explorer_controls.h"
#include "shell/web/extras/figure_json.h"
#include "shell/web/extras/web_plot_extras.h"

namespace catena {
namespace {

char* Copied(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) {
        std::memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

PageExtras* Extras() {
    return WebPlotExtras::Current();
}

// The last picture asked for.
std::optional<PixelCanvas>& Picture() {
    static std::optional<PixelCanvas> picture;
    return picture;
}

std::vector<char>& LessonBytes() {
    static std::vector<char> bytes;
    return bytes;
}

}  // namespace
}  // namespace catena

using catena::Copied;
using catena::Extras;

extern "C" {

// The page's script's own memory for what it hands over.
EMSCRIPTEN_KEEPALIVE void* catena_extras_alloc(int size) {
    return std::malloc(static_cast<std::size_t>(size > 0 ? size : 1));
}

EMSCRIPTEN_KEEPALIVE void catena_extras_release(void* pointer) {
    std::free(pointer);
}

// Nothing works before the plot window exists: each call then answers nothing.
EMSCRIPTEN_KEEPALIVE int catena_extras_ready() {
    return Extras() != nullptr;
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_menu() {
    return Copied(Extras() ? Extras()->MenuJson() : "[]");
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_look() {
    return Copied(catena::FigureLookJson());
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_texts() {
    return Copied(catena::PlotTextsJson());
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_key(const char* key, int ctrl, int shift, int alt,
                                             int meta, int in_text_field) {
    if (!Extras()) {
        return Copied("");
    }
    return Copied(
        Extras()->Key({key, ctrl != 0, shift != 0, alt != 0, meta != 0},
                      in_text_field ? catena::KeyTarget::TextField : catena::KeyTarget::Other));
}

EMSCRIPTEN_KEEPALIVE int catena_extras_run(const char* action) {
    return Extras() && Extras()->Run(action);
}

// phase: 0 down, 1 move, 2 up, 3 held, 4 cancelled; finger for a touch or a pen.
EMSCRIPTEN_KEEPALIVE char* catena_extras_pointer(int phase, double x, double y, double ms,
                                                 int finger) {
    if (!Extras() || phase < 0 || phase > 4) {
        return Copied("");
    }
    return Copied(
        Extras()->Pointer(static_cast<catena::PointerPhase>(phase), x, y, ms, finger != 0));
}

EMSCRIPTEN_KEEPALIVE void catena_extras_wheel(int angle) {
    if (Extras()) {
        Extras()->Wheel(angle);
    }
}

EMSCRIPTEN_KEEPALIVE int catena_extras_play_interval() {
    return catena::kExplorerPlayIntervalMilliseconds;
}

// How long the animation's last frame stays, in milliseconds.
EMSCRIPTEN_KEEPALIVE int catena_extras_last_frame_hold() {
    return catena::kLastFrameHoldMilliseconds;
}

EMSCRIPTEN_KEEPALIVE int catena_extras_tick() {
    return Extras() && Extras()->Tick();
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_explorer() {
    return Copied(Extras() ? Extras()->ExplorerJson() : "{}");
}

// The picture's RGBA bytes, its size in width and height; null without a drawing.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* catena_extras_picture(int ratio, int white, int* width,
                                                               int* height) {
    auto& picture = catena::Picture();
    picture.reset();
    *width = *height = 0;
    if (!Extras() || ratio < 1 || ratio > 4) {
        return nullptr;
    }
    picture.emplace(Extras()->Picture(ratio, white != 0));
    *width = picture->Width();
    *height = picture->Height();
    return picture->Bytes().data();
}

// The picture's pixels let go once the page has them.
EMSCRIPTEN_KEEPALIVE void catena_extras_picture_release() {
    catena::Picture().reset();
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_svg(int white) {
    return Copied(Extras() ? Extras()->Svg(white != 0) : "");
}

// The last pass's frames at that ratio: their count, 0 without a pass.
EMSCRIPTEN_KEEPALIVE int catena_extras_animation_start(int ratio) {
    if (!Extras() || ratio < 1 || ratio > 4 || !Extras()->StartAnimation(ratio)) {
        return 0;
    }
    return Extras()->Animation()->Count();
}

// The next frame's RGBA bytes, its size and its step; null once the frames have gone.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* catena_extras_animation_next(int* width, int* height,
                                                                      int* step) {
    catena::PassFrames* frames = Extras() ? Extras()->Animation() : nullptr;
    if (!frames) {
        *width = *height = *step = 0;
        return nullptr;
    }
    *step = frames->Next();
    *width = frames->Picture().Width();
    *height = frames->Picture().Height();
    return frames->Picture().Bytes().data();
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_animation_figure(int step) {
    return Copied(Extras() ? Extras()->AnimationFigureJson(step) : "{}");
}

EMSCRIPTEN_KEEPALIVE void catena_extras_animation_end() {
    if (Extras()) {
        Extras()->EndAnimation();
    }
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_legend() {
    return Copied(Extras() ? Extras()->LegendJson() : "{}");
}

EMSCRIPTEN_KEEPALIVE char* catena_extras_printed_title() {
    return Copied(Extras() ? Extras()->PrintedTitle() : "");
}

// The lesson's bytes, held until the next save, and their count; or null with the message.
EMSCRIPTEN_KEEPALIVE const char* catena_extras_save_lesson(const char* name, int* size,
                                                           char** message) {
    *size = 0;
    *message = nullptr;
    if (!Extras()) {
        return nullptr;
    }
    auto saved = Extras()->SaveLesson(name);
    if (auto* failure = std::get_if<std::string>(&saved)) {
        *message = Copied(*failure);
        return nullptr;
    }
    catena::LessonBytes() = std::move(std::get<std::vector<char>>(saved));
    *size = static_cast<int>(catena::LessonBytes().size());
    return catena::LessonBytes().data();
}

// Null when opened, else the message.
EMSCRIPTEN_KEEPALIVE char* catena_extras_open_lesson(const char* name, const char* bytes,
                                                     int size) {
    if (!Extras()) {
        return Copied("");
    }
    const auto refused =
        Extras()->OpenLesson(name, std::string_view(bytes, static_cast<std::size_t>(size)));
    return refused ? Copied(*refused) : nullptr;
}

// How long a finger is held still before the menu opens, in milliseconds.
EMSCRIPTEN_KEEPALIVE int catena_extras_long_press() {
    return static_cast<int>(catena::kGestureThresholds.long_press_milliseconds);
}

// The most bytes that a lesson's file may hold: the page reads no more of a file than one past.
EMSCRIPTEN_KEEPALIVE int catena_extras_largest_lesson() {
    return static_cast<int>(catena::kLargestLessonBytes);
}
}
