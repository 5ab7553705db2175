// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/runtime_directory.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace catena {
namespace {

// A fixed buffer, so that a signal handler can read it.
char private_directory[4096] = {};

void RemoveOnSignal(int signal) {
    // Qt puts nothing into the directory, so an rmdir, safe in a signal handler, is enough.
    if (private_directory[0] != '\0') {
        rmdir(private_directory);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void ProvidePrivateRuntimeDirectory() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if ((given != nullptr && given[0] != '\0') || private_directory[0] != '\0') {
        return;
    }
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    std::string pattern = (error ? std::filesystem::path("/tmp") : temporary) / "catena-XXXXXX";
    if (pattern.size() >= sizeof private_directory || mkdtemp(pattern.data()) == nullptr) {
        return;  // Qt falls back on its own directory
    }
    pattern.copy(private_directory, pattern.size());
    setenv("XDG_RUNTIME_DIR", private_directory, 1);
    std::atexit(RemovePrivateRuntimeDirectory);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, RemoveOnSignal);
    }
}

void RemovePrivateRuntimeDirectory() {
    if (private_directory[0] == '\0') {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(private_directory, ignored);
    private_directory[0] = '\0';
}

}  // namespace catena
