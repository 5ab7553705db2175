// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry/segment_entry_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "shell/recording_runtime.h"
#include "shell/values.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

// Ties a text box to the SegmentRecord member that AVANTI fills from it and to the message shown
// when its text is refused. The pointer to member lets one loop check every field.
struct FieldCase {
    const char* control;
    SegmentValue SegmentRecord::*value;
    const char* message;

    // What the field shows and what AVANTI stores from it while it is untouched.
    std::string DefaultText() const { return std::string(catena::DefaultText(control)); }
    double DefaultValue() const { return (DefaultSegments().*value).AsNumber(); }
};

// The order matters: it is the order in which the first activation writes the defaults and in
// which AVANTI reads the fields. BadField::index points into this array, and the bad-field test
// takes a lower index to mean an earlier reader.
constexpr std::array<FieldCase, 6> kFieldCases{{
    {form3::Text1, &SegmentRecord::OA, "OA non è un numero"},
    {form3::Text2, &SegmentRecord::BOA, "BOA non è un numero"},
    {form3::Text3, &SegmentRecord::AB, "AB non è un numero"},
    {form3::Text4, &SegmentRecord::BAB, "BAB non è un numero"},
    {form3::Text5, &SegmentRecord::BC, "BC non è un numero"},
    {form3::Text6, &SegmentRecord::BBC, "BBC non è un numero"},
}};

class SegmentEntryWindowTest : public ::testing::Test {
  protected:
    // Presses the button through the runtime with the handler as a callback; the dispatch test at
    // the end goes through the window's own event table instead.
    void PressAvanti() {
        runtime.Click(form3::Command2, [this] { window.Command2_Click(); });
    }

    // Gives the texts of the message boxes recorded since runtime.calls was last cleared, so a
    // test that presses twice must clear in between to see the second press alone.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const RecordedCall& call : runtime.CallsOf(Kind::MsgBox)) {
            texts.push_back(call.text);
        }
        return texts;
    }

    // Looks for Form4 in particular, so showing another form does not count as reaching the plot.
    bool ShowedPlot() const {
        for (const RecordedCall& call : runtime.CallsOf(Kind::Show)) {
            if (call.form == FormId::Form4) {
                return true;
            }
        }
        return false;
    }

    // Returns a reference into the window's live record, so each call sees what the latest press
    // stored.
    const SegmentValue& Value(const FieldCase& field) const { return window.segments.*field.value; }

    // Must stay declared before window: members are built in declaration order, and the window's
    // constructor is handed this runtime.
    RecordingRuntime runtime{kForm3Layout};
    SegmentEntryWindow window{runtime};
};

TEST_F(SegmentEntryWindowTest, FirstActivationWritesTheDefaultsInOrderOnWhite) {
    // Whatever the fields held before, the first activation replaces it.
    for (const FieldCase& field : kFieldCases) {
        runtime.Type(field.control, "zz");
        runtime.SetBackColor(field.control, kRed);
    }
    // Drops what the set-up recorded, so that the front call checked below is the activation's
    // own.
    runtime.calls.clear();

    window.Form_Activate();

    std::vector<std::string> written;
    for (const RecordedCall& call : runtime.CallsOf(Kind::Text)) {
        written.push_back(call.control + "=" + call.text);
    }
    std::vector<std::string> defaults;
    for (const FieldCase& field : kFieldCases) {
        // The inner parentheses make a std::string first; adding "=" straight to the const char*
        // control would not compile.
        defaults.push_back(field.control + ("=" + field.DefaultText()));
    }
    EXPECT_EQ(written, defaults);
    for (const FieldCase& field : kFieldCases) {
        EXPECT_EQ(runtime.BackColor(field.control), kWhite) << field.control;
        // Unset means that the field has never been read, while IsEmptyText marks one that was
        // read and refused.
        EXPECT_TRUE(Value(field).IsUnset()) << "nothing is read before AVANTI";
    }
    // The fields turn white before they are filled.
    EXPECT_EQ(runtime.calls.front().kind, Kind::BackColor);
    EXPECT_EQ(window.Contr, 1);
    EXPECT_TRUE(runtime.CallsOf(Kind::MsgBox).empty());
}

TEST_F(SegmentEntryWindowTest, AvantiWithTheDefaultsStoresSixDoublesAndShowsThePlot) {
    window.Form_Activate();
    runtime.calls.clear();

    PressAvanti();

    for (const FieldCase& field : kFieldCases) {
        ASSERT_FALSE(Value(field).IsEmptyText()) << field.control;
        ASSERT_FALSE(Value(field).IsUnset()) << field.control;
        EXPECT_EQ(Value(field).AsNumber(), field.DefaultValue()) << field.control;
        EXPECT_EQ(runtime.Text(field.control), field.DefaultText())
            << "an accepted field is untouched";
    }
    ASSERT_EQ(runtime.calls.size(), 1u) << "no message, text or colour, only the plot window";
    EXPECT_EQ(runtime.calls[0].kind, Kind::Show);
    EXPECT_EQ(runtime.calls[0].form, FormId::Form4);
    EXPECT_FALSE(runtime.ended());
}

