// catena-trace as a user runs it: the lines it prints for a few command lines, and the usage
// errors for bad ones.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TraceRun {
    int status = -1;  // exit status, or -1 when the tool did not exit normally
    std::vector<std::string> out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Standard output and error go to files, so that a long trace never fills a pipe.
TraceRun RunTrace(const std::vector<std::string>& args) {
    std::string out_path = ::testing::TempDir() + "catena_trace_out_XXXXXX";
    std::string err_path = ::testing::TempDir() + "catena_trace_err_XXXXXX";
    const int out_fd = mkstemp(out_path.data());
    const int err_fd = mkstemp(err_path.data());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_fd, STDERR_FILENO);
    std::vector<std::string> storage{CATENA_TRACE_PATH};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    TraceRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, CATENA_TRACE_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int wait_status = 0;
        waitpid(pid, &wait_status, 0);
        if (WIFEXITED(wait_status)) {
            run.status = WEXITSTATUS(wait_status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out_fd);
    close(err_fd);
    run.out = Lines(ReadFile(out_path));
    run.err = ReadFile(err_path);
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return run;
}

long Count(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::count(lines.begin(), lines.end(), wanted);
}

long CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
}

TEST(CatenaTrace, WithoutArgumentsActivatesOnceWithAxesAndAPassWithoutLines) {
    const TraceRun run = RunTrace({});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_GE(run.out.size(), 6u);
    const std::vector<std::string> head(run.out.begin(), run.out.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"width 2", "scale 600 450", "line 310 0 310 450 fore",
                                              "line 0 225 600 225 fore", "width 1",
                                              "pset 310 225 #000080"}));
    // Every point of the default chain stays in the field: six points at each of 181 steps.
    EXPECT_EQ(CountStarting(run.out, "pset "), 181 * 6);
    EXPECT_EQ(CountStarting(run.out, "line "), 2);
    EXPECT_EQ(CountStarting(run.out, "msgbox "), 0);
}

TEST(CatenaTrace, OptionsSetTheScaleTheColourAndTheFields) {
    const TraceRun run = RunTrace({"--incr", "0,53", "--color", "13", "--text", "Text5=abc"});
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.out.size(), 7u);
    EXPECT_EQ(run.out[1], "scale 600 318");
    // The field's message comes in the first step, before anything of the pass is drawn.
    EXPECT_EQ(run.out[4], "msgbox \"Incremento BC non è un numero\"");
    EXPECT_EQ(run.out[5], "text Text5 \"0\"");
    EXPECT_EQ(run.out[7], "pset 310 159 #ffff00");  // colour 14 in the first step
    EXPECT_EQ(Count(run.out, "msgbox \"Incremento BC non è un numero\""), 1);
}

TEST(CatenaTrace, EventsRunInOrderAndEndStopsTheTool) {
    const TraceRun run = RunTrace({"click:Command1", "click:Command3", "activate"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, (std::vector<std::string>{"show Form3", "end"}));
}

TEST(CatenaTrace, LineButtonsDrawTheirConstructionLines) {
    const TraceRun first = RunTrace({"activate", "click:Command4"});
    const TraceRun second = RunTrace({"activate", "click:Command6"});
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    // Beside the two axes of the activation.
    EXPECT_EQ(CountStarting(first.out, "line "), 2 + 60);
    EXPECT_EQ(CountStarting(second.out, "line "), 2 + 30);
}

TEST(CatenaTrace, EmptySegmentStopsThePassWithOneMessage) {
    const TraceRun run = RunTrace({"--segment", "BAB=", "activate", "click:Command5"});
    ASSERT_EQ(run.status, 0);
    const std::string message = "msgbox \"Dati dei segmenti incompleti: premere RIPRENDI i dati\"";
    EXPECT_EQ(run.out,
              (std::vector<std::string>{"width 2", "scale 600 450", "line 310 0 310 450 fore",
                                        "line 0 225 600 225 fore", message, message}));
}

TEST(CatenaTrace, ManyMessagesAndLongTextsComeThroughWhole) {
    // C far to the right in every step: one message per step.
    const TraceRun far = RunTrace({"--text", "Text6=1000"});
    ASSERT_EQ(far.status, 0);
    EXPECT_EQ(Count(far.out, "msgbox \"fuori campo X3\""), 181);

    const TraceRun long_text = RunTrace({"--text", "Text1=" + std::string(1000, 'x'), "--segment",
                                         "OA=" + std::string(999, '0') + "1"});
    ASSERT_EQ(long_text.status, 0);
    EXPECT_EQ(Count(long_text.out, "msgbox \"Incremento OA non è un numero\""), 1);
    EXPECT_EQ(Count(long_text.out, "text Text1 \"0\""), 1);
}

struct BadCommandLine {
    const char* why;
    std::vector<std::string> args;
};

class CatenaTraceUsage : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(CatenaTraceUsage, RefusesWithOneLineOnStandardErrorAndStatusTwo) {
    const TraceRun run = RunTrace(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, CatenaTraceUsage,
    ::testing::Values(BadCommandLine{"unknown option", {"--colour", "1"}},
                      BadCommandLine{"option without its value", {"--incr"}},
                      BadCommandLine{"incr not a number", {"--incr", "abc"}},
                      BadCommandLine{"incr not finite", {"--incr", "1e999"}},
                      BadCommandLine{"incr infinity", {"--incr", "inf"}},
                      BadCommandLine{"incr too large for the scale", {"--incr", "1e36"}},
                      BadCommandLine{"colour above 13", {"--color", "14"}},
                      BadCommandLine{"colour below 0", {"--color", "-1"}},
                      BadCommandLine{"colour not an integer", {"--color", "1.5"}},
                      BadCommandLine{"colour empty", {"--color", ""}},
                      BadCommandLine{"segment without =", {"--segment", "OA"}},
                      BadCommandLine{"unknown segment", {"--segment", "CD=1"}},
                      BadCommandLine{"segment not a number", {"--segment", "OA=8 6"}},
                      BadCommandLine{"unknown field", {"--text", "Text8=1"}},
                      BadCommandLine{"field without =", {"--text", "Text1"}},
                      BadCommandLine{"unknown button", {"click:Command7"}},
                      BadCommandLine{"click without button", {"click:"}},
                      BadCommandLine{"unknown event", {"Activate"}},
                      BadCommandLine{"line break in a refused value", {"--segment", "OA=1\n2"}},
                      BadCommandLine{"option after an event", {"activate", "--color", "1"}}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) {
        std::string name = info.param.why;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
