// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson written and read again holds every value as it was, to the last bit; a drawing
// adopted from it draws what the window drew; and every kind of bad file is refused whole,
// with a reason that says what is wrong.
#include "plot/lesson.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calibration/calibration_factors.h"
#include "entry/segment_entry_layout.h"
#include "plot/lesson_file.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"

namespace catena {
namespace {

using Json = nlohmann::ordered_json;
using Kind = RecordedCall::Kind;

// The plot window of a program with its calibration and segment entry state.
struct Session {
    // The assertion leaves this function only: after a click that reaches no handler the test is
    // marked as failed but goes on. The handlers are asked of the window anew for each click.
    void Click(std::string_view button) { ASSERT_TRUE(runtime.Click(button, window.Events())); }

    // The whole record since the runtime was made or its calls were last cleared, erased drawings
    // included. A test that wants only the latest calls clears them first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const RecordedCall& call : runtime.calls) {
            lines.push_back(FormatCall(call));
        }
        return lines;
    }

    // The lesson of this state, as the program gathers it.
    Lesson ToLesson() {
        Lesson lesson{.Incr = Incr,
                      .segment_texts = {},
                      .segments = segments,
                      .Miocolor = Miocolor,
                      .plot_texts = {},
                      .drawing = window.Drawing()};
        for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
            // There is no segment entry window in this session, so its texts are the ones designed
            // into the layout. They agree with the default segments above.
            lesson.segment_texts[i] = std::string(DefaultText(kSegmentFields[i]));
        }
        for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
            // The fields as they stand at this moment, not as they were when the passes were
            // drawn; each pass in the drawing has its own inputs.
            lesson.plot_texts[i] = runtime.Text(kPlotFields[i]);
        }
        return lesson;
    }

    // The window is built from the members above it, so it has to stay the last one declared.
    RecordingRuntime runtime{kForm4Layout};
    double Incr = 0.75;
    SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    PlotWindow window{runtime, Incr, segments, Miocolor};
};

// Passes of every line mode, fields typed, one pass stopped by a message, an erase, and a
// second activation with another factor.
Lesson DrawnLesson(std::vector<std::string>* lines_from_last_erase = nullptr) {
    // After the erase by Command2 the drawing holds six entries: an activation, its own pass, the
    // passes of Command6 and Command5, a second activation and its pass. The tests below rely on
    // these positions. Text5 still holds "-400" at the end, so the last pass is cut short too, and
    // two of the four passes end with a message.
    Session s;
    s.window.Events().activate();
    s.runtime.Type(form4::Text2, "3");
    s.Click(form4::Command4);
    s.Click(form4::Command2);
    s.runtime.Type(form4::Text3, "-40");
    s.Click(form4::Command6);
    s.runtime.Type(form4::Text5, "-400");  // ends the pass with a message at step 165
    s.Click(form4::Command5);
    // The factor must be one that the calibration window can give, or the lesson would be refused.
    s.Incr = CalibrationFactors().back();
    s.window.Events().activate();
    if (lines_from_last_erase) {
        const std::vector<std::string> lines = s.Lines();
        // The search from the end stops at the last "cls"; base() is the position after it, and
        // one step back is the erase itself. For a, cls, b, cls, c the result is cls, c. The erase
        // is kept because a redraw begins with one too. The click on Command2 guarantees that
        // there is one to find.
        const auto cls = std::find(lines.rbegin(), lines.rend(), "cls").base() - 1;
        *lines_from_last_erase = std::vector<std::string>(cls, lines.end());
    }
    return s.ToLesson();
}

std::string TextOf(const Lesson& lesson) {
    const auto text = LessonText(lesson);
    if (const auto* error = std::get_if<LessonError>(&text)) {
        // Records the failure without leaving the test, since a fatal assertion cannot be used in
        // a function that returns a value. The caller goes on with an empty text.
        ADD_FAILURE() << error->reason;
        return {};
    }
    return std::get<std::string>(text);
}

