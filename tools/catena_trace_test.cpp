// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-trace as a user runs it: the lines it prints for a few command lines, the files it
// exports against those lines, and the usage errors for bad ones. Built without Qt, the tool
// refuses to export.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef CATENA_TRACE_EXPORTS
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#endif
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catena_version.h"
#include "tests/shell/gif_reading.h"

// POSIX leaves the declaration of environ to the program. RunTrace hands it to the tool when no
// environment is given, and one test copies it with a few variables changed.
extern char** environ;

namespace {

// What one run of the tool left behind. The status also stays -1 when the tool could not be
// started, so a check for 0 catches that too.
struct TraceRun {
    int status = -1;  // exit status, or -1 when the tool did not exit normally
    // Standard output split into lines; empty when the output went to a file that the caller
    // named, since that file is not read back.
    std::vector<std::string> out;
    std::string err;
};

// Reads the bytes as they are, without line-end conversion. A file that cannot be opened reads as
// an empty string, so a missing file shows up in the comparison that follows and not here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline at the end of the last line adds no empty line: "a\nb\n" gives two lines, and an
// empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Standard output and error go to files, so that a long trace never fills a pipe; or standard
// output to the file named. The tool's environment is the test's, or the one given.
TraceRun RunTrace(const std::vector<std::string>& args, const std::string& output = {},
                  const std::vector<std::string>& environment = {}) {
    // mkstemp writes the unique ending over the six X in the string itself, so the path is built
    // in a string of its own and afterwards holds the real name, by which the file is read and
    // removed below.
    std::string out_path = ::testing::TempDir() + "catena_trace_out_XXXXXX";
    std::string err_path = ::testing::TempDir() + "catena_trace_err_XXXXXX";
    // A named output is opened without O_CREAT, so it has to exist already, as /dev/full does.
    const int out_fd = output.empty() ? mkstemp(out_path.data()) : open(output.c_str(), O_WRONLY);
    const int err_fd = mkstemp(err_path.data());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The two descriptors are put in place in the child only; the test's own standard output and
    // error stay where they were.
    posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_fd, STDERR_FILENO);
    // posix_spawn wants an array of writable char pointers. The strings live in this vector, which
    // is complete before the first pointer is taken: adding to it later could move the strings and
    // leave the pointers dangling. The first entry is the tool's path, as argv[0] is by custom.
    std::vector<std::string> storage{CATENA_TRACE_PATH};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) {
        argv.push_back(arg.data());
    }
    // The array has no length of its own; the null pointer marks its end, here and in the
    // environment below.
    argv.push_back(nullptr);
    std::vector<std::string> env_storage = environment;
    std::vector<char*> env;
    for (std::string& variable : env_storage) {
        env.push_back(variable.data());
    }
    env.push_back(nullptr);

    TraceRun run;
    pid_t pid = 0;
    // posix_spawn returns 0 on success and an error number otherwise, in which case the status
    // keeps its -1. An empty environment argument means that the test's own is inherited, so a
    // caller cannot ask for a tool without any variables.
    if (posix_spawn(&pid, CATENA_TRACE_PATH, &actions, nullptr, argv.data(),
                    environment.empty() ? environ : env.data()) == 0) {
        int wait_status = 0;
        // Waiting for the tool's end comes before the reading below; otherwise the files could
        // still be incomplete.
        waitpid(pid, &wait_status, 0);
        // A tool ended by a signal has no exit status, and WEXITSTATUS would mean nothing; the -1
        // stays.
        if (WIFEXITED(wait_status)) {
            run.status = WEXITSTATUS(wait_status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out_fd);
    close(err_fd);
    // Only the temporary file made here is read and removed. A file named by the caller, such as a
    // device, is left alone.
    if (output.empty()) {
        run.out = Lines(ReadFile(out_path));
        std::remove(out_path.c_str());
    }
    run.err = ReadFile(err_path);
    std::remove(err_path.c_str());
    return run;
}

// Counts whole lines that are equal to the wanted one, unlike CountStarting, which looks at their
// beginning only.
long Count(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::count(lines.begin(), lines.end(), wanted);
}

// The callers end the prefix with a space, so that the whole command word has to match and not
// just its first letters.
long CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
}

// Without arguments the tool acts as if "activate" had been given. The field is 600 by 450 units,
// the default factor 0,75 times the width; the axes cross at (310, 225), and the first point of
// the pass falls on that crossing.
TEST(CatenaTrace, WithoutArgumentsActivatesOnceWithAxesAndAPassWithoutLines) {
    const TraceRun run = RunTrace({});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The next line takes an iterator six places on, which is undefined in a shorter vector; the
    // assertion ends the test before that.
    ASSERT_GE(run.out.size(), 6u);
    const std::vector<std::string> head(run.out.begin(), run.out.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"width 2", "scale 600 450", "line 310 0 310 450 fore",
                                              "line 0 225 600 225 fore", "width 1",
                                              "pset 310 225 #000080"}));
    // Every point of the default chain stays in the field: six points at each of 181 steps.
    EXPECT_EQ(CountStarting(run.out, "pset "), 181 * 6);
    EXPECT_EQ(CountStarting(run.out, "line "), 2);
    EXPECT_EQ(CountStarting(run.out, "msgbox "), 0);
}

TEST(CatenaTrace, OptionsSetTheScaleTheColourAndTheFields) {
    const TraceRun run = RunTrace({"--incr", "0,55", "--color", "13", "--text", "Text5=abc"});
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.out.size(), 7u);
    // The height is 600 times the factor: 600 × 0,55 = 330. Half of it, 165, is the y of the
    // horizontal axis and of the first point checked below.
    EXPECT_EQ(run.out[1], "scale 600 330");
    // The field's message comes in the first step, before anything of the pass is drawn.
    EXPECT_EQ(run.out[4], "msgbox \"Incremento BC non è un numero\"");
    // After the message the field is set to "0". The later steps therefore read a number, which is
    // why the message comes once in the whole pass and not once a step.
    EXPECT_EQ(run.out[5], "text Text5 \"0\"");
    EXPECT_EQ(run.out[7], "pset 310 165 #ffff00");  // colour 14 in the first step
    EXPECT_EQ(Count(run.out, "msgbox \"Incremento BC non è un numero\""), 1);
}

