// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/startup/runtime_directory.h"

#include <sys/stat.h>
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

// Qt takes a directory that belongs to the user, as XDG_RUNTIME_DIR names it.
bool UsersDirectory(const char* path) {
    struct stat status {};
    return path != nullptr && path[0] != '\0' && stat(path, &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

void MakePrivateRuntimeDirectory() {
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

// D-Bus finds the session bus at DBUS_SESSION_BUS_ADDRESS, else at "bus" in the runtime
// directory, else launches one. An address of a kind that D-Bus does not know fails at once.
void LaunchNoSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && address[0] != '\0') {
        return;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (runtime != nullptr && stat((std::string(runtime) + "/bus").c_str(), &status) == 0 &&
        S_ISSOCK(status.st_mode)) {
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

void ProvidePrivateRuntimeDirectory() {
    if (!UsersDirectory(std::getenv("XDG_RUNTIME_DIR")) && private_directory[0] == '\0') {
        MakePrivateRuntimeDirectory();
    }
    LaunchNoSessionBus();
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
