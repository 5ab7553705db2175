// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user waits for on screen: a curve pass drawn into the retained picture of a plot
// window whose client area is 1920 × 1080 pixels, and a calibration redraw (axes and 3600
// points) in a window of the same size, each followed by the repaint that shows it; the pass
// into the picture alone; and a repaint of the whole plot window at 1920 × 1080 and at 3840 × 2160.
// Runs on the offscreen platform unless a display or another platform is given. The user waits for
// the X server's share too, so the runs are timed by the wall clock, and each shown figure ends
// with one pixel read back from the window, which the X server answers only after drawing what came
// before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>

#include "bench/measured_plot.h"
#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/adapter/qt_runtime.h"
#include "shell/qt/extras/legend_window.h"

namespace catena::bench {
namespace {

constexpr QSize kClientArea(1920, 1080);
constexpr QSize kLargeClientArea(3840, 2160);
constexpr int kLongestWaitForScreenMilliseconds = 5000;

// Qt paints nothing until the window manager has mapped the window.
bool UntilExposed(QWidget& window) {
    QDeadlineTimer deadline(kLongestWaitForScreenMilliseconds);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
             !deadline.hasExpired());
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// The forms measured here lead nowhere.
class NoNavigation final : public Navigator {
  public:
    void Show(FormId) override {}
    void End() override {}
};

// A form's window on screen with the measured client area.
struct ShownForm {
    explicit ShownForm(const FormLayout& layout, QSize client_area = kClientArea)
        : client_area(client_area), window(layout), runtime(window, navigator) {
        window.resize(client_area);
        window.show();
        UntilExposed(window);
    }

    // What the handler drew, on screen: the event loop given its turn, as when a handler
    // returns, repaints what waits for it.
    void Show() {
        QCoreApplication::processEvents();
        UntilDrawn();
    }

    // The event loop left to wait for the user, as it always is before a click: it runs until
    // it would block, and a timer that is due at once wakes it.
    static void UntilTheUserClicks() {
        QEventLoop waiting;
        QTimer::singleShot(0, &waiting, &QEventLoop::quit);
        waiting.exec();
    }

    // The whole client area repainted, as after the window was covered.
    void RepaintAll() {
        window.Surface().repaint();
        QCoreApplication::processEvents();
        UntilDrawn();
    }

    // A pixel read back from the window: the X server handles requests in order, so its answer
    // comes once what was sent before it is drawn.
    void UntilDrawn() {
        benchmark::DoNotOptimize(window.screen()->grabWindow(window.winId(), 0, 0, 1, 1));
    }

    bool IsExposed() { return window.windowHandle() && window.windowHandle()->isExposed(); }

    // False, with the run marked as skipped, unless the window is on screen with the measured
    // client area: a figure for a smaller or hidden window would mean nothing.
    bool OnScreenOrSkip(benchmark::State& state) {
        if (IsExposed() && window.Surface().size() == client_area) {
            return true;
        }
        state.SkipWithError("the window is not on screen with the measured client area");
        return false;
    }

    QSize client_area;
    NoNavigation navigator;
    FormWindow window;
    QtRuntime runtime;
};

void PassDrawnAndShown(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ShownForm form(kForm4Layout);
    if (!form.OnScreenOrSkip(state)) {
        return;
    }
    MeasuredPlot measured(form.runtime);
    form.Show();
    for (auto _ : state) {
        ShownForm::UntilTheUserClicks();
        const Clock::time_point click = Clock::now();
        measured.Pass();
        form.Show();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - click).count());
    }
}
BENCHMARK(PassDrawnAndShown)->Unit(benchmark::kMillisecond)->UseManualTime();

// The click above with "Legenda delle passate" open beside the plot window, after as many
// passes as the argument: the time runs from the click until the pass and the legend's new row
// are on screen. The passes before are drawn before the legend opens, which then lists them all
// at once, as when it is opened on a drawing of that many passes; each iteration adds a pass,
// so the iterations are few and the drawing stays near that size.
void PassShownWithTheLegendOpen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ShownForm form(kForm4Layout);
    if (!form.OnScreenOrSkip(state)) {
        return;
    }
    MeasuredPlot measured(form.runtime);
    for (std::int64_t pass = 1; pass < state.range(0); ++pass) {
        measured.Pass();
    }
    LegendWindow legend(measured.plot, form.window);
    legend.show();
    if (!UntilExposed(legend)) {
        state.SkipWithError("the legend is not on screen");
        return;
    }
    form.Show();
    for (auto _ : state) {
        ShownForm::UntilTheUserClicks();
        const Clock::time_point click = Clock::now();
        measured.Pass();
        form.Show();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - click).count());
    }
}
BENCHMARK(PassShownWithTheLegendOpen)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The figure above without its repaint: the pass into the picture alone.
void PassIntoPicture(benchmark::State& state) {
    ShownForm form(kForm4Layout);
    MeasuredPlot measured(form.runtime);
    for (auto _ : state) {
        measured.Pass();
    }
    form.Show();
}
BENCHMARK(PassIntoPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The repaint of the whole client area, as after the window was covered, with the drawing of
// an activation and a pass in it; the arguments are the client area's width and height.
void RepaintOnly(benchmark::State& state) {
    ShownForm form(kForm4Layout, QSize(int(state.range(0)), int(state.range(1))));
    if (!form.OnScreenOrSkip(state)) {
        return;
    }
    MeasuredPlot measured(form.runtime);
    form.Show();
    for (auto _ : state) {
        form.RepaintAll();
    }
}
BENCHMARK(RepaintOnly)
    ->Args({kClientArea.width(), kClientArea.height()})
    ->Args({kLargeClientArea.width(), kLargeClientArea.height()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor under the figure above: a bare widget that copies a picture of its own size at
// every repaint, with no controls over it, as any retained drawing in Qt must.
class BarePicture final : public QWidget {
  public:
    explicit BarePicture(QSize size) : picture(size, QImage::Format_RGB32) {
        picture.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture); }
    QImage picture;
};

void BarePictureRepaint(benchmark::State& state) {
    BarePicture widget(QSize(int(state.range(0)), int(state.range(1))));
    widget.show();
    UntilExposed(widget);
    for (auto _ : state) {
        widget.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(widget.screen()->grabWindow(widget.winId(), 0, 0, 1, 1));
    }
}
BENCHMARK(BarePictureRepaint)
    ->Args({kClientArea.width(), kClientArea.height()})
    ->Args({kLargeClientArea.width(), kLargeClientArea.height()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void CalibrationRedrawnAndShown(benchmark::State& state) {
    ShownForm form(kForm2Layout);
    if (!form.OnScreenOrSkip(state)) {
        return;
    }
    CalibrationWindow calibration(form.runtime);
    for (auto _ : state) {
        calibration.Form_Activate();
        form.Show();
    }
}
BENCHMARK(CalibrationRedrawnAndShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figure above without its repaint: the redraw into the picture alone.
void CalibrationIntoPicture(benchmark::State& state) {
    ShownForm form(kForm2Layout);
    CalibrationWindow calibration(form.runtime);
    for (auto _ : state) {
        calibration.Form_Activate();
    }
    form.Show();
}
BENCHMARK(CalibrationIntoPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace catena::bench

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    catena::InstallFormFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