// The tool looks before each event whether the program has ended, and leaves the remaining events
// alone if so. "end" must therefore be the very last line, although one more event was given.
TEST(CatenaTrace, EventsRunInOrderAndEndStopsTheTool) {
    const TraceRun run = RunTrace({"activate", "click:Command1", "click:Command3", "activate"});
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.out.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(run.out.end() - 2, run.out.end()),
              (std::vector<std::string>{"show Form3", "end"}));
    // The activation after the end never runs.
    EXPECT_EQ(CountStarting(run.out, "scale "), 1);
}

// The factors that the calibration window can hold: 0,51 after its activation, plus 0,02 for
// each position of its scroll bar from 1 to 30, as its field shows them. A return to the
// calibration followed by a switch to the plot window hands it 0,51 or 0,53 too.
TEST(CatenaTrace, TakesEveryFactorThatTheCalibrationCanHold) {
    // Each height is 600 times the factor, from 600 × 0,51 = 306 to 600 × 1,11 = 666; the last
    // position gives 0,51 + 30 × 0,02 = 1,11. Comma and point are both taken as the decimal sign,
    // and 1.110 is the same factor as 1,11, so the comparison is one of numbers and not of texts.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0,51", "scale 600 306"}, {"0,53", "scale 600 318"},  {"0,55", "scale 600 330"},
        {"0.57", "scale 600 342"}, {"0,75", "scale 600 450"},  {"0,93", "scale 600 558"},
        {"1,11", "scale 600 666"}, {"1.110", "scale 600 666"},
    };
    for (const auto& [factor, scale] : cases) {
        const TraceRun run = RunTrace({"--incr", factor});
        ASSERT_EQ(run.status, 0) << factor << ": " << run.err;
        ASSERT_GE(run.out.size(), 2u);
        EXPECT_EQ(run.out[1], scale) << factor;
    }
}

