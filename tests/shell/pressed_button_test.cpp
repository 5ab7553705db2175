// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A button is pressed while its handler runs, and only then.
#include "shell/pressed_button.h"

#include <gtest/gtest.h>

namespace catena {
namespace {

TEST(PressedButton, IsTheOneWhoseHandlerRuns) {
    PressedButton pressed;
    EXPECT_FALSE(pressed.Is("Command1"));
    EXPECT_FALSE(pressed.Is(""));
    bool ran = false;
    pressed.Run("Command1", [&] {
        ran = true;
        EXPECT_TRUE(pressed.Is("Command1"));
        EXPECT_FALSE(pressed.Is("Command2"));
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(pressed.Is("Command1"));
}

TEST(PressedButton, OuterButtonIsPressedAgainAfterAnInnerHandler) {
    PressedButton pressed;
    pressed.Run("Command1", [&] {
        pressed.Run("Command2", [&] {
            EXPECT_TRUE(pressed.Is("Command2"));
            EXPECT_FALSE(pressed.Is("Command1"));
        });
        EXPECT_TRUE(pressed.Is("Command1"));
        EXPECT_FALSE(pressed.Is("Command2"));
    });
    EXPECT_FALSE(pressed.Is("Command1"));
}

}  // namespace
}  // namespace catena
