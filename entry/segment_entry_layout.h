// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The segment entry window's designed layout: its controls, and in its six fields' designed
// texts the defaults of the segment record.
#pragma once

#include <array>
#include <string_view>

#include "construction/segment_record.h"
#include "shell/form_layout.h"

namespace catena {

// The segment entry window's controls by name, for the layout, the window's logic, the trace
// tool and the tests.
namespace form3 {
inline constexpr char Label1[] = "Label1";  // the heading
inline constexpr char Label2[] = "Label2";
inline constexpr char Label3[] = "Label3";
inline constexpr char Label4[] = "Label4";
inline constexpr char Label5[] = "Label5";
inline constexpr char Label6[] = "Label6";
inline constexpr char Label7[] = "Label7";
inline constexpr char Text1[] = "Text1";        // OA
inline constexpr char Text2[] = "Text2";        // BOA
inline constexpr char Text3[] = "Text3";        // AB
inline constexpr char Text4[] = "Text4";        // BAB
inline constexpr char Text5[] = "Text5";        // BC
inline constexpr char Text6[] = "Text6";        // BBC
inline constexpr char Command1[] = "Command1";  // "ESCI"
inline constexpr char Command2[] = "Command2";  // "AVANTI"
}  // namespace form3

extern const FormLayout kForm3Layout;

// The six fields in the order of the segment record, OA, BOA, AB, BAB, BC, BBC, which is also
// the order in which they are filled and read.
inline constexpr std::array<std::string_view, 6> kSegmentFields{
    form3::Text1, form3::Text2, form3::Text3, form3::Text4, form3::Text5, form3::Text6};

// A field's default: its designed text.
std::string_view DefaultText(std::string_view field);

// The segment record that the defaults make, as "AVANTI" reads them from untouched fields.
SegmentRecord DefaultSegments();

}  // namespace catena