// Compares doubles by representation, because == takes -0.0 and 0.0 for equal although their sign
// bits differ.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

void ExpectSameSegments(const SegmentRecord& a, const SegmentRecord& b) {
    for (const auto& [name, member] : kSegmentValues) {
        // Emptiness is compared apart from the number, so an empty text cannot pass for a number
        // that happens to have the same bits.
        EXPECT_EQ((a.*member).IsEmptyText(), (b.*member).IsEmptyText()) << name;
        EXPECT_EQ(Bits((a.*member).AsNumber()), Bits((b.*member).AsNumber())) << name;
    }
}

// Walks both lessons side by side and names the entry at which they part. A fatal assertion here
// leaves only this function, not the test that called it.
void ExpectSameLesson(const Lesson& a, const Lesson& b) {
    EXPECT_EQ(Bits(a.Incr), Bits(b.Incr));
    EXPECT_EQ(a.segment_texts, b.segment_texts);
    ExpectSameSegments(a.segments, b.segments);
    EXPECT_EQ(a.Miocolor, b.Miocolor);
    EXPECT_EQ(a.plot_texts, b.plot_texts);
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(a.drawing.Entries().size(), b.drawing.Entries().size());
    EXPECT_EQ(a.drawing.PassCount(), b.drawing.PassCount());
    for (std::size_t i = 0; i < a.drawing.Entries().size(); ++i) {
        const DrawingEntry& x = a.drawing.Entries()[i];
        const DrawingEntry& y = b.drawing.Entries()[i];
        // The kinds must match before std::get is used on the second entry, as it throws when the
        // entry holds the other kind.
        ASSERT_EQ(x.index(), y.index()) << i;
        if (const auto* activation = std::get_if<ActivationEntry>(&x)) {
            EXPECT_EQ(Bits(activation->Incr), Bits(std::get<ActivationEntry>(y).Incr)) << i;
            continue;
        }
        const PassInputs& p = std::get<PassInputs>(x);
        const PassInputs& q = std::get<PassInputs>(y);
        ExpectSameSegments(p.segments, q.segments);
        // Puts the seven field values into one list of bit patterns, so that a single comparison
        // covers them and a failure shows them together.
        const auto fields = [](const PassFields& f) {
            return std::vector<std::uint64_t>{Bits(f.INT1), Bits(f.INT2), Bits(f.INT3), Bits(f.PBX),
                                              Bits(f.PBY),  Bits(f.PCX),  Bits(f.PCY)};
        };
        EXPECT_EQ(fields(p.fields), fields(q.fields)) << i;
        EXPECT_EQ(p.line_mode, q.line_mode) << i;
        EXPECT_EQ(Bits(p.Incr), Bits(q.Incr)) << i;
        EXPECT_EQ(p.Miocolor, q.Miocolor) << i;
    }
}

Lesson Parsed(const std::string& text) {
    auto parsed = ParseLesson(text);
    if (const auto* error = std::get_if<LessonError>(&parsed)) {
        ADD_FAILURE() << error->reason;
        // An empty lesson lets the test run on after the failure has been recorded.
        return {};
    }
    return std::move(std::get<Lesson>(parsed));
}

