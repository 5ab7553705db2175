// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own SVG writer: one path for each run of one colour and pen width, in the order
// drawn; the true shape; dots and lines where the screen puts them; numbers no longer than they
// need to be; the explorer's figure in sans-serif; the size of two passes; and a target that
// cannot be written, or a stop, leaving the old file as it was.
#include "shell/svg_drawing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "entry/segment_entry_layout.h"

namespace catena {
namespace {

namespace fs = std::filesystem;

// The writer shortens a colour whose hexadecimal pairs are all doubled digits: red is expected as
// "#f00" and black as "#000", but navy stays "#000080".
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kNavy{0, 0, 128};
constexpr Colour kRed{255, 0, 0};

// One path element as written: the stroke is kept as text, so that the form of the colour can be
// checked too, and d holds the path's commands.
struct SvgPath {
    std::string stroke;
    double width = 0;
    std::string d;
};

// What the tests read from a document. An empty error means well-formed XML, so the tests check it
// before relying on the other fields, which may be incomplete after an error.
struct ParsedSvg {
    std::string view_box;
    std::vector<SvgPath> paths;
    std::vector<std::string> font_families;
    std::string error;
};

// Reads the document with Qt's own XML reader, so that malformed output shows up as an error. The
// version and the namespace of the root are checked here for every test that parses.
ParsedSvg Parse(const std::string& svg) {
    ParsedSvg parsed;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // The reader is also at its end after an error, so malformed input ends the loop; hasError
    // then tells the two endings apart.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto attributes = xml.attributes();
        if (xml.name() == u"svg") {
            parsed.view_box = attributes.value("viewBox").toString().toStdString();
            EXPECT_EQ(attributes.value("version"), u"1.1");
            EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
        } else if (xml.name() == u"path" && !attributes.hasAttribute("stroke-dasharray") &&
                   !attributes.hasAttribute("stroke-linecap")) {
            // Paths with a dash pattern or a line cap do not reach this list, which keeps such
            // strokes out of the counts of drawn runs.
            parsed.paths.push_back({attributes.value("stroke").toString().toStdString(),
                                    attributes.value("stroke-width").toDouble(),
                                    attributes.value("d").toString().toStdString()});
        } else if (attributes.hasAttribute("font-family")) {
            parsed.font_families.push_back(
                attributes.value("font-family").toString().toStdString());
        }
    }
    if (xml.hasError()) {
        parsed.error = xml.errorString().toStdString();
    }
    return parsed;
}

// A window of 600 x 300 pixels with a scale of 600 x 450 units: a unit is 1 pixel across and 2/3
// of a pixel down, so the true shape is 600 x 450 and a pen keeps sqrt(1.5) of its width.
std::string Drawn(const std::function<void(SvgDrawing&)>& draw) {
    std::string document;
    // The writer hands its output over in pieces, which are joined in document. The string is
    // declared first because the sink refers to it for as long as the writer lives.
    SvgDrawing svg([&](std::string_view piece) { document += piece; }, 600, 300, 600, 300,
                   {600, 450, 1, 300.0 / 450}, {kBlack, kWhite});
    svg.SetScaleWidth(600);
    svg.SetScaleHeight(450);
    draw(svg);
    // Finish comes after the last drawing call and before the text is returned, so that the whole
    // document is there to be parsed.
    svg.Finish();
    return document;
}

TEST(SvgDrawing, HoldsTheDrawingInItsTrueShapeWithDotsAndLinesWhereTheyFall) {
    const ParsedSvg svg = Parse(Drawn([](SvgDrawing& s) {
        s.SetDrawWidth(2);
        // The expected length is 602.44, not 600 + 2.449 = 602.45, because it is the difference of
        // the rounded ends, 601.22 and -1.22. The dot below uses the written pen width, 2.45, as
        // its side.
        s.Line(0, 225, 600, 225, std::nullopt);
        s.PSet(300, 112.5f, kNavy);
    }));
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.view_box, "0 0 600 450");
    ASSERT_EQ(svg.paths.size(), 2u);
    // The pen of 2 pixels against the window's size: 2 sqrt(1.5) = 2.449.
    EXPECT_EQ(svg.paths[0].stroke, "#000");
    // The width is written with two decimals, so 2.449 reads back as exactly 2.45.
    EXPECT_DOUBLE_EQ(svg.paths[0].width, 2.45);
    // Square ends: half the pen further out at each end.
    EXPECT_EQ(svg.paths[0].d, "m-1.22 225h602.44");
    // A square centred on (300, 112.5): a stroke of its side, across it.
    EXPECT_EQ(svg.paths[1].stroke, "#000080");
    EXPECT_EQ(svg.paths[1].d, "m298.78 112.5h2.45");
}

