// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How many bytes from operator new are still in use, counted by this test program's own
// operator new and delete: a figure that stays put while nothing grows.
#pragma once

namespace catena::testing {

long long LiveBytes();

}  // namespace catena::testing
