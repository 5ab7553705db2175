// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Told what happens to the plot window's drawing, so that windows showing the passes (a legend,
// an explorer of the last pass) can follow it.
#pragma once

namespace catena {

class PassObserver {
  public:
    virtual ~PassObserver() = default;
    // Before the pass draws anything; the last pass is still the one before.
    virtual void PassStarted() = 0;
    // The pass is kept as the last pass and its summary is the last one.
    virtual void PassEnded() = 0;
    // "Cancella gli ultimi dati" has erased the drawing, the last pass and the summaries.
    virtual void DrawingCleared() = 0;
};

}  // namespace catena
