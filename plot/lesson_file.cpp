// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/lesson_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shell/file_output.h"
#include "shell/values.h"

namespace catena {
namespace {

std::string ReadReason(int error) {
    switch (error) {
        case ENOENT:
            return "il file non esiste";
        case EACCES:
        case EPERM:
            return "non si hanno i permessi per leggerlo";
        case EISDIR:
            return "è una cartella";
        case ENOTDIR:
            return "una parte del percorso non è una cartella";
        case ENAMETOOLONG:
            return "il nome del file è troppo lungo";
        case ELOOP:
            return "il percorso ha troppi collegamenti simbolici";
        case EIO:
            return "errore di lettura sul disco";
        default:
            return "errore del sistema numero " + IntToText(error);
    }
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The file's bytes, never more than a lesson may have and one; else the reason.
std::variant<std::string, LessonError> ReadBounded(const std::string& path) {
    if (path.empty()) {
        return LessonError{"manca il nome del file"};
    }
    // Without blocking, so that a pipe with nobody writing to it is refused, not waited for.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        return LessonError{ReadReason(errno)};
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return LessonError{ReadReason(errno)};
    }
    if (S_ISDIR(status.st_mode)) {
        return LessonError{ReadReason(EISDIR)};
    }
    if (!S_ISREG(status.st_mode)) {
        return LessonError{"non è un file ordinario"};
    }
    std::string bytes;
    std::size_t wanted = kLargestLessonBytes + 1;
    if (status.st_size >= 0 && static_cast<std::size_t>(status.st_size) < wanted) {
        wanted = static_cast<std::size_t>(status.st_size) + 1;
    }
    bytes.resize(wanted);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return LessonError{ReadReason(errno)};
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
        // The file grew while it was read: read on up to the bound.
        if (got == bytes.size() && bytes.size() <= kLargestLessonBytes) {
            bytes.resize(kLargestLessonBytes + 1);
        }
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::optional<std::string> SaveLessonFile(const Lesson& lesson, const std::string& path) {
    const auto message = [&path](const std::string& reason) {
        return "Impossibile salvare la lezione " + QuotedPath(path) + ": " + reason + ".";
    };
    const auto text = LessonText(lesson);
    if (const auto* error = std::get_if<LessonError>(&text)) {
        return message(error->reason);
    }
    FileOutput output(path);
    output.Write(std::get<std::string>(text));
    if (const auto failure = output.Commit()) {
        return message(*failure);
    }
    return std::nullopt;
}

std::variant<Lesson, std::string> OpenLessonFile(const std::string& path) {
    const auto message = [&path](const LessonError& error) {
        return "Impossibile aprire la lezione " + QuotedPath(path) + ": " + error.reason + ".";
    };
    const auto bytes = ReadBounded(path);
    if (const auto* error = std::get_if<LessonError>(&bytes)) {
        return message(*error);
    }
    auto lesson = ParseLesson(std::get<std::string>(bytes));
    if (auto* error = std::get_if<LessonError>(&lesson)) {
        return message(*error);
    }
    return std::move(std::get<Lesson>(lesson));
}

}  // namespace catena