TEST(CatenaTrace, HelpAndVersionGoToStandardOutput) {
    const TraceRun help = RunTrace({"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    ASSERT_FALSE(help.out.empty());
    EXPECT_TRUE(help.out.front().starts_with("uso: catena-trace ")) << help.out.front();
    // Every option is told, after the usage line.
    for (const std::string option :
         {"--incr F", "--color N", "--segment NOME=TESTO", "--text CONTROLLO=TESTO", "--svg FILE",
          "--pdf FILE", "--png FILE", "--size LxA", "--explore N", "--help"}) {
        // The search starts after the first line, the usage, so that an option mentioned only
        // there does not count as explained.
        EXPECT_NE(std::find_if(help.out.begin() + 1, help.out.end(),
                               [&](const std::string& line) {
                                   // Only indented lines count as the entry of an option; a
                                   // mention in running text does not.
                                   return line.starts_with("  ") &&
                                          line.find(option) != std::string::npos;
                               }),
                  help.out.end())
            << option;
    }
    // In Italian, as the program; activate is the first event, not a default that a lone click
    // would follow.
    std::string text;
    // The lines are joined again because the sentence looked for below runs over a line break,
    // which no single line would contain.
    for (const std::string& line : help.out) {
        text += line + '\n';
    }
    for (const char* english : {"default", "the ", "Runs", "Events", "Exit status"}) {
        EXPECT_EQ(text.find(english), std::string::npos) << english;
    }
    EXPECT_NE(text.find("Eventi, eseguiti in ordine: activate e click:Command1 ... click:Command6. "
                        "Il primo è\nactivate"),
              std::string::npos)
        << text;

    // The version is asked for after another option: the answer replaces the trace, so standard
    // output holds these lines and no drawing calls.
    const TraceRun version = RunTrace({"--incr", "0,75", "--version"});
    ASSERT_EQ(version.status, 0);
    EXPECT_EQ(version.out,
              (std::vector<std::string>{
                  std::string("catena-trace ") + catena::kVersion,
                  "Copyright (C) 2026 The Catena developers",
                  "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.",
                  "This is free software: you are free to change and redistribute it.",
                  "There is NO WARRANTY, to the extent permitted by law."}));
}

TEST(CatenaTrace, OutputThatCannotBeWrittenIsSaidOnStandardError) {
    // On Linux each write to /dev/full fails with "no space left on device". The tool checks its
    // output after flushing it, reports the system's reason and ends with 1; status 2 is kept for
    // command lines that it refuses.
    const TraceRun run = RunTrace({}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "catena-trace: l'uscita non si può scrivere: No space left on device\n");
}

TEST(CatenaTrace, LineButtonsDrawTheirConstructionLines) {
    // The pass of the activation draws no lines of its own, so the lines beyond the two axes come
    // from the click: 60 after Command4 and 30 after Command6.
    const TraceRun first = RunTrace({"activate", "click:Command4"});
    const TraceRun second = RunTrace({"activate", "click:Command6"});
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    // Beside the two axes of the activation.
    EXPECT_EQ(CountStarting(first.out, "line "), 2 + 60);
    EXPECT_EQ(CountStarting(second.out, "line "), 2 + 30);
}

TEST(CatenaTrace, EmptySegmentStopsThePassWithOneMessage) {
    // "BAB=" with nothing after it is accepted as an option and reaches the pass as an empty text.
    // The pass of the activation and that of the click each stop with the message, hence the two
    // of them. The axes are already drawn by then, but no "width 1" and no point follow.
    const TraceRun run = RunTrace({"--segment", "BAB=", "activate", "click:Command5"});
    ASSERT_EQ(run.status, 0);
    const std::string message = "msgbox \"Dati dei segmenti incompleti: premere RIPRENDI i dati\"";
    EXPECT_EQ(run.out,
              (std::vector<std::string>{"width 2", "scale 600 450", "line 310 0 310 450 fore",
                                        "line 0 225 600 225 fore", message, message}));
}

TEST(CatenaTrace, ManyMessagesAndLongTextsComeThroughWhole) {
    // C far to the right in every step: one message per step.
    const TraceRun far = RunTrace({"--text", "Text6=1000"});
    ASSERT_EQ(far.status, 0);
    EXPECT_EQ(Count(far.out, "msgbox \"fuori campo X3\""), 181);

    // Two texts of 1000 characters. The x's are no number, so Text1 gives its message and is set
    // back to "0"; the OA segment, 999 zeros and a 1, is simply the number 1 and must pass
    // unnoticed. The OA in the message below is that of Text1's increment, not of the segment.
    const TraceRun long_text = RunTrace({"--text", "Text1=" + std::string(1000, 'x'), "--segment",
                                         "OA=" + std::string(999, '0') + "1"});
    ASSERT_EQ(long_text.status, 0);
    EXPECT_EQ(Count(long_text.out, "msgbox \"Incremento OA non è un numero\""), 1);
    EXPECT_EQ(Count(long_text.out, "text Text1 \"0\""), 1);
}

#ifdef CATENA_TRACE_EXPORTS
// Drawn things by colour: "pset #000080", "line fore".
using Tally = std::map<std::string, long>;

// What the trace says was drawn since its last "cls".
Tally DrawnByTrace(const std::vector<std::string>& lines) {
    Tally tally;
    for (const std::string& line : lines) {
        // A cleared window shows nothing of what came before, and an export holds only what is
        // still shown, so the count starts again.
        if (line == "cls") {
            tally.clear();
        } else if (line.starts_with("pset ") || line.starts_with("line ")) {
            const std::string colour = line.substr(line.rfind(' ') + 1);
            ++tally[line.substr(0, 4) + " " + (colour == "fore" ? "#000000" : colour)];
        }
    }
    return tally;
}

// #rgb as #rrggbb.
std::string LongColour(const std::string& colour) {
    // Four characters are the # and three digits, each of which stands for itself twice: "#08f"
    // becomes "#0088ff". Any other text comes back as it is. Without this, one colour written in
    // two ways would be counted under two keys.
    if (colour.size() != 4) {
        return colour;
    }
    return {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
}

// The dots and lines of an exported SVG, by the stroke of their path: each call starts with a
// move, and a dot is a stroke across as long as the pen is wide; the background is the one
// rectangle, white.
Tally DrawnInSvg(const std::string& svg) {
    // Builds the same keys as DrawnByTrace, so that the two tallies can be compared directly. It
    // compares how many things of each colour there are, not where they lie.
    Tally tally;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    int backgrounds = 0;
    // The reader is also at its end after an error, so a malformed file ends the loop early
    // instead of hanging it; the check for an error after the loop then makes the test fail.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"rect") {
            ++backgrounds;
            EXPECT_EQ(LongColour(xml.attributes().value("fill").toString().toStdString()),
                      "#ffffff");
        } else if (xml.isStartElement() && xml.name() == u"path") {
            const auto attributes = xml.attributes();
            const std::string colour =
                LongColour(attributes.value("stroke").toString().toStdString());
            const double pen = attributes.value("stroke-width").toDouble();
            const QString d = attributes.value("d").toString();
            // The command after each move, and its first number.
            static const QRegularExpression call(R"(m[-.\d ]+([hvl])(-?[.\d]+))");
            // One path can hold many calls of one colour, so each match counts one drawn thing,
            // not each path element. The pattern expects relative commands, in lower case: a move
            // with its numbers, then h, v or l with a first number.
            for (auto match = call.globalMatch(d); match.hasNext();) {
                const auto found = match.next();
                // A dot is a horizontal stroke as long as the pen is wide. With a pen of 2, "h2"
                // is a dot, while "h600" and any v or l are lines. The small tolerance leaves room
                // for the rounding of the numbers in the file.
                const bool dot = found.captured(1) == "h" &&
                                 std::abs(found.captured(2).toDouble() - pen) < 0.011;
                ++tally[(dot ? "pset " : "line ") + colour];
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // One white rectangle and no more: a second one could cover drawn things that the tally would
    // still count.
    EXPECT_EQ(backgrounds, 1);
    return tally;
}

// A printed point in the units of the drawing, not in pixels; each test scales it to its own
// picture. The colour is opaque, as ColourNear and the PNG test compare it with a pixel for
// equality.
struct TracePoint {
    float x, y;
    QRgb colour;
};

// Keeps the order in which the points were drawn. The tests need it to tell which points lie over
// others and which one was drawn last.
std::vector<TracePoint> PointsOf(const std::vector<std::string>& lines) {
    std::vector<TracePoint> points;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string kind, colour;
        float x = 0, y = 0;
        // Lines that do not have two numbers and a word after the first word fail to parse and are
        // passed over; a "line" call parses, with its third number taken as the colour, and is
        // dropped by its kind.
        if (in >> kind >> x >> y >> colour && kind == "pset") {
            // The foreground is black in the exports of the trace.
            const QRgb rgb = colour == "fore" ? 0 : QRgb(std::stoul(colour.substr(1), nullptr, 16));
            // The printed colour has no opacity. Pixels of an opaque image carry 0xff in the top
            // byte, so it is added here; without it no comparison could succeed.
            points.push_back({x, y, 0xff000000 | rgb});
        }
    }
    return points;
}

// Whether the image holds that colour within a pixel of the place.
bool ColourNear(const QImage& image, QPointF place, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at(int(place.x()) + dx, int(place.y()) + dy);
            // Places at the border reach outside the image, where no pixel may be asked for; the
            // check of the rectangle has to come first.
            if (image.rect().contains(at) && image.pixel(at) == colour) {
                return true;
            }
        }
    }
    return false;
}

// The plot window's designed client area, 10605 x 6780 twips, at 96 dots per inch.
constexpr int kDesignedWidth = 707;
// An inch has 1440 twips, so at 96 dots a pixel is 15 twips: 10605 / 15 = 707 and 6780 / 15 = 452.
constexpr int kDesignedHeight = 452;

TEST(CatenaTraceExport, SvgHoldsWhatTheTraceDrewAndTheTraceStaysAsItWas) {
    QTemporaryDir folder;
    const std::string svg = folder.filePath("passes.svg").toStdString();
    const std::vector<std::string> events{"activate", "click:Command4", "click:Command2",
                                          "click:Command6"};
    std::vector<std::string> args{"--svg", svg};
    args.insert(args.end(), events.begin(), events.end());
    // The same events run with and without the export. Equal output shows that writing the file
    // adds no call to the trace and leaves none out.
    const TraceRun exported = RunTrace(args);
    const TraceRun plain = RunTrace(events);
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    EXPECT_EQ(exported.out, plain.out);
    const Tally traced = DrawnByTrace(plain.out);
    // After "Cancella": the axes, a pass without lines and one with second-level lines.
    EXPECT_EQ(traced.at("line #000000"), 2);
    // The events clear the window half-way, after the pass of Command4. If the export still held
    // what was cleared, its counts would be higher than those taken from the last "cls" on.
    EXPECT_EQ(DrawnInSvg(ReadFile(svg)), traced);
}

TEST(CatenaTraceExport, PdfShowsTheDrawingsColoursInTheirPlacesInTrueShape) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pass.pdf");
    const TraceRun run = RunTrace({"--pdf", pdf.toStdString(), "activate"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QString page = folder.filePath("page");
    // The quotes keep a folder name with spaces together in the shell. With -singlefile, pdftoppm
    // adds ".png" to the name and no page number, which is the name opened below. The 96 dots per
    // inch make a pixel of the page one of the designed window.
    const std::string command =
        "pdftoppm -r 96 -png -singlefile '" + pdf.toStdString() + "' '" + page.toStdString() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "pdftoppm (poppler-utils) is needed";
    const QImage image(page + ".png");
    // 600 x 450 units on 707 x 452 pixels, in true shape: 707 x 530.25, a unit 707/600 pixels.
    const double pixels_per_unit = kDesignedWidth / 600.0;
    // In the PDF one factor serves both directions, so the page is higher than the window: 450 ×
    // 707 / 600 = 530.25. A height can only be a whole number of pixels, hence the leeway of one.
    EXPECT_EQ(image.width(), kDesignedWidth);
    EXPECT_LE(std::abs(image.height() - 530), 1);
    const auto place = [&](double x, double y) {
        return QPointF(x * pixels_per_unit, y * pixels_per_unit);
    };
    EXPECT_TRUE(ColourNear(image, place(310, 40), qRgb(0, 0, 0)));  // the vertical axis
    EXPECT_TRUE(ColourNear(image, place(40, 225), qRgb(0, 0, 0)));  // the horizontal axis
    // A place away from both axes, at about pixel (118, 118), has to show the bare page; otherwise
    // a page filled with some colour could satisfy part of the other checks.
    EXPECT_EQ(image.pixel(place(100, 100).toPoint()), qRgb(255, 255, 255));
    // Every point that no later point of another colour covers shows in its colour.
    const std::vector<TracePoint> points = PointsOf(run.out);
    ASSERT_EQ(points.size(), 181u * 6);
    long uncovered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF at = place(points[i].x, points[i].y);
        // A point counts as covered when a later one of another colour lies less than four pixels
        // away both across and down. That is deliberately generous: a point in doubt is left out
        // rather than reported as missing. A later point of the same colour does no harm, as the
        // colour still shows.
        const bool covered = std::any_of(points.begin() + i + 1, points.end(), [&](auto& later) {
            const QPointF there = place(later.x, later.y);
            return later.colour != points[i].colour && std::abs(there.x() - at.x()) < 4 &&
                   std::abs(there.y() - at.y()) < 4;
        });
        if (!covered) {
            ++uncovered;
            EXPECT_TRUE(ColourNear(image, at, points[i].colour)) << "point " << i;
        }
    }
    // Guards the loop against checking next to nothing: of the 1086 points, more than 500 must
    // have been looked for.
    EXPECT_GT(uncovered, 500);
}

TEST(CatenaTraceExport, PngIsTheWindowSizeTimesTheScaleWithEachPointInPlace) {
    QTemporaryDir folder;
    const QString png = folder.filePath("pass.png");
    // The picture is 707 × 4 = 2828 by 452 × 4 = 1808 pixels. Unlike the PDF, it stretches the
    // drawing to the window, with one factor across and another down: the point (310, 225) falls
    // on pixel (1461, 904).
    const TraceRun designed = RunTrace({"--png", png.toStdString(), "--scale", "4"});
    ASSERT_EQ(designed.status, 0) << designed.err;
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(kDesignedWidth, kDesignedHeight) * 4);
    // The last point drawn, at four times: user units of 707/600 across and 452/450 down.
    const TracePoint last = PointsOf(designed.out).back();
    EXPECT_EQ(image.pixel(int(last.x * kDesignedWidth / 600.0 * 4),
                          int(last.y * kDesignedHeight / 450.0 * 4)),
              last.colour);

    // The given size takes the place of the designed one. The file from the run above is still
    // there, so this also shows that an existing ordinary file is replaced.
    const TraceRun sized = RunTrace({"--size", "300x200", "--png", png.toStdString()});
    ASSERT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(QImage(png).size(), QSize(300, 200));
}

