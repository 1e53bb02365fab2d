// The analysis keys of both plots under key scripts: the cursor, the first and last step, the
// steps left out, the kind of fit, keeping, the help page, and what starts the choice afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plots/fit_choice.h"
#include "plots/plot_probe.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"

namespace {

using plot_testing::PlotSession;
using specimens::FitKind;

void useFiveSteps(shell::ProgramState& state) {
    state.specimen.header.name = "3C";
    state.specimen.lines.clear();
    for (const char* label : {"NRM", "T100", "T200", "T300", "T400"}) {
        state.specimen.lines.push_back(plot_testing::directionLine(label, 10, 20, 1e-3f));
    }
}

TEST(FitKeys, ChooseTheStepsAndTheKindInBothPlots) {
    struct Case {
        const char* keys;
        int cursor, first, last;
        std::vector<int> excluded;
        FitKind kind;
    };
    const Case cases[] = {
        {".", 1, 0, 4, {}, FitKind::Line},  // the first key chooses every step, then moves
        {">>", 2, 0, 4, {}, FitKind::Line},
        {",", 0, 0, 4, {}, FitKind::Line},         // held at the first step
        {"........", 4, 0, 4, {}, FitKind::Line},  // and at the last
        {"..[", 2, 2, 4, {}, FitKind::Line},
        {"...]", 3, 0, 3, {}, FitKind::Line},
        {"...]<[", 2, 2, 3, {}, FitKind::Line},
        {"..]..[", 4, 4, 4, {}, FitKind::Line},    // a first step after the last takes it along
        {"....[<<]", 2, 2, 2, {}, FitKind::Line},  // and a last one before the first
        {".-", 1, 0, 4, {1}, FitKind::Line},
        {".-.-<-", 1, 0, 4, {2}, FitKind::Line},  // left out, then taken back
        {"p", 0, 0, 4, {}, FitKind::Plane},
        {"a", 0, 0, 4, {}, FitKind::AnchoredLine},
        {"pl", 0, 0, 4, {}, FitKind::Line},
    };
    for (const auto plot : {plots::showZijderveldDiagram, plots::showStereogram}) {
        for (const Case& c : cases) {
            PlotSession session(c.keys);
            useFiveSteps(session.state);
            EXPECT_FALSE(session.run(plot)) << c.keys;
            ASSERT_TRUE(plots::fitChoiceShown(session.state)) << c.keys;
            const shell::FitChoice& choice = session.state.fitChoice;
            EXPECT_EQ(choice.cursor, c.cursor) << c.keys;
            EXPECT_EQ(choice.first, c.first) << c.keys;
            EXPECT_EQ(choice.last, c.last) << c.keys;
            EXPECT_EQ(plot_testing::excludedLines(choice), c.excluded) << c.keys;
            EXPECT_EQ(choice.kind, c.kind) << c.keys;
        }
    }
}

TEST(FitKeys, WhatEachKeyAsksOfTheLoop) {
    struct Case {
        const char* keys;  // the last one is asked about
        plots::PlotAction action;
        bool shown;  // the choice afterwards
    };
    const Case cases[] = {
        {"k", plots::PlotAction::Redraw, true},  // a fit nobody saw is not kept
        {".k", plots::PlotAction::KeepFit, true},
        {"h", plots::PlotAction::FitHelp, false},
        {"[", plots::PlotAction::Redraw, true},
        {"C", plots::PlotAction::Ignore, false},  // the old loop ignores it, and so do we
    };
    for (const Case& c : cases) {
        PlotSession session("");
        useFiveSteps(session.state);
        plots::Diagram diagram = plots::openDiagram(session.state);
        plots::PlotAction action = plots::PlotAction::Ignore;
        for (const char* key = c.keys; *key != '\0'; ++key) {
            action = plots::applyDiagramKey(
                diagram, session.state, platform::Key::character(static_cast<unsigned char>(*key)));
        }
        EXPECT_EQ(action, c.action) << c.keys;
        EXPECT_EQ(plots::fitChoiceShown(session.state), c.shown) << c.keys;
    }
}

TEST(FitKeys, TheLettersActInCapitalsTooButTheCursorKeysStayTheirOwn) {
    // The screen and the choice after each capital are those after its small letter.
    const std::pair<const char*, const char*> cases[] = {
        {"L", "l"}, {"A", "a"}, {"P", "p"}, {".K", ".k"}, {"H", "h"}, {"N", "n"}, {"M", "m"},
    };
    const auto screen = [](const PlotSession& plot) {
        std::string rows;
        for (int row = 1; row <= 30; ++row) {
            rows += plot.row(row) + "\n";
        }
        return rows;
    };
    for (const auto& [capital, small] : cases) {
        PlotSession typed(capital);
        PlotSession expected(small);
        for (PlotSession* plot : {&typed, &expected}) {
            useFiveSteps(plot->state);
            plot->run(plots::showStereogram);
        }
        EXPECT_EQ(screen(typed), screen(expected)) << capital;
        const shell::FitChoice& choice = typed.state.fitChoice;
        EXPECT_EQ(plots::fitChoiceShown(typed.state), plots::fitChoiceShown(expected.state))
            << capital;
        EXPECT_EQ(choice.kind, expected.state.fitChoice.kind) << capital;
        EXPECT_EQ(choice.warning, expected.state.fitChoice.warning) << capital;
        EXPECT_EQ(typed.state.equalAreaNet, expected.state.equalAreaNet) << capital;
    }
    // The arrows whose scan codes read as K, M and P only move the net.
    PlotSession arrows("{Left}{Right}{Down}");
    useFiveSteps(arrows.state);
    arrows.run(plots::showStereogram);
    EXPECT_FALSE(plots::fitChoiceShown(arrows.state));
}

TEST(FitKeys, TheChoiceHoldsAcrossThePlotsOfOneSpecimenOnly) {
    PlotSession session("..[x");
    useFiveSteps(session.state);
    EXPECT_TRUE(session.run(plots::showZijderveldDiagram));
    EXPECT_EQ(session.state.menuKey, "S");
    EXPECT_TRUE(plots::fitChoiceShown(session.state));  // the stereogram shows the same fit

    shell::ProgramState measuredAgain = session.state;
    measuredAgain.specimen.lines.push_back(measuredAgain.specimen.lines.back());
    EXPECT_FALSE(plots::fitChoiceShown(measuredAgain));
    shell::ProgramState another = session.state;
    another.specimen.header.name = "3D";
    EXPECT_FALSE(plots::fitChoiceShown(another));
}

TEST(FitKeys, NSwitchesTheNetForTheRunAndLeavesTheFitAlone) {
    PlotSession session("n{Esc}");
    useFiveSteps(session.state);
    EXPECT_TRUE(session.run(plots::showStereogram));
    EXPECT_TRUE(session.state.equalAreaNet);
    EXPECT_FALSE(plots::fitChoiceShown(session.state));
    PlotSession again("nn{Esc}");
    useFiveSteps(again.state);
    again.run(plots::showStereogram);
    EXPECT_FALSE(again.state.equalAreaNet);
}

TEST(FitKeys, TheHelpPageListsTheKeysAndGivesTheClosingKeyToThePlot) {
    PlotSession session("h{Snap}[{Snap}");
    useFiveSteps(session.state);
    EXPECT_FALSE(session.run(plots::showZijderveldDiagram));
    ASSERT_EQ(session.snaps.size(), 2u);
    const std::vector<std::string>& help = session.snaps[0].rows;
    EXPECT_EQ(help[2], "    Анализ :");
    EXPECT_EQ(help[3], "    < >     - шаг влево / вправо (или , .)");
    EXPECT_EQ(help[4], "    [       - первый шаг (или щелчок мыши по шагу)");
    EXPECT_EQ(help[6], "    -       - исключить шаг / вернуть (или правая кнопка)");
    EXPECT_EQ(help[9], "    L       - прямая через центр масс");
    EXPECT_EQ(help[15], "    N       - сетка равноугольная / равноплощадная");
    EXPECT_EQ(help[18], "    Для возвращения в программу нажмите любую клавишу...");
    EXPECT_TRUE(plots::fitChoiceShown(session.state));  // [ closed the page and was taken
}

}  // namespace
