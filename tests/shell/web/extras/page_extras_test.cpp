// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras as the page drives them: the menu's entries and shortcuts are the
// desktop's, the plot window's keys go to the menu's actions and to the explorer (a text field
// keeping its own), a finger's swipe steps the explorer and its tap picks the step of the T
// under it, a long press asks for the menu, the picture and the SVG hold the drawing and the
// figure, a lesson's bytes go out and come back through the program's own files, and the
// dialogs' texts are the desktop's.
#include "shell/web/extras/page_extras.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "plot/lesson_file.h"
#include "shell/web/extras/figure_json.h"
#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

using nlohmann::json;

constexpr Colour kInk{0, 0, 0};
constexpr Colour kWindow{192, 192, 192};

// The plot window as the page has it: a client area of 620 by 450 CSS pixels over its field,
// and its lessons written and read by the program's lesson files.
struct PagePlot {
    PagePlot() {
        plot.Activate();
        scale = WithScaleHeight(WithScaleWidth({}, plot.runtime.ScaleWidth(), 620),
                                plot.runtime.ScaleHeight(), 450);
    }

    PageExtras Extras(PlotWindow* opened_into = nullptr) {
        PageLessons lessons{
            .save =
                [this](const std::string& name, std::string& text) {
                    Lesson lesson{.Incr = plot.Incr,
                                  .segment_texts = {},
                                  .segments = plot.segments,
                                  .Miocolor = plot.Miocolor,
                                  .plot_texts = {},
                                  .drawing = plot.window.Drawing()};
                    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
                        lesson.segment_texts[i] = std::string(DefaultText(kSegmentFields[i]));
                    }
                    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
                        lesson.plot_texts[i] = plot.runtime.Text(kPlotFields[i]);
                    }
                    return LessonFileText(lesson, name, text);
                },
            .open = [opened_into](const std::string& name,
                                  std::string_view bytes) -> std::optional<std::string> {
                auto opened = LessonOfFile(name, bytes);
                if (auto* refused = std::get_if<std::string>(&opened)) {
                    return *refused;
                }
                if (opened_into) {
                    opened_into->AdoptDrawing(std::get<Lesson>(opened).drawing);
                }
                return std::nullopt;
            },
            .name = [this] { return lesson_name; }};
        return PageExtras(
            plot.window,
            [this] {
                return PageDrawing{620, 450, scale, kInk, kWindow};
            },
            std::move(lessons), [this] { ++changes; });
    }

    ExplorerPlot plot;
    UserScale scale;
    int changes = 0;
    std::string lesson_name;
};

TEST(PageExtras, MenuHasTheDesktopsEntriesAndShortcuts) {
    ExplorerPlot before;  // no pass yet
    PageExtras empty(
        before.window, [] { return PageDrawing{}; }, {}, [] {});
    const json entries = json::parse(empty.MenuJson());
    const std::vector<std::tuple<std::string, std::string, std::string>> expected{
        {"copy", "Copia il disegno", "Ctrl+Shift+C"},
        {"save", "Salva il disegno…", "Ctrl+S"},
        {"print", "Stampa…", "Ctrl+P"},
        {"legend", "Legenda delle passate", "F2"},
        {"explore", "Esplora la passata", "Ctrl+E"},
        {"save-animation", "Salva l'animazione…", "Ctrl+Shift+G"},
        {"save-lesson", "Salva la lezione…", "Ctrl+Shift+S"},
        {"open-lesson", "Apri una lezione…", "Ctrl+O"}};
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i]["action"], std::get<0>(expected[i]));
        EXPECT_EQ(entries[i]["text"], std::get<1>(expected[i]));
        EXPECT_EQ(entries[i]["shortcut"], std::get<2>(expected[i]));
        EXPECT_EQ(entries[i]["checkable"], i == 4);
    }
    // The explorer and the animation wait for a pass.
    EXPECT_FALSE(entries[4]["enabled"]);
    EXPECT_FALSE(entries[5]["enabled"]);
    EXPECT_TRUE(entries[0]["enabled"]);

    PagePlot page;
    PageExtras extras = page.Extras();
    EXPECT_TRUE(json::parse(extras.MenuJson())[4]["enabled"]);
    EXPECT_TRUE(json::parse(extras.MenuJson())[5]["enabled"]);
    EXPECT_TRUE(extras.Run("explore"));
    EXPECT_TRUE(json::parse(extras.MenuJson())[4]["checked"]);
    EXPECT_FALSE(extras.Run("save"));
}

