// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own PDF writer, read back by poppler and qpdf: a file they take without a word,
// one page in the drawing's true shape with its title, the explorer's text in WinAnsi, and a
// target that cannot be written, a full disk or a stop leaving the old file as it was.
#include "shell/pdf_drawing.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "entry/segment_entry_layout.h"

namespace catena {
namespace {

namespace fs = std::filesystem;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

struct Command {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PdfFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "catena-pdf-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Standard output and standard error apart.
    Command Run(const std::string& command) const {
        const fs::path err = folder / "err.txt";
        Command run;
        FILE* pipe = popen((command + " 2>'" + err.string() + "'").c_str(), "r");
        if (pipe == nullptr) {
            return run;
        }
        char piece[4096];
        while (const std::size_t read = std::fread(piece, 1, sizeof piece, pipe)) {
            run.out.append(piece, read);
        }
        run.status = pclose(pipe);
        run.err = Contents(err);
        return run;
    }

    VectorRequest Request() const {
        return {.entries = entries,
                .width = 600,
                .height = 300,
                .basis_width = 600,
                .basis_height = 300,
                .look = {kBlack, kWhite},
                .figure = &figure};
    }

    fs::path folder;
    // Lines and dots of two colours, on a window of 600 x 300 pixels with a scale of 600 x 450
    // units, so that the true shape is 600 x 450.
    std::vector<DrawingEntry> entries{ActivationEntry{.Incr = 0.75},
                                      PassInputs{.segments = DefaultSegments(),
                                                 .fields = {},
                                                 .line_mode = LineMode::FirstLevel,
                                                 .Incr = 0.75,
                                                 .Miocolor = 0},
                                      PassInputs{.segments = DefaultSegments(),
                                                 .fields = {},
                                                 .line_mode = LineMode::None,
                                                 .Incr = 0.75,
                                                 .Miocolor = 1}};
    PlacedFigure figure{
        .figure = {.segments = {{FigureStroke::Chain, {0, 0}, {30, 40}},
                                {FigureStroke::FirstLevel, {30, 40}, {60, 0}}},
                   .marks = {{StepPoint::A, {30, 40}}, {StepPoint::T, {45, 20}}},
                   .caption = {"Passo 1 di 181  ·  angolo 24,5°", "Più è così: à é ì ò ù (\\)"}},
        .origin = PassOrigin{.P1 = 0, .CX = 310, .CY = 225}};
};

TEST_F(PdfFileTest, PopplerAndQpdfReadItWithoutAWord) {
    const fs::path path = folder / "disegno.pdf";
    ASSERT_EQ(SavePdf(Request(), path.string()), std::nullopt);
    EXPECT_EQ(Contents(path).rfind("%PDF-1.4\n", 0), 0u);

    const Command info = Run("pdfinfo '" + path.string() + "'");
    ASSERT_EQ(info.status, 0) << "pdfinfo (poppler-utils) is needed: " << info.err;
    EXPECT_EQ(info.err, "");
    EXPECT_NE(info.out.find("Title:           Catena\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Creator:         Catena\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    // 600 x 450 pixels of 1/96 inch.
    EXPECT_NE(info.out.find("Page size:       450 x 337.5 pts"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("PDF version:     1.4"), std::string::npos) << info.out;

    const Command page =
        Run("pdftoppm -r 96 -png -singlefile '" + path.string() + "' '" + folder.string() + "/p'");
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.err, "");
    EXPECT_TRUE(fs::exists(folder / "p.png"));

    const Command check = Run("qpdf --check '" + path.string() + "'");
    ASSERT_NE(check.status, -1);
    EXPECT_EQ(check.status, 0) << "qpdf is needed: " << check.out << check.err;
    EXPECT_EQ(check.err, "");
    EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos)
        << check.out;
}

TEST_F(PdfFileTest, TheExplorersTextIsThereInWinAnsi) {
    const fs::path path = folder / "disegno.pdf";
    ASSERT_EQ(SavePdf(Request(), path.string()), std::nullopt);
    const Command text = Run("pdftotext -enc UTF-8 '" + path.string() + "' -");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    for (const char* expected :
         {"A", "T", "Passo 1 di 181 · angolo 24,5°", "Più è così: à é ì ò ù (\\)"}) {
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << " in " << text.out;
    }
    // Not embedded: the standard font, named.
    const Command fonts = Run("pdffonts '" + path.string() + "'");
    EXPECT_NE(fonts.out.find("Helvetica"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("WinAnsi"), std::string::npos) << fonts.out;
}

TEST_F(PdfFileTest, APipeIsRefusedAndStaysAPipe) {
    const fs::path path = folder / "tubo.pdf";
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const auto failure = SavePdf(Request(), path.string());
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("Impossibile salvare il disegno in «" + path.string() + "»"),
              std::string::npos)
        << *failure;
    EXPECT_NE(failure->find("non è un file ordinario"), std::string::npos) << *failure;
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PdfFileTest, AStopLeavesTheOldFileAndIsNoFailure) {
    const fs::path path = folder / "disegno.pdf";
    std::ofstream(path) << "the drawing saved before";
    std::vector<std::size_t> told;
    const auto failure = SavePdf(Request(), path.string(),
                                 [&](const PassInputs&, const PassRecord&, std::size_t passes) {
                                     told.push_back(passes);
                                     return passes < 1;
                                 });
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(told, std::vector<std::size_t>{1});
    EXPECT_EQ(Contents(path), "the drawing saved before");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PdfFileTest, AFullDiskLeavesTheOldFileAndSaysSo) {
    // A full disk is a file system of its own, as small as can be: root can mount one.
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "a small file system can be mounted only as root";
    }
    struct Unmount {
        fs::path path;
        ~Unmount() { umount(path.c_str()); }
    } unmount{disk};
    const fs::path path = disk / "disegno.pdf";
    std::ofstream(path) << "the drawing saved before";
    for (std::int16_t pass = 0; pass < 40; ++pass) {
        entries.push_back(PassInputs{.segments = DefaultSegments(),
                                     .fields = {},
                                     .line_mode = LineMode::SecondLevel,
                                     .Incr = 0.75,
                                     .Miocolor = static_cast<std::int16_t>(pass % 13)});
    }
    const auto failure = SavePdf(Request(), path.string());
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("il disco è pieno"), std::string::npos) << *failure;
    EXPECT_EQ(Contents(path), "the drawing saved before");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace catena
