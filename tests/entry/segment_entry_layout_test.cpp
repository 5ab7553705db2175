/*
 * Checks the layout table of the segment entry form, first as plain data and then against a
 * SegmentEntryWindow that runs on a recording runtime. The early tests walk the table for tab
 * order, unique names and bounds. The later ones compare its captions and kinds with what the
 * window writes on activation and with the clicks it dispatches. Window and table are matched by
 * control name, so renaming a control on one side alone makes these tests fail.
 */
#include "entry/segment_entry_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "entry/segment_entry_window.h"
#include "shell/recording_runtime.h"

namespace catena {
namespace {

// Returns a pointer into the layout's own table, or null when no control has the name, so a caller
// must check before dereferencing.
const ControlSpec* Find(std::string_view name) {
    for (const ControlSpec& control : kForm3Layout.controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

TEST(SegmentEntryLayoutTest, TabKeyVisitsTheFieldsAndButtonsInTheDesignedOrder) {
    std::vector<ControlSpec> focusable;
    for (const ControlSpec& control : kForm3Layout.controls) {
        if (control.kind == ControlKind::TextBox || control.kind == ControlKind::CommandButton) {
            focusable.push_back(control);
        }
    }
    // Sorts by tab_index through the projection, so the table may list its controls in another
    // order than the Tab key visits them.
    std::ranges::sort(focusable, {}, &ControlSpec::tab_index);
    std::vector<std::string> order;
    for (const ControlSpec& control : focusable) {
        order.emplace_back(control.name);
    }
    // Text1 opens with the focus; AVANTI and ESCI come between the two rows' fields.
    EXPECT_EQ(order, (std::vector<std::string>{"Text1", "Text2", "Text3", "Command2", "Command1",
                                               "Text4", "Text5", "Text6"}));
}

TEST(SegmentEntryLayoutTest, NamesAndTabIndexesAreUniqueAndEveryControlFitsTheClientArea) {
    std::set<std::string_view> names;
    std::set<int> tab_indexes;
    for (const ControlSpec& control : kForm3Layout.controls) {
        // insert reports false in second for a value already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        EXPECT_TRUE(tab_indexes.insert(control.tab_index).second) << control.name;
        EXPECT_TRUE(control.parent.empty()) << control.name;
        EXPECT_GT(control.width, 0) << control.name;
        EXPECT_LE(control.left + control.width, kForm3Layout.client_width) << control.name;
        EXPECT_LE(control.top + control.height, kForm3Layout.client_height) << control.name;
    }
    EXPECT_TRUE(kForm3Layout.maximised);
}

TEST(SegmentEntryLayoutTest, DesignTextsAreTheDefaultsThatTheFirstActivationWrites) {
    RecordingRuntime runtime;  // no design texts: only what the activation writes
    SegmentEntryWindow window(runtime);
    window.Form_Activate();
    int text_boxes = 0;
    for (const ControlSpec& control : kForm3Layout.controls) {
        if (control.kind == ControlKind::TextBox) {
            ++text_boxes;
            EXPECT_EQ(runtime.Text(control.name), control.caption) << control.name;
        }
    }
    // Without this count the loop would also pass on a layout that has no text boxes at all.
    EXPECT_EQ(text_boxes, 6);
}

TEST(SegmentEntryLayoutTest, EveryDispatchedButtonIsACommandButtonOfTheLayout) {
    RecordingRuntime runtime;
    SegmentEntryWindow window(runtime);
    for (const auto& [name, handler] : window.Events().clicks) {
        const ControlSpec* control = Find(name);
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind, ControlKind::CommandButton) << name;
    }
    EXPECT_EQ(Find("Command2")->caption, "AVANTI");
    EXPECT_EQ(Find("Command1")->caption, "ESCI");
}

}  // namespace
}  // namespace catena
