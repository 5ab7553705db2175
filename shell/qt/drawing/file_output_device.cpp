// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/file_output_device.h"

namespace catena {

FileOutputDevice::FileOutputDevice(FileOutput& output) : output_(output) {
    open(QIODevice::WriteOnly);
}

qint64 FileOutputDevice::readData(char*, qint64) {
    return -1;
}

qint64 FileOutputDevice::writeData(const char* data, qint64 size) {
    // Once a write fails the output keeps the reason and takes nothing more. Qt's writers are
    // told all went well, since their own way out of a failed write (libpng's jump) leaks; the
    // output's failure is asked after they end.
    output_.Write(data, static_cast<std::size_t>(size));
    return size;
}

}  // namespace catena