// The designed window's 96 dots per inch at 1x, the same size on paper at 2x and 4x.
TEST(CatenaTraceExport, PngHoldsTheWindowsResolutionAtEveryScale) {
    QTemporaryDir folder;
    const QString png = folder.filePath("pass.png");
    // An inch is 0.0254 metres: 96 / 0.0254 = 3779.5, stored as 3780. The larger scales are
    // rounded from their own value, 192 / 0.0254 = 7559.06, and not doubled from 3780, which would
    // give 7560.
    for (const auto& [scale, dots_per_metre] : {std::pair{"1", 3780}, {"2", 7559}, {"4", 15118}}) {
        const TraceRun run = RunTrace({"--png", png.toStdString(), "--scale", scale});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image(png);
        EXPECT_EQ(image.dotsPerMeterX(), dots_per_metre) << scale;
        EXPECT_EQ(image.dotsPerMeterY(), dots_per_metre) << scale;
    }
}

// A device is never replaced by a file.
TEST(CatenaTraceExport, ATargetThatIsNoRegularFileIsRefusedAndStaysAsItWas) {
    QTemporaryDir folder;
    const std::string pipe = folder.filePath("tubo").toStdString();
    // A named pipe stands in for a device and needs no special rights. Opening one for writing
    // waits until somebody reads it, so a tool that tried would hang here instead of ending with
    // 1.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const char* option : {"--svg", "--png", "--pdf"}) {
        const TraceRun run = RunTrace({option, pipe});
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.err.find("«" + pipe + "» non è un file ordinario"), std::string::npos)
            << run.err;
        // lstat does not follow links, so a link put in the pipe's place would be noticed as well.
        struct stat after {};
        ASSERT_EQ(lstat(pipe.c_str(), &after), 0);
        EXPECT_TRUE(S_ISFIFO(after.st_mode)) << option;
    }
    // Hidden entries are listed so that a temporary file left behind would show. QDir::System is
    // needed for the pipe itself, which Qt does not list otherwise.
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList{"tubo"});
}

