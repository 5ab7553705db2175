// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-designed-tables FILE: writes the four forms' designed layouts, the palette and the
// fields' colours as JSON, from the same tables that the program builds its windows from, so
// that the end-to-end tests find the controls and check the colours without copies of their own.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/title_card_layout.h"
#include "shell/values.h"

namespace catena {
namespace {

// The layouts' texts are printable UTF-8 without quotes or backslashes but for the apostrophes.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string Rgb(Colour colour) {
    return "[" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + "]";
}

void WriteForm(std::ostream& out, const FormLayout& layout) {
    out << "    " << Quoted(layout.name) << ": {\n"
        << "      \"caption\": " << Quoted(layout.caption) << ",\n"
        << "      \"client_width\": " << layout.client_width << ",\n"
        << "      \"client_height\": " << layout.client_height << ",\n"
        << "      \"maximised\": " << (layout.maximised ? "true" : "false") << ",\n"
        << "      \"controls\": {\n";
    const char* separator = "";
    for (const ControlSpec& control : layout.controls) {
        out << separator << "        " << Quoted(control.name)
            << ": {\"kind\": " << Quoted(KindName(control.kind))
            << ", \"caption\": " << Quoted(control.caption) << ", \"left\": " << control.left
            << ", \"top\": " << control.top << ", \"width\": " << control.width
            << ", \"height\": " << control.height << ", \"parent\": " << Quoted(control.parent)
            << ", \"min\": " << control.min << ", \"max\": " << control.max << "}";
        separator = ",\n";
    }
    out << "\n      }\n    }";
}

void WriteTables(std::ostream& out) {
    out << "{\n  \"forms\": {\n";
    const char* separator = "";
    for (const FormLayout* layout : {&kForm1Layout, &kForm2Layout, &kForm3Layout, &kForm4Layout}) {
        out << separator;
        WriteForm(out, *layout);
        separator = ",\n";
    }
    out << "\n  },\n  \"palette\": [";
    for (int index = 0; index < 16; ++index) {
        out << (index ? ", " : "") << Rgb(QBColor(index));
    }
    out << "],\n  \"field_colours\": {\"normal\": " << Rgb(kWhite)
        << ", \"rejected\": " << Rgb(kRed) << "}\n}\n";
}

}  // namespace
}  // namespace catena

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: catena-designed-tables FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    catena::WriteTables(out);
    out.close();
    if (!out) {
        std::cerr << "catena-designed-tables: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