KeyPress Key(const char* key, bool ctrl = false, bool shift = false) {
    return {key, ctrl, shift, false, false};
}

TEST(PageExtras, KeysGoToTheMenusActionsAndTheExplorer) {
    PagePlot page;
    PageExtras extras = page.Extras();
    EXPECT_EQ(extras.Key(Key("s", true), KeyTarget::Other), "save");
    EXPECT_EQ(extras.Key(Key("C", true, true), KeyTarget::TextField), "copy");
    EXPECT_EQ(extras.Key(Key("F2"), KeyTarget::Other), "legend");
    EXPECT_EQ(extras.Key(Key("F10", false, true), KeyTarget::TextField), "menu");
    EXPECT_EQ(extras.Key(Key("ContextMenu"), KeyTarget::Other), "menu");
    EXPECT_EQ(extras.Key(Key("e", true), KeyTarget::Other), "explore");
    // Off, the explorer takes no keys.
    EXPECT_EQ(extras.Key(Key("ArrowRight"), KeyTarget::Other), "");
    EXPECT_EQ(extras.Key(Key("x"), KeyTarget::Other), "");

    extras.Run("explore");
    const int changes = page.changes;
    EXPECT_EQ(extras.Key(Key("ArrowRight"), KeyTarget::Other), "explorer");
    EXPECT_EQ(extras.Explorer().Step(), 1);
    EXPECT_GT(page.changes, changes);
    EXPECT_EQ(extras.Key(Key("PageDown"), KeyTarget::Other), "explorer");
    EXPECT_EQ(extras.Explorer().Step(), 11);
    // A text field keeps the keys it moves with; not those it has no use for.
    EXPECT_EQ(extras.Key(Key("ArrowLeft"), KeyTarget::TextField), "");
    EXPECT_EQ(extras.Key(Key("End"), KeyTarget::TextField), "");
    EXPECT_EQ(extras.Key(Key(" "), KeyTarget::TextField), "");
    EXPECT_EQ(extras.Explorer().Step(), 11);
    EXPECT_EQ(extras.Key(Key("PageUp"), KeyTarget::TextField), "explorer");
    EXPECT_EQ(extras.Explorer().Step(), 1);
    EXPECT_EQ(extras.Key(Key("End"), KeyTarget::Other), "explorer");
    EXPECT_EQ(extras.Explorer().Step(), 180);
    EXPECT_EQ(extras.Key(Key(" "), KeyTarget::Other), "explorer");
    EXPECT_TRUE(extras.Explorer().Playing());  // from the first, the last being shown
    EXPECT_TRUE(extras.Tick());
    EXPECT_EQ(extras.Explorer().Step(), 1);
    EXPECT_EQ(extras.Key(Key("Escape"), KeyTarget::Other), "explorer");
    EXPECT_FALSE(extras.Explorer().On());
    EXPECT_FALSE(extras.Tick());
}

