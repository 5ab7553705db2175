// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which handlers run: a user's event at once, a posted activation on a later turn
// of the event loop and never inside another handler, nothing after End.
#include "shell/program/handler_gate.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace catena {
namespace {

// An event loop that turns only when the test says so.
class ManualLoop {
  public:
    std::function<void(HandlerGate::Handler)> Later() {
        return [this](HandlerGate::Handler handler) { queue_.push_back(std::move(handler)); };
    }
    // Runs what was handed to the loop, including what that hands on, as the loop would.
    void Turn() {
        while (!queue_.empty()) {
            HandlerGate::Handler next = std::move(queue_.front());
            queue_.pop_front();
            next();
        }
    }

  private:
    std::deque<HandlerGate::Handler> queue_;
};

class HandlerGateTest : public testing::Test {
  protected:
    ManualLoop loop;
    HandlerGate gate{loop.Later()};
    std::vector<std::string> ran;
    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(HandlerGateTest, AUsersEventRunsAtOnce) {
    gate.Run(Note("click"));
    EXPECT_EQ(ran, std::vector<std::string>{"click"});
}

TEST_F(HandlerGateTest, APostedActivationWaitsForTheLoop) {
    gate.Post(Note("activate"));
    EXPECT_TRUE(ran.empty());
    loop.Turn();
    EXPECT_EQ(ran, std::vector<std::string>{"activate"});
}

TEST_F(HandlerGateTest, TheHandlerThatShowsAFormFinishesBeforeItsActivation) {
    gate.Run([&] {
        gate.Post(Note("activate"));
        loop.Turn();  // a message box later in the same handler turns the loop
        ran.push_back("click ends");
    });
    loop.Turn();
    EXPECT_EQ(ran, (std::vector<std::string>{"click ends", "activate"}));
}

TEST_F(HandlerGateTest, NothingRunsInsideAMessageBoxOfAnotherHandler) {
    gate.Post(Note("activate"));
    gate.Run([&] {
        loop.Turn();  // the box's own loop: the activation is due but must wait
        ran.push_back("box closed");
    });
    loop.Turn();
    EXPECT_EQ(ran, (std::vector<std::string>{"box closed", "activate"}));
}

TEST_F(HandlerGateTest, PostedHandlersRunInTheirOrderEachOnItsOwn) {
    gate.Post([&] {
        ran.push_back("first starts");
        loop.Turn();
        ran.push_back("first ends");
    });
    gate.Post(Note("second"));
    loop.Turn();
    EXPECT_EQ(ran, (std::vector<std::string>{"first starts", "first ends", "second"}));
}

TEST_F(HandlerGateTest, NothingRunsAfterStop) {
    gate.Post(Note("activate"));
    gate.Run([&] { gate.Stop(); });
    gate.Run(Note("click"));
    gate.Post(Note("later"));
    loop.Turn();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(gate.Stopped());
}

}  // namespace
}  // namespace catena
