// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Naming a control that a window lacks, or one of another kind, is a programming error: the Qt
// adapter ends the program with the form's and the control's names, whichever service was asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "calibration/calibration_layout.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/form_host.h"

namespace catena {
namespace {

// Runs one misuse of a form's window, wiring or runtime per case and expects the process to die
// with a message naming the form and the control. The parameterised test builds a host from the
// case's layout and hands it to the case's function inside a death assertion, so the crash happens
// in a child process and the remaining cases still run. The navigator and the gate do nothing;
// they are there because the host takes them.
class IdleNavigator : public Navigator {
  public:
    void Show(FormId) override {}
    void End() override {}
};

// The layout is held by reference and must outlive the case. The message is matched as a regular
// expression against the child's error output, so special characters in it would need escaping.
struct Misnamed {
    const char* case_name;
    const FormLayout& layout;
    std::function<void(FormHost&)> use;
    const char* message;
};

class UnknownControl : public ::testing::TestWithParam<Misnamed> {};

TEST_P(UnknownControl, EndsTheProgramWithItsName) {
    IdleNavigator navigator;
    // The gate drops the handler it is given, so no form code runs and the death can only come
    // from the name lookup.
    HandlerGate gate{[](HandlerGate::Handler) {}};
    FormHost host(GetParam().layout, nullptr, navigator, gate);
    EXPECT_DEATH(GetParam().use(host), GetParam().message);
}

// A handler with no effect, for the wiring cases, where only the control's name matters.
const auto kNothing = [] {};

// Two kinds of mistake are covered. "Text99" is no control of Form4 at all, while Command1 passed
// to TextBox is a button, so the message says there is no text box of that name. The last argument
// turns case_name into the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryService, UnknownControl,
    ::testing::Values(
        Misnamed{"Control", kForm4Layout, [](FormHost& h) { h.Window().Control("Text99"); },
                 "Form4 has no control named \"Text99\""},
        Misnamed{"TextBoxOfAButton", kForm4Layout,
                 [](FormHost& h) { h.Window().TextBox(form4::Command1); },
                 "Form4 has no text box named \"Command1\""},
        Misnamed{"ButtonOfAField", kForm4Layout,
                 [](FormHost& h) { h.Window().Button(form4::Text1); },
                 "Form4 has no command button named \"Text1\""},
        Misnamed{"ScrollBarOfAField", kForm2Layout,
                 [](FormHost& h) { h.Window().ScrollBar(form2::Text1); },
                 "Form2 has no scroll bar named \"Text1\""},
        Misnamed{"ClickHandler", kForm4Layout,
                 [](FormHost& h) {
                     // The death is expected from Wire itself: nothing clicks the button
                     // afterwards.
                     h.Wire(FormEvents{
                         .activate = {}, .clicks = {{"Command9", kNothing}}, .changes = {}});
                 },
                 "Form4 has no command button named \"Command9\""},
        Misnamed{"ChangeHandler", kForm2Layout,
                 [](FormHost& h) {
                     h.Wire(FormEvents{
                         .activate = {}, .clicks = {}, .changes = {{"HScroll2", kNothing}}});
                 },
                 "Form2 has no scroll bar named \"HScroll2\""},
        Misnamed{"RuntimeText", kForm4Layout, [](FormHost& h) { h.Runtime().Text("Text8"); },
                 "Form4 has no text box named \"Text8\""},
        Misnamed{"RuntimeSetText", kForm4Layout,
                 [](FormHost& h) { h.Runtime().SetText(form4::Frame1, "x"); },
                 "Form4 has no text box named \"Frame1\""},
        Misnamed{"RuntimeBackColor", kForm4Layout,
                 [](FormHost& h) { h.Runtime().SetBackColor("Nothing", kRed); },
                 "Form4 has no control named \"Nothing\""},
        Misnamed{"RuntimeScrollValue", kForm4Layout,
                 [](FormHost& h) { h.Runtime().ScrollValue(form4::Text1); },
                 "Form4 has no scroll bar named \"Text1\""}),
    [](const auto& info) { return std::string(info.param.case_name); });

}  // namespace
}  // namespace catena

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Each death runs in a fresh copy of the test, with its own application object.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Set before the application object is built, since Qt picks its platform there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
