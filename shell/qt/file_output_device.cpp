// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/file_output_device.h"

namespace catena {

// Presents a FileOutput as a write-only QIODevice, opened on construction: a write reports its
// full size or -1, and reading always fails.
FileOutputDevice::FileOutputDevice(FileOutput& output) : output_(output) {
    open(QIODevice::WriteOnly);
}

qint64 FileOutputDevice::readData(char*, qint64) {
    return -1;
}

qint64 FileOutputDevice::writeData(const char* data, qint64 size) {
    return output_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
}

}  // namespace catena
