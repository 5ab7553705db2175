// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recording adapter that the tests and the trace tool run the forms on: the lines it prints
// for each call, and the few behaviours of a real runtime that it keeps.
#include "shell/recording_runtime.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/values.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

// Pairs a recorded call with the exact line that FormatCall must give for it. The cases name only
// the fields that their kind prints and leave the others at their defaults, so a call given no
// colour tests the word "fore" in its place.
struct CallLine {
    RecordedCall call;
    const char* line;
};

class FormatCallLine : public ::testing::TestWithParam<CallLine> {};

// FormatCall gives a std::string, so the comparison with the const char* is of characters, not of
// addresses.
TEST_P(FormatCallLine, IsTheTraceLine) {
    EXPECT_EQ(FormatCall(GetParam().call), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FormatCallLine,
    ::testing::Values(
        CallLine{{.kind = Kind::Scale, .x1 = 600, .y1 = 450}, "scale 600 450"},
        CallLine{{.kind = Kind::Scale, .x1 = 600, .y1 = static_cast<float>(0.57 * 600)},
                 "scale 600 342"},
        CallLine{{.kind = Kind::Width, .width = 3}, "width 3"},
        CallLine{{.kind = Kind::PSet, .x1 = 310, .y1 = 225, .colour = QBColor(1)},
                 "pset 310 225 #000080"},
        CallLine{{.kind = Kind::PSet, .x1 = 334.66f, .y1 = 189.78f, .colour = QBColor(14)},
                 "pset 334.66 189.78 #ffff00"},
        CallLine{{.kind = Kind::PSet, .x1 = 0.1f, .y1 = -0.5f}, "pset 0.1 -0.5 fore"},
        CallLine{{.kind = Kind::PSet, .x1 = 1e-7f, .y1 = 3e38f, .colour = QBColor(11)},
                 "pset 1e-07 3e+38 #00ffff"},
        CallLine{{.kind = Kind::Line, .x1 = 310, .y1 = 0, .x2 = 310, .y2 = 450},
                 "line 310 0 310 450 fore"},
        CallLine{{.kind = Kind::Line,
                  .x1 = 1.5f,
                  .y1 = 2.25f,
                  .x2 = 600,
                  .y2 = 0.125f,
                  .colour = QBColor(13)},
                 "line 1.5 2.25 600 0.125 #ff00ff"},
        CallLine{{.kind = Kind::Cls}, "cls"},
        CallLine{{.kind = Kind::MsgBox, .text = "fuori campo X3"}, "msgbox \"fuori campo X3\""},
        CallLine{{.kind = Kind::MsgBox, .text = "Incremento BC non è un numero"},
                 "msgbox \"Incremento BC non è un numero\""},
        CallLine{{.kind = Kind::MsgBox, .text = "a\"b\\c\nd\re\tf\x01g\x1f"},
                 "msgbox \"a\\\"b\\\\c\\nd\\re\\tf\\u0001g\\u001f\""},
        CallLine{{.kind = Kind::Text, .control = "Text1", .text = "0"}, "text Text1 \"0\""},
        CallLine{{.kind = Kind::Text, .control = "Text4", .text = ""}, "text Text4 \"\""},
        CallLine{{.kind = Kind::BackColor, .colour = kRed, .control = "Text2"},
                 "back Text2 #ff0000"},
        CallLine{{.kind = Kind::Show, .form = FormId::Form3}, "show Form3"},
        CallLine{{.kind = Kind::Show, .form = FormId::Form4}, "show Form4"},
        CallLine{{.kind = Kind::End}, "end"}));

// Every coordinate prints as the shortest text that reads back as the same float.
TEST(FormatCall, CoordinatesReadBackExactly) {
    // Walks the bit patterns of the positive finite floats, from 1, the smallest subnormal, up to
    // but not including 0x7f800000, which is infinity. The step is 427904, which gives 5000 values
    // spread over all the exponents, since the patterns grow with the values. The last addition
    // stays far below the 32-bit limit, so the counter does not wrap round.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x7f800000u / 4999) {
        const float x = std::bit_cast<float>(bits);
        const std::string line = FormatCall({.kind = Kind::PSet, .x1 = x, .y1 = -x});
        // The line reads "pset X Y fore": first is where X starts, second the space after X, and
        // third the space after Y. That last space exists because the colour's word follows.
        const std::size_t first = line.find(' ') + 1;
        const std::size_t second = line.find(' ', first);
        const std::size_t third = line.find(' ', second + 1);
        float read_x = 0;
        float read_y = 0;
        // from_chars reads between two pointers and takes no account of the locale, so each number
        // ends at its space and needs no copy.
        std::from_chars(line.data() + first, line.data() + second, read_x);
        std::from_chars(line.data() + second + 1, line.data() + third, read_y);
        // A mismatch ends the test at once, as thousands of further values would probably repeat
        // the same report.
        ASSERT_EQ(read_x, x) << line;
        ASSERT_EQ(read_y, -x) << line;
        // Fourteen characters hold nine significant digits, a point and an exponent, as in
        // 1.17549435e-38. Only X is measured, because Y has a minus sign more.
        EXPECT_LE(second - first, 14u) << line;
    }
}

