// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing kept as its activations and passes: drawn anew, it makes the calls that the plot
// window made since its drawing was last erased, in the same order.
#include "plot/drawing_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

struct Session {
    explicit Session(std::int16_t colour = 0) : Miocolor(colour) {}

    void Click(std::string_view button) { ASSERT_TRUE(runtime.Click(button, window.Events())); }

    // What was drawn and said since the last erase, without what the field readers did: a
    // field's message and its reset to "0" belong to the window, not to its drawing.
    std::vector<std::string> DrawnSinceClear() const {
        std::vector<std::string> lines;
        for (const RecordedCall& call : runtime.calls) {
            if (call.kind == Kind::Cls) {
                lines.clear();
            } else if (call.kind == Kind::Text) {
                lines.pop_back();  // the message that asked for the reset
            } else {
                lines.push_back(FormatCall(call));
            }
        }
        return lines;
    }

    RecordingRuntime runtime{kForm4Layout};
    double Incr = 0.75;
    SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor;
    PlotWindow window{runtime, Incr, segments, Miocolor};
};

std::vector<std::string> Replayed(const DrawingModel& model) {
    RecordingRuntime target;
    ReplayDrawing(model.Entries(), target);
    std::vector<std::string> lines;
    for (const RecordedCall& call : target.calls) {
        lines.push_back(FormatCall(call));
    }
    return lines;
}

TEST(DrawingModel, ReplayMakesTheCallsOfEveryKindOfPassInOrder) {
    Session s(12);  // the colour index wraps within the second pass
    s.window.Events().activate();
    s.runtime.Type(form4::Text2, "3");
    s.Click(form4::Command4);
    s.runtime.Type(form4::Text1, "tre");  // refused at the first step and read as 0
    s.runtime.Type(form4::Text3, "-40");
    s.Click(form4::Command6);
    s.runtime.Type(form4::Text5, "-400");  // ends the pass with a message at step 165
    s.Click(form4::Command5);
    s.Incr = 0.93;
    s.window.Events().activate();

    const DrawingModel& model = s.window.Drawing();
    EXPECT_EQ(model.PassCount(), 5u);
    EXPECT_EQ(model.Entries().size(), 7u);
    const std::vector<std::string> drawn = s.DrawnSinceClear();
    ASSERT_GT(drawn.size(), 5u * 181);
    EXPECT_EQ(Replayed(model), drawn);
}

TEST(DrawingModel, EraseKeepsOnlyWhatFollowsIt) {
    Session s;
    s.window.Events().activate();
    s.runtime.Type(form4::Text7, "25");
    s.Click(form4::Command5);
    s.Click(form4::Command2);  // erases, then activates with a pass
    s.runtime.Type(form4::Text6, "12,5");
    s.Click(form4::Command4);

    const DrawingModel& model = s.window.Drawing();
    EXPECT_EQ(model.PassCount(), 2u);
    ASSERT_EQ(model.Entries().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<ActivationEntry>(model.Entries()[0]));
    EXPECT_EQ(Replayed(model), s.DrawnSinceClear());
}

TEST(DrawingModel, APassRefusedForIncompleteSegmentsIsNoPass) {
    Session s;
    s.segments.BC = SegmentValue::EmptyText();
    s.window.Events().activate();
    s.Click(form4::Command5);
    EXPECT_EQ(s.window.Drawing().PassCount(), 0u);
    ASSERT_EQ(s.window.Drawing().Entries().size(), 1u);
    // The axes only; the refusal's message is the window's, not the drawing's.
    const std::vector<std::string> replayed = Replayed(s.window.Drawing());
    ASSERT_FALSE(replayed.empty());
    EXPECT_EQ(replayed.back(), "line 0 225 600 225 fore");
}

TEST(DrawingModel, ProgressIsToldAfterEachPassAndStopsTheReplay) {
    Session s;
    s.window.Events().activate();
    s.Click(form4::Command5);
    s.Click(form4::Command5);
    std::vector<std::size_t> told;
    RecordingRuntime target;
    EXPECT_FALSE(ReplayDrawing(s.window.Drawing().Entries(), target,
                               [&](const PassInputs&, const PassRecord& pass, std::size_t passes) {
                                   EXPECT_EQ(pass.step_count, 181);
                                   told.push_back(passes);
                                   return passes < 2;
                               }));
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2}));
    // The axes and two passes of 181 steps, six points each; not the third.
    EXPECT_EQ(target.CallsOf(Kind::PSet).size(), 2u * 181 * 6);
    told.clear();
    EXPECT_TRUE(ReplayDrawing(s.window.Drawing().Entries(), target,
                              [&](const PassInputs&, const PassRecord&, std::size_t passes) {
                                  told.push_back(passes);
                                  return true;
                              }));
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2, 3}));
}

// What the last activation set, on a client area of that size.
TEST(DrawingModel, ScaleOfTheDrawingIsTheLastActivations) {
    std::vector<DrawingEntry> entries{ActivationEntry{.Incr = 0.75}};
    EXPECT_EQ(ScaleOfDrawing(entries, 600, 300), (UserScale{600, 450, 1, 300.0 / 450}));
    entries.emplace_back(ActivationEntry{.Incr = 0.5});
    EXPECT_EQ(ScaleOfDrawing(entries, 707, 452), (UserScale{600, 300, 707.0 / 600, 452.0 / 300}));
    EXPECT_EQ(ScaleOfDrawing({}, 707, 452), (UserScale{707, 452, 1, 1}));
}

TEST(DrawingModel, KeepsAFewHundredBytesAPass) {
    EXPECT_LE(sizeof(DrawingEntry), 256u);
}

}  // namespace
}  // namespace catena
