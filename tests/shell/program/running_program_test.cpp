// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program on an adapter of the test's own, whose windows record instead of showing
// and come on screen when the test says so: which forms are made and when, when each is
// activated, what End stops, and the lesson that the forms hold together.
#include "shell/program/running_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/lesson.h"
#include "plot/plot_layout.h"
#include "shell/recording_runtime.h"
#include "shell/title_card_layout.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

// The recording runtime whose Show and End reach the program, as a window's runtime does.
class NavigatingRuntime final : public RecordingRuntime {
  public:
    NavigatingRuntime(const FormLayout& layout, Navigator& navigator)
        : RecordingRuntime(layout), navigator_(navigator) {}
    void Show(FormId form) override {
        RecordingRuntime::Show(form);
        navigator_.Show(form);
    }
    void End() override {
        RecordingRuntime::End();
        navigator_.End();
    }

  private:
    Navigator& navigator_;
};

// A form's window that records: it counts its shows and activations, and comes on screen when
// shown on a quick desktop, else when the test says so.
class RecordingSite final : public FormSite {
  public:
    RecordingSite(const FormLayout& layout, Navigator& navigator, HandlerGate& gate,
                  bool on_screen_when_shown)
        : runtime(layout, navigator), gate_(gate), on_screen_when_shown_(on_screen_when_shown) {}

    Runtime& FormRuntime() override { return runtime; }
    void Wire(FormEvents events) override {
        if (events.activate) {
            activate_ = [this, activate = std::move(events.activate)] {
                ++activations;
                activate();
            };
        }
        events_ = std::move(events);
    }
    const std::function<void()>& ActivateHandler() const override { return activate_; }
    void ShowAsDesigned() override {
        ++shows;
        visible_ = true;
        if (on_screen_when_shown_) {
            ComesOnScreen();
        }
    }
    void Close() override {
        closed = true;
        visible_ = false;
    }
    bool Visible() const override { return visible_; }
    void WhenOnScreen(std::function<void()> ready) override {
        if (on_screen_) {
            ready();
        } else {
            waiting_.push_back(std::move(ready));
        }
    }

    void ComesOnScreen() {
        on_screen_ = true;
        for (auto& ready : std::exchange(waiting_, {})) {
            ready();
        }
    }
    // The user's click, run through the gate as a window's button runs it.
    void Click(std::string_view button) {
        for (const auto& click : events_.clicks) {
            if (click.first == button) {
                gate_.Run([&] { runtime.Click(click.first, click.second); });
                return;
            }
        }
        ADD_FAILURE() << "no handler for " << button;
    }

    NavigatingRuntime runtime;
    int shows = 0;
    int activations = 0;
    bool closed = false;

  private:
    HandlerGate& gate_;
    bool on_screen_when_shown_;
    FormEvents events_;
    std::function<void()> activate_;
    bool visible_ = false;
    bool on_screen_ = false;
    std::vector<std::function<void()>> waiting_;
};

class RecordingAdapter final : public ProgramAdapter {
  public:
    explicit RecordingAdapter(bool on_screen_when_shown)
        : on_screen_when_shown_(on_screen_when_shown) {}

    std::unique_ptr<FormSite> Open(FormId form, const FormLayout& layout, const TitleDocument*,
                                   Navigator& navigator, HandlerGate& gate) override {
        opened.push_back(form);
        auto site = std::make_unique<RecordingSite>(layout, navigator, gate, on_screen_when_shown_);
        sites_[static_cast<std::size_t>(form)] = site.get();
        return site;
    }
    void Later(std::function<void()> function) override { loop_.push_back(std::move(function)); }
    void Quit() override { ++quits; }
    void PlotWindowMade(PlotWindow&, FormSite& site) override { plot_sites.push_back(&site); }
    void LessonNamed(const std::string& name) override { lesson_names.push_back(name); }

    // A turn of the event loop: what was handed to it, and what that hands on.
    void Turn() {
        while (!loop_.empty()) {
            auto next = std::move(loop_.front());
            loop_.pop_front();
            next();
        }
    }
    RecordingSite& Site(FormId form) { return *sites_[static_cast<std::size_t>(form)]; }