TEST(CatenaTraceExport, FileThatCannotBeWrittenIsNamedAndTheTraceStillPrinted) {
    QTemporaryDir folder;
    // The folder "missing" does not exist, and the tool must not create it. The trace itself is
    // complete all the same, since the exports are written after it: 181 × 6 = 1086 points.
    const std::string target = folder.filePath("missing/pass.svg").toStdString();
    const TraceRun run = RunTrace({"--svg", target});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(CountStarting(run.out, "pset "), 181 * 6);
    EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("non esiste"), std::string::npos) << run.err;
    // The first line break is also the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// The reasons, in Italian as the program speaks.
TEST(CatenaTraceUsageReason, SaysWhatIsWrongInItalian) {
    // Each text stops at the "; " after which the usage follows, and is compared with the
    // beginning of the message only. The usage can change without touching these cases.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--colour", "1"}, "catena-trace: opzione sconosciuta; "},
        {{"--incr"}, "catena-trace: --incr vuole un valore; "},
        {{"--incr", "0,56"},
         "catena-trace: --incr vuole un fattore che la finestra di calibrazione possa avere, da "
         "0,51 a 1,11 di 0,02; "},
        {{"click:Command5"},
         "catena-trace: un clic vuole prima la finestra attivata: metti activate prima del clic; "},
        {{"Activate"}, "catena-trace: evento sconosciuto; "},
        {{"activate", "--color", "1"}, "catena-trace: le opzioni vengono prima degli eventi; "},
        {{"--explore", "60"}, "catena-trace: --explore disegna nel file di --svg, --png o --pdf; "},
    };
    for (const auto& [args, reason] : cases) {
        const TraceRun run = RunTrace(args);
        EXPECT_TRUE(run.err.starts_with(reason)) << run.err;
    }
}

TEST(CatenaTraceExport, ExploreDrawsTheChosenStepsConstructionOverTheExports) {
    QTemporaryDir folder;
    const std::string explored = folder.filePath("explored.svg").toStdString();
    const std::string plain = folder.filePath("plain.svg").toStdString();
    const TraceRun with = RunTrace({"--svg", explored, "--explore", "60"});
    const TraceRun without = RunTrace({"--svg", plain});
    ASSERT_EQ(with.status, 0) << with.err;
    ASSERT_EQ(without.status, 0);
    // The same calls: the explorer draws nothing into the window.
    EXPECT_EQ(with.out, without.out);
    // Steps count from 1 and lie half a degree apart: step 60 is at 59 × 0,5 = 29,5 degrees, and
    // the 181st at 90. The t shown is the sine of that angle, 0,4924.
    const std::string svg = ReadFile(explored);
    EXPECT_NE(svg.find("Passo 60 di 181  ·  angolo 29,5°  ·  t = 0,4924  ·  T = (82,82; 34,83)"),
              std::string::npos);
    // The mark of T, in red (220, 0, 0).
    EXPECT_NE(svg.find("#dc0000"), std::string::npos);
    // The export without --explore must hold neither the caption nor the red. Otherwise finding
    // them above would not show that the option put them there.
    const std::string drawing = ReadFile(plain);
    EXPECT_EQ(drawing.find("Passo"), std::string::npos);
    EXPECT_EQ(drawing.find("#dc0000"), std::string::npos);
}

TEST(CatenaTraceExport, ExploreLeavesNoRuntimeDirectoryBehind) {
    // Without XDG_RUNTIME_DIR, Qt would make "runtime-USER" in the temporary folder and say so.
    QTemporaryDir temporary, out;
    // The tool gets a fresh temporary folder of its own, so that whatever is found in it
    // afterwards was left by this run.
    std::vector<std::string> environment{"TMPDIR=" + temporary.path().toStdString()};
    // The array ends with a null pointer. The test's own TMPDIR is left out as well: it would
    // otherwise stand in the environment a second time, beside the new one.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("XDG_RUNTIME_DIR=") && !text.starts_with("TMPDIR=")) {
            environment.emplace_back(text);
        }
    }
    const std::string svg = out.filePath("explored.svg").toStdString();
    const TraceRun run = RunTrace({"--svg", svg, "--explore", "60"}, {}, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(svg)));
    const QStringList left =
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.join(' ').toStdString(), "");
}

