// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the legend opens for plot windows of each size and place on a screen: beside the window
// where the screen has room, over the drawing under the controls when the window fills the
// screen, and never over a designed control while any place is clear of them.
#include "shell/qt/extras/legend_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
QT_END_NAMESPACE

namespace catena {
namespace {

// The plot window's designed controls span 393 × 313 pixels from its client area's corner.
constexpr QSize kControls(393, 313);
constexpr QSize kDesignedClient(707, 452);
constexpr QMargins kFrame(1, 24, 1, 1);
constexpr QSize kWanted(720, 270);
constexpr QSize kLeast(280, 140);
const QRect kScreen(0, 0, 1920, 1080);

LegendSpace Space(const QRect& client, const QRect& screen = kScreen) {
    return {.client = client,
            .window = client.marginsAdded(kFrame),
            .controls = QRect(client.topLeft(), kControls),
            .screen = screen,
            .frame = kFrame};
}

struct PlacementCase {
    const char* name;
    LegendSpace space;
    QRect expected;  // the legend's client area
};

class LegendPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(LegendPlacement, OpensClearOfTheControls) {
    const PlacementCase& c = GetParam();
    const QRect placed = PlaceLegend(c.space, kWanted, kLeast);
    EXPECT_EQ(placed, c.expected);
    const QRect frame = placed.marginsAdded(kFrame);
    EXPECT_TRUE(c.space.screen.contains(frame));
    EXPECT_FALSE(frame.intersects(c.space.controls));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LegendPlacement,
    ::testing::Values(
        // Maximised: over the drawing's lower-left part, in the bottom-left corner, the frame
        // within the client area.
        PlacementCase{"maximised", Space(QRect(1, 24, 1918, 1055)),
                      QRect(2, 1077 - 270 + 1, 720, 270)},
        // The designed size with room on its right: beside it, at its top, 8 pixels away.
        PlacementCase{"designed size", Space(QRect(QPoint(100, 100), kDesignedClient)),
                      QRect(807 + 1 + 8 + 1, 100, 720, 270)},
        // Against the screen's right edge: on its left.
        PlacementCase{"at the right edge", Space(QRect(QPoint(1212, 100), kDesignedClient)),
                      QRect(1211 - 8 - 1 - 720, 100, 720, 270)},
        // Wider than the screen leaves room beside, on a small screen: over the drawing, under
        // the controls, as much of the wanted size as fits.
        PlacementCase{"small screen", Space(QRect(1, 24, 798, 575), QRect(0, 0, 800, 600)),
                      QRect(2, 336 + 8 + 1 + 24, 720, 598 - 345 + 1 - 25)},
        // Too short for it under the controls and too narrow beside: right of the controls.
        PlacementCase{"short window on a small screen",
                      Space(QRect(1, 24, 798, 400), QRect(0, 0, 800, 425)),
                      QRect(393 + 8 + 2, 423 - 270, 798 - 402 + 1 - 2, 270)}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// No place is clear: the screen's bottom-right corner, within the screen.
TEST(LegendPlacement, TakesTheScreensCornerWhenNothingIsClear) {
    const QRect screen(0, 0, 400, 400);
    const QRect placed = PlaceLegend(Space(QRect(1, 24, 398, 375), screen), kWanted, kLeast);
    EXPECT_TRUE(screen.contains(placed.marginsAdded(kFrame)));
    EXPECT_EQ(placed.marginsAdded(kFrame).bottomRight(), screen.bottomRight());
    EXPECT_EQ(placed.size(), QSize(398, 270));
}

}  // namespace
}  // namespace catena