    std::vector<FormId> opened;
    std::vector<FormSite*> plot_sites;
    std::vector<std::string> lesson_names;
    int quits = 0;

  private:
    bool on_screen_when_shown_;
    std::array<RecordingSite*, 4> sites_{};
    std::deque<std::function<void()>> loop_;
};

class RunningProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("catena-running-program-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string PathOf(const char* name) const { return (folder_ / name).string(); }

    // The program on a desktop whose windows come on screen as they are shown.
    struct Quick {
        RecordingAdapter adapter{true};
        RunningProgram program{adapter};
    };

    // The plot window on screen with the inputs that the earlier windows give it, after its
    // first activation.
    static void ShowPlot(Quick& q) {
        q.program.Form2().Incr = 0.55;
        q.program.Form3().segments = DefaultSegments();
        q.program.Show(FormId::Form4);
        q.adapter.Turn();
    }

    // A lesson's worth of state: an entry field typed, a plot field typed, three passes.
    static void Work(Quick& q) {
        ShowPlot(q);
        q.adapter.Site(FormId::Form3).runtime.Type(form3::Text1, "90");
        RecordingSite& plot = q.adapter.Site(FormId::Form4);
        plot.runtime.Type(form4::Text2, "3");
        plot.Click(form4::Command5);
        plot.Click(form4::Command4);
    }

    static std::string TextOf(const Lesson& lesson) {
        const auto text = LessonText(lesson);
        if (const auto* error = std::get_if<LessonError>(&text)) {
            ADD_FAILURE() << error->reason;
            return {};
        }
        return std::get<std::string>(text);
    }

    RecordingAdapter slow_{false};
    RunningProgram program_{slow_};

  private:
    std::filesystem::path folder_;
};

TEST_F(RunningProgramTest, EachFormIsMadeOnFirstUseAndOnlyOnce) {
    EXPECT_TRUE(slow_.opened.empty());
    program_.Form1();
    program_.Show(FormId::Form1);
    program_.Site(FormId::Form1);
    program_.Form3();
    program_.Show(FormId::Form3);
    EXPECT_EQ(slow_.opened, (std::vector{FormId::Form1, FormId::Form3}));
    EXPECT_TRUE(program_.Exists(FormId::Form1));
    EXPECT_FALSE(program_.Exists(FormId::Form2));
    EXPECT_FALSE(program_.Exists(FormId::Form4));
}

TEST_F(RunningProgramTest, ThePlotWindowIsMadeAfterTheWindowsWhoseStateItReads) {
    Quick q;
    q.program.Form4();
    EXPECT_EQ(q.adapter.opened, (std::vector{FormId::Form2, FormId::Form3, FormId::Form4}));
    EXPECT_EQ(q.adapter.plot_sites, (std::vector<FormSite*>{&q.adapter.Site(FormId::Form4)}));

    // Its passes (the activation's first, then "TRACCIA LE CURVE") read the calibration's factor
    // and the entry's segments, and advance the entry's colour index.
    ShowPlot(q);
    EXPECT_EQ(q.program.Form3().Miocolor, 1);
    q.adapter.Site(FormId::Form4).Click(form4::Command5);
    EXPECT_EQ(q.program.Form3().Miocolor, 2);
    const auto& last = q.program.Form4().Drawing().Entries().back();
    ASSERT_TRUE(std::holds_alternative<PassInputs>(last));
    EXPECT_EQ(std::get<PassInputs>(last).Incr, 0.55);
}

TEST_F(RunningProgramTest, AShownFormIsActivatedOnceWhenItComesOnScreen) {
    program_.Show(FormId::Form2);
    program_.Show(FormId::Form2);
    slow_.Turn();
    RecordingSite& calibration = slow_.Site(FormId::Form2);
    EXPECT_EQ(calibration.shows, 2);
    EXPECT_EQ(calibration.activations, 0);
    calibration.ComesOnScreen();
    // Posted: it runs on the loop's next turn, never inside the present event.
    EXPECT_EQ(calibration.activations, 0);
    slow_.Turn();
    EXPECT_EQ(calibration.activations, 1);
    // On screen, the next Show activates at the loop's next turn.
    program_.Show(FormId::Form2);
    slow_.Turn();
    EXPECT_EQ(calibration.activations, 2);
}