// 1000 × 32,5 = 32500 still fits, while 1000 × 33 = 33000 is above 32767. The angle 33 belongs to
// step 67, as 66 × 0,5 = 33, and that step still counts as part of the pass. So 68 is the first
// number refused and 67 the last one accepted.
TEST(CatenaTraceExport, ExploreBeyondTheLastPassRefusesToWrite) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("short.png").toStdString();
    // 1000 times the sweep angle 33 no longer fits a 16-bit integer: the pass has 67 steps.
    const TraceRun run = RunTrace({"--text", "Text1=1000", "--png", path, "--explore", "68"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--explore 68: l'ultima passata ha 67 passi"), std::string::npos)
        << run.err;
    // The number of steps is known only after the trace has run, so this refusal comes late and
    // with status 1, but still before a file is made.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    const TraceRun last = RunTrace({"--text", "Text1=1000", "--png", path, "--explore", "67"});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST(CatenaTraceExport, GifAnimatesTheLastPassAtTheDesignedSizeAndTheTraceStaysAsItWas) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("passata.gif").toStdString();
    const TraceRun with = RunTrace({"--gif", path, "activate", "click:Command5"});
    const TraceRun without = RunTrace({"activate", "click:Command5"});
    ASSERT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(with.err, "");
    EXPECT_EQ(with.out, without.out);
    const auto gif = catena::ReadGifFile(path);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 707);
    EXPECT_EQ(gif->height, 452);
    // Two passes were drawn, by the activation and by the click. 181 frames, one for each step,
    // show that only the last is played and the first is already there when it begins.
    EXPECT_EQ(gif->frames.size(), 181u);
    EXPECT_TRUE(gif->loops_for_ever);
    EXPECT_LT(QFileInfo(QString::fromStdString(path)).size(), 2 * 1024 * 1024);
    // Black on white, as the other exports of the tool.
    EXPECT_EQ(gif->At(gif->frames.back(), 0, 0), (catena::Colour{255, 255, 255}));
}

TEST(CatenaTraceExport, GifTakesTheSizeAndBesideTheOtherExports) {
    QTemporaryDir folder;
    const std::string gif_path = folder.filePath("passata.gif").toStdString();
    const std::string png = folder.filePath("passata.png").toStdString();
    // One --size holds for both files, so the picture and the animation have the same extent.
    const TraceRun run = RunTrace({"--size", "300x200", "--png", png, "--gif", gif_path});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto gif = catena::ReadGifFile(gif_path);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 300);
    EXPECT_EQ(gif->height, 200);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(300, 200));
}

TEST(CatenaTraceExport, GifWithoutAPassOrAFolderIsNamedWithTheReasonAndNotWritten) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("passata.gif").toStdString();
    // With an empty segment the pass stops before its first point. The axes are drawn, but there
    // is nothing to animate, and this is found only after the trace; hence status 1 and not 2.
    const TraceRun no_pass = RunTrace({"--segment", "OA=", "--gif", path});
    EXPECT_EQ(no_pass.status, 1);
    EXPECT_EQ(no_pass.err, "catena-trace: Impossibile salvare l'animazione in «" + path +
                               "»: il disegno non ha ancora una passata.\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    const std::string missing = folder.filePath("manca/passata.gif").toStdString();
    const TraceRun no_folder = RunTrace({"--gif", missing});
    EXPECT_EQ(no_folder.status, 1);
    EXPECT_NE(no_folder.err.find(missing), std::string::npos) << no_folder.err;
    EXPECT_NE(no_folder.err.find("non esiste"), std::string::npos) << no_folder.err;
    EXPECT_EQ(CountStarting(no_folder.out, "pset "), 181 * 6);
}