TEST(SvgDrawing, OnePathForEachRunOfOneColourAndPenInTheOrderDrawn) {
    const ParsedSvg svg = Parse(Drawn([](SvgDrawing& s) {
        s.SetDrawWidth(1);
        s.PSet(10, 15, kRed);
        s.PSet(20, 30, kRed);
        // A line joins the run of the dots before it, since only colour and pen width divide the
        // runs: the first path has three starts.
        s.Line(0, 0, 30, 45, kRed);
        s.PSet(10, 15, kNavy);  // over the first dot
        s.SetDrawWidth(3);
        s.PSet(40, 60, kNavy);
        // Setting the same width again must not break the run, so the two navy dots of width 3
        // share a path.
        s.SetDrawWidth(3);
        s.PSet(50, 75, kNavy);
        // Red returns in a path of its own. Joining it to the first red run would put it beneath
        // the navy dots drawn in between.
        s.PSet(20, 30, kRed);
    }));
    ASSERT_EQ(svg.error, "");
    std::vector<std::string> runs;
    for (const SvgPath& path : svg.paths) {
        // Sums a path up as colour, pen width and number of starts. Each dot or line begins with
        // one "m", so the last figure counts the calls in the run: "#f00 1.22 3" is three red
        // calls with a pen of 1 × 1.2247.
        runs.push_back(path.stroke + " " + QString::number(path.width).toStdString() + " " +
                       std::to_string(std::count(path.d.begin(), path.d.end(), 'm')));
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"#f00 1.22 3", "#000080 1.22 1", "#000080 3.67 2",
                                              "#f00 3.67 1"}));
    // Relative commands: the second dot of the run moves from where the first one ended.
    EXPECT_EQ(svg.paths[0].d, "m9.39 15h1.22m8.78 15h1.22m-20.95-30.51l30.68 46.02");
}

TEST(SvgDrawing, NumbersAreNoLongerThanTheyNeedToBe) {
    const std::string svg = Drawn([](SvgDrawing& s) {
        s.SetDrawWidth(1);
        for (int i = 0; i < 200; ++i) {
            // The factors give positions with many decimals that stay inside the document, at most
            // about 580 across and 117 down. Neighbouring dots differ in colour, so each starts a
            // path.
            s.PSet(float(i) * 2.9137f, float(i % 17) * 7.31f, QBColor(i % 16));
        }
    });
    const ParsedSvg parsed = Parse(svg);
    ASSERT_EQ(parsed.error, "");
    // The digits before the point are optional, so ".5" is taken as one number, and numbers that
    // follow each other without a space are still told apart.
    static const QRegularExpression number(R"(-?\d*\.?\d+)");
    int numbers = 0;
    for (const SvgPath& path : parsed.paths) {
        for (auto match = number.globalMatch(QString::fromStdString(path.d)); match.hasNext();) {
            const QString text = match.next().captured();
            ++numbers;
            // Three checks on each number: no more than two decimals, no closing zero after a
            // point, as in "1.20", and no zero before the point, as in "0.5".
            EXPECT_FALSE(text.contains(QRegularExpression(R"(\.\d{3})"))) << text.toStdString();
            EXPECT_FALSE(text.contains('.') && text.endsWith('0')) << text.toStdString();
            EXPECT_FALSE(text.startsWith("0.") || text.startsWith("-0.")) << text.toStdString();
        }
    }
    // Guards against passing on an empty drawing: 200 dots of three numbers each would give 600.
    EXPECT_GT(numbers, 400);
}

