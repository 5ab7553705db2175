// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/robustness/live_allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Replaces the global new and delete in their plain, array, sized and nothrow forms. All of them
// go through Allocate and Release, which add a block's requested size to one atomic counter and
// take it off again, and LiveBytes reads that counter.
std::atomic<long long> live_bytes{0};

// Each block carries its size in front of it, so that every delete can count it off; the header
// keeps the alignment that malloc gives.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    // Where kHeader is 16, a request for 40 bytes takes 56 from malloc, counts 40 and returns the
    // address 16 bytes in.
    void* block = std::malloc(kHeader + size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    live_bytes += static_cast<long long>(size);
    return static_cast<std::byte*>(block) + kHeader;
}

void Release(void* user) noexcept {
    if (user != nullptr) {
        // Steps back to the address malloc gave, so the pointer must come from Allocate; the size
        // is read before free ends the block.
        void* block = static_cast<std::byte*>(user) - kHeader;
        live_bytes -= static_cast<long long>(*static_cast<std::size_t*>(block));
        std::free(block);
    }
}

}  // namespace

namespace catena::testing {

long long LiveBytes() {
    return live_bytes.load();
}

}  // namespace catena::testing

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
// The exception has to be caught here, since one leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
