// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program/handler_gate.h"

#include <utility>

namespace catena {

void HandlerGate::Run(const Handler& handler) {
    if (stopped_ || !handler) {
        return;
    }
    ++depth_;
    handler();
    --depth_;
    if (depth_ == 0 && !pending_.empty()) {
        ScheduleFlush();
    }
}

void HandlerGate::Post(Handler handler) {
    if (stopped_ || !handler) {
        return;
    }
    pending_.push_back(std::move(handler));
    if (depth_ == 0) {
        ScheduleFlush();
    }
}

void HandlerGate::Stop() {
    stopped_ = true;
    pending_.clear();
}

void HandlerGate::ScheduleFlush() {
    if (flush_scheduled_) {
        return;
    }
    flush_scheduled_ = true;
    later_([this] { Flush(); });
}

void HandlerGate::Flush() {
    flush_scheduled_ = false;
    // A handler that started meanwhile flushes again once it ends.
    if (depth_ > 0 || pending_.empty()) {
        return;
    }
    Handler next = std::move(pending_.front());
    pending_.pop_front();
    // Run flushes again once this one ends, should more be waiting.
    Run(next);
}

}  // namespace catena