TEST_F(RunningProgramTest, AShowFromAHandlerActivatesOnlyOnceTheHandlerHasEnded) {
    Quick q;
    q.program.Show(FormId::Form2);
    q.adapter.Turn();
    // "OK - continua" with the factor accepted shows the entry, whose activation waits for it.
    q.program.Form2().Incr = 0.55;
    q.adapter.Site(FormId::Form2).Click(form2::Command1);
    RecordingSite& entry = q.adapter.Site(FormId::Form3);
    EXPECT_EQ(entry.shows, 1);
    EXPECT_EQ(entry.activations, 0);
    q.adapter.Turn();
    EXPECT_EQ(entry.activations, 1);
}

TEST_F(RunningProgramTest, TheFocusActivatesWhereItSettlesButNotBackFromAMessageBox) {
    Quick q;
    q.program.Show(FormId::Form2);
    q.program.Show(FormId::Form3);
    q.adapter.Turn();
    RecordingSite& calibration = q.adapter.Site(FormId::Form2);
    RecordingSite& entry = q.adapter.Site(FormId::Form3);
    ASSERT_EQ(calibration.activations, 1);
    ASSERT_EQ(entry.activations, 1);

    // The user switches to the calibration window: activated once the focus has settled.
    q.program.FocusMoved(FormId::Form2);
    q.adapter.Turn();
    EXPECT_EQ(calibration.activations, 1);
    q.program.FocusSettled();
    q.adapter.Turn();
    EXPECT_EQ(calibration.activations, 2);

    // A message box over it, closed: the focus comes back to the same form.
    q.program.FocusMoved(std::nullopt);
    q.program.FocusSettled();
    q.program.FocusMoved(FormId::Form2);
    q.program.FocusSettled();
    // A bounce through the entry that settles back where it was.
    q.program.FocusMoved(FormId::Form3);
    q.program.FocusMoved(FormId::Form2);
    q.program.FocusSettled();
    q.adapter.Turn();
    EXPECT_EQ(calibration.activations, 2);
    EXPECT_EQ(entry.activations, 1);
}

TEST_F(RunningProgramTest, EndStopsEveryHandlerAndClosesEveryWindow) {
    Quick q;
    q.program.Show(FormId::Form1);
    q.program.Show(FormId::Form2);                         // its activation waits for the loop
    q.program.Form3();                                     // made, never shown
    q.adapter.Site(FormId::Form1).Click(form1::Command1);  // "AVANTI": shows the calibration again
    RecordingSite& calibration = q.adapter.Site(FormId::Form2);
    calibration.Click(form2::Command3);  // "ESCI"
    EXPECT_EQ(q.adapter.quits, 1);
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3}) {
        EXPECT_TRUE(q.adapter.Site(form).closed) << static_cast<int>(form);
    }

    q.adapter.Turn();
    EXPECT_EQ(calibration.activations, 0);
    const std::size_t calls = calibration.runtime.calls.size();
    calibration.Click(form2::Command1);
    EXPECT_EQ(calibration.runtime.calls.size(), calls);
    q.program.Show(FormId::Form4);
    EXPECT_FALSE(q.program.Exists(FormId::Form4));
    EXPECT_EQ(q.adapter.quits, 1);
}