#else
// The refusal comes before the trace starts, so standard output stays empty, unlike an export that
// fails in a build with Qt, where the trace is still printed.
TEST(CatenaTraceTextOnly, RefusesEveryExportWithOneLineAndStatusTwo) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--svg", "a.svg"},
                                               {"--png", "a.png", "--scale", "2"},
                                               {"--pdf", "a.pdf"},
                                               {"--svg", "a.svg", "--explore", "60"},
                                               {"--gif", "a.gif"}}) {
        const TraceRun run = RunTrace(args);
        EXPECT_EQ(run.status, 2) << args.front();
        EXPECT_TRUE(run.out.empty()) << args.front();
        EXPECT_TRUE(run.err.starts_with("catena-trace: questa versione, costruita senza Qt, "))
            << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
#endif

// Lines of passes with angle increments, worked out apart from the program: only P1 times A2 is
// single precision, and the sine of that product is a double. Each line below changes when the
// product is formed in double precision and when its sine is taken in single precision.
struct PinnedLine {
    std::vector<std::string> args;
    std::size_t number;  // from 1, as an editor counts lines
    std::string line;
};

class CatenaTraceAngleFactor : public ::testing::TestWithParam<PinnedLine> {};

// The worked lines depend on the sines and on the order of the calls. A call added to or taken
// from a pass moves the lines after it, and these cases then fail even when the values are still
// right.
TEST_P(CatenaTraceAngleFactor, PrintsTheWorkedLine) {
    const TraceRun run = RunTrace(GetParam().args);
    ASSERT_EQ(run.status, 0) << run.err;
    // The line is counted from 1, so an output of exactly that many lines is just long enough; a
    // shorter one ends the test here before the access below.
    ASSERT_GE(run.out.size(), GetParam().number);
    EXPECT_EQ(run.out[GetParam().number - 1], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CatenaTraceAngleFactor,
    ::testing::Values(
        PinnedLine{{"--text", "Text1=-2", "activate"}, 244, "pset 347.66718 209.09709 #008000"},
        PinnedLine{{"--text", "Text1=-2", "activate"}, 960, "pset 410.21774 214.3108 fore"},
        PinnedLine{{"--text", "Text2=3", "activate"}, 447, "pset 397.45535 172.06212 #000080"},
        PinnedLine{{"--text", "Text2=3", "activate"}, 1024, "pset 413.9396 198.33354 #008000"},
        PinnedLine{{"--text", "Text2=3", "activate"}, 1104, "pset 412.6625 199.3078 #008000"},
        PinnedLine{{"--text", "Text5=7", "activate"}, 78, "pset 460.12845 200.9336 #000080"},
        PinnedLine{{"--text", "Text5=7", "activate"}, 672, "pset 419.63184 206.75836 fore"},
        // 400 times the sweep angle leaves the 16-bit range at 82 degrees, step 165.
        PinnedLine{{"--text", "Text5=-400", "activate"}, 248, "pset 444.0908 209.55522 #000080"},
        PinnedLine{{"--text", "Text5=-400", "activate"}, 342, "pset 402.13205 180.94614 fore"},
        PinnedLine{
            {"--text", "Text5=-400", "activate"}, 1645, "msgbox \"Incremento t3 troppo grande\""}),
    [](const ::testing::TestParamInfo<PinnedLine>& info) {
        // GoogleTest takes only letters, digits and underscores in these names and wants each name
        // once. The line number keeps cases with the same field apart: "Text1=-2" at 244 becomes
        // "Text1__2_line_244".
        std::string name = info.param.args[1] + "_line_" + std::to_string(info.param.number);
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// A command line that must be refused. The reason also names the test once its other characters
// have become underscores, so two cases may not share one.
struct BadCommandLine {
    const char* why;
    std::vector<std::string> args;
};

class CatenaTraceUsage : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(CatenaTraceUsage, RefusesWithOneLineOnStandardErrorAndStatusTwo) {
    const TraceRun run = RunTrace(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    // An empty text would pass the one-line check below: find gives npos, and size() - 1 wraps
    // round to that same value.
    ASSERT_FALSE(run.err.empty());
    // This matters most for the case whose refused value holds a line break: quoted as it is, it
    // would split the message in two.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("catena-trace: ")) << run.err;
    EXPECT_NE(run.err.find("; uso: catena-trace "), std::string::npos) << run.err;
}

// Several values lie just outside what is accepted: 0,49 is a step below 0,51, 0,56 is between two
// positions, and 1,13 would be position 31 of 30. The pair "x.pdf" and "./x.pdf" differs as text
// but names one file, so the comparison has to go by the file. 8000x8000 is refused here together
// with scale 2, which makes 16000 pixels a side.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, CatenaTraceUsage,
    ::testing::Values(
        BadCommandLine{"unknown option", {"--colour", "1"}},
        BadCommandLine{"option without its value", {"--incr"}},
        BadCommandLine{"incr not a number", {"--incr", "abc"}},
        BadCommandLine{"incr not finite", {"--incr", "1e999"}},
        BadCommandLine{"incr infinity", {"--incr", "inf"}},
        BadCommandLine{"incr too large for the scale", {"--incr", "1e36"}},
        BadCommandLine{"incr zero", {"--incr", "0"}},
        BadCommandLine{"incr subnormal", {"--incr", "1e-320"}},
        BadCommandLine{"incr negative", {"--incr", "-1"}},
        BadCommandLine{"incr below the activation's", {"--incr", "0,49"}},
        BadCommandLine{"incr between positions", {"--incr", "0,56"}},
        BadCommandLine{"incr beyond the scroll bar", {"--incr", "1,13"}},
        BadCommandLine{"click before the activation", {"click:Command5"}},
        BadCommandLine{"click first, activation later", {"click:Command1", "activate"}},
        BadCommandLine{"colour above 13", {"--color", "14"}},
        BadCommandLine{"colour below 0", {"--color", "-1"}},
        BadCommandLine{"colour not an integer", {"--color", "1.5"}},
        BadCommandLine{"colour empty", {"--color", ""}},
        BadCommandLine{"segment without =", {"--segment", "OA"}},
        BadCommandLine{"unknown segment", {"--segment", "CD=1"}},
        BadCommandLine{"segment not a number", {"--segment", "OA=8 6"}},
        BadCommandLine{"unknown field", {"--text", "Text8=1"}},
        BadCommandLine{"field without =", {"--text", "Text1"}},
        BadCommandLine{"unknown button", {"click:Command7"}},
        BadCommandLine{"click without button", {"click:"}},
        BadCommandLine{"unknown event", {"Activate"}},
        BadCommandLine{"line break in a refused value", {"--segment", "OA=1\n2"}},
        BadCommandLine{"option after an event", {"activate", "--color", "1"}},
        BadCommandLine{"export without a file name", {"--svg", ""}},
        BadCommandLine{"animation without a file name", {"--gif", ""}},
        BadCommandLine{"animation without its value", {"--gif"}},
        BadCommandLine{"one file twice", {"--svg", "x", "--png", "x"}},
        BadCommandLine{"one file twice by two names", {"--pdf", "x.pdf", "--svg", "./x.pdf"}},
        BadCommandLine{"animation and lesson in one file", {"--gif", "x", "--save-lesson", "x"}},
        BadCommandLine{"scale other than 1 2 4", {"--png", "a.png", "--scale", "3"}},
        BadCommandLine{"scale without png", {"--scale", "2"}},
        BadCommandLine{"size without x", {"--size", "300"}},
        BadCommandLine{"size of no extent", {"--size", "0x200"}},
        BadCommandLine{"size too wide", {"--size", "20000x10"}},
        BadCommandLine{"size times scale too large",
                       {"--size", "8000x8000", "--png", "a.png", "--scale", "2"}},
        BadCommandLine{"explore step 0", {"--svg", "x.svg", "--explore", "0"}},
        BadCommandLine{"explore past 181", {"--svg", "x.svg", "--explore", "182"}},
        BadCommandLine{"explore not a number", {"--pdf", "x.pdf", "--explore", "6a"}},
        BadCommandLine{"explore without an export", {"--explore", "60"}}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) {
        std::string name = info.param.why;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Lessons are read and written in files of a folder of Qt's, and compared with the exports.
#ifdef CATENA_TRACE_EXPORTS
// The lines of a run from its last "cls" on, the "cls" included: what the window shows at its
// end. A run without one shows everything it drew, over the window's empty surface.
std::vector<std::string> FromLastCls(const std::vector<std::string>& lines) {
    // Searches from the end for the last "cls". The base of a reverse iterator points to the
    // element after the one found, so the "cls" itself is not in the copied range and is put first
    // by hand: a, cls, b, c gives cls, b, c.
    const auto cls = std::find(lines.rbegin(), lines.rend(), "cls");
    std::vector<std::string> shown{"cls"};
    shown.insert(shown.end(), cls == lines.rend() ? lines.begin() : cls.base(), lines.end());
    return shown;
}

TEST(CatenaTraceLesson, OpenedItRedrawsWhatTheRunThatSavedItShowedAtItsEnd) {
    QTemporaryDir folder;
    const std::string lesson = folder.filePath("lezione.catena").toStdString();
    const std::vector<std::vector<std::string>> runs{
        {"--text", "Text2=3", "activate", "click:Command4", "click:Command2", "click:Command6"},
        {"--color", "12", "--text", "Text5=-400", "activate", "click:Command6", "activate"},
    };
    // The arguments are copied, as the save option is put in front of them. Both runs write the
    // same file, so the second lesson replaces the first.
    for (std::vector<std::string> args : runs) {
        args.insert(args.begin(), {"--save-lesson", lesson});
        const TraceRun saved = RunTrace(args);
        ASSERT_EQ(saved.status, 0) << saved.err;
        // With a lesson and no events the tool only redraws what was saved; an activation added by
        // itself would draw another pass and break the equality below.
        const TraceRun opened = RunTrace({"--open", lesson});
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.err, "");
        // The two arguments of the save option shift the others, so args[3] is the value of the
        // run's own first option and tells the runs apart in a failure.
        EXPECT_EQ(opened.out, FromLastCls(saved.out)) << args[3];
    }
}

TEST(CatenaTraceLesson, EventsAfterTheOpeningGoOnAsTheyWouldHaveInTheRunThatSavedIt) {
    QTemporaryDir folder;
    const std::string lesson = folder.filePath("lezione.catena").toStdString();
    const std::string svg_whole = folder.filePath("whole.svg").toStdString();
    const std::string svg_opened = folder.filePath("opened.svg").toStdString();
    ASSERT_EQ(RunTrace({"--save-lesson", lesson, "--text", "Text3=-40", "--color", "5", "activate",
                        "click:Command2", "click:Command4"})
                  .status,
              0);
    // The reference run goes through the saved events and the two further ones in one go. The
    // opened lesson runs only the last two, yet must print the same from the last "cls" on.
    const TraceRun whole =
        RunTrace({"--svg", svg_whole, "--text", "Text3=-40", "--color", "5", "activate",
                  "click:Command2", "click:Command4", "click:Command6", "activate"});
    // A click may come first here: the lesson takes the place of the activation that a click
    // otherwise has to follow. The field text and the colour come from the lesson as well, which
    // is why neither is given again.
    const TraceRun opened =
        RunTrace({"--open", lesson, "--svg", svg_opened, "click:Command6", "activate"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, FromLastCls(whole.out));
    // The export covers the whole drawing, including the part that was adopted from the lesson and
    // not drawn by an event of this run.
    EXPECT_EQ(DrawnInSvg(ReadFile(svg_opened)), DrawnInSvg(ReadFile(svg_whole)));
}

TEST(CatenaTraceLesson, ABadLessonDrawsNothingAndSaysWhyOnStandardError) {
    QTemporaryDir folder;
    const std::string lesson = folder.filePath("rotta.catena").toStdString();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the tool starts. It breaks off where the value of Incr should begin.
    std::ofstream(lesson) << "{\"format\": \"catena-lesson\", \"version\": 1, \"Incr\": ";
    const std::string svg = folder.filePath("x.svg").toStdString();
    const TraceRun run = RunTrace({"--open", lesson, "--svg", svg, "activate"});
    // The lesson is read before anything is drawn or exported, so a bad one leaves no line and no
    // file. The command line itself was right, hence 1 and not 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "catena-trace: Impossibile aprire la lezione «" + lesson +
                           "»: il file finisce prima della fine della lezione.\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(svg)));
}

TEST(CatenaTraceLesson, ALessonThatCannotBeWrittenIsSaidAndTheTraceStillPrinted) {
    QTemporaryDir folder;
    // The path is that of an existing folder, which cannot be written as a file. The trace must
    // still equal that of a run without any options.
    const TraceRun run = RunTrace({"--save-lesson", folder.path().toStdString()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, RunTrace({}).out);
    EXPECT_NE(run.err.find("Impossibile salvare la lezione"), std::string::npos) << run.err;
    // A segment that the entry window would refuse makes no lesson that opens again.
    const std::string lesson = folder.filePath("l.catena").toStdString();
    // An empty OA is allowed for a trace, which then stops its pass with a message, but a lesson
    // has to open again. The saving therefore checks the segment's text itself and refuses before
    // it makes a file.
    const TraceRun refused = RunTrace({"--save-lesson", lesson, "--segment", "OA="});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "catena-trace: Impossibile salvare la lezione «" + lesson +
                               "»: il testo di OA nella finestra dei segmenti non è un "
                               "numero.\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lesson)));
}

TEST(CatenaTraceLesson, TheLessonGivesTheStateThatOptionsWouldOtherwiseGive) {
    // The scale factor, the colour and the segments are all held in the lesson, so giving one
    // beside it is contradictory. The refusal does not depend on the order, as the case with
    // --color first shows. The last case has an empty file name.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--open", "l.catena", "--incr", "0,55"},
          std::vector<std::string>{"--color", "3", "--open", "l.catena"},
          std::vector<std::string>{"--open", "l.catena", "--segment", "OA=1"},
          std::vector<std::string>{"--open", ""}}) {
        const TraceRun run = RunTrace(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_TRUE(run.out.empty());
    }
}

#endif

}  // namespace
