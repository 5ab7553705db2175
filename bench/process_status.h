// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the memory benchmarks read of their own process, and the window host they need without a
// program around it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/qt/adapter/qt_runtime.h"

namespace catena::bench {

// A line of /proc/self/status, in kB; -1 when there is none.
inline long long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::atoll(line.c_str() + key.size() + 1);
        }
    }
    return -1;
}

// A window measured alone shows no other window and ends nothing.
class NoNavigation final : public Navigator {
  public:
    void Show(FormId) override {}
    void End() override {}
};

}  // namespace catena::bench