// The values are chosen to be hard to write as text: 0.1 + 0.2 needs 17 digits to be told from
// 0.3, and the others include the largest double, the smallest one above zero and a negative zero.
TEST(Lesson, EveryValueComesBackToTheLastBit) {
    Lesson lesson;
    const std::vector<double> factors = CalibrationFactors();
    // An arbitrary factor would be refused, so each Incr in this lesson is taken from the
    // calibration's own list.
    lesson.Incr = factors[7];
    // Each text is a number in a different spelling and must come back as typed, blanks and plus
    // sign included. The texts need not agree with the segment values below: a lesson keeps the
    // two apart.
    lesson.segment_texts = {"1,5", " -2e3 ", "0.1", "+7", "1e-300", "-0"};
    lesson.segments = SegmentRecord{.OA = SegmentValue::Number(0.1 + 0.2),
                                    .BOA = SegmentValue::Number(-0.0),
                                    .AB = SegmentValue::Number(1.7976931348623157e308),
                                    .BAB = SegmentValue::Number(4.9e-324),
                                    .BC = SegmentValue::Number(-75),
                                    .BBC = SegmentValue::Number(190.25)};
    // The highest colour index that a lesson accepts; the first pass below has the lowest, 0.
    lesson.Miocolor = 13;
    // Unlike the segment texts, these may be anything that was typed, even nothing. The quotes,
    // the tab and the backslash have to be escaped in JSON, and the last text has a character
    // outside the basic plane.
    lesson.plot_texts = {"0", "tre", "", "«è»\t\"x\"\\", "-400", "1e5", "\u6f22\U0001F600"};
    // A drawing has to begin with an activation, so this comes before any pass.
    lesson.drawing.AddActivation(factors.front());
    // The pass has another factor than the activation before it, which shows that the two are
    // stored separately. With the passes below, each line mode is written once.
    lesson.drawing.AddPass(PassInputs{.segments = lesson.segments,
                                      .fields = {.INT1 = 1,
                                                 .INT2 = -2.5,
                                                 .INT3 = 1e300,
                                                 .PBX = -0.0,
                                                 .PBY = 0.1,
                                                 .PCX = 3e-310,
                                                 .PCY = -1},
                                      .line_mode = LineMode::FirstLevel,
                                      .Incr = factors[3],
                                      .Miocolor = 0});
    lesson.drawing.AddActivation(factors.back());
    lesson.drawing.AddPass(PassInputs{.segments = DefaultSegments(),
                                      .fields = {},
                                      .line_mode = LineMode::SecondLevel,
                                      .Incr = factors.back(),
                                      .Miocolor = 12});
    lesson.drawing.AddPass(PassInputs{
        .segments = DefaultSegments(),
        .fields = {.INT1 = 0, .INT2 = 0, .INT3 = 0, .PBX = 5, .PBY = 0, .PCX = 0, .PCY = 0},
        .line_mode = LineMode::None,
        .Incr = factors.back(),
        .Miocolor = 1});

    const std::string text = TextOf(lesson);
    // Parsed by the JSON library first, so that the format name and version are checked without
    // relying on ParseLesson.
    const Json json = Json::parse(text);
    EXPECT_EQ(json["format"], "catena-lesson");
    EXPECT_EQ(json["version"], 1);
    ExpectSameLesson(Parsed(text), lesson);
}

TEST(Lesson, AdoptedDrawingDrawsWhatTheWindowDrewSinceItsLastErase) {
    std::vector<std::string> drawn;
    const Lesson saved = DrawnLesson(&drawn);
    const Lesson opened = Parsed(TextOf(saved));

    Session s;
    s.Incr = opened.Incr;
    s.Miocolor = opened.Miocolor;
    // Redraws at once on the window's runtime, beginning with an erase, as the recorded lines do.
    s.window.AdoptDrawing(opened.drawing);
    EXPECT_EQ(s.Lines(), drawn);
    // No activation and no pass of its own; the last pass and the summaries are the drawing's.
    EXPECT_EQ(s.window.Drawing().Entries().size(), saved.drawing.Entries().size());
    // The four passes since the erase: the activation's own at index 0, Command6's second-level
    // pass at 1, Command5's at 2 and the second activation's at 3.
    ASSERT_EQ(s.window.Summaries().size(), 4u);
    EXPECT_EQ(s.window.Summaries()[1].inputs.line_mode, LineMode::SecondLevel);
    EXPECT_FALSE(s.window.Summaries()[1].ended_early);
    EXPECT_TRUE(s.window.Summaries()[2].ended_early);
    // This is the second activation's pass, which stopped at the same step as the one before it
    // because the field still held "-400".
    EXPECT_EQ(s.window.LastPass().step_count, 165);
    // Redrawing passes through the palette but must leave the window's own colour index alone.
    EXPECT_EQ(s.Miocolor, opened.Miocolor);

    // A pass after it is drawn on the scale of the drawing's last activation.
    s.runtime.calls.clear();
    // The same click is made in a session that was really activated with the same factor. Equal
    // calls show that adoption left the window with the scale that an activation would have set.
    s.Click(form4::Command5);
    ASSERT_FALSE(s.runtime.calls.empty());
    EXPECT_EQ(s.window.Drawing().PassCount(), saved.drawing.PassCount() + 1);
    Session fresh;
    fresh.Incr = opened.Incr;
    fresh.window.Events().activate();
    // Set after the activation, whose own pass would otherwise move the index on before the click.
    fresh.Miocolor = opened.Miocolor;
    fresh.runtime.calls.clear();
    fresh.Click(form4::Command5);
    EXPECT_EQ(s.Lines(), fresh.Lines());
}