// A bad text in one field, with new numbers typed into all the others after an earlier AVANTI
// had stored the defaults.
struct BadField {
    // Position in kFieldCases, from 0 to 5.
    std::size_t index;
    const char* text;
};

class SegmentEntryBadFieldTest : public SegmentEntryWindowTest,
                                 public ::testing::WithParamInterface<BadField> {};

// The first press stores the defaults, then every field gets "1" and one gets the bad text, so
// each stored value tells whether its reader ran again. With index 2 and "12a", OA and BOA become
// 1, AB becomes empty text, and BAB, BC and BBC keep their defaults.
TEST_P(SegmentEntryBadFieldTest, StopsAtTheFieldWithItsMessageEmptiedAndRed) {
    const BadField bad = GetParam();
    const FieldCase& rejected = kFieldCases[bad.index];
    window.Form_Activate();
    PressAvanti();
    for (const FieldCase& field : kFieldCases) {
        runtime.Type(field.control, "1");
    }
    runtime.Type(rejected.control, bad.text);
    // The first press showed the plot, and that call must be gone before ShowedPlot is checked
    // below.
    runtime.calls.clear();

    // The field is emptied and painted only after the box is closed.
    std::string text_at_message = "(no message)";
    Colour colour_at_message{};
    // Runs while the message box is open, so it catches the field's text and colour before the
    // handler goes on to change them.
    runtime.on_msgbox = [&](std::string_view) {
        text_at_message = runtime.Text(rejected.control);
        colour_at_message = runtime.BackColor(rejected.control);
    };

    PressAvanti();

    EXPECT_EQ(Messages(), std::vector<std::string>{rejected.message});
    EXPECT_EQ(text_at_message, bad.text);
    EXPECT_EQ(colour_at_message, kWhite);
    EXPECT_EQ(runtime.Text(rejected.control), "");
    EXPECT_EQ(runtime.BackColor(rejected.control), kRed);
    EXPECT_TRUE(Value(rejected).IsEmptyText());
    EXPECT_FALSE(ShowedPlot());
    for (std::size_t i = 0; i < kFieldCases.size(); ++i) {
        if (i == bad.index) {
            continue;
        }
        const FieldCase& field = kFieldCases[i];
        EXPECT_EQ(runtime.Text(field.control), "1") << field.control;
        EXPECT_EQ(runtime.BackColor(field.control), kWhite) << field.control;
        // The readers before the bad field have run again; the ones after it have not.
        const double expected = i < bad.index ? 1.0 : field.DefaultValue();
        EXPECT_EQ(Value(field).AsNumber(), expected) << field.control;
    }
}

// Each field is the bad one once, and the texts cover an empty field, plain letters, digits with a
// letter after them and a lone sign.
INSTANTIATE_TEST_SUITE_P(EveryField, SegmentEntryBadFieldTest,
                         ::testing::Values(BadField{0, ""}, BadField{1, "abc"}, BadField{2, "12a"},
                                           BadField{3, ""}, BadField{4, "tre"}, BadField{5, "-"}));

TEST_F(SegmentEntryWindowTest, OnePressReportsOnlyTheFirstOfTwoBadFields) {
    window.Form_Activate();
    runtime.Type(form3::Text2, "abc");
    runtime.Type(form3::Text5, "xyz");

    PressAvanti();
    EXPECT_EQ(Messages(), std::vector<std::string>{"BOA non è un numero"});
    EXPECT_EQ(runtime.Text(form3::Text5), "xyz");
    EXPECT_EQ(runtime.BackColor(form3::Text5), kWhite);
    // The press stopped at BOA, so the reader of Text5 never ran and BC has still not been given a
    // value.
    EXPECT_TRUE(window.segments.BC.IsUnset());

    runtime.calls.clear();
    runtime.Type(form3::Text2, "40");
    PressAvanti();
    EXPECT_EQ(Messages(), std::vector<std::string>{"BC non è un numero"});
    // BOA is stored although the same press fails later at BC: values are kept field by field,
    // with no rollback.
    EXPECT_EQ(window.segments.BOA.AsNumber(), 40);
    EXPECT_FALSE(ShowedPlot());
}

