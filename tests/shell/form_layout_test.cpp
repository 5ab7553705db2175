// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which the tab key visits a form's controls, as every adapter sets it.
#include "shell/form_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace catena {
namespace {

using K = ControlKind;

FormLayout LayoutOf(std::span<const ControlSpec> controls) {
    FormLayout layout;
    layout.name = "Form9";
    layout.controls = controls;
    return layout;
}

TEST(TabOrder, VisitsFieldsButtonsAndScrollBarsByTabIndexInLayoutOrderAmongEqualOnes) {
    static constexpr std::array kControls = {
        ControlSpec{K::Frame, "Frame1", "", 0, 0, 10, 10, 0},
        ControlSpec{K::CommandButton, "Command1", "", 0, 0, 10, 10, 4},
        ControlSpec{K::Label, "Label1", "", 0, 0, 10, 10, 1},
        ControlSpec{K::TextBox, "Text1", "", 0, 0, 10, 10, 2},
        ControlSpec{K::HScrollBar, "HScroll1", "", 0, 0, 10, 10, 3},
        ControlSpec{K::TextBox, "Text2", "", 0, 0, 10, 10, 2},
        ControlSpec{K::DocumentContainer, "OLE1", "", 0, 0, 10, 10, 0},
    };
    EXPECT_EQ(TabOrder(LayoutOf(kControls)), (std::vector<std::size_t>{3, 5, 4, 1}));
}

TEST(TabOrder, OfAFormWithoutFieldsIsEmpty) {
    static constexpr std::array kControls = {
        ControlSpec{K::Label, "Label1", "", 0, 0, 10, 10, 0},
    };
    EXPECT_TRUE(TabOrder(LayoutOf(kControls)).empty());
}

}  // namespace
}  // namespace catena
