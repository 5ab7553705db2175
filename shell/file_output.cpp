// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

namespace catena {
namespace {

// Writes go out in pieces of this size, so that the file's memory never grows with the file.
constexpr std::size_t kBufferSize = 64 * 1024;

std::string Folder(const std::string& path) {
    // The last slash decides: "a/b.svg" gives "a", and "b.svg" gives ".", so the temporary file
    // and the folder check work for a bare name too. A slash at position 0, as in "/b.svg", must
    // give "/", since the empty string before it names no folder.
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a symbolic link names, even when that file does not exist yet.
std::string ThroughLink(const std::string& path) {
    // realpath allocates its result, so the pointer frees it with std::free. It succeeds only when
    // the whole path exists; a link whose file is still to be made goes on to readlink.
    if (std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
        resolved) {
        return resolved.get();
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length <= 0) {
        return path;
    }
    // readlink gives a length and ends the text with no null, so the string is cut to that length.
    link.resize(static_cast<std::size_t>(length));
    // A relative link counts from the folder that holds it, not from the current one: "a/plot"
    // naming "new.svg" gives "a/new.svg".
    return link.front() == '/' ? link : Folder(path) + "/" + link;
}

mode_t NewFileMode() {
    // The mask can be read only by setting it, so the second call puts it back at once. A mask of
    // 022 gives new files the mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The system's reason in Italian; the folder is named where it is at fault.
std::string Reason(int error, const std::string& folder) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "non si hanno i permessi per scrivere nella cartella " + QuotedPath(folder);
        case EROFS:
            return "il disco è di sola lettura";
        case ENOSPC:
        case EDQUOT:
            return "il disco è pieno";
        case EFBIG:
            return "il file è troppo grande per il disco";
        case ENOENT:
            return "la cartella " + QuotedPath(folder) + " non esiste";
        case ENOTDIR:
            return "una parte del percorso " + QuotedPath(folder) + " non è una cartella";
        case ENAMETOOLONG:
            return "il nome del file è troppo lungo";
        case ELOOP:
            return "il percorso ha troppi collegamenti simbolici";
        case EIO:
            return "errore di lettura o scrittura sul disco";
        default:
            return "errore del sistema numero " + std::to_string(error);
    }
}

}  // namespace

std::string QuotedPath(std::string_view path) {
    std::string absolute(path);
    if (!absolute.starts_with('/')) {
        // getcwd allocates the buffer when given null, hence std::free. If it fails, the path is
        // shown as it was given.
        std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
        if (cwd) {
            absolute = std::string(cwd.get()) + "/" + absolute;
        }
    }
    return "«" + absolute + "»";
}

FileOutput::FileOutput(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        Fail("manca il nome del file");
        return;
    }
    struct stat link {};
    // lstat looks at the link itself, where stat would follow it. Everything after this works on
    // target_, while most messages name path_, which the user knows.
    target_ =
        lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode) ? ThroughLink(path_) : path_;
    const std::string folder = Folder(target_);
    mode_t mode = NewFileMode();
    struct stat existing {};
    if (stat(target_.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            Fail(QuotedPath(path_) + " è una cartella");
            return;
        }
        if (!S_ISREG(existing.st_mode)) {
            Fail(QuotedPath(path_) + " non è un file ordinario");
            return;
        }
        // A file that nobody may write is read-only for the administrator too.
        const bool writable = (existing.st_mode & 0222) != 0;
        // The mode bits are tested before access, so errno is read below only when access has run
        // and failed; a file of mode 0444 never gets that far.
        if (!writable || access(target_.c_str(), W_OK) != 0) {
            Fail(writable && errno == EROFS
                     ? Reason(EROFS, folder)
                     : "il file " + QuotedPath(path_) + " è di sola lettura");
            return;
        }
        // The rename puts a new file in the old one's place, so the old permissions are carried
        // over by hand.
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        // ENOENT is let through, since a target that does not exist yet is to be made; any other
        // error ends the attempt here.
        Fail(Reason(errno, folder));
        return;
    }
    struct stat place {};
    // A missing folder also gives ENOENT for the target above, so the folder is looked at by
    // itself.
    if (stat(folder.c_str(), &place) != 0) {
        Fail(Reason(errno, folder));
        return;
    }
    if (!S_ISDIR(place.st_mode)) {
        Fail(QuotedPath(folder) + " non è una cartella");
        return;
    }
    // Hidden beside the target, so that the rename that puts it in place stays on one disk.
    temporary_ = folder + "/." + BaseName(target_) + ".XXXXXX";
    // mkstemp writes the name it chose over the X's, so temporary_ holds the real name from here
    // on.
    fd_ = mkstemp(temporary_.data());
    if (fd_ < 0) {
        // No file was made, so the name is emptied and RemoveTemporary has nothing to unlink.
        temporary_.clear();
        Fail(Reason(errno, folder));
        return;
    }
    // mkstemp makes the file with mode 0600, which would otherwise stay with the finished file
    // after the rename.
    if (fchmod(fd_, mode) != 0) {
        Fail(Reason(errno, folder));
        return;
    }
    buffer_.reserve(kBufferSize);
}

FileOutput::~FileOutput() {
    if (!done_) {
        Abandon();
    }
}

bool FileOutput::Write(std::string_view bytes) {
    if (failure_) {
        return false;
    }
    while (!bytes.empty()) {
        // Room is at least one byte here, because a full buffer is flushed before the loop goes
        // round. Writing 100 KiB to an empty buffer flushes 64 KiB and keeps 36 KiB for the next
        // Write or for Commit.
        const std::size_t room = kBufferSize - buffer_.size();
        const std::string_view piece = bytes.substr(0, room);
        buffer_.append(piece);
        bytes.remove_prefix(piece.size());
        if (buffer_.size() == kBufferSize && !Flush()) {
            return false;
        }
    }
    return true;
}

bool FileOutput::Flush() {
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        const ssize_t written = write(fd_, rest.data(), rest.size());
        if (written < 0) {
            // A signal came before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            Fail(Reason(errno, Folder(target_)));
            return false;
        }
        // A local file that takes fewer bytes than it is given has run out of room; the next
        // write says why.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
    return true;
}

std::optional<std::string> FileOutput::Commit() {
    // Sends out the last piece, which Write keeps while it is under the buffer size.
    if (!failure_ && Flush()) {
        // The data is on the disk before the name points to it; a full disk can show only here.
        if (fsync(fd_) != 0 && errno != EINVAL) {
            Fail(Reason(errno, Folder(target_)));
        }
    }
    if (fd_ >= 0) {
        // The descriptor is closed even after a failure, and a failed close counts as a failed
        // save unless an earlier reason is already held.
        if (close(fd_) != 0 && !failure_) {
            Fail(Reason(errno, Folder(target_)));
        }
        fd_ = -1;
    }
    // rename replaces the target in one step, so other programs see either the old file or the
    // complete new one.
    if (!failure_ && rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(Reason(errno, Folder(target_)));
    }
    if (failure_) {
        RemoveTemporary();
    } else {
        // The temporary name went away with the rename.
        temporary_.clear();
    }
    // Set on failure too, so the destructor does not clean up a second time.
    done_ = true;
    return failure_;
}

void FileOutput::Abandon() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    RemoveTemporary();
    done_ = true;
}

void FileOutput::Fail(std::string reason) {
    // Later failures often follow from the first, so only the first reason is kept.
    if (!failure_) {
        failure_ = std::move(reason);
    }
}

void FileOutput::RemoveTemporary() {
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace catena
