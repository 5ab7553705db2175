// What the user waits for on screen: a curve pass drawn into the retained picture of a plot
// window whose client area is 1920 × 1080 pixels, and a calibration redraw (axes and 3600
// points) in a window of the same size, each followed by the repaint that shows it. Runs on
// the offscreen platform unless a display or another platform is given.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "construction/segment_record.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/qt/form_fonts.h"
#include "shell/qt/form_window.h"
#include "shell/qt/qt_runtime.h"

namespace catena::bench {
namespace {

constexpr int kClientWidth = 1920;
constexpr int kClientHeight = 1080;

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
        QCoreApplication::processEvents();
    }

    // The picture as the user sees it: painted now, and the event loop given its turn.
    void Repaint() {
        window.Surface().repaint();
        QCoreApplication::processEvents();
    }

    bool HasTheMeasuredSize() {
        return window.Surface().width() == kClientWidth &&
               window.Surface().height() == kClientHeight;
    }

    NoNavigation navigator;
    FormWindow window;
    QtRuntime runtime;
};

SegmentRecord DefaultRecord() {
    return {SegmentValue::Number(86),  SegmentValue::Number(55), SegmentValue::Number(112),
            SegmentValue::Number(-27), SegmentValue::Number(75), SegmentValue::Number(190)};
}

void PassDrawnAndShown(benchmark::State& state) {
    ShownForm form(kForm4Layout);
    if (!form.HasTheMeasuredSize()) {
        state.SkipWithError("the plot window did not get a 1920 x 1080 client area");
        return;
    }
    const double Incr = 0.75;
    const SegmentRecord segments = DefaultRecord();
    std::int16_t Miocolor = 0;
    PlotWindow plot(form.runtime, Incr, segments, Miocolor);
    plot.Form_Activate();
    form.Repaint();
    for (auto _ : state) {
        plot.Command5_Click();
        form.Repaint();
    }
}
BENCHMARK(PassDrawnAndShown)->Unit(benchmark::kMillisecond);

// The two halves of the figure above: the pass into the picture alone, and the repaint alone.
void PassIntoPicture(benchmark::State& state) {
    ShownForm form(kForm4Layout);
    const double Incr = 0.75;
    const SegmentRecord segments = DefaultRecord();
    std::int16_t Miocolor = 0;
    PlotWindow plot(form.runtime, Incr, segments, Miocolor);
    plot.Form_Activate();
    for (auto _ : state) {
        plot.Command5_Click();
    }
    form.Repaint();
}
BENCHMARK(PassIntoPicture)->Unit(benchmark::kMillisecond);

void RepaintOnly(benchmark::State& state) {
    ShownForm form(kForm4Layout);
    for (auto _ : state) {
        form.Repaint();
    }
}
BENCHMARK(RepaintOnly)->Unit(benchmark::kMillisecond);

void CalibrationRedrawnAndShown(benchmark::State& state) {
    ShownForm form(kForm2Layout);
    if (!form.HasTheMeasuredSize()) {
        state.SkipWithError("the calibration window did not get a 1920 x 1080 client area");
        return;
    }
    CalibrationWindow calibration(form.runtime);
    for (auto _ : state) {
        calibration.Form_Activate();
        form.Repaint();
    }
}
BENCHMARK(CalibrationRedrawnAndShown)->Unit(benchmark::kMillisecond);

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
