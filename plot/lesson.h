// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson: what the program holds that a teacher needs to take up the work again, written as
// one UTF-8 JSON text. The calibration's factor, the segment entry window's fields, its values
// and its colour index, the plot window's fields and its drawing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "construction/segment_record.h"
#include "plot/drawing_model.h"

namespace catena {

struct Lesson {
    double Incr = 0;                           // Form2.Incr
    std::array<std::string, 6> segment_texts;  // Form3's fields, in the order of kSegmentFields
    SegmentRecord segments;                    // Form3's values, as its last "AVANTI" read them
    std::int16_t Miocolor = 0;                 // Form3.Miocolor
    std::array<std::string, 7> plot_texts;     // Form4's fields, in the order of kPlotFields
    DrawingModel drawing;                      // Form4's drawing since it was last erased
};

inline constexpr std::string_view kLessonFormat = "catena-lesson";
inline constexpr int kLessonVersion = 1;

// What a lesson may hold, so that reading one takes bounded memory and time and opening it
// draws in bounded time. A drawing of 10,000 passes takes about 3 MB.
inline constexpr std::size_t kMostLessonPasses = 10000;
inline constexpr std::size_t kMostLessonActivations = 10000;
// Bytes of a field's text: within what a text box of the windows holds.
inline constexpr std::size_t kLongestLessonText = 32767;
inline constexpr std::size_t kLargestLessonBytes = 8 * 1024 * 1024;
inline constexpr int kDeepestLessonNesting = 8;

// Why a lesson cannot be written or read, in Italian: "manca «Incr»".
struct LessonError {
    std::string reason;
};

// What in the lesson no window could hold, so that it would not open again; nothing when all
// is within what the windows hold.
std::optional<LessonError> LessonFault(const Lesson& lesson);

// The lesson's text, once LessonFault finds nothing.
std::variant<std::string, LessonError> LessonText(const Lesson& lesson);

// The lesson that a text holds, checked whole: every member there, of its type, and nothing in
// it that a window could not hold.
std::variant<Lesson, LessonError> ParseLesson(std::string_view text);

}  // namespace catena