// A form of one control of each kind that the runtime serves.
constexpr std::array kControls{
    ControlSpec{ControlKind::TextBox, "Text1", "0", 0, 0, 10, 10, 0},
    ControlSpec{ControlKind::Label, "Label1", "Asse X", 0, 0, 10, 10, 1},
    ControlSpec{.kind = ControlKind::HScrollBar,
                .name = "HScroll1",
                .caption = {},
                .tab_index = 2,
                .min = 1,
                .max = 30,
                .value = 4},
    ControlSpec{ControlKind::CommandButton, "Command4", "I livello", 0, 0, 10, 10, 3},
    ControlSpec{ControlKind::CommandButton, "Command6", "II livello", 0, 0, 10, 10, 4},
};
// The name "Form9" is the one that the messages expected in the death tests below begin with.
const FormLayout kForm9{.name = "Form9", .caption = "Form9", .controls = kControls};

// The designed text comes from the caption of the text box, "0", and the designed scroll value
// from the specification's value, 4.
TEST(RecordingRuntime, LayoutGivesTheDesignedTextsAndTypingIsNotACall) {
    RecordingRuntime runtime(kForm9);
    EXPECT_EQ(runtime.Text("Text1"), "0");
    EXPECT_EQ(runtime.ScrollValue("HScroll1"), 4);

    // Type and Scroll stand for the user's hand: they change what the form reads back but leave
    // the list of calls empty. SetText is the program's own act, so it changes the text and is
    // recorded as well.
    runtime.Type("Text1", "abc");
    runtime.Scroll("HScroll1", 7);
    EXPECT_EQ(runtime.Text("Text1"), "abc");
    EXPECT_EQ(runtime.ScrollValue("HScroll1"), 7);
    EXPECT_TRUE(runtime.calls.empty());

    runtime.SetText("Text1", "0");
    EXPECT_EQ(runtime.Text("Text1"), "0");
    ASSERT_EQ(runtime.calls.size(), 1u);
    EXPECT_EQ(FormatCall(runtime.calls[0]), "text Text1 \"0\"");
}

// Typing and SetText each give that text box a new revision, the form's latest.
TEST(RecordingRuntime, TextRevisionAdvancesWithEveryChangeOfThatText) {
    // Two text boxes are needed here, so that a change to one can be checked against the other,
    // left alone.
    constexpr std::array kTwoTexts{
        ControlSpec{ControlKind::TextBox, "Text1", "0", 0, 0, 10, 10, 0},
        ControlSpec{ControlKind::TextBox, "Text2", "0", 0, 0, 10, 10, 1},
    };
    RecordingRuntime runtime(
        FormLayout{.name = "Form9", .caption = "Form9", .controls = kTwoTexts});
    // Before a change, both boxes and the form's latest revision share one number. The tests
    // compare revisions only with each other, so the starting number itself is free.
    const std::uint64_t designed = runtime.TextRevision("Text1");
    EXPECT_EQ(runtime.TextRevision("Text2"), designed);

    EXPECT_EQ(runtime.LatestTextRevision(), designed);

    runtime.Type("Text1", "abc");
    const std::uint64_t typed = runtime.TextRevision("Text1");
    EXPECT_GT(typed, designed);
    EXPECT_EQ(runtime.LatestTextRevision(), typed);
    EXPECT_EQ(runtime.TextRevision("Text2"), designed);

    // Going back to the designed text "0" still gives a newer revision. Equal text therefore does
    // not mean an equal revision, and a revision seen earlier does not come back.
    runtime.SetText("Text1", "0");
    EXPECT_GT(runtime.TextRevision("Text1"), typed);
    EXPECT_EQ(runtime.LatestTextRevision(), runtime.TextRevision("Text1"));
    EXPECT_EQ(runtime.TextRevision("Text2"), designed);
    EXPECT_EQ(runtime.Text("Text2"), "0");
}

TEST(RecordingRuntime, ButtonValueIsTrueOnlyWhileItsClickRuns) {
    RecordingRuntime runtime(kForm9);
    std::vector<bool> seen;
    // Click runs the handler before it returns, so both values are already in the vector when it
    // is checked. The second button shows that the state belongs to the clicked button alone.
    runtime.Click("Command4", [&] {
        seen.push_back(runtime.ButtonValue("Command4"));
        seen.push_back(runtime.ButtonValue("Command6"));
    });
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(runtime.ButtonValue("Command4"));
}

// Each way of naming a control that the form lacks, or one of another kind, ends the program
// with the form's and the control's names.
struct Misnamed {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* case_name;
    // A plain function pointer, which is why the lambdas in the list capture nothing and take the
    // runtime as their argument.
    void (*use)(RecordingRuntime&);
    // Matched as a regular expression that may be found anywhere in the error output, so a special
    // character added here would need escaping.
    const char* message;
};

