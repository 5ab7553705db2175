// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program/explorer_controls.h"

#include "plot/step_figure.h"

namespace catena {

const std::array<ExplorerKeyRule, 8> kExplorerKeys{{
    {ExplorerKey::Left, [](StepExplorer& e) { e.MoveBy(-1); }, true},
    {ExplorerKey::Right, [](StepExplorer& e) { e.MoveBy(1); }, true},
    {ExplorerKey::PageUp, [](StepExplorer& e) { e.MoveBy(-10); }, true},
    {ExplorerKey::PageDown, [](StepExplorer& e) { e.MoveBy(10); }, true},
    {ExplorerKey::Home, [](StepExplorer& e) { e.First(); }, false},
    {ExplorerKey::End, [](StepExplorer& e) { e.Last(); }, false},
    {ExplorerKey::Space, [](StepExplorer& e) { e.PlayOrPause(); }, false},
    {ExplorerKey::Escape, [](StepExplorer& e) { e.TurnOff(); }, false},
}};

void ExplorerWheel::Turn(StepExplorer& explorer, int angle) {
    angle_ += angle;
    const int notches = angle_ / kExplorerWheelNotch;
    angle_ -= notches * kExplorerWheelNotch;
    explorer.MoveBy(-notches);
}

bool ChooseStepAt(StepExplorer& explorer, double x, double y, const UserScale& scale) {
    return explorer.ChooseNearestT(x / scale.pixels_per_unit_x, y / scale.pixels_per_unit_y,
                                   {scale.pixels_per_unit_x, scale.pixels_per_unit_y},
                                   kExplorerClickReach);
}

ExplorerShown ShownBy(const StepExplorer& explorer) {
    const bool on = explorer.On();
    return {.action_enabled = on || explorer.Available(),
            .action_checked = on,
            .keys_enabled = on,
            .playing = explorer.Playing(),
            .step = on ? std::optional<int>(explorer.Step()) : std::nullopt};
}

std::string StepCaptionText(const PassRecord& pass, int step) {
    const std::vector<std::string> lines = FigureOfStep(pass, step).caption;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : ". ") + lines[i];
    }
    return text;
}

}  // namespace catena