TEST(SvgDrawing, NothingBeyondTheDocumentAndNoNumberThatIsNotOne) {
    const ParsedSvg svg = Parse(Drawn([](SvgDrawing& s) {
        s.PSet(-50, 10, kRed);
        // A dot with a coordinate that is not a number is dropped, and so is the line with an
        // infinite end, although its other end is finite. The last line has huge but finite ends,
        // so it is cut to the document and is the one path left.
        s.PSet(std::nanf(""), 10, kRed);
        s.Line(-1e30f, 10, std::numeric_limits<float>::infinity(), 10, kRed);
        s.Line(-1e30f, 150, 1e30f, 150, kNavy);
    }));
    ASSERT_EQ(svg.error, "");
    ASSERT_EQ(svg.paths.size(), 1u);
    // Cut a pen beyond the document's edges: 1.22 pixels.
    EXPECT_EQ(svg.paths[0].d, "m-1.22 150h602.44");
}

// Two passes of the default segments at the designed client area, the stacking order kept,
// take at most 1.5 times the 98.6 kB of the smallest SVG that keeps it.
TEST(SvgDrawing, TwoPassesStayWithinOneAndAHalfTimesTheSmallest) {
    // The activation comes first and the two passes follow, with the same segments and different
    // values of Miocolor.
    std::vector<DrawingEntry> entries{ActivationEntry{.Incr = 0.75}};
    for (std::int16_t colour : {std::int16_t(0), std::int16_t(1)}) {
        entries.emplace_back(PassInputs{.segments = DefaultSegments(),
                                        .fields = {},
                                        .line_mode = LineMode::None,
                                        .Incr = 0.75,
                                        .Miocolor = colour});
    }
    const std::string svg = SvgDocument({.entries = entries,
                                         .width = 707,
                                         .height = 452,
                                         .basis_width = 707,
                                         .basis_height = 452,
                                         .look = {kBlack, kWhite},
                                         .figure = nullptr});
    const ParsedSvg parsed = Parse(svg);
    ASSERT_EQ(parsed.error, "");
    EXPECT_LE(svg.size(), 147'900u);
    // Not an empty drawing: 2 passes of 181 steps, their points in runs.
    std::size_t calls = 0;
    // Counts the starts over all the paths, so that the size limit cannot be met by leaving calls
    // out. Two passes of 181 steps with 6 calls each make 2172, and 2 more calls bring the total
    // to 2174.
    for (const SvgPath& path : parsed.paths) {
        calls += std::count(path.d.begin(), path.d.end(), 'm');
    }
    EXPECT_EQ(calls, 2u + 2 * 181 * 6);
}

TEST(SvgDrawing, TheExplorersFigureIsInSansSerifWithItsCaptionEscaped) {
    std::string document;
    // Pixels and units agree here, so the coordinates expected below need no scaling.
    SvgDrawing svg([&](std::string_view piece) { document += piece; }, 600, 450, 600, 450,
                   {600, 450, 1, 1}, {kBlack, kWhite});
    svg.PSet(10, 10, kRed);
    StepFigure figure;
    figure.segments.push_back({FigureStroke::Chain, {0, 0}, {30, 40}});
    figure.segments.push_back({FigureStroke::FirstLevel, {30, 40}, {60, 0}});
    figure.marks.push_back({StepPoint::A, {30, 40}});
    figure.marks.push_back({StepPoint::T, {45, 20}});
    figure.caption = {"Passo 1 di 181  ·  t < 1 & più"};
    // The points of the figure are relative to this origin and count upwards, while the document
    // counts downwards.
    svg.Figure({figure, PassOrigin{.P1 = 0, .CX = 310, .CY = 225}});
    svg.Finish();
    const ParsedSvg parsed = Parse(document);
    ASSERT_EQ(parsed.error, "");
    // The comparison is with the whole list, so it also requires that just one element names a
    // font.
    EXPECT_EQ(parsed.font_families, std::vector<std::string>{"sans-serif"});
    // The raw text is searched, because an XML reader would turn the escapes back into "<" and "&"
    // and hide whether they were written.
    EXPECT_NE(document.find("Passo 1 di 181  ·  t &lt; 1 &amp; più"), std::string::npos);
    // The mark of T at (310 + 45, 225 - 20), in its red.
    EXPECT_NE(document.find("<circle cx=\"355\" cy=\"205\" r=\"5\" fill=\"#dc0000\""),
              std::string::npos)
        << document;
    EXPECT_NE(document.find("stroke-dasharray=\"6 3\""), std::string::npos);
    // No font size may be negative, so this search must find nothing.
    EXPECT_EQ(document.find("font-size=\"-"), std::string::npos);
}

// Gives each test a new folder of its own. The tests can then count its entries to see whether
// saving left another file behind.
class SvgFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "catena-svg-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so it needs a string that can be changed,
        // and folder takes the name only once the call has succeeded.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads the bytes without translation. A file that cannot be opened gives an empty string,
    // which differs from the contents expected in these tests.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Each call builds the request from the same values, so a saved file and a document made
    // separately can be compared byte for byte.
    VectorRequest Request() const {
        return {.entries = entries,
                .width = 600,
                .height = 450,
                .basis_width = 600,
                .basis_height = 450,
                .look = {kBlack, kWhite},
                .figure = nullptr};
    }

    fs::path folder;
    // Two passes are needed so that a stop after the first leaves something undrawn.
    std::vector<DrawingEntry> entries{ActivationEntry{.Incr = 0.75},
                                      PassInputs{.segments = DefaultSegments(),
                                                 .fields = {},
                                                 .line_mode = LineMode::None,
                                                 .Incr = 0.75,
                                                 .Miocolor = 0},
                                      PassInputs{.segments = DefaultSegments(),
                                                 .fields = {},
                                                 .line_mode = LineMode::None,
                                                 .Incr = 0.75,
                                                 .Miocolor = 1}};
};

