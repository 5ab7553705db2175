// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's file, ".catena": written whole or not at all, read within bounds and checked
// before anything of the program changes. Each failure is one Italian message that names the
// file and what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plot/lesson.h"

namespace catena {

inline constexpr const char* kLessonExtension = "catena";

// Nothing when written; else "Impossibile salvare la lezione «/home/anna/l.catena": …." and a
// file of that name stays as it was.
std::optional<std::string> SaveLessonFile(const Lesson& lesson, const std::string& path);

// The lesson; else "Impossibile aprire la lezione «/home/anna/l.catena»: …."
std::variant<Lesson, std::string> OpenLessonFile(const std::string& path);

// The same for a file that is written or read elsewhere (the page's download, a file that the
// page was given), with the same messages, naming the file as it was named: the text of a
// lesson's file of that name, put into text; or the lesson that a file of that name holds.
std::optional<std::string> LessonFileText(const Lesson& lesson, const std::string& name,
                                          std::string& text);
std::variant<Lesson, std::string> LessonOfFile(const std::string& name, std::string_view bytes);

}  // namespace catena
