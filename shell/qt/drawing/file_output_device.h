// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's writers (PNG, PDF) stream into a FileOutput through this device: the file is written as it
// is made, every write checked, and put in place only once complete. A failed write is the
// output's to report: ask it once the writer is done.
#pragma once

#include <QIODevice>

#include "shell/file_output.h"

namespace catena {

class FileOutputDevice : public QIODevice {
  public:
    // Open for writing from the start.
    explicit FileOutputDevice(FileOutput& output);

  protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    FileOutput& output_;
};

}  // namespace catena
