// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program by bench/startup.sh (LD_PRELOAD): notes, as wall-clock nanoseconds
// in the file that CATENA_STARTUP_PROBE_FILE names, when the program first asks the X server to
// map a window ("map"), when it first sends window pixels ("frame"), and when the X server first
// tells it that a window of its own is mapped ("mapped"): with a window manager, once the manager
// has put the window into its frame and shown it. The frame is when its first window shows its
// content, which a mapped window need not do yet: a program may map its window first and load
// its fonts after.
//
// Qt's xcb backing store puts its pixels with MIT-SHM, or else with a plain image or a copy
// from a pixmap; its event thread reads events with xcb_wait_for_event and the two polls. The
// calls are passed on unchanged. The X types are declared here as the X protocol defines them,
// so that no X development headers are needed.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
struct xcb_generic_event_t {
    uint8_t response_type;  // the event's code; the top bit marks one sent by another client
};

namespace {

// Appends "<what> <nanoseconds>" to the file.
void Note(const char* what) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = std::getenv("CATENA_STARTUP_PROBE_FILE");
    if (path == nullptr) {
        return;
    }
    const std::string line =
        std::string(what) + " " +
        std::to_string(static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec) + "\n";
    const int file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file >= 0) {
        (void)!write(file, line.data(), line.size());
        close(file);
    }
}

void NoteFirstMap() {
    static std::atomic_flag noted = ATOMIC_FLAG_INIT;
    if (!noted.test_and_set()) {
        Note("map");
    }
}

void NoteFirstFrame() {
    static std::atomic_flag noted = ATOMIC_FLAG_INIT;
    if (!noted.test_and_set()) {
        Note("frame");
    }
}

// A MapNotify event: one of the program's windows is now mapped.
constexpr uint8_t kMapNotify = 19;

xcb_generic_event_t* NoteIfMapped(xcb_generic_event_t* event) {
    static std::atomic_flag noted = ATOMIC_FLAG_INIT;
    if (event != nullptr && (event->response_type & 0x7f) == kMapNotify && !noted.test_and_set()) {
        Note("mapped");
    }
    return event;
}

// The real function, in the library that Qt's platform plugin loaded it from. The plugin's own
// libraries are not in the global search order, so RTLD_NEXT alone may not find it.
template <typename Function>
Function* Real(const char* name, const char* library) {
    void* found = dlsym(RTLD_NEXT, name);
    if (found == nullptr) {
        void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        found = loaded != nullptr ? dlsym(loaded, name) : nullptr;
    }
    if (found == nullptr) {
        std::fprintf(stderr, "startup_probe: no %s in %s\n", name, library);
        std::abort();
    }
    return reinterpret_cast<Function*>(found);
}

}  // namespace

extern "C" {

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, uint32_t window) {
    NoteFirstMap();
    static auto* next = Real<decltype(xcb_map_window)>("xcb_map_window", "libxcb.so.1");
    return next(c, window);
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    NoteFirstFrame();
    static auto* next = Real<decltype(xcb_shm_put_image)>("xcb_shm_put_image", "libxcb-shm.so.0");
    return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y,
                                uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t* data) {
    NoteFirstFrame();
    static auto* next = Real<decltype(xcb_put_image)>("xcb_put_image", "libxcb.so.1");
    return next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len,
                data);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, uint32_t src_drawable, uint32_t dst_drawable,
                                uint32_t gc, int16_t src_x, int16_t src_y, int16_t dst_x,
                                int16_t dst_y, uint16_t width, uint16_t height) {
    NoteFirstFrame();
    static auto* next = Real<decltype(xcb_copy_area)>("xcb_copy_area", "libxcb.so.1");
    return next(c, src_drawable, dst_drawable, gc, src_x, src_y, dst_x, dst_y, width, height);
}

xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c) {
    static auto* next = Real<decltype(xcb_wait_for_event)>("xcb_wait_for_event", "libxcb.so.1");
    return NoteIfMapped(next(c));
}

xcb_generic_event_t* xcb_poll_for_event(xcb_connection_t* c) {
    static auto* next = Real<decltype(xcb_poll_for_event)>("xcb_poll_for_event", "libxcb.so.1");
    return NoteIfMapped(next(c));
}

xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c) {
    static auto* next =
        Real<decltype(xcb_poll_for_queued_event)>("xcb_poll_for_queued_event", "libxcb.so.1");
    return NoteIfMapped(next(c));
}

}  // extern "C"
