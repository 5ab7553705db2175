// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window on screen by itself, as the program would hold it: Incr 0.75, the segment
// entry window's default segments, colour index 0, and a client area of 600 x 450 pixels, so
// that one user unit is one pixel.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/qt/adapter/form_host.h"
#include "tests/shell/qt/picture_pixels.h"

namespace catena {

class RecordingNavigator : public Navigator {
  public:
    std::vector<FormId> shown;
    int ended = 0;
    void Show(FormId form) override { shown.push_back(form); }
    void End() override { ++ended; }
};

inline QRgb Rgb(Colour colour) {
    return qRgb(colour.r, colour.g, colour.b);
}

struct PlotWindowFixture {
    RecordingNavigator navigator;
    QObject queued;  // pending handlers go with the fixture
    HandlerGate gate{[this](HandlerGate::Handler handler) {
        QTimer::singleShot(0, &queued, std::move(handler));
    }};
    FormHost host{kForm4Layout, nullptr, navigator, gate};
    double Incr = 0.75;
    SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    PlotWindow plot{host.Runtime(), Incr, segments, Miocolor};

    PlotWindowFixture() {
        host.Wire(plot.Events());
        host.Window().resize(600, 450);
        host.Window().show();
        static_cast<void>(QTest::qWaitForWindowExposed(&host.Window()));
    }

    FormWindow& Window() { return host.Window(); }
    DrawingSurface& Surface() { return host.Window().Surface(); }
    // What the exports are made from: the window's drawing as the surface shows it.
    DrawingView View() { return Surface().View(plot.Drawing().Entries()); }
    void Activate() { gate.Run(host.ActivateHandler()); }
    void Click(const char* button) { QTest::mouseClick(Window().Button(button), Qt::LeftButton); }
    // The retained picture's pixel at user coordinates, one unit to the pixel.
    QRgb Pixel(double x, double y) {
        const qreal ratio = Surface().PictureRatio();
        return Surface().Picture().pixel(int(x * ratio), int(y * ratio));
    }
    int Count(QRgb colour) { return CountOf(Surface().Picture(), colour); }
    QRgb Foreground() { return Surface().palette().color(QPalette::WindowText).rgb(); }
    QRgb Background() { return Surface().palette().color(QPalette::Window).rgb(); }
};

}  // namespace catena