TEST_F(SvgFileTest, WrittenFileIsTheDocument) {
    const fs::path path = folder / "disegno.svg";
    // An empty result means that saving did not fail. The next check compares the file with the
    // writer's own document, so it tests the saving and not the drawing.
    EXPECT_EQ(SaveSvg(Request(), path.string()), std::nullopt);
    EXPECT_EQ(Contents(path), SvgDocument(Request()));
}

TEST_F(SvgFileTest, APipeIsRefusedAndStaysAPipe) {
    const fs::path path = folder / "tubo.svg";
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the
    // refusal has to come before such an opening.
    const auto failure = SaveSvg(Request(), path.string());
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("Impossibile salvare il disegno in «" + path.string() + "»"),
              std::string::npos)
        << *failure;
    EXPECT_NE(failure->find("non è un file ordinario"), std::string::npos) << *failure;
    // Putting a finished file in the pipe's place would make it an ordinary file. The count that
    // follows shows that no second entry was left in the folder.
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SvgFileTest, AStopLeavesTheOldFileAndIsNoFailure) {
    const fs::path path = folder / "disegno.svg";
    // The temporary stream closes at the end of the statement, so the old text is in the file
    // before saving starts.
    std::ofstream(path) << "the drawing saved before";
    std::vector<std::size_t> told;
    const auto failure = SaveSvg(Request(), path.string(),
                                 [&](const PassInputs&, const PassRecord&, std::size_t passes) {
                                     told.push_back(passes);
                                     // Returning false asks for the stop. The function is told 1
                                     // after the first pass, and 1 < 1 is false, so the second
                                     // pass is not reported. The activation is not reported
                                     // either, or told would hold another entry.
                                     return passes < 1;
                                 });
    // A stop gives the same empty result as a completed save, so a caller that must tell them
    // apart has to remember its own answer.
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(told, std::vector<std::size_t>{1});
    EXPECT_EQ(Contents(path), "the drawing saved before");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace catena
