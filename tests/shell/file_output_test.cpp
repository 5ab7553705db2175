// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file written beside its target and put in place once complete: what lands, what stays as it
// was when anything fails, and the reason given for each kind of target that cannot be written.
#include "shell/file_output.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace catena {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh temporary folder, removed afterwards, in which files are written through
// FileOutput and then read back with plain streams. The tests follow one path: construct on a
// target, Write pieces, then Commit, which returns nothing on success or the reason as text. Most
// also count the folder's entries, so that a leftover temporary file fails them.
class FileOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "catena-output-XXXXXX").string();
        // mkdtemp replaces the X's in place with the name it made, so the pattern must be a
        // writable string, and the folder is taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Nothing but the names given: no temporary file is left beside them.
    std::size_t Entries() const {
        // The empty braces make a default directory iterator, which is the end of the range;
        // subfolders count as one entry and are not entered.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    // Ignores what Write returns, so a failure during writing has to show in the result of Commit.
    static std::optional<std::string> WriteWhole(const std::string& path, const std::string& text) {
        FileOutput output(path);
        output.Write(text);
        return output.Commit();
    }

    fs::path folder;
};

TEST_F(FileOutputTest, WritesAFileLargerThanItsBufferWhole) {
    std::string text;
    // Running numbers instead of one repeated character, so that a lost, doubled or swapped piece
    // changes the text.
    for (int i = 0; text.size() < 300'000; ++i) {
        text += std::to_string(i) + ' ';
    }
    FileOutput output(Path("curve.svg"));
    for (std::size_t at = 0; at < text.size(); at += 1000) {
        ASSERT_TRUE(output.Write(std::string_view(text).substr(at, 1000)));
    }
    EXPECT_EQ(output.Commit(), std::nullopt);
    EXPECT_EQ(Contents(Path("curve.svg")), text);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileOutputTest, ReplacesAFileKeepingItsPermissions) {
    Put(Path("lesson.catena"), "old");
    chmod(Path("lesson.catena").c_str(), 0640);
    EXPECT_EQ(WriteWhole(Path("lesson.catena"), "new"), std::nullopt);
    EXPECT_EQ(Contents(Path("lesson.catena")), "new");
    struct stat st {};
    ASSERT_EQ(stat(Path("lesson.catena").c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions with the set-id and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileOutputTest, AnAbandonedOrUncommittedFileLeavesTheOldOneAsItWas) {
    Put(Path("a.png"), "old");
    {
        FileOutput output(Path("a.png"));
        output.Write("half");
        output.Abandon();
    }
    {
        // Neither Commit nor Abandon is called: the end of the scope destroys the output, and that
        // alone must remove the temporary file before the checks below.
        FileOutput output(Path("a.png"));
        output.Write("half");
    }
    EXPECT_EQ(Contents(Path("a.png")), "old");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileOutputTest, AWriteThatFailsLeavesTheOldFileAndSaysWhy) {
    Put(Path("big.svg"), "old");
    // Past this size a write fails as on a full disk, with EFBIG instead of ENOSPC.
    signal(SIGXFSZ, SIG_IGN);
    // The signal is ignored first because SIGXFSZ by default kills the process; ignored, it lets
    // the write return its error.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit is lowered; the hard one stays, so an unprivileged process may raise it
    // again. The 300,000 bytes written below exceed it threefold.
    small.rlim_cur = 100'000;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::optional<std::string> failure =
        WriteWhole(Path("big.svg"), std::string(300'000, 'x'));
    // The limit holds for the whole process, so it is put back before any check can fail and
    // report.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(failure, "il file è troppo grande per il disco");
    EXPECT_EQ(Contents(Path("big.svg")), "old");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileOutputTest, ASymbolicLinkIsWrittenThroughAndStays) {
    Put(Path("real.svg"), "old");
    fs::create_symlink("real.svg", Path("link.svg"));
    // A relative link target is resolved from the link's own folder, and later.svg does not exist
    // yet: the write has to create it there.
    fs::create_symlink("later.svg", Path("dangling.svg"));
    EXPECT_EQ(WriteWhole(Path("link.svg"), "new"), std::nullopt);
    EXPECT_EQ(WriteWhole(Path("dangling.svg"), "made"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(Path("link.svg")));
    EXPECT_EQ(Contents(Path("real.svg")), "new");
    EXPECT_TRUE(fs::is_symlink(Path("dangling.svg")));
    EXPECT_EQ(Contents(Path("later.svg")), "made");
    // Two links and the two files they point to.
    EXPECT_EQ(Entries(), 4u);
}

TEST_F(FileOutputTest, TargetsThatCannotBeWrittenAreRefusedWithTheirReason) {
    fs::create_directory(Path("folder.svg"));
    // A pipe without a reader would block a plain open for writing, so this case also shows that
    // the refusal comes without waiting.
    ASSERT_EQ(mkfifo(Path("pipe.svg").c_str(), 0600), 0);
    Put(Path("readonly.svg"), "old");
    chmod(Path("readonly.svg").c_str(), 0444);
    Put(Path("file"), "old");
    const std::string quoted = "«" + folder.string() + "/";
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {Path("folder.svg"), quoted + "folder.svg» è una cartella"},
        {Path("pipe.svg"), quoted + "pipe.svg» non è un file ordinario"},
        {"/dev/null", "«/dev/null» non è un file ordinario"},
        {Path("readonly.svg"), "il file " + quoted + "readonly.svg» è di sola lettura"},
        {Path("missing/a.svg"), "la cartella " + quoted + "missing» non esiste"},
        {Path("file/a.svg"), "una parte del percorso " + quoted + "file» non è una cartella"},
        {"", "manca il nome del file"},
    };
    for (const auto& c : cases) {
        FileOutput output(c.path);
        // The refusal shows at the first Write as false, while its reason is only handed over by
        // Commit.
        EXPECT_FALSE(output.Write("new")) << c.path;
        EXPECT_EQ(output.Commit(), c.reason) << c.path;
    }
    EXPECT_TRUE(fs::is_directory(Path("folder.svg")));
    EXPECT_EQ(fs::status(Path("pipe.svg")).type(), fs::file_type::fifo);
    EXPECT_EQ(Contents(Path("readonly.svg")), "old");
    // The folder, the pipe and two files made above; the missing folder was not created on the
    // way.
    EXPECT_EQ(Entries(), 4u);
}

TEST(QuotedPath, MakesTheNameAbsolute) {
    EXPECT_EQ(QuotedPath("/tmp/a b.svg"), "«/tmp/a b.svg»");
    EXPECT_EQ(QuotedPath("a.svg"), "«" + fs::current_path().string() + "/a.svg»");
}

}  // namespace
}  // namespace catena