TEST(Lesson, AdoptedAtActivationTheFirstActivationRedrawsInsteadOfAddingAPass) {
    std::vector<std::string> drawn;
    const Lesson saved = DrawnLesson(&drawn);
    Session s;
    s.Incr = saved.Incr;
    // Only hands the drawing over. Nothing reaches the runtime until the window is activated, as
    // the next check shows.
    s.window.AdoptDrawingAtActivation(saved.drawing);
    EXPECT_TRUE(s.runtime.calls.empty());
    s.window.Events().activate();
    EXPECT_EQ(s.Lines(), drawn);
    // The activation has been used up by the redraw, so it adds no pass of its own.
    EXPECT_EQ(s.window.Drawing().PassCount(), saved.drawing.PassCount());
    // The next activation is the window's own again: its axes and a pass.
    s.window.Events().activate();
    EXPECT_EQ(s.window.Drawing().PassCount(), saved.drawing.PassCount() + 1);
}

TEST(Lesson, ARedrawRuntimeTakesTheRedrawAndNothingElse) {
    const Lesson saved = DrawnLesson();
    Session s;
    RecordingRuntime redraw;
    // Must come before the drawing is adopted, because adopting it draws immediately.
    s.window.SetRedrawRuntime(redraw);
    s.window.AdoptDrawing(saved.drawing);
    EXPECT_TRUE(s.runtime.calls.empty());
    EXPECT_EQ(redraw.CallsOf(Kind::Cls).size(), 1u);
    EXPECT_EQ(redraw.CallsOf(Kind::MsgBox).size(), 2u);  // of the two passes cut short
    redraw.calls.clear();
    // A pass that the user asks for goes to the window's ordinary runtime, not to the one for
    // redraws.
    s.Click(form4::Command5);
    EXPECT_TRUE(redraw.calls.empty());
    EXPECT_FALSE(s.runtime.CallsOf(Kind::PSet).empty());
}

// A valid lesson's text with one change made to its members.
std::string Changed(const std::function<void(Json&)>& change) {
    // Entry 0 of the drawing is an activation, 1 to 3 are passes, 4 is the second activation and 5
    // its pass; the changes below refer to these positions. The members keep their order, so
    // nothing but the change differs.
    Json json = Json::parse(TextOf(DrawnLesson()));
    change(json);
    return json.dump();
}

struct BadCase {
    // Names the case when a check fails, and is also how the test below finds the case whose bytes
    // it has to alter.
    const char* what;
    std::string text;
    // The beginning of the expected reason; the rest of the message is not compared.
    const char* reason;
};

