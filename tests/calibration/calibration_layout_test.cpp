/*
 * Checks the calibration window's layout table, first by itself and then against the window logic
 * that relies on it. Two tests walk the controls of kForm2Layout for the opening focus, unique
 * names and tab indexes, and bounds. The third builds a CalibrationWindow on a RecordingRuntime,
 * takes the control names from its event lists and looks them up in the table, so a handler bound
 * to a name the layout lacks, or to the wrong kind of control, fails here.
 */
#include "calibration/calibration_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "calibration/calibration_window.h"
#include "shell/recording_runtime.h"

namespace catena {
namespace {

// The result points into the layout table itself and is null for an unknown name, so callers
// assert on it before reading a field.
const ControlSpec* Find(std::string_view name) {
    for (const ControlSpec& control : kForm2Layout.controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

TEST(CalibrationLayoutTest, TheScrollBarOpensWithTheFocusAtPositionOne) {
    const ControlSpec* first = nullptr;
    for (const ControlSpec& control : kForm2Layout.controls) {
        const bool focusable = control.kind == ControlKind::TextBox ||
                               control.kind == ControlKind::CommandButton ||
                               control.kind == ControlKind::HScrollBar;
        // Keeps the lowest tab index among the kinds that can take the focus; other kinds may have
        // a lower one without mattering.
        if (focusable && (first == nullptr || control.tab_index < first->tab_index)) {
            first = &control;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "HScroll1");
    EXPECT_EQ(first->min, 1);
    EXPECT_EQ(first->max, 30);
    EXPECT_EQ(first->value, 1);
}

TEST(CalibrationLayoutTest, NamesAndTabIndexesAreUniqueAndEveryControlFitsTheClientArea) {
    std::set<std::string_view> names;
    std::set<int> tab_indexes;
    for (const ControlSpec& control : kForm2Layout.controls) {
        // The second member of insert's result is false when the value was already in the set,
        // which exposes a duplicate.
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        EXPECT_TRUE(tab_indexes.insert(control.tab_index).second) << control.name;
        // Without a parent, left and top can be compared with the client size directly in the
        // checks below.
        EXPECT_TRUE(control.parent.empty()) << control.name;
        EXPECT_GT(control.width, 0) << control.name;
        EXPECT_LE(control.left + control.width, kForm2Layout.client_width) << control.name;
        EXPECT_LE(control.top + control.height, kForm2Layout.client_height) << control.name;
    }
    EXPECT_TRUE(kForm2Layout.maximised);
}

TEST(CalibrationLayoutTest, EveryControlTheWindowUsesExistsWithItsKind) {
    RecordingRuntime runtime;
    CalibrationWindow window(runtime);
    FormEvents events = window.Events();
    for (const auto& [name, handler] : events.clicks) {
        const ControlSpec* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind, ControlKind::CommandButton) << name;
    }
    for (const auto& [name, handler] : events.changes) {
        const ControlSpec* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind, ControlKind::HScrollBar) << name;
    }
    // The activation replaces the design text of the one text box.
    window.Form_Activate();
    const ControlSpec* text1 = Find("Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->kind, ControlKind::TextBox);
    EXPECT_NE(runtime.Text("Text1"), text1->caption);
    // The banner is a button without a handler.
    const ControlSpec* banner = Find("Command2");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->kind, ControlKind::CommandButton);
    EXPECT_TRUE(std::ranges::none_of(events.clicks,
                                     [](const auto& click) { return click.first == "Command2"; }));
}

}  // namespace
}  // namespace catena
