// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/trace_options.h"

#include <array>
#include <charconv>
#include <optional>

#include "calibration/calibration_factors.h"
#include "catena_version.h"
#include "construction/pass_record.h"
#include "plot/plot_layout.h"
#include "shell/values.h"

namespace catena {
namespace {

constexpr std::array kSegmentNames{
    std::pair{"OA", &SegmentRecord::OA}, std::pair{"BOA", &SegmentRecord::BOA},
    std::pair{"AB", &SegmentRecord::AB}, std::pair{"BAB", &SegmentRecord::BAB},
    std::pair{"BC", &SegmentRecord::BC}, std::pair{"BBC", &SegmentRecord::BBC},
};

// The plot window's fields and buttons are those of its layout.
bool IsPlotControl(std::string_view name, ControlKind kind) {
    return HasControl(kForm4Layout, name, kind);
}

// The usage line, what each option does and the defaults that TraceOptions holds.
std::string TraceHelp() {
    const TraceOptions defaults;
    return std::string(kTraceUsage) + "\n\n" +
           "Runs the plot window's logic without a window and prints every call that it makes\n"
           "into the runtime, one a line, in the order made. Message boxes are answered at once.\n"
           "\n"
           "  --incr F             the calibration's aspect factor, as the calibration window\n"
           "                       shows it when it lets the user go on (default " +
           DoubleToText(defaults.Incr) + ")\n" +
           "  --color N            the starting colour index, 0 to 13 (default " +
           IntToText(defaults.Miocolor) + ")\n" +
           "  --segment NAME=TEXT  OA, BOA, AB, BAB, BC or BBC; an empty text marks a value that\n"
           "                       the segment entry window rejected\n"
           "  --text CONTROL=TEXT  types TEXT into a plot field, Text1 to Text7\n"
           "  --svg FILE, --pdf FILE\n"
           "                       writes what the events drew as vectors in true shape\n"
           "  --png FILE           writes it as the window's pixels, --scale 2 or 4 times larger\n"
           "  --size WxH           the window's client area in pixels (default: the designed one)\n"
           "  --explore N          draws the explorer's figure of step N (1 to " +
           IntToText(kSweepSteps) + ") of the last pass\n" +
           "                       over the exports\n"
           "  --open FILE          starts from the lesson FILE: its factor, colour, segments and\n"
           "                       fields, and its drawing redrawn before the events (a cls, then\n"
           "                       the lines that drew it from its last cls on)\n"
           "  --save-lesson FILE   writes the lesson of what the events left\n"
           "  --help, --version    prints this help or the version\n"
           "\n"
           "Events, run in order: activate (the default), then click:Command1 ... click:Command6.\n"
           "Exit status: 0; 1 when the output, an export or the lesson cannot be written, or the\n"
           "lesson opened is refused (nothing is drawn then); 2 for a refused command line.\n";
}

// NAME=TEXT split at the first "="; empty when there is none.
std::optional<std::pair<std::string_view, std::string_view>> SplitAssignment(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{arg.substr(0, equals), arg.substr(equals + 1)};
}

// The reasons never quote the user's text: it may hold line breaks, and the error is one line.
UsageError Refuse(std::string_view reason) {
    return UsageError{"catena-trace: " + std::string(reason) + "; " + std::string(kTraceUsage)};
}

std::optional<UsageError> SetIncr(TraceOptions& options, std::string_view text) {
    // A factor as the calibration window shows it in its field, so that "0,57" is the factor of
    // its position 3 to the last bit.
    const std::vector<double> factors = CalibrationFactors();
    if (IsNumeric(text)) {
        const std::string shown = DoubleToText(TextToDouble(text));
        for (double factor : factors) {
            if (DoubleToText(factor) == shown) {
                options.Incr = factor;
                return std::nullopt;
            }
        }
    }
    return Refuse("--incr needs a factor that the calibration window can hold, " +
                  DoubleToText(factors.front()) + " to " + DoubleToText(factors.back()) + " by " +
                  DoubleToText(factors[1] - factors[0]));
}

std::optional<UsageError> SetColour(TraceOptions& options, std::string_view text) {
    // Each pass draws up to two palette entries above the index, and the palette has 16.
    int index = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size() || index < 0 || index > 13) {
        return Refuse("--color needs an integer from 0 to 13");
    }
    options.Miocolor = static_cast<std::int16_t>(index);
    return std::nullopt;
}

std::optional<UsageError> SetSegment(TraceOptions& options, std::string_view arg) {
    const auto assignment = SplitAssignment(arg);
    if (!assignment) {
        return Refuse("--segment needs NAME=TEXT");
    }
    const auto [name, text] = *assignment;
    for (const auto& [known, member] : kSegmentNames) {
        if (name != known) {
            continue;
        }
        options.segment_texts.emplace_back(name, text);
        if (text.empty()) {
            // What the entry window stores for a field it rejected.
            options.segments.*member = SegmentValue::EmptyText();
        } else if (IsNumeric(text)) {
            options.segments.*member = SegmentValue::Number(TextToDouble(text));
        } else {
            return Refuse("--segment needs a number or an empty text");
        }
        return std::nullopt;
    }
    return Refuse("--segment names one of OA, BOA, AB, BAB, BC, BBC");
}

std::optional<UsageError> SetText(TraceOptions& options, std::string_view arg) {
    const auto assignment = SplitAssignment(arg);
    if (!assignment || !IsPlotControl(assignment->first, ControlKind::TextBox)) {
        return Refuse("--text needs CONTROL=TEXT with CONTROL one of Text1 ... Text7");
    }
    options.texts.emplace_back(assignment->first, assignment->second);
    return std::nullopt;
}

std::optional<UsageError> AddEvent(TraceOptions& options, std::string_view arg) {
    constexpr std::string_view kClick = "click:";
    if (arg == "activate") {
        options.events.emplace_back();
    } else if (arg.starts_with(kClick) &&
               IsPlotControl(arg.substr(kClick.size()), ControlKind::CommandButton)) {
        if (options.events.empty() && options.open_path.empty()) {
            // The window takes no click before it is shown, and showing it activates it; a
            // lesson opened shows it.
            return Refuse("a click needs the window activated first: put activate before it");
        }
        options.events.emplace_back(arg.substr(kClick.size()));
    } else {
        return Refuse("unknown event");
    }
    return std::nullopt;
}

// A file name for an export; the writer reports what stops it from being written.
template <std::string TraceOptions::*Path>
std::optional<UsageError> SetPath(TraceOptions& options, std::string_view text) {
    if (text.empty()) {
        return Refuse("an export needs a file name");
    }
    options.*Path = text;
    return std::nullopt;
}

std::optional<UsageError> SetExplore(TraceOptions& options, std::string_view text) {
    int step = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (error != std::errc() || end != text.data() + text.size() || step < 1 ||
        step > kSweepSteps) {
        return Refuse("--explore needs a step of the pass, from 1 to " +
                      std::to_string(kSweepSteps));
    }
    options.explore = step;
    return std::nullopt;
}

std::optional<UsageError> SetScale(TraceOptions& options, std::string_view text) {
    if (text != "1" && text != "2" && text != "4") {
        return Refuse("--scale needs 1, 2 or 4");
    }
    options.png_scale = text[0] - '0';
    return std::nullopt;
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// As large as a window's drawing can be: the surface holds at most 16384 pixels a side and
// 2^26 pixels in all.
constexpr long long kLargestSide = 16384;
constexpr long long kLargestPixels = 1LL << 26;

std::optional<UsageError> SetSize(TraceOptions& options, std::string_view text) {
    const std::size_t by = text.find('x');
    const auto width = WholeNumber(text.substr(0, by));
    const auto height =
        by == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(by + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide ||
        *height > kLargestSide) {
        return Refuse("--size needs WIDTHxHEIGHT in pixels, each from 1 to 16384");
    }
    options.size = std::pair{*width, *height};
    return std::nullopt;
}

}  // namespace

std::variant<TraceOptions, UsageError, TraceAnswer> ParseTraceArguments(
    std::span<const std::string_view> args) {
    using Setter = std::optional<UsageError> (*)(TraceOptions&, std::string_view);
    constexpr std::array kOptions{
        std::pair<std::string_view, Setter>{"--incr", SetIncr},
        std::pair<std::string_view, Setter>{"--color", SetColour},
        std::pair<std::string_view, Setter>{"--segment", SetSegment},
        std::pair<std::string_view, Setter>{"--text", SetText},
        std::pair<std::string_view, Setter>{"--svg", SetPath<&TraceOptions::svg_path>},
        std::pair<std::string_view, Setter>{"--png", SetPath<&TraceOptions::png_path>},
        std::pair<std::string_view, Setter>{"--pdf", SetPath<&TraceOptions::pdf_path>},
        std::pair<std::string_view, Setter>{"--scale", SetScale},
        std::pair<std::string_view, Setter>{"--size", SetSize},
        std::pair<std::string_view, Setter>{"--explore", SetExplore},
        std::pair<std::string_view, Setter>{"--open", SetPath<&TraceOptions::open_path>},
        std::pair<std::string_view, Setter>{"--save-lesson",
                                            SetPath<&TraceOptions::save_lesson_path>},
    };

    TraceOptions options;
    bool state_given = false;  // what a lesson opened would also give
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<UsageError> refused;
        if (arg == "--help") {
            return TraceAnswer{TraceHelp()};
        }
        if (arg == "--version") {
            return TraceAnswer{std::string("catena-trace ") + kVersion + "\n"};
        }
        if (arg.starts_with("--")) {
            Setter setter = nullptr;
            for (const auto& [name, set] : kOptions) {
                if (arg == name) {
                    setter = set;
                }
            }
            if (setter == nullptr) {
                refused = Refuse("unknown option");
            } else if (!options.events.empty()) {
                // An option after an event would read as typing between events, which it is not.
                refused = Refuse("options come before the events");
            } else if (i + 1 == args.size()) {
                refused = Refuse(std::string(arg) + " needs a value");
            } else {
                state_given =
                    state_given || setter == SetIncr || setter == SetColour || setter == SetSegment;
                refused = setter(options, args[++i]);
            }
        } else {
            refused = AddEvent(options, arg);
        }
        if (refused) {
            return *refused;
        }
    }
    if (options.png_scale && options.png_path.empty()) {
        return Refuse("--scale is the scale of the --png file");
    }
    if (options.explore && options.svg_path.empty() && options.png_path.empty() &&
        options.pdf_path.empty()) {
        return Refuse("--explore draws into the --svg, --png or --pdf file");
    }
    if (options.size) {
        const long long scale = options.png_scale.value_or(1);
        const long long width = options.size->first * scale;
        const long long height = options.size->second * scale;
        if (width > kLargestSide || height > kLargestSide || width * height > kLargestPixels) {
            return Refuse(
                "--size times --scale makes a picture larger than 16384 pixels a side "
                "or 2^26 pixels in all");
        }
    }
    if (state_given && !options.open_path.empty()) {
        return Refuse("--open takes the factor, the colour and the segments from the lesson");
    }
    if (options.events.empty() && options.open_path.empty()) {
        options.events.emplace_back();
    }
    return options;
}

}  // namespace catena