std::vector<BadCase> BadCases() {
    const std::string good = TextOf(DrawnLesson());
    Json many = Json::parse(good);
    // A copy, because adding to the list may move its elements while one of them is being read.
    const Json pass = many["drawing"][1];
    // Its two activations, and one pass more than a lesson may have.
    while (many["drawing"].size() < 2 + kMostLessonPasses + 1) {
        // Stops at 10003 entries: two activations and 10001 passes, one above the limit.
        many["drawing"].push_back(pass);
    }
    // Drops the end of the text with its closing brace, adds a member holding 100 nested lists and
    // closes the object again. The member is also unknown, but the depth is what must be reported.
    const std::string deep = good.substr(0, good.size() - 3) + ",\"x\": " + std::string(100, '[') +
                             std::string(100, ']') + "}";
    // Paths in the reasons count from 0 and passes from 1, so drawing[2] is "passata 2": entry 0
    // is the activation. The number beyond a double is spliced into the text, because the JSON
    // library would write an infinite value as null; the 8 is the length of "Incr" with its
    // quotes, colon and blank, and the old number is skipped up to the next comma.
    return {
        {"empty", "", "il file è vuoto"},
        {"not JSON", "Lezione di geometria\n", "non è un testo JSON valido (errore al byte 1)"},
        {"not an object", "[1, 2, 3]", "non è una lezione di Catena"},
        {"another format", Changed([](Json& j) { j["format"] = "catena-drawing"; }),
         "non è una lezione di Catena"},
        {"cut short", good.substr(0, good.size() / 2),
         "il file finisce prima della fine della lezione"},
        {"newer version", Changed([](Json& j) { j["version"] = 2; }),
         "è una lezione della versione 2, più recente della 1 che questo programma sa aprire"},
        {"version zero", Changed([](Json& j) { j["version"] = 0; }),
         "la versione 0 delle lezioni non esiste"},
        {"version not an integer", Changed([](Json& j) { j["version"] = 1.5; }),
         "«version» non è un intero"},
        {"missing member", Changed([](Json& j) { j.erase("Incr"); }), "manca «Incr»"},
        {"missing nested member",
         Changed([](Json& j) { j["drawing"][1]["segments"].erase("BAB"); }),
         "manca «drawing[1].segments.BAB»"},
        {"missing plot text", Changed([](Json& j) { j["plot_texts"].erase("Text7"); }),
         "manca «plot_texts.Text7»"},
        {"number as text", Changed([](Json& j) { j["Incr"] = "0,75"; }), "«Incr» non è un numero"},
        {"text as number", Changed([](Json& j) { j["plot_texts"]["Text3"] = 5; }),
         "«plot_texts.Text3» non è un testo"},
        {"fractional colour", Changed([](Json& j) { j["Miocolor"] = 3.5; }),
         "«Miocolor» non è un intero"},
        {"drawing not a list", Changed([](Json& j) { j["drawing"] = Json::object(); }),
         "«drawing» non è un elenco"},
        {"entry not an object", Changed([](Json& j) { j["drawing"][0] = 0.75; }),
         "«drawing[0]» non è un oggetto"},
        {"unknown member", Changed([](Json& j) { j["drawing"][0]["colour"] = 1; }),
         "«drawing[0].colour» non fa parte di una lezione"},
        {"unknown kind", Changed([](Json& j) { j["drawing"][0]["kind"] = "erase"; }),
         "«drawing[0].kind» non è \"activation\" né \"pass\""},
        {"unknown line mode", Changed([](Json& j) { j["drawing"][1]["line_mode"] = "third"; }),
         "«drawing[1].line_mode» non è \"none\", \"first-level\" né \"second-level\""},
        {"refused segment text", Changed([](Json& j) { j["segment_texts"]["Text4"] = "-27°"; }),
         "il testo di BAB nella finestra dei segmenti non è un numero"},
        {"emptied segment text", Changed([](Json& j) { j["segment_texts"]["Text1"] = ""; }),
         "il testo di OA nella finestra dei segmenti non è un numero"},
        {"factor no calibration gives", Changed([](Json& j) { j["Incr"] = 0.76; }),
         "il fattore di calibrazione 0,76 non è uno di quelli della finestra di calibrazione"},
        {"factor of a pass", Changed([](Json& j) { j["drawing"][2]["Incr"] = 2; }),
         "nella passata 2 del disegno, il fattore di calibrazione 2 non è uno di quelli della "
         "finestra di calibrazione"},
        {"colour out of the palette", Changed([](Json& j) { j["Miocolor"] = 14; }),
         "«Miocolor» non è un indice del colore tra 0 e 13"},
        {"negative colour of a pass", Changed([](Json& j) { j["drawing"][1]["Miocolor"] = -1; }),
         "«drawing[1].Miocolor» non è un indice del colore tra 0 e 13"},
        {"number beyond a double",
         good.substr(0, good.find("\"Incr\": ") + 8) + "1e400" +
             good.substr(good.find(',', good.find("\"Incr\": "))),
         "ha un numero troppo grande"},
        {"pass before an activation", Changed([](Json& j) { j["drawing"].erase(0); }),
         "il disegno non comincia con l'attivazione della finestra"},
        {"plot text too long", Changed([](Json& j) {
             // One byte more than the longest text allowed.
             j["plot_texts"]["Text1"] = std::string(kLongestLessonText + 1, '1');
         }),
         "il testo di Text1 è più lungo di 32767 byte"},
        {"absurd nesting", deep, "è annidato più a fondo di 8 livelli"},
        {"too many passes", many.dump(), "il disegno ha più di 10000 passate"},
        {"too large", good + std::string(kLargestLessonBytes, ' '),
         "il file è più grande di 8 MB, più di quanto una lezione possa essere"},
        {"not UTF-8", Changed([](Json& j) { j["plot_texts"]["Text2"] = "PLACEHOLDER"; }),
         "non è un testo JSON valido"},
    };
}

