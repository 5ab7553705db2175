// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four forms' designed layouts as one table: the rules that every layout keeps (unique names,
// frames as parents, labels naming fields, handlers on controls of their kind), and the designed
// values of each window stated here as the independent check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "entry/segment_entry_layout.h"
#include "entry/segment_entry_window.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"
#include "shell/title_card.h"
#include "shell/title_card_layout.h"

namespace catena {
namespace {

// Each form's layout with the handlers that its logic dispatches by control, and its designed
// values: caption, client area, whether it opens maximised, and the order in which the Tab key
// visits its controls from the one that holds the focus when the window opens.
struct Form {
    // Compared with the layout's own name, and also used as the suffix of the test names, so it
    // must be unique in the table and hold nothing but letters, digits and underscores.
    const char* name;
    // A reference, so the layout must outlive every copy of this entry that the test framework
    // keeps.
    const FormLayout& layout;
    // Builds a window on the given runtime and hands back its handlers. The window is a temporary
    // that ends with the call, so the handlers may be listed by name but not run.
    std::function<FormEvents(Runtime&)> events;
    const char* caption;
    int client_width;
    int client_height;
    bool maximised;
    std::vector<std::string> tab_order;
};

// The plot window needs three values besides the runtime. They are static so that they outlive
// this call, and with it the handlers that it returns.
FormEvents PlotEvents(Runtime& runtime) {
    static const double Incr = 0.75;
    static const SegmentRecord segments = DefaultSegments();
    static std::int16_t Miocolor = 0;
    return PlotWindow(runtime, Incr, segments, Miocolor).Events();
}

// Only the handlers' controls are looked at: the windows that made them are gone.
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms{
        {"Form1",
         kForm1Layout,
         [](Runtime& runtime) { return TitleCard(runtime).Events(); },
         "Form1",
         11670,
         7305,
         false,
         {"Command1"}},
        {"Form2",
         kForm2Layout,
         [](Runtime& runtime) { return CalibrationWindow(runtime).Events(); },
         "Form2",
         9855,
         6840,
         true,
         {"HScroll1", "Text1", "Command1", "Command2", "Command3"}},
        {"Form3",
         kForm3Layout,
         [](Runtime& runtime) { return SegmentEntryWindow(runtime).Events(); },
         " ",
         10605,
         7245,
         true,
         {"Text1", "Text2", "Text3", "Command2", "Command1", "Text4", "Text5", "Text6"}},
        {"Form4",
         kForm4Layout,
         PlotEvents,
         "Form4",
         10605,
         6780,
         true,
         {"Command3", "Command2", "Command1", "Command4", "Text1", "Text2", "Text3", "Text4",
          "Command5", "Text5", "Text6", "Text7", "Command6"}},
    };
    return forms;
}

class FormLayoutTest : public ::testing::TestWithParam<Form> {
  protected:
    const FormLayout& Layout() const { return GetParam().layout; }
    // Returns null for a name that the form lacks, so that a test can report it; ControlOf would
    // end the program instead. The pointer leads into the layout itself and needs no release.
    const ControlSpec* Find(std::string_view name) const {
        const auto found = std::ranges::find(Layout().controls, name, &ControlSpec::name);
        return found == Layout().controls.end() ? nullptr : &*found;
    }
};

TEST_P(FormLayoutTest, WindowIsAsDesigned) {
    EXPECT_EQ(Layout().name, GetParam().name);
    // Form3's designed caption is a single blank, which is not the same as an empty caption.
    EXPECT_EQ(Layout().caption, GetParam().caption);
    EXPECT_EQ(Layout().client_width, GetParam().client_width);
    EXPECT_EQ(Layout().client_height, GetParam().client_height);
    EXPECT_EQ(Layout().maximised, GetParam().maximised);
}

// An insertion that reports false has met a duplicate. Tab indexes are compared across the whole
// window, so controls in different frames may not share one either.
TEST_P(FormLayoutTest, NamesAndTabIndexesAreUnique) {
    std::set<std::string_view> names;
    std::set<int> tab_indexes;
    for (const ControlSpec& control : Layout().controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        EXPECT_TRUE(tab_indexes.insert(control.tab_index).second) << control.name;
    }
}

TEST_P(FormLayoutTest, ParentsAreFramesOfTheWindowAndEveryControlFitsItsParent) {
    for (const ControlSpec& control : Layout().controls) {
        // The bounds are the client area, unless the control has a parent; then they are the
        // frame's size, because positions inside a frame count from the frame.
        int width = Layout().client_width;
        int height = Layout().client_height;
        if (!control.parent.empty()) {
            const ControlSpec* frame = Find(control.parent);
            // Ends the test at a missing parent, because the next lines read through the pointer.
            ASSERT_NE(frame, nullptr) << control.name << " in " << control.parent;
            EXPECT_EQ(frame->kind, ControlKind::Frame) << control.name;
            // Frames nest one level deep at most.
            EXPECT_TRUE(frame->parent.empty()) << control.parent << " is itself inside a frame";
            width = frame->width;
            height = frame->height;
        }
        EXPECT_GT(control.width, 0) << control.name;
        EXPECT_GT(control.height, 0) << control.name;
        // Touching the edge is allowed: in Form2, 9855 wide, a control with left + width of 9855
        // fits and one with 9856 does not.
        EXPECT_LE(control.left + control.width, width) << control.name;
        EXPECT_LE(control.top + control.height, height) << control.name;
    }
}

TEST_P(FormLayoutTest, TabKeyVisitsTheControlsInTheDesignedOrder) {
    std::vector<std::string> order;
    // TabOrder gives positions in the control list, which are turned into names here. The whole
    // lists are compared, so a stop too many or too few fails as well as a wrong order.
    for (const std::size_t index : TabOrder(Layout())) {
        order.emplace_back(Layout().controls[index].name);
    }
    EXPECT_EQ(order, GetParam().tab_order);
}

// The first loop counts the labels that point to each field; the second adds the field's own
// accessible name and asks for a total of one.
TEST_P(FormLayoutTest, EveryFieldAndScrollBarIsNamedByOneLabelOrItsOwnName) {
    std::map<std::string_view, int> namings;
    for (const ControlSpec& control : Layout().controls) {
        if (control.buddy.empty()) {
            continue;
        }
        EXPECT_EQ(control.kind, ControlKind::Label) << control.name << " names a field";
        const ControlSpec* field = Find(control.buddy);
        ASSERT_NE(field, nullptr) << control.name << " names " << control.buddy;
        EXPECT_TRUE(field->kind == ControlKind::TextBox || field->kind == ControlKind::HScrollBar)
            << control.buddy;
        EXPECT_EQ(field->parent, control.parent) << control.name << " stands beside its field";
        ++namings[field->name];
    }
    for (const ControlSpec& control : Layout().controls) {
        if (control.kind == ControlKind::TextBox || control.kind == ControlKind::HScrollBar) {
            // A field that no label names gets a count of 0 from the map. One label alone gives 1
            // + 0 and an accessible name alone 0 + 1; both together, or two labels, give 2, and
            // neither gives 0.
            EXPECT_EQ(namings[control.name] + !control.accessible_name.empty(), 1) << control.name;
        } else {
            EXPECT_TRUE(control.accessible_name.empty()) << control.name;
        }
    }
}

// Looks up each handler's name in the layout: clicks must belong to command buttons and changes to
// scroll bars. A handler for a misspelt or removed control fails here.
TEST_P(FormLayoutTest, EveryHandlerBelongsToAControlOfItsKind) {
    RecordingRuntime runtime(Layout());
    const FormEvents events = GetParam().events(runtime);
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
}

// Names each case after its form, as in Forms/FormLayoutTest.WindowIsAsDesigned/Form1. Six tests
// on four forms make 24 cases.
INSTANTIATE_TEST_SUITE_P(Forms, FormLayoutTest, ::testing::ValuesIn(Forms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the defaults along two paths, the texts designed into the fields and the numbers in the
// record. The fourth text, "-27", must be BAB; swapping two entries of kSegmentFields would break
// that match.
TEST(SegmentEntryLayout, FieldsHoldTheDefaultSegmentsInTheRecordsOrder) {
    std::vector<std::string_view> defaults;
    for (std::string_view field : kSegmentFields) {
        defaults.push_back(DefaultText(field));
    }
    EXPECT_EQ(defaults, (std::vector<std::string_view>{"86", "55", "112", "-27", "75", "190"}));
    const SegmentRecord record = DefaultSegments();
    EXPECT_EQ(record.OA.AsNumber(), 86);
    EXPECT_EQ(record.BOA.AsNumber(), 55);
    EXPECT_EQ(record.AB.AsNumber(), 112);
    EXPECT_EQ(record.BAB.AsNumber(), -27);
    EXPECT_EQ(record.BC.AsNumber(), 75);
    EXPECT_EQ(record.BBC.AsNumber(), 190);
}

TEST(CalibrationLayout, ScrollBarRunsFromOneToThirtyAndTheBannerDoesNothing) {
    const ControlSpec& bar = ControlOf(kForm2Layout, form2::HScroll1, ControlKind::HScrollBar);
    EXPECT_EQ(bar.min, 1);
    EXPECT_EQ(bar.max, 30);
    EXPECT_EQ(bar.value, 1);
    RecordingRuntime runtime(kForm2Layout);
    const FormEvents events = CalibrationWindow(runtime).Events();
    // Command2 is a stop of the Tab key in the table above, yet no click handler may carry its
    // name.
    EXPECT_TRUE(std::ranges::none_of(
        events.clicks, [](const auto& click) { return click.first == form2::Command2; }));
}

// Each statement runs in a child process, whose error output must match the pattern. Label2 is
// looked up as a text box, so the wrong kind is treated like a missing control; Text7 is a field
// of Form4, but DefaultText looks in Form3.
TEST(FormLayoutDeathTest, NamingAControlThatTheFormLacksEndsTheProgramWithItsName) {
    EXPECT_DEATH(ControlOf(kForm4Layout, "Text8", ControlKind::TextBox),
                 "Form4 has no text box named \"Text8\"");
    EXPECT_DEATH(ControlOf(kForm3Layout, form3::Label2, ControlKind::TextBox),
                 "Form3 has no text box named \"Label2\"");
    EXPECT_DEATH(DefaultText("Text7"), "Form3 has no text box named \"Text7\"");
}

}  // namespace
}  // namespace catena
