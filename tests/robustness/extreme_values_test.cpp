// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window and the numeric test with values at the ends of what a user can type: segments
// near the largest double, angle increments too large for the rounded angle, fields of 100,000
// characters. Nothing crashes, nothing is drawn outside the field, and the user sees the
// messages that the values call for.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "construction/segment_record.h"
#include "shell/values.h"
#include "tests/robustness/plot_under_test.h"

namespace catena::testing {
namespace {

using Kind = RecordedCall::Kind;

struct LengthCase {
    const char* name;
    SegmentValue SegmentRecord::*segment;
    double length;
    std::size_t points;       // drawn by one pass
    std::size_t x3_messages;  // "fuori campo X3" shown by one pass
};

class HugeSegment : public ::testing::TestWithParam<LengthCase> {};

// At the first step t is 0, so the chain starts at its start points; from then on every point
// that depends on the huge segment lies outside and ends its step.
TEST_P(HugeSegment, EndsTheStepsItLeavesAndDrawsTheRest) {
    const LengthCase& c = GetParam();
    SegmentRecord record = DefaultSegments();
    record.*c.segment = SegmentValue::Number(c.length);
    PlotUnderTest plot(record);

    for (int pass = 0; pass < 2; ++pass) {
        plot.runtime.calls.clear();
        plot.Click(form4::Command5);
        EXPECT_EQ(plot.Count(Kind::PSet), c.points);
        EXPECT_EQ(plot.Messages(), std::vector<std::string>(c.x3_messages, "fuori campo X3"));
        EXPECT_TRUE(plot.DrawsOnlyInTheField());
        EXPECT_EQ(plot.Miocolor, pass + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, HugeSegment,
    ::testing::Values(
        // Only A at the origin: B starts at the end of the whole OA.
        LengthCase{"OA", &SegmentRecord::OA, 1e308, 1, 0},
        LengthCase{"OANegative", &SegmentRecord::OA, -1e308, 1, 0},
        // A and B at the first step, where C starts off the field; then A alone.
        LengthCase{"AB", &SegmentRecord::AB, 1e308, 2 + 180, 1},
        // The whole chain at the first step; then A and B, and C reported.
        LengthCase{"BC", &SegmentRecord::BC, 1e308, 6 + 2 * 180, 180},
        LengthCase{"BCNegative", &SegmentRecord::BC, -1e308, 6 + 2 * 180, 180},
        LengthCase{"BCLargestDouble", &SegmentRecord::BC, 1.7976931348623157e308, 6 + 2 * 180,
                   180}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

// The start of BC typed as the largest double as well: its sum with the start of AB, and later
// with BC itself, overflows to infinity, which is outside like any other far point.
TEST(HugeSegment, OverflowToInfinityIsOutsideToo) {
    SegmentRecord record = DefaultSegments();
    record.BC = SegmentValue::Number(1.7976931348623157e308);
    record.BBC = SegmentValue::Number(0);
    PlotUnderTest plot(record);
    plot.runtime.Type(form4::Text6, "1,7976931348623157E308");
    plot.Click(form4::Command5);
    EXPECT_EQ(plot.Messages(), std::vector<std::string>(181, "fuori campo X3"));
    EXPECT_EQ(plot.Count(Kind::PSet), 2u * 181);
    EXPECT_TRUE(plot.DrawsOnlyInTheField());
}

struct IncrementCase {
    const char* name;
    const char* control;
    const char* text;
    const char* message;  // empty: none
    std::size_t steps;    // that draw their A before the pass ends
};

class LargeIncrement : public ::testing::TestWithParam<IncrementCase> {};

// The rounded angle is a 16-bit integer: at the first step whose angle does not fit, the pass
// says so once and ends. An increment up to 364 fits for the whole sweep.
TEST_P(LargeIncrement, EndsThePassWithOneMessage) {
    const IncrementCase& c = GetParam();
    PlotUnderTest plot;
    plot.runtime.Type(c.control, c.text);

    for (int pass = 0; pass < 2; ++pass) {
        plot.runtime.calls.clear();
        plot.Click(form4::Command5);
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(plot.Messages(), expected);
        // The message is the last thing the pass does.
        ASSERT_FALSE(plot.runtime.calls.empty());
        EXPECT_EQ(plot.runtime.calls.back().kind == Kind::MsgBox, *c.message != '\0');
        std::size_t a_points = 0;  // A is drawn with the only pen of width 1 in this mode
        for (const RecordedCall& call : plot.runtime.calls) {
            a_points += call.kind == Kind::Width && call.width == 1 ? 1 : 0;
        }
        EXPECT_EQ(a_points, c.steps);
        EXPECT_TRUE(plot.DrawsOnlyInTheField());
        EXPECT_EQ(plot.runtime.Text(c.control), c.text);
        EXPECT_GE(plot.Miocolor, 1);
        EXPECT_LE(plot.Miocolor, 13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Increments, LargeIncrement,
    ::testing::Values(
        // 1e300 × 0.5 is already far beyond 32767: only the step at 0 is drawn.
        IncrementCase{"t1Huge", form4::Text1, "1e300", "Incremento t1 troppo grande", 1},
        IncrementCase{"t2Huge", form4::Text2, "1E300", "Incremento t2 troppo grande", 1},
        IncrementCase{"t3Huge", form4::Text5, "1e300", "Incremento t3 troppo grande", 1},
        // 400 × 81.5 = 32600 fits, 400 × 82 = 32800 does not: 164 steps are drawn.
        IncrementCase{"t1Large", form4::Text1, "400", "Incremento t1 troppo grande", 164},
        IncrementCase{"t2LargeNegative", form4::Text2, "-400", "Incremento t2 troppo grande", 164},
        IncrementCase{"t3Large", form4::Text5, "400", "Incremento t3 troppo grande", 164},
        IncrementCase{"t1Fits", form4::Text1, "364", "", 181}),
    [](const ::testing::TestParamInfo<IncrementCase>& info) { return info.param.name; });

constexpr std::size_t kLong = 100'000;

// Long texts are put together by appending, which also keeps g++ 12 from a false -Wrestrict on
// chained string sums.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

// 100,000 characters that read as 2: "0,", zeros, "2E" and the five-digit exponent that
// undoes the zeros.
std::string LongTwo() {
    constexpr std::size_t zeros = kLong - 4 - 5;
    return Joined({"0,", std::string(zeros, '0'), "2E", std::to_string(zeros + 1)});
}

struct LongFieldCase {
    const char* name;
    const char* control;
    std::string text;
    const char* message;       // empty: none
    const char* same_drawing;  // the short text that draws the same pass
};

class LongField : public ::testing::TestWithParam<LongFieldCase> {};

TEST_P(LongField, IsReadLikeItsShortEquivalent) {
    const LongFieldCase& c = GetParam();
    ASSERT_EQ(c.text.size(), kLong);
    PlotUnderTest plot;
    plot.runtime.Type(c.control, c.text);
    plot.Click(form4::Command5);

    PlotUnderTest reference;
    reference.runtime.Type(c.control, c.same_drawing);
    reference.Click(form4::Command5);

    const std::vector<std::string> expected =
        *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(plot.Messages(), expected);
    EXPECT_EQ(plot.runtime.Text(c.control), *c.message ? "0" : c.text);
    EXPECT_EQ(plot.Drawing(), reference.Drawing());
    EXPECT_TRUE(plot.DrawsOnlyInTheField());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongField,
    ::testing::Values(LongFieldCase{"DigitsBeyondADouble", form4::Text3, std::string(kLong, '1'),
                                    "L'Asse X non è un numero", "0"},
                      LongFieldCase{"Letters", form4::Text3, std::string(kLong, 'a'),
                                    "L'Asse X non è un numero", "0"},
                      LongFieldCase{"LettersInAnIncrement", form4::Text1, std::string(kLong, 'x'),
                                    "Incremento OA non è un numero", "0"},
                      LongFieldCase{"Zeros", form4::Text4, std::string(kLong, '0'), "", "0"},
                      LongFieldCase{"Two", form4::Text1, LongTwo(), "", "2"}),
    [](const ::testing::TestParamInfo<LongFieldCase>& info) { return info.param.name; });

struct LongNumberCase {
    const char* name;
    std::string text;
    bool numeric;
    double value;
};

class LongNumericText : public ::testing::TestWithParam<LongNumberCase> {};

TEST_P(LongNumericText, IsJudgedByItsValue) {
    const LongNumberCase& c = GetParam();
    ASSERT_EQ(c.text.size(), kLong);
    EXPECT_EQ(IsNumeric(c.text), c.numeric);
    EXPECT_EQ(TextToDouble(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongNumericText,
    ::testing::Values(
        LongNumberCase{"Ones", std::string(kLong, '1'), false, 0},
        LongNumberCase{"OneAndZeros", Joined({"1", std::string(kLong - 1, '0')}), false, 0},
        LongNumberCase{"Letters", std::string(kLong, 'a'), false, 0},
        LongNumberCase{"DigitsThenALetter", Joined({std::string(kLong - 1, '5'), "x"}), false, 0},
        LongNumberCase{"Zeros", std::string(kLong, '0'), true, 0},
        // 1e-99999 is too small for a double and reads as 0.
        LongNumberCase{"TinyFraction", Joined({"0,", std::string(kLong - 3, '0'), "1"}), true, 0},
        LongNumberCase{"Two", LongTwo(), true, 2},
        LongNumberCase{"BlanksThenSeven", Joined({std::string(kLong - 1, ' '), "7"}), true, 7}),
    [](const ::testing::TestParamInfo<LongNumberCase>& info) { return info.param.name; });

}  // namespace
}  // namespace catena::testing