TEST(Lesson, EveryKindOfBadTextIsRefusedWithItsReason) {
    for (BadCase& bad : BadCases()) {
        // The library refuses to write text that is not UTF-8, so the case carries a marker of 11
        // characters that is replaced once the JSON is text. The byte C3 announces a second byte
        // of a character, and 28 cannot be one.
        if (std::string_view(bad.what) == "not UTF-8") {
            const std::size_t at = bad.text.find("PLACEHOLDER");
            bad.text.replace(at, 11, "\xC3\x28");
        }
        const auto parsed = ParseLesson(bad.text);
        const auto* error = std::get_if<LessonError>(&parsed);
        // Fatal, because the reason is read through this pointer on the next line.
        ASSERT_NE(error, nullptr) << bad.what;
        EXPECT_TRUE(error->reason.starts_with(bad.reason)) << bad.what << ": " << error->reason;
    }
}

// The writer applies the same rules as the reader, so a lesson that could not be opened again is
// refused when it is saved. Each block starts from a fresh valid lesson and spoils one value.
TEST(Lesson, AStateNoWindowCouldOpenAgainIsNotWritten) {
    Lesson lesson = DrawnLesson();
    lesson.segment_texts[2] = "cento";
    ASSERT_TRUE(std::holds_alternative<LessonError>(LessonText(lesson)));
    EXPECT_EQ(std::get<LessonError>(LessonText(lesson)).reason,
              "il testo di AB nella finestra dei segmenti non è un numero");

    lesson = DrawnLesson();
    // The texts of the fields are still numbers here, so it is the record itself that is refused.
    lesson.segments.BC = SegmentValue::EmptyText();
    EXPECT_EQ(std::get<LessonError>(LessonText(lesson)).reason, "il valore di BC non è un numero");

    lesson = DrawnLesson();
    // The byte FF occurs nowhere in UTF-8.
    lesson.plot_texts[3] = "\xff";
    EXPECT_EQ(std::get<LessonError>(LessonText(lesson)).reason,
              "il testo di un campo non è UTF-8 valido");

    lesson = DrawnLesson();
    const PassInputs pass = std::get<PassInputs>(lesson.drawing.Entries()[1]);
    // Starts at 4 passes and stops at 10001, the first count that is refused.
    while (lesson.drawing.PassCount() <= kMostLessonPasses) {
        lesson.drawing.AddPass(pass);
    }
    EXPECT_EQ(std::get<LessonError>(LessonText(lesson)).reason,
              "il disegno ha più di 10000 passate");
}

