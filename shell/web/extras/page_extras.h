// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras in the page, as far as they need no browser: the drawing's menu with
// the desktop's entries and shortcuts, the keys of the plot window, the explorer of the last
// pass driven by keys, a finger and the player's ticks, the drawing's picture and SVG, the
// last pass's frames, the legend's rows, and lessons as the bytes of their files. The page's script
// shows what this gives and does what only a browser can: menus, downloads, the clipboard,
// printing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot/plot_window.h"
#include "plot/step_explorer.h"
#include "shell/pixel_canvas.h"
#include "shell/program/explorer_controls.h"
#include "shell/user_scale.h"
#include "shell/web/extras/key_chord.h"
#include "shell/web/extras/pass_frames.h"
#include "shell/web/extras/touch_gesture.h"

namespace catena {

// The plot window's drawing as the page shows it now.
struct PageDrawing {
    double width = 0, height = 0;  // the client area, CSS pixels
    UserScale scale;               // in force, set against the client area of its time
    Colour foreground;
    Colour background;
};

// The program's lessons, as the text of a file of that name that the page downloads, or opened
// from the bytes of a file that the page was given, the Italian message when that failed; and the
// name of the lesson last saved or opened, empty before. The page's module has no files.
struct PageLessons {
    std::function<std::optional<std::string>(const std::string& name, std::string& text)> save;
    std::function<std::optional<std::string>(const std::string& name, std::string_view bytes)> open;
    std::function<std::string()> name;
};

// Where a key was pressed in the plot window: a text field keeps the keys it types and moves
// with; on a button, Space is the explorer's while it is on.
enum class KeyTarget { Other, TextField };

enum class PointerPhase { Down, Move, Up, Held, Cancel };

// How near a finger's tap must come to a point T of the pass to pick its step, in CSS pixels: a
// fingertip's reach; a mouse's click reaches as far as on the desktop.
inline constexpr double kTapReach = 16;

// The texts of the dialogs that the page shows as the desktop does (plot_texts.h): {"saveTitle":
// "Salva il disegno", "suggestedName", "filters": […], "scale", "whiteBackground", "cancel",
// "saveLessonTitle", "animationTitle", "animationProgress"}.
std::string PlotTextsJson();

class PageExtras final {
  public:
    // changed runs after every change of what the explorer shows, and after each pass and
    // erase, for the page to paint the figure and refresh the legend.
    PageExtras(PlotWindow& plot, std::function<PageDrawing()> drawing, PageLessons lessons,
               std::function<void()> changed);
    ~PageExtras();
    PageExtras(const PageExtras&) = delete;
    PageExtras& operator=(const PageExtras&) = delete;

    // The entries of the drawing's menu, in the desktop's order: [{"action": "copy", "text":
    // "Copia il disegno", "shortcut": "Ctrl+Shift+C", "checkable": false, "checked": false,
    // "enabled": true}].
    std::string MenuJson() const;
    // What a key pressed in the plot window asks of the page: a menu entry's action, "menu" for
    // the keys that open the menu, "explorer" when the explorer took it, else "".
    std::string Key(const KeyPress& press, KeyTarget target);
    // Runs the entries that need no browser ("explore"); false for the others.
    bool Run(const std::string& action);

    // A pointer on the drawing, in CSS pixels of its client area: "menu" when a long press
    // asks for the menu, else "". A swipe steps the explorer and a tap picks a step while it is
    // on; a finger's (or a pen's) tap reaches further than a mouse's click.
    std::string Pointer(PointerPhase phase, double x, double y, double milliseconds,
                        bool finger = true);
    // The wheel turned over the drawing, in eighths of a degree, away from the user positive.
    void Wheel(int angle);
    // The player's next step; false once it has stopped.
    bool Tick();
    StepExplorer& Explorer() { return explorer_; }
    // {"available": true, "on": true, "step": 0, "playing": false, "figure": {…}, "caption":
    // "…"}, the figure (figure_json.h) and its caption as one text only while on.
    std::string ExplorerJson() const;

    // The drawing at `ratio` times its pixels; on white paper when asked, in the window's
    // colours otherwise.
    PixelCanvas Picture(int ratio, bool white) const;
    // The drawing and the explorer's figure as SVG, by the shared writer.
    std::string Svg(bool white) const;
    // "Salva l'animazione…": the last pass's frames at `ratio` times the drawing's pixels;
    // false, and none, while the drawing has no pass. The frames go with the next pass or
    // erase, which the page hears of as a change.
    bool StartAnimation(int ratio);
    // The frames in play; none before they start or once they end.
    PassFrames* Animation() { return animation_.get(); }
    // The figure of that step of the frames' pass, in logical pixels (figure_json.h).
    std::string AnimationFigureJson(int step) const;
    void EndAnimation() { animation_.reset(); }

    // {"headings": […], "rows": [{"points": "#rrggbb", "curve": "#rrggbb", "cells": […]}],
    // "text": "…"} where text is the legend as the desktop copies it.
    std::string LegendJson() const;

    // The lesson's file of that name, as written by the program; or the message why not.
    std::variant<std::vector<char>, std::string> SaveLesson(const std::string& name);
    // The bytes of a lesson's file of that name opened by the program; the message when it
    // was refused, and then nothing changed.
    std::optional<std::string> OpenLesson(const std::string& name, std::string_view bytes);
    // The printed page's title: the name of the lesson last saved or opened, else "Catena".
    std::string PrintedTitle() const;

  private:
    class Follower;

    PlotWindow& plot_;
    std::function<PageDrawing()> drawing_;
    PageLessons lessons_;
    std::function<void()> changed_;
    StepExplorer explorer_;
    std::unique_ptr<Follower> follower_;
    TouchGesture gesture_;
    ExplorerWheel wheel_;
    std::unique_ptr<PassFrames> animation_;
};

}  // namespace catena
