// What the user waits for on screen: a curve pass drawn into the retained picture of a plot
// window whose client area is 1920 × 1080 pixels, and a calibration redraw (axes and 3600
// points) in a window of the same size, each followed by the repaint that shows it. Runs on
// the offscreen platform unless a display or another platform is given. The user waits for the
// X server's share too, so the runs are timed by the wall clock.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <cstdlib>

#include "bench/measured_plot.h"
#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "plot/plot_layout.h"
#include "shell/qt/form_fonts.h"
#include "shell/qt/form_window.h"
#include "shell/qt/qt_runtime.h"

namespace catena::bench {
namespace {

constexpr int kClientWidth = 1920;
constexpr int kClientHeight = 1080;
constexpr int kLongestWaitForScreenMilliseconds = 5000;

// The forms measured here lead nowhere.
class NoNavigation final : public Navigator {
  public:
    void Show(FormId) override {}
    void End() override {}
};

// A form's window on screen with the measured client area.
struct ShownForm {
    explicit ShownForm(const FormLayout& layout) : window(layout), runtime(window, navigator) {
        window.resize(kClientWidth, kClientHeight);
        window.show();
        // Qt paints nothing until the window manager has mapped the window.
        QDeadlineTimer deadline(kLongestWaitForScreenMilliseconds);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } while (!IsExposed() && !deadline.hasExpired());
    }

    // What the handler drew, on screen: the event loop given its turn, as when a handler
    // returns, repaints what waits for it.
    void Show() { QCoreApplication::processEvents(); }

    // The whole client area repainted, as after the window was covered.
    void RepaintAll() {
        window.Surface().repaint();
        QCoreApplication::processEvents();
    }

    bool IsExposed() { return window.windowHandle() && window.windowHandle()->isExposed(); }

    // False, with the run marked as skipped, unless the window is on screen with the measured
    // client area: a figure for a smaller or hidden window would mean nothing.
    bool OnScreenOrSkip(benchmark::State& state) {
        if (IsExposed() && window.Surface().width() == kClientWidth &&
            window.Surface().height() == kClientHeight) {
            return true;
        }
        state.SkipWithError("the window is not on screen with a 1920 x 1080 client area");
        return false;
    }

    NoNavigation navigator;
    FormWindow window;
    QtRuntime runtime;
};

void PassDrawnAndShown(benchmark::State& state) {
    ShownForm form(kForm4Layout);
    if (!form.OnScreenOrSkip(state)) {
        return;
    }
    MeasuredPlot measured(form.runtime);
    form.Show();
    for (auto _ : state) {
        measured.Pass();
        form.Show();
    }
}
BENCHMARK(PassDrawnAndShown)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// For scale: the repaint of the whole client area, which a pass no longer needs.
void RepaintOnly(benchmark::State& state) {
    ShownForm form(kForm4Layout);
    if (!form.OnScreenOrSkip(state)) {
        return;
    }
    for (auto _ : state) {
        form.RepaintAll();
    }
}
BENCHMARK(RepaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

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
