// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the explorer of the last pass is worked and what its view shows, whatever the toolkit:
// its keys and what each does, the wheel's notches and a click near a point T turned into
// steps, the player's pace, and, after each change, whether its action is enabled and checked,
// whether its keys and player run, and which step's figure and caption the drawing shows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "construction/pass_record.h"
#include "plot/step_explorer.h"
#include "shell/user_scale.h"

namespace catena {

// The player plays about 30 steps a second, a step on each tick.
inline constexpr int kExplorerPlayIntervalMilliseconds = 33;
// How near a click must come to a point T of the pass, in logical pixels.
inline constexpr double kExplorerClickReach = 8;
// A notch of an ordinary mouse wheel, in eighths of a degree.
inline constexpr int kExplorerWheelNotch = 120;

enum class ExplorerKey { Left, Right, PageUp, PageDown, Home, End, Space, Escape };

struct ExplorerKeyRule {
    ExplorerKey key;
    void (*act)(StepExplorer&);
    bool repeats;  // held down, it goes on
};

// While the explorer is on; a focused text field keeps the keys that it uses for typing.
extern const std::array<ExplorerKeyRule, 8> kExplorerKeys;

// The wheel turned over the drawing, in eighths of a degree: away from the user back a step a
// notch, towards the user on; what is not yet a notch waits for the next turn.
class ExplorerWheel {
  public:
    void Turn(StepExplorer& explorer, int angle);
    void Reset() { angle_ = 0; }

  private:
    int angle_ = 0;
};

// A click at that point of the drawing, in logical pixels: the step whose T lies nearest,
// within reach; false, and no change, when none does.
bool ChooseStepAt(StepExplorer& explorer, double x, double y, const UserScale& scale);

// What the explorer's view shows now.
struct ExplorerShown {
    bool action_enabled = false;  // "Esplora la passata"
    bool action_checked = false;
    bool keys_enabled = false;
    bool playing = false;
    std::optional<int> step;  // whose figure and caption are over the drawing
    friend bool operator==(const ExplorerShown&, const ExplorerShown&) = default;
};
ExplorerShown ShownBy(const StepExplorer& explorer);

// The step's caption lines as one text, as assistive tools read it.
std::string StepCaptionText(const PassRecord& pass, int step);

}  // namespace catena
