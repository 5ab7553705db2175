// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/x_clicker.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace catena::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpClicks = 3;
constexpr auto kPressHeld = std::chrono::milliseconds(60);       // a hand's click
constexpr auto kBetweenClicks = std::chrono::milliseconds(250);  // the user looks
constexpr auto kLongestWait = std::chrono::milliseconds(5000);
// A repaint's rectangles come one right after the other; a pause this long ends it.
constexpr auto kRepaintOver = std::chrono::milliseconds(20);

// Waits up to the deadline for the next event; false if none came.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

// What a damage report drew: its pixels, and whether they all lie on the button.
struct Damage {
    long pixels = 0;  // 0 for other events
    bool on_button = false;
};

Damage DamageOf(const XEvent& event, int damage_event, const ClickTarget& target) {
    if (event.type != damage_event + XDamageNotify) {
        return {};
    }
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    const bool on_button =
        damage.area.x >= target.button_x && damage.area.y >= target.button_y &&
        damage.area.x + damage.area.width <= target.button_x + target.button_width &&
        damage.area.y + damage.area.height <= target.button_y + target.button_height;
    return {static_cast<long>(damage.area.width) * damage.area.height, on_button};
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Drain(Display* display, Clock::duration quiet) {
    XEvent event;
    while (NextEvent(display, event, Clock::now() + quiet)) {
    }
}

}  // namespace

int TimeClicks(const ClickTarget& target, int clicks) {
    Display* display = XOpenDisplay(nullptr);
    int damage_event = 0;
    int damage_error = 0;
    int major = 0;
    int minor = 0;
    int xtest_event = 0;
    int xtest_error = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor)) {
        std::fprintf(stderr, "catena_click_bench: no X server with XDamage and XTest\n");
        return 1;
    }
    XDamageCreate(display, target.window, XDamageReportRawRectangles);
    XTestFakeMotionEvent(display, -1, target.click_x, target.click_y, CurrentTime);
    XSync(display, False);
    Drain(display, std::chrono::milliseconds(300));  // the button's hover look
    int status = 0;
    for (int click = -kWarmUpClicks; click < clicks && status == 0; ++click) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XSync(display, False);
        Drain(display, kPressHeld);
        const Clock::time_point released = Clock::now();
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const Clock::time_point deadline = released + kLongestWait;
        XEvent event;
        long pixels = 0;
        Clock::time_point drawn{};
        std::optional<Clock::time_point> button_drawn;
        while (pixels == 0 && NextEvent(display, event, deadline)) {
            const Damage damage = DamageOf(event, damage_event, target);
            drawn = Clock::now();
            if (damage.on_button && !button_drawn) {
                button_drawn = drawn;
            }
            pixels = damage.on_button ? 0 : damage.pixels;
        }
        if (pixels == 0) {
            std::fprintf(stderr, "catena_click_bench: nothing drawn after a click\n");
            status = 1;
            break;
        }
        // The rest of the same repaint: the click is over when its last pixels are drawn.
        while (NextEvent(display, event, Clock::now() + kRepaintOver)) {
            if (const Damage more = DamageOf(event, damage_event, target);
                more.pixels > 0 && !more.on_button) {
                pixels += more.pixels;
                drawn = Clock::now();
            }
        }
        if (click >= 0) {
            // A button that is drawn after the rest, or not at all, has no time of its own.
            std::printf("%.3f %ld %.3f\n", MillisecondsBetween(released, drawn), pixels,
                        button_drawn ? MillisecondsBetween(released, *button_drawn) : -1.0);
            std::fflush(stdout);
        }
        Drain(display, kBetweenClicks);
    }
    XCloseDisplay(display);
    return status;
}

}  // namespace catena::bench