// Gives each test an empty folder of its own. The process number keeps test programs that run at
// the same time apart, and the removal afterwards keeps one test's files from reaching the next.
class LessonFile : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("catena-lesson-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    // Also removes the pipe and the unreadable file: deleting them takes permission on the folder,
    // not on the files.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string PathOf(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(LessonFile, SavedAndOpenedIsTheSameLesson) {
    const Lesson saved = DrawnLesson();
    const std::string path = PathOf("curve.catena");
    // No value means success; otherwise the result is the message for the user.
    ASSERT_EQ(SaveLessonFile(saved, path), std::nullopt);
    auto opened = OpenLessonFile(path);
    // The message is only fetched when the assertion fails, so std::get does not throw on an
    // opened lesson.
    ASSERT_TRUE(std::holds_alternative<Lesson>(opened)) << std::get<std::string>(opened);
    ExpectSameLesson(std::get<Lesson>(opened), saved);
}

TEST_F(LessonFile, AFileThatCannotBeReadIsRefusedWithTheFileNamed) {
    const std::string fifo = PathOf("pipe.catena");
    // Opening a pipe that nobody writes to would normally wait for ever, so the kind of file has
    // to be found out without such a wait, or this test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string bad = PathOf("bad.catena");
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before it is opened below. The file lacks every other member, yet the newer version is the
    // reason to be given.
    std::ofstream(bad) << "{\"format\": \"catena-lesson\", \"version\": 7}";
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {PathOf("missing.catena"),
         "Impossibile aprire la lezione «" + PathOf("missing.catena") + "»: il file non esiste."},
        {folder_.string(),
         "Impossibile aprire la lezione «" + folder_.string() + "»: è una cartella."},
        {fifo, "Impossibile aprire la lezione «" + fifo + "»: non è un file ordinario."},
        {bad, "Impossibile aprire la lezione «" + bad +
                  "»: è una lezione della versione 7, più recente della 1 che questo programma "
                  "sa aprire."},
    };
    for (const auto& c : cases) {
        const auto opened = OpenLessonFile(c.path);
        ASSERT_TRUE(std::holds_alternative<std::string>(opened)) << c.path;
        EXPECT_EQ(std::get<std::string>(opened), c.message);
    }
    if (geteuid() != 0) {  // permissions do not stop the administrator
        const std::string locked = PathOf("locked.catena");
        std::ofstream(locked) << "{}";
        chmod(locked.c_str(), 0);
        EXPECT_EQ(std::get<std::string>(OpenLessonFile(locked)),
                  "Impossibile aprire la lezione «" + locked +
                      "»: non si hanno i permessi per leggerlo.");
    }
}

// Covers two failures: a lesson that cannot be written, where the file already there must survive,
// and a path that names a folder.
TEST_F(LessonFile, AFailedSaveLeavesTheFileAsItWas) {
    const std::string path = PathOf("curve.catena");
    std::ofstream(path) << "prima";
    Lesson lesson = DrawnLesson();
    lesson.segment_texts[0] = "x";
    EXPECT_EQ(SaveLessonFile(lesson, path),
              "Impossibile salvare la lezione «" + path +
                  "»: il testo di OA nella finestra dei segmenti non è un numero.");
    std::ifstream in(path);
    // Reads the file to its end. The extra parentheses keep the line from being taken for the
    // declaration of a function.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The lesson has to be refused before the file is emptied or replaced; otherwise the old text
    // would be lost.
    EXPECT_EQ(kept, "prima");
    EXPECT_EQ(SaveLessonFile(DrawnLesson(), folder_.string()),
              "Impossibile salvare la lezione «" + folder_.string() + "»: «" + folder_.string() +
                  "» è una cartella.");
}

}  // namespace
}  // namespace catena