TEST(PageExtras, AFingerStepsPicksAndOpensTheMenu) {
    PagePlot page;
    PageExtras extras = page.Extras();
    extras.Run("explore");
    // 60 pixels to the right: two steps on, and back with the finger.
    extras.Pointer(PointerPhase::Down, 100, 100, 0);
    EXPECT_EQ(extras.Pointer(PointerPhase::Move, 160, 104, 30), "");
    EXPECT_EQ(extras.Explorer().Step(), 2);
    extras.Pointer(PointerPhase::Move, 110, 104, 60);
    extras.Pointer(PointerPhase::Up, 110, 104, 90);
    EXPECT_EQ(extras.Explorer().Step(), 0);

    // A tap on the T of step 120 picks it.
    const json figure = json::parse(FigureJson(page.plot.window.LastPass(), 120, page.scale));
    const double tx = figure["marks"].back()["x"].get<double>();
    const double ty = figure["marks"].back()["y"].get<double>();
    extras.Pointer(PointerPhase::Down, tx, ty, 1000);
    extras.Pointer(PointerPhase::Up, tx, ty, 1100);
    EXPECT_EQ(extras.Explorer().Step(), 120);
    EXPECT_EQ(json::parse(extras.ExplorerJson())["step"], 120);

    // 12 pixels from the T of step 60 and more than 8 from every T: within a finger's reach,
    // beyond a mouse's. The finger picks the nearest.
    const PassRecord& pass = page.plot.window.LastPass();
    const auto t_at = [&](int step) {
        const json marks = json::parse(FigureJson(pass, step, page.scale))["marks"];
        return std::pair{marks.back()["x"].get<double>(), marks.back()["y"].get<double>()};
    };
    const auto [t60x, t60y] = t_at(60);
    std::optional<std::pair<double, double>> aside;
    int nearest = -1;
    for (int degrees = 0; degrees < 360 && !aside; degrees += 15) {
        const double x = t60x + 12 * std::cos(degrees * M_PI / 180);
        const double y = t60y + 12 * std::sin(degrees * M_PI / 180);
        double least = 1e9;
        for (int step = 0; step < pass.step_count; ++step) {
            const auto [sx, sy] = t_at(step);
            if (std::hypot(sx - x, sy - y) < least) {
                least = std::hypot(sx - x, sy - y);
                nearest = step;
            }
        }
        if (least > 8.5) {
            aside = std::pair{x, y};
        }
    }
    ASSERT_TRUE(aside);
    extras.Pointer(PointerPhase::Down, aside->first, aside->second, 1200, false);
    extras.Pointer(PointerPhase::Up, aside->first, aside->second, 1250, false);
    EXPECT_EQ(extras.Explorer().Step(), 120);
    extras.Pointer(PointerPhase::Down, aside->first, aside->second, 1300, true);
    extras.Pointer(PointerPhase::Up, aside->first, aside->second, 1350, true);
    EXPECT_EQ(extras.Explorer().Step(), nearest);
    extras.Pointer(PointerPhase::Down, tx, ty, 1400, false);
    extras.Pointer(PointerPhase::Up, tx, ty, 1450, false);
    EXPECT_EQ(extras.Explorer().Step(), 120);

    // Held still: the menu, while the finger is down.
    extras.Pointer(PointerPhase::Down, 300, 200, 2000);
    EXPECT_EQ(extras.Pointer(PointerPhase::Held, 0, 0, 2300), "");
    EXPECT_EQ(extras.Pointer(PointerPhase::Held, 0, 0, 2500), "menu");
    EXPECT_EQ(extras.Pointer(PointerPhase::Up, 300, 200, 2600), "");
    EXPECT_EQ(extras.Explorer().Step(), 120);
}

// The wheel over the drawing: a notch towards the user, a step on; nothing while off.
TEST(PageExtras, WheelStepsWhileOn) {
    PagePlot page;
    PageExtras extras = page.Extras();
    extras.Wheel(-120);
    EXPECT_FALSE(extras.Explorer().On());
    extras.Run("explore");
    extras.Wheel(-240);
    EXPECT_EQ(extras.Explorer().Step(), 2);
    extras.Wheel(60);
    extras.Wheel(60);
    EXPECT_EQ(extras.Explorer().Step(), 1);
}

// The animation's frames are the last pass's, with its figures; the next pass ends them.
TEST(PageExtras, AnimationEndsWithTheNextPass) {
    PagePlot page;
    PageExtras extras = page.Extras();
    ASSERT_TRUE(extras.StartAnimation(2));
    ASSERT_NE(extras.Animation(), nullptr);
    EXPECT_EQ(extras.Animation()->Count(), 181);
    EXPECT_EQ(extras.Animation()->Picture().Width(), 1240);
    EXPECT_EQ(
        json::parse(extras.AnimationFigureJson(180))["caption"][0].get<std::string>().substr(0, 17),
        "Passo 181 di 181 ");
    EXPECT_EQ(extras.AnimationFigureJson(181), "{}");
    page.plot.Click("Command5");
    EXPECT_EQ(extras.Animation(), nullptr);
}

TEST(PageExtras, PictureAndSvgHoldTheDrawingAndTheFigure) {
    PagePlot page;
    PageExtras extras = page.Extras();
    const PixelCanvas window = extras.Picture(2, false);
    EXPECT_EQ(window.Width(), 1240);
    EXPECT_EQ(window.Height(), 900);
    EXPECT_EQ(window.At(0, 0), kWindow);
    EXPECT_EQ(extras.Picture(1, true).At(0, 0), (Colour{255, 255, 255}));

    const std::string plain = extras.Svg(false);
    EXPECT_NE(plain.find("fill=\"#c0c0c0\""), std::string::npos);
    EXPECT_EQ(plain.find("<circle"), std::string::npos);
    extras.Run("explore");
    const std::string explored = extras.Svg(true);
    EXPECT_NE(explored.find("fill=\"#fff\""), std::string::npos);
    EXPECT_NE(explored.find("<circle"), std::string::npos);
    EXPECT_NE(explored.find("Passo 1 di 181"), std::string::npos);
}

