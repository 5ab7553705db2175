// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which sequences of shows, focus changes and settled pauses activate which forms.
#include "shell/program/activation_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace catena {

// Failures name the forms.
static void PrintTo(FormId form, std::ostream* out) {
    *out << "Form" << static_cast<int>(form) + 1;
}

namespace {

// One thing that happens: the program's Show, a focus change (to no form: a message box or
// another application), or the focus coming to rest.
struct Step {
    // Selects the tracker call that the step becomes when the test replays it: Shown, FocusMoved
    // or Settled.
    enum Kind { Show, Focus, Settle } kind;
    // Must hold a value for Show, because the test dereferences it unchecked. Empty is meaningful
    // for Focus, and Settle never reads it.
    std::optional<FormId> form{};
};

Step Shown(FormId form) {
    return {Step::Show, form};
}
Step FocusOn(FormId form) {
    return {Step::Focus, form};
}
Step FocusOnNoForm() {
    return {Step::Focus, std::nullopt};
}
Step Settled() {
    return {Step::Settle};
}

// One scenario, replayed on a tracker of its own. The name also becomes part of the test's name,
// so it must be unique and made of characters that GoogleTest accepts there.
struct Case {
    std::string name;
    std::vector<Step> steps;
    // The whole expected sequence in order, counting activations caused by shows as well as by the
    // focus.
    std::vector<FormId> activated;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ActivationTrackerTest : public testing::TestWithParam<Case> {};

TEST_P(ActivationTrackerTest, ActivatesExactlyTheseForms) {
    std::vector<FormId> activated;
    // The callback appends to a local captured by reference, so that vector is declared before the
    // tracker and outlives it.
    ActivationTracker tracker([&](FormId form) { activated.push_back(form); });
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
            case Step::Show:
                tracker.Shown(*step.form);
                break;
            case Step::Focus:
                // The optional goes through whole, so that the loss of focus to no form reaches
                // the tracker too.
                tracker.FocusMoved(step.form);
                break;
            case Step::Settle:
                tracker.Settled();
                break;
        }
    }
    // Compares order and count, so a repeated activation fails just as a missing one does.
    EXPECT_EQ(activated, GetParam().activated);
}

using enum FormId;

// In these cases every show adds one activation, even of the form already active. A settled focus
// adds one only if it moved since the last settling and now rests on a form other than the last
// activated. For example, after Form4 is active, Shown(Form3) adds Form3; the Settled that follows
// adds nothing, as the focus has not moved; FocusOn(Form3) and Settled add nothing, as Form3 is
// already the last activated; FocusOn(Form4) and Settled add Form4, giving Form4, Form3, Form4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationTrackerTest,
    testing::Values(Case{"ShowActivatesOnceAlthoughTheFocusFollows",
                         {Shown(Form4), FocusOn(Form4), Settled()},
                         {Form4}},
                    Case{"ShowWhoseFocusArrivesAfterAnEarlierChangeSettled",
                         {Shown(Form3), FocusOn(Form3), Settled(), Shown(Form4), Settled(),
                          FocusOn(Form4), Settled()},
                         {Form3, Form4}},
                    Case{"UserSwitchesBetweenTwoForms",
                         {Shown(Form3), FocusOn(Form3), Settled(), Shown(Form4), FocusOn(Form4),
                          Settled(), FocusOn(Form3), Settled(), FocusOn(Form4), Settled()},
                         {Form3, Form4, Form3, Form4}},
                    Case{"MessageBoxClosingGivesTheFocusBack",
                         {Shown(Form4), FocusOn(Form4), Settled(), FocusOnNoForm(), Settled(),
                          FocusOn(Form4), Settled()},
                         {Form4}},
                    Case{"ReturnFromAnotherApplication",
                         {Shown(Form2), FocusOn(Form2), Settled(), FocusOnNoForm(), Settled(),
                          FocusOn(Form2), Settled()},
                         {Form2}},
                    Case{"FromAnotherApplicationStraightToAnotherForm",
                         {Shown(Form4), FocusOn(Form4), Settled(), FocusOnNoForm(), Settled(),
                          FocusOn(Form3), Settled()},
                         {Form4, Form3}},
                    Case{"FocusBouncesBetweenFormsShownOneAfterAnother",
                         {Shown(Form3), Shown(Form4), FocusOn(Form3), FocusOn(Form4),
                          FocusOn(Form3), FocusOn(Form4), Settled()},
                         {Form3, Form4}},
                    Case{"OnlyWhereTheFocusComesToRestCounts",
                         {Shown(Form4), FocusOn(Form4), Settled(), FocusOn(Form3), FocusOn(Form4),
                          Settled()},
                         {Form4}},
                    Case{"NothingBeforeTheFocusSettles",
                         {Shown(Form4), FocusOn(Form4), Settled(), FocusOn(Form3)},
                         {Form4}},
                    Case{"ShowWhoseWindowTheDesktopLeavesWithoutTheFocus",
                         {Shown(Form4), FocusOn(Form4), Settled(), Shown(Form3), Settled(),
                          FocusOn(Form3), Settled(), FocusOn(Form4), Settled()},
                         {Form4, Form3, Form4}},
                    Case{"ShowingTheActiveFormAgainActivatesItAgain",
                         {Shown(Form3), FocusOn(Form3), Settled(), Shown(Form3), Settled()},
                         {Form3, Form3}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace catena
