// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the forms' handlers one at a time. A user's event runs at once; an activation that Show
// or a focus change asks for waits until no handler is running, so that the handler that
// asked finishes first and nothing runs inside a message box. After End nothing runs.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace catena {

class HandlerGate {
  public:
    using Handler = std::function<void()>;

    // later hands a function to the event loop, to be called soon after the present event.
    explicit HandlerGate(std::function<void(Handler)> later) : later_(std::move(later)) {}

    void Run(const Handler& handler);
    void Post(Handler handler);
    void Stop();

    bool Stopped() const { return stopped_; }
    bool Running() const { return depth_ > 0; }

  private:
    void ScheduleFlush();
    void Flush();

    std::function<void(Handler)> later_;
    std::deque<Handler> pending_;
    int depth_ = 0;
    bool flush_scheduled_ = false;
    bool stopped_ = false;
};

}  // namespace catena
