// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file written as it is made, beside its target, and put in the target's place only once it is
// complete: a failure of any kind leaves a file of that name as it was. Every write is checked,
// and the first failure is kept as an Italian reason that names the file or the folder at fault.
//
// A symbolic link is written through, so the link stays and the file it names is replaced; a
// target that exists and is not a regular file (a folder, a device, a pipe, a socket) is refused
// before anything is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace catena {

class FileOutput {
  public:
    explicit FileOutput(std::string path);
    // Without a commit, the temporary file goes and the target stays as it was.
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // False once anything has failed; later writes then do nothing.
    bool Write(std::string_view bytes);
    bool Write(const void* data, std::size_t size) {
        return Write(std::string_view(static_cast<const char*>(data), size));
    }
    // Puts the complete file in the target's place; the reason when that, or anything before
    // it, failed.
    std::optional<std::string> Commit();
    // Gives up: the target stays as it was.
    void Abandon();

    // The first failure's reason, as "il disco è pieno"; empty while all went well.
    const std::optional<std::string>& Failure() const { return failure_; }
    bool Failed() const { return failure_.has_value(); }
    // The target as the user named it.
    const std::string& Path() const { return path_; }

  private:
    bool Flush();
    void Fail(std::string reason);
    void RemoveTemporary();

    std::string path_;    // as given
    std::string target_;  // where the file lands: the path, or the file that its link names
    std::string temporary_;
    int fd_ = -1;
    std::string buffer_;
    std::optional<std::string> failure_;
    bool done_ = false;
};

// The path between the program's own quotation marks, made absolute: «/home/anna/curve.svg».
std::string QuotedPath(std::string_view path);

}  // namespace catena
