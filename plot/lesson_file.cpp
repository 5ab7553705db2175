// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/lesson_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "shell/file_output.h"
#include "shell/values.h"

namespace catena {
namespace {

// Turns a lesson into the text of its file and back, with failures given as whole Italian
// messages. Saving goes through WrittenText, which has LessonText refuse an unfit lesson before
// any output is opened. Opening goes through ReadBounded, which yields raw bytes or a reason, and
// then ReadLesson, which parses them. The helpers pass bare reasons upwards, and SaveMessage or
// OpenMessage wraps them once with the quoted name. The variants for files handled elsewhere share
// the same two helpers and touch no file themselves.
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

// Owns one file descriptor, so that each return from ReadBounded closes it. It cannot be copied,
// since two owners would close the same number twice, and by then it could belong to another file.
// A failed open leaves -1 here, which is not closed.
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
    // Asked of the open descriptor, not of the path, so the checks below concern the very file
    // that is read even if the path is replaced meanwhile.
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return LessonError{ReadReason(errno)};
    }
    // Opening a directory for reading can succeed, so its error is supplied here instead of
    // waiting for read to fail.
    if (S_ISDIR(status.st_mode)) {
        return LessonError{ReadReason(EISDIR)};
    }
    if (!S_ISREG(status.st_mode)) {
        return LessonError{"non è un file ordinario"};
    }
    std::string bytes;
    // One byte beyond the limit: a file that is too large comes back as 8388609 bytes, and its
    // length shows it without the rest being read.
    std::size_t wanted = kLargestLessonBytes + 1;
    if (status.st_size >= 0 && static_cast<std::size_t>(status.st_size) < wanted) {
        // The spare byte lets the loop meet the end of the file. For 100 bytes the buffer has 101:
        // the first read may bring 100, the next returns 0 and ends the loop. If the spare byte
        // fills, the file has grown.
        wanted = static_cast<std::size_t>(status.st_size) + 1;
    }
    bytes.resize(wanted);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(file.get(), bytes.data() + got, bytes.size() - got);
        // A signal interrupted the read before it brought anything; got is unchanged, so the same
        // stretch is asked for again.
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
    // Drops the unfilled tail, at least the spare byte when the end was reached. An empty file
    // gives an empty string, left to the parser to judge.
    bytes.resize(got);
    return bytes;
}

// A file that the program writes or reads is named by its whole path; one written or read
// elsewhere by the name it was given.
std::string SaveMessage(const std::string& quoted, const std::string& reason) {
    return "Impossibile salvare la lezione " + quoted + ": " + reason + ".";
}

std::string OpenMessage(const std::string& quoted, const LessonError& error) {
    return "Impossibile aprire la lezione " + quoted + ": " + error.reason + ".";
}

std::string Quoted(const std::string& name) {
    return "«" + name + "»";
}

// Returns the finished message on refusal and nothing on success; text is assigned only on
// success, so a refusal leaves the caller's string as it was.
std::optional<std::string> WrittenText(const Lesson& lesson, const std::string& quoted,
                                       std::string& text) {
    auto written = LessonText(lesson);
    if (const auto* error = std::get_if<LessonError>(&written)) {
        return SaveMessage(quoted, error->reason);
    }
    text = std::move(std::get<std::string>(written));
    return std::nullopt;
}

std::variant<Lesson, std::string> ReadLesson(const std::string& quoted, std::string_view bytes) {
    auto lesson = ParseLesson(bytes);
    if (auto* error = std::get_if<LessonError>(&lesson)) {
        return OpenMessage(quoted, *error);
    }
    // The move is needed: the lesson sits inside a variant of another type, so a plain return
    // would copy it, drawing included.
    return std::move(std::get<Lesson>(lesson));
}

}  // namespace

std::optional<std::string> LessonFileText(const Lesson& lesson, const std::string& name,
                                          std::string& text) {
    return WrittenText(lesson, Quoted(name), text);
}

std::variant<Lesson, std::string> LessonOfFile(const std::string& name, std::string_view bytes) {
    return ReadLesson(Quoted(name), bytes);
}

std::optional<std::string> SaveLessonFile(const Lesson& lesson, const std::string& path) {
    std::string text;
    // Comes before the output is made, so a lesson that is refused never reaches the file at path.
    if (auto refused = WrittenText(lesson, QuotedPath(path), text)) {
        return refused;
    }
    FileOutput output(path);
    output.Write(text);
    // Success is known only from Commit, whose failure is the reason put in the message.
    if (const auto failure = output.Commit()) {
        return SaveMessage(QuotedPath(path), *failure);
    }
    return std::nullopt;
}

std::variant<Lesson, std::string> OpenLessonFile(const std::string& path) {
    const auto bytes = ReadBounded(path);
    if (const auto* error = std::get_if<LessonError>(&bytes)) {
        return OpenMessage(QuotedPath(path), *error);
    }
    return ReadLesson(QuotedPath(path), std::get<std::string>(bytes));
}

}  // namespace catena
