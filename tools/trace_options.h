// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of catena-trace: the state the plot window starts from and the events that
// the tool runs on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "construction/segment_record.h"
#include "entry/segment_entry_layout.h"

namespace catena {

inline constexpr std::string_view kTraceUsage =
    "uso: catena-trace [--incr F] [--color N] [--segment NOME=TESTO]... "
    "[--text CONTROLLO=TESTO]... [--svg FILE] [--png FILE [--scale 1|2|4]] [--pdf FILE] "
    "[--size LxA] [--explore N] [--gif FILE] [--open FILE] "
    "[--save-lesson FILE] [activate | click:Command1 ... click:Command6]... "
    "| --help | --version";

struct TraceOptions {
    double Incr = 0.75;                          // Form2.Incr
    std::int16_t Miocolor = 0;                   // Form3.Miocolor before the first pass
    SegmentRecord segments = DefaultSegments();  // as the entry window's defaults give them
    // Texts typed into the plot window's fields before the first event, by control.
    std::vector<std::pair<std::string, std::string>> texts;
    // In order; an empty name is the window's activation, any other a button's click.
    std::vector<std::string> events;
    // Files that what the events drew is written to, when named.
    std::string svg_path, png_path, pdf_path;
    // The animation of the last pass, when named.
    std::string gif_path;
    std::optional<int> png_scale;  // 1, 2 or 4 times the window's pixels; 1 when not given
    // The window's client area in pixels, when not the plot window's designed one.
    std::optional<std::pair<int, int>> size;
    // The step of the last pass, from 1, whose construction the explorer draws over the exports.
    std::optional<int> explore;
    // The segment entry's texts given with --segment, by value name, for a lesson.
    std::vector<std::pair<std::string, std::string>> segment_texts;
    // The lesson that the window starts from, drawn before the events; without events it is all
    // that is drawn.
    std::string open_path;
    // The lesson written of what the events left.
    std::string save_lesson_path;
};

// A command line that the tool refuses, with the reason in one line.
struct UsageError {
    std::string reason;
};

// What --help or --version asks the tool to print instead of a trace.
struct TraceAnswer {
    std::string text;
};

// The arguments after the program's name. Options come before the events; without events the
// window is activated once. A command line is refused unless it describes what the plot window
// can go through: a factor that the calibration window accepts, an activation before any click.
std::variant<TraceOptions, UsageError, TraceAnswer> ParseTraceArguments(
    std::span<const std::string_view> args);

}  // namespace catena