TEST_F(SegmentEntryWindowTest, ACorrectedFieldStaysRedUntilTheNextActivation) {
    window.Form_Activate();
    runtime.Type(form3::Text1, "");
    PressAvanti();
    ASSERT_EQ(runtime.BackColor(form3::Text1), kRed);

    runtime.Type(form3::Text1, "90");
    runtime.calls.clear();
    PressAvanti();
    EXPECT_TRUE(ShowedPlot());
    EXPECT_EQ(window.segments.OA.AsNumber(), 90);
    // Accepting a number leaves the colour alone; it is the activation below that paints the field
    // white, keeping the typed 90.
    EXPECT_EQ(runtime.BackColor(form3::Text1), kRed);

    window.Form_Activate();
    EXPECT_EQ(runtime.BackColor(form3::Text1), kWhite);
    EXPECT_EQ(runtime.Text(form3::Text1), "90");
}

TEST_F(SegmentEntryWindowTest, ReturningKeepsTheTypedTextsAndRepaintsEveryFieldWhite) {
    window.Form_Activate();
    runtime.Type(form3::Text3, "7");
    runtime.Type(form3::Text6, "");
    PressAvanti();  // stops at Text6: emptied and red
    PressAvanti();  // the empty field is refused again
    ASSERT_EQ(Messages().size(), 2u);
    runtime.calls.clear();

    window.Form_Activate();

    EXPECT_TRUE(runtime.CallsOf(Kind::Text).empty()) << "the defaults are written once only";
    EXPECT_EQ(runtime.Text(form3::Text3), "7");
    EXPECT_EQ(runtime.Text(form3::Text6), "");
    for (const FieldCase& field : kFieldCases) {
        EXPECT_EQ(runtime.BackColor(field.control), kWhite) << field.control;
    }
    // One call for each field: those that were already white are painted again too.
    EXPECT_EQ(runtime.CallsOf(Kind::BackColor).size(), kFieldCases.size());
    EXPECT_EQ(window.Contr, 1);
}

// Takes its expectation from IsNumeric and TextToDouble, so it pins down that the window adds no
// check of its own, not which texts count as numbers.
TEST_F(SegmentEntryWindowTest, AcceptsExactlyWhatTheNumericTestAcceptsWithoutARangeCheck) {
    // Zero and negative lengths, angles beyond a turn, signs, both separators, exponents, blanks.
    const std::vector<std::string> texts{"0",   "-86",  "725",   "-3600", "+5",    "2,5", "2.5",
                                         "1E3", "1e-2", "1e300", " 7 ",   "1,2,3", "--1", "0x10",
                                         "inf", "nan",  "1e400", "3 4",   ",",     "."};
    window.Form_Activate();
    for (const std::string& text : texts) {
        runtime.Type(form3::Text1, text);
        // Needed on every turn, or the plot or message of an earlier text would be taken for this
        // one's.
        runtime.calls.clear();
        PressAvanti();
        if (IsNumeric(text)) {
            EXPECT_EQ(window.segments.OA.AsNumber(), TextToDouble(text)) << text;
            EXPECT_TRUE(ShowedPlot()) << text;
        } else {
            EXPECT_TRUE(window.segments.OA.IsEmptyText()) << text;
            EXPECT_EQ(Messages(), std::vector<std::string>{"OA non è un numero"}) << text;
        }
    }
    // The plain cases do not depend on the numeric test's choices.
    for (const auto& [text, value] : {std::pair{"-86", -86.0}, {"725", 725.0}, {"0", 0.0}}) {
        // Here the expected values are written out, so these three would fail even if IsNumeric
        // and the window were wrong together.
        runtime.Type(form3::Text1, text);
        PressAvanti();
        EXPECT_EQ(window.segments.OA.AsNumber(), value) << text;
    }
}

// Drives the window through its event table alone: activation, then AVANTI, which shows the plot
// without ending the program, then ESCI, which ends it.
TEST_F(SegmentEntryWindowTest, EventsDispatchToTheirHandlers) {
    FormEvents events = window.Events();
    EXPECT_TRUE(events.changes.empty());

    ASSERT_TRUE(events.activate);
    events.activate();
    EXPECT_EQ(window.Contr, 1);

    ASSERT_TRUE(runtime.Click(form3::Command2, events));
    EXPECT_TRUE(ShowedPlot());
    EXPECT_FALSE(runtime.ended());
    ASSERT_TRUE(runtime.Click(form3::Command1, events));
    EXPECT_TRUE(runtime.ended());
    // Nothing is recorded after the end of the program.
    EXPECT_EQ(runtime.calls.back().kind, Kind::End);
    // AVANTI and ESCI are the only buttons with a click handler, so a new one has to be added here
    // as well.
    EXPECT_EQ(events.clicks.size(), 2u);
}

}  // namespace
}  // namespace catena
