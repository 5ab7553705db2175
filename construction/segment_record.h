// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The six segment values that the segment entry window holds and every curve pass copies.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace catena {

// Unset until the first "AVANTI"; then a number, or the empty text when its reader rejected it.
class SegmentValue {
  public:
    static SegmentValue Number(double value) { return SegmentValue(Kind::Number, value); }
    static SegmentValue EmptyText() { return SegmentValue(Kind::EmptyText, 0); }

    SegmentValue() = default;

    bool IsEmptyText() const { return kind_ == Kind::EmptyText; }
    bool IsUnset() const { return kind_ == Kind::Unset; }
    // An unset value counts as 0 with numbers.
    double AsNumber() const { return kind_ == Kind::Number ? value_ : 0.0; }

  private:
    enum class Kind { Unset, Number, EmptyText };
    SegmentValue(Kind kind, double value) : kind_(kind), value_(value) {}

    Kind kind_ = Kind::Unset;
    double value_ = 0;
};

struct SegmentRecord {
    SegmentValue OA;   // length of OA
    SegmentValue BOA;  // angle of OA with the x axis, degrees
    SegmentValue AB;
    SegmentValue BAB;
    SegmentValue BC;
    SegmentValue BBC;

    bool HasEmptyText() const {
        return OA.IsEmptyText() || BOA.IsEmptyText() || AB.IsEmptyText() || BAB.IsEmptyText() ||
               BC.IsEmptyText() || BBC.IsEmptyText();
    }
};

// The six values by name, in the order of the record.
inline constexpr std::array<std::pair<std::string_view, SegmentValue SegmentRecord::*>, 6>
    kSegmentValues{{
        {"OA", &SegmentRecord::OA},
        {"BOA", &SegmentRecord::BOA},
        {"AB", &SegmentRecord::AB},
        {"BAB", &SegmentRecord::BAB},
        {"BC", &SegmentRecord::BC},
        {"BBC", &SegmentRecord::BBC},
    }};

}  // namespace catena