// The legend's rows are the program's, a row for each pass, with its colours; its text is the
// desktop's copy.
TEST(PageExtras, LegendHasARowForEachPass) {
    PagePlot page;
    page.plot.Click("Command4");
    PageExtras extras = page.Extras();
    const json legend = json::parse(extras.LegendJson());
    ASSERT_EQ(legend["headings"].size(), 16U);
    EXPECT_EQ(legend["headings"][0], "Passata");
    EXPECT_EQ(legend["headings"][15], "Esito");
    ASSERT_EQ(legend["rows"].size(), 2U);
    EXPECT_EQ(legend["rows"][1]["cells"][0], "2");
    EXPECT_EQ(legend["rows"][1]["cells"][13], "primo livello");
    EXPECT_EQ(legend["rows"][0]["points"].get<std::string>().size(), 7U);
    const std::string text = legend["text"];
    EXPECT_EQ(text.substr(0, 16), "Passata\tColori (");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

// The page's dialogs show the desktop's texts, each under the name the script reads it by.
TEST(PageExtras, DialogTextsAreTheDesktops) {
    const json texts = json::parse(PlotTextsJson());
    const std::vector<std::pair<std::string, std::string>> expected{
        {"saveTitle", "Salva il disegno"},
        {"suggestedName", "catena.png"},
        {"scale", "Scala del PNG:"},
        {"whiteBackground", "Sfondo bianco"},
        {"cancel", "Annulla"},
        {"saveLessonTitle", "Salva la lezione"},
        {"animationTitle", "Salva l'animazione"},
        {"animationProgress", "Salvataggio dell'animazione…"}};
    EXPECT_EQ(texts.size(), expected.size() + 3);
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(texts.value(name, ""), text) << name;
    }
    EXPECT_EQ(texts["filters"], json({"Immagine PNG (*.png)", "Disegno vettoriale SVG (*.svg)",
                                      "Documento PDF (*.pdf)"}));
    EXPECT_EQ(texts["extensions"], json({"png", "svg", "pdf"}));
    EXPECT_EQ(texts["pngScales"], json({1, 2, 4}));
}

// The printed title is the lesson's name once there is one.
TEST(PageExtras, PrintedTitleIsTheLessonsName) {
    PagePlot page;
    PageExtras extras = page.Extras();
    EXPECT_EQ(extras.PrintedTitle(), "Catena");
    page.lesson_name = "cicloidi";
    EXPECT_EQ(extras.PrintedTitle(), "cicloidi");
}

class Lessons : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("catena-page-lessons-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

  private:
    std::filesystem::path folder_, previous_;
};

TEST_F(Lessons, GoOutAsBytesAndComeBackAsTheSameDrawing) {
    PagePlot page;
    page.plot.Click("Command6");
    PageExtras extras = page.Extras();
    const auto saved = extras.SaveLesson("lezione.catena");
    ASSERT_TRUE(std::holds_alternative<std::vector<char>>(saved)) << std::get<std::string>(saved);
    const std::vector<char>& bytes = std::get<std::vector<char>>(saved);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("catena-lesson"), std::string::npos);
    // Nothing is left behind in the module's files.
    EXPECT_FALSE(std::filesystem::exists("lezione.catena"));

    ExplorerPlot other;
    other.Activate();
    PagePlot opener;
    PageExtras opening = opener.Extras(&other.window);
    EXPECT_EQ(opening.OpenLesson("lezione.catena", std::string_view(bytes.data(), bytes.size())),
              std::nullopt);
    EXPECT_EQ(other.window.Drawing().PassCount(), 2U);
    EXPECT_EQ(other.window.Drawing().Entries().size(), page.plot.window.Drawing().Entries().size());
    EXPECT_FALSE(std::filesystem::exists("lezione.catena"));
}

TEST_F(Lessons, ARefusedOneNamesItsFileAndChangesNothing) {
    PagePlot page;
    ExplorerPlot other;
    other.Activate();
    PageExtras extras = page.Extras(&other.window);
    const auto refused = extras.OpenLesson("compito.catena", "{\"format\": 1}");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("compito.catena»: "), std::string::npos) << *refused;
    EXPECT_EQ(other.window.Drawing().PassCount(), 1U);
}

}  // namespace
}  // namespace catena
