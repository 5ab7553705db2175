// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The names that assistive tools read for the forms' controls, from the designed layouts.
#include "shell/accessible_names.h"

#include <gtest/gtest.h>

#include <string>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/title_card_layout.h"

namespace catena {
namespace {

struct NameCase {
    const FormLayout* layout;
    const char* control;
    const char* name;
};

class AccessibleNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AccessibleNames, AreTheDesktops) {
    const NameCase& named = GetParam();
    const ControlSpec* control = nullptr;
    for (const ControlSpec& designed : named.layout->controls) {
        if (designed.name == named.control) {
            control = &designed;
        }
    }
    ASSERT_NE(control, nullptr) << named.control;
    EXPECT_EQ(AccessibleName(*named.layout, *control), named.name)
        << named.layout->name << ' ' << named.control;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AccessibleNames,
    ::testing::Values(
        // Buttons by their captions, blanks collapsed.
        NameCase{&kForm1Layout, "Command1", "AVANTI"},
        NameCase{&kForm4Layout, "Command2", "Cancella gli ultimi dati"},
        NameCase{&kForm4Layout, "Command6", "Traccia le linee del II° livello"},
        // Fields and the scroll bar by the label beside them.
        NameCase{&kForm4Layout, "Text5", "Incremento angolo t3"},
        NameCase{&kForm4Layout, "Text3", "Asse X"},
        NameCase{&kForm3Layout, "Text1", "Valore di OA"},
        NameCase{&kForm3Layout, "Text6", "Angolo di BC con l'asse X"},
        NameCase{&kForm2Layout, "HScroll1",
                 "Per calibrare l' impostazione corretta della risoluzione dello SCHERMO"},
        // A field that no label names, by the layout's name for it.
        NameCase{&kForm2Layout, "Text1", "Fattore di calibrazione"},
        // Frames by their captions; labels read their own.
        NameCase{&kForm4Layout, "Frame1", "Per 0 incremento nullo di ALFA"},
        NameCase{&kForm4Layout, "Label5", ""}, NameCase{&kForm1Layout, "OLE1", ""}));

TEST(Simplified, TrimsAndCollapsesBlanks) {
    EXPECT_EQ(Simplified("  a \t b\n\nc  "), "a b c");
    EXPECT_EQ(Simplified("   "), "");
    EXPECT_EQ(Simplified("abc"), "abc");
}

}  // namespace
}  // namespace catena