TEST_F(RunningProgramTest, ALessonSavedAndOpenedAgainIsTheSameLessonDrawnAgain) {
    Quick first;
    Work(first);
    const Lesson saved = first.program.CurrentLesson();
    ASSERT_EQ(saved.drawing.PassCount(), 3u);
    EXPECT_EQ(saved.segment_texts[0], "90");
    EXPECT_EQ(saved.plot_texts[1], "3");
    const std::string path = PathOf("spirale.di.prova.catena");
    ASSERT_EQ(first.program.SaveLesson(path), std::nullopt);
    EXPECT_EQ(first.adapter.lesson_names, std::vector<std::string>{"spirale.di.prova"});

    // Opened by a program that has shown nothing: the plot window comes up and its activation
    // draws the lesson, with no pass of its own.
    Quick second;
    ASSERT_EQ(second.program.StartWithLesson(path), std::nullopt);
    EXPECT_EQ(second.adapter.lesson_names, std::vector<std::string>{"spirale.di.prova"});
    RecordingSite& plot = second.adapter.Site(FormId::Form4);
    EXPECT_EQ(plot.shows, 1);
    second.adapter.Turn();
    EXPECT_EQ(TextOf(second.program.CurrentLesson()), TextOf(saved));
    EXPECT_EQ(second.program.Form4().Summaries().size(), 3u);
    EXPECT_FALSE(plot.runtime.CallsOf(Kind::PSet).empty());
    EXPECT_EQ(second.adapter.Site(FormId::Form3).runtime.Text(form3::Text1), "90");

    // Put into a plot window on screen: drawn at once in place of its own drawing, not shown
    // again.
    Quick third;
    ShowPlot(third);
    third.program.PutLesson(saved);
    EXPECT_EQ(third.adapter.Site(FormId::Form4).shows, 1);
    EXPECT_EQ(TextOf(third.program.CurrentLesson()), TextOf(saved));
}

// The page's lessons: the text that a file would hold, and the bytes of a file read elsewhere,
// with the file's name in the title and in the messages.
TEST_F(RunningProgramTest, ALessonAsTextIsWhatItsFileHolds) {
    Quick first;
    Work(first);
    std::string text;
    ASSERT_EQ(first.program.SaveLessonText("spirale.catena", text), std::nullopt);
    EXPECT_EQ(first.adapter.lesson_names, std::vector<std::string>{"spirale"});
    const std::string path = PathOf("spirale.catena");
    ASSERT_EQ(first.program.SaveLesson(path), std::nullopt);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text);

    Quick second;
    ShowPlot(second);
    ASSERT_EQ(second.program.OpenLessonText("spirale.catena", text), std::nullopt);
    EXPECT_EQ(TextOf(second.program.CurrentLesson()), TextOf(first.program.CurrentLesson()));
    EXPECT_EQ(second.adapter.lesson_names, std::vector<std::string>{"spirale"});

    const auto refused =
        second.program.OpenLessonText("rotta.catena", text.substr(0, text.size() / 2));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->starts_with("Impossibile aprire la lezione «rotta.catena»: ")) << *refused;
    EXPECT_EQ(TextOf(second.program.CurrentLesson()), TextOf(first.program.CurrentLesson()));
    EXPECT_EQ(second.adapter.lesson_names.size(), 1u);
}

TEST_F(RunningProgramTest, ALessonRefusedChangesNothing) {
    const std::string path = PathOf("rotta.catena");
    std::ofstream(path) << "{\"format\": \"catena-lesson\", \"version\": 1";

    // At start: nothing made, nothing shown; the message is the adapter's to show.
    const auto at_start = program_.StartWithLesson(path);
    ASSERT_TRUE(at_start);
    EXPECT_TRUE(at_start->starts_with("Impossibile aprire la lezione «" + path + "»")) << *at_start;
    EXPECT_TRUE(slow_.opened.empty());

    Quick q;
    Work(q);
    const std::string before = TextOf(q.program.CurrentLesson());
    const std::size_t plot_calls = q.adapter.Site(FormId::Form4).runtime.calls.size();
    EXPECT_EQ(q.program.OpenLesson(path), at_start);
    EXPECT_EQ(TextOf(q.program.CurrentLesson()), before);
    EXPECT_EQ(q.adapter.Site(FormId::Form4).runtime.calls.size(), plot_calls);
    EXPECT_TRUE(q.adapter.lesson_names.empty());
}

}  // namespace
}  // namespace catena
