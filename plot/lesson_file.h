// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's file, ".catena": written whole or not at all, read within bounds and checked
// before anything of the program changes. Each failure is one Italian message that names the
// file and what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "plot/lesson.h"

namespace catena {

inline constexpr const char* kLessonExtension = "catena";

// Nothing when written; else "Impossibile salvare la lezione «/home/anna/l.catena": …." and a
// file of that name stays as it was.
std::optional<std::string> SaveLessonFile(const Lesson& lesson, const std::string& path);

// The lesson; else "Impossibile aprire la lezione «/home/anna/l.catena»: …."
std::variant<Lesson, std::string> OpenLessonFile(const std::string& path);

}  // namespace catena