class RecordingRuntimeMisnamedControl : public ::testing::TestWithParam<Misnamed> {};

TEST_P(RecordingRuntimeMisnamedControl, EndsTheProgramWithItsName) {
    RecordingRuntime runtime(kForm9);
    // The statement runs in a child process, so the test program itself goes on. A use that merely
    // returned would fail the test.
    EXPECT_DEATH(GetParam().use(runtime), GetParam().message);
}

// Services tied to one kind are also given a control that exists but is of another kind, such as
// Text with Label1 or Scroll with Text1. The two for the background colour are tried only with
// unknown names, and their message says "control" without naming a kind.
INSTANTIATE_TEST_SUITE_P(
    EveryService, RecordingRuntimeMisnamedControl,
    ::testing::Values(
        Misnamed{"Text", [](RecordingRuntime& r) { r.Text("Text99"); },
                 "Form9 has no text box named \"Text99\""},
        Misnamed{"TextOfALabel", [](RecordingRuntime& r) { r.Text("Label1"); },
                 "Form9 has no text box named \"Label1\""},
        Misnamed{"SetText", [](RecordingRuntime& r) { r.SetText("Text9", "0"); },
                 "Form9 has no text box named \"Text9\""},
        Misnamed{"Type", [](RecordingRuntime& r) { r.Type("Command4", "0"); },
                 "Form9 has no text box named \"Command4\""},
        Misnamed{"SetBackColor", [](RecordingRuntime& r) { r.SetBackColor("Text7", kRed); },
                 "Form9 has no control named \"Text7\""},
        Misnamed{"BackColor", [](RecordingRuntime& r) { r.BackColor("Frame1"); },
                 "Form9 has no control named \"Frame1\""},
        Misnamed{"ButtonValue", [](RecordingRuntime& r) { r.ButtonValue("Command5"); },
                 "Form9 has no command button named \"Command5\""},
        Misnamed{"Click", [](RecordingRuntime& r) { r.Click("Text1", [] {}); },
                 "Form9 has no command button named \"Text1\""},
        Misnamed{"ScrollValue", [](RecordingRuntime& r) { r.ScrollValue("HScroll2"); },
                 "Form9 has no scroll bar named \"HScroll2\""},
        Misnamed{"Scroll", [](RecordingRuntime& r) { r.Scroll("Text1", 3); },
                 "Form9 has no scroll bar named \"Text1\""}),
    [](const auto& info) { return std::string(info.param.case_name); });

// With no layout given there is no form name to expect, so only the end of the message is matched.
TEST(RecordingRuntime, AWindowWithoutControlsHasNoneToName) {
    RecordingRuntime runtime;
    EXPECT_DEATH(runtime.Text("Text1"), "has no text box named \"Text1\"");
}

TEST(RecordingRuntime, MessageBoxIsAnsweredAtOnceAndSeenAsItOpens) {
    RecordingRuntime runtime;
    std::vector<std::string> opened;
    // The hook runs inside MsgBox, and the sizes agree at 1 and then 2 because each call is
    // recorded before the hook sees it. The text arrives as a view, so an owning copy is kept for
    // the check at the end.
    runtime.on_msgbox = [&](std::string_view text) {
        opened.emplace_back(text);
        EXPECT_EQ(runtime.calls.size(), opened.size());  // recorded before it is answered
    };
    runtime.MsgBox("fuori campo X3");
    runtime.MsgBox("fuori campo Y3");
    EXPECT_EQ(opened, (std::vector<std::string>{"fuori campo X3", "fuori campo Y3"}));
}

// The mode and the width add no line of their own: three setters leave a single call, which holds
// both sizes.
TEST(RecordingRuntime, ScaleIsRecordedOnceBothSizesAreSetAndReadsBack) {
    RecordingRuntime runtime;
    runtime.SetScaleMode(ScaleMode::Centimetres);
    runtime.SetScaleWidth(600);
    runtime.SetScaleHeight(450);
    EXPECT_EQ(runtime.ScaleWidth(), 600.0f);
    EXPECT_EQ(runtime.ScaleHeight(), 450.0f);
    ASSERT_EQ(runtime.calls.size(), 1u);
    EXPECT_EQ(FormatCall(runtime.calls[0]), "scale 600 450");
}

// End returns to its caller here, unlike the misnamed controls above, which stop the process. The
// test can therefore look at the flag and the recorded call afterwards.
TEST(RecordingRuntime, EndIsRecordedAndRemembered) {
    RecordingRuntime runtime;
    EXPECT_FALSE(runtime.ended());
    runtime.End();
    EXPECT_TRUE(runtime.ended());
    ASSERT_EQ(runtime.calls.size(), 1u);
    EXPECT_EQ(FormatCall(runtime.calls[0]), "end");
}

}  // namespace
}  // namespace catena
