// Many random presses and verdicts on both logic puzzles: the states stay whole and nothing escapes.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/jeuhexa.h"
#include "games/logic/jeuret.h"
#include "tests/games/logic/logic_fixture.h"

namespace {

using LogicPresses = logictest::LogicTest;

// Three board sizes share one generator seeded with 11, so every run presses the same spots; each
// press lands within 20 pixels of a randomly chosen cell. After the presses, each cell's state
// must be 0, 1 or 2 and its colour must be the matching entry of grey, orange, white.
TEST_F(LogicPresses, HexagonCellsKeepTheirColoursThroughRandomPresses) {
    plat::Random pick(11);
    for (int64_t size : {3, 4, 5}) {
        App().Taille = size;
        sizeMenu("JeuHexa");
        auto g = Jeux::JeuHexa::Nouveau();
        for (int n = 0; n < 200; ++n) {
            const auto k = pick.InRange(0, g->nombreCases() - 1);
            const auto& c = g->Buts->bp0(k);
            // Near a cell square, sometimes on it.
            g->MouseDown(static_cast<int64_t>(c->x) + pick.InRange(-20, 20),
                         static_cast<int64_t>(c->y) + pick.InRange(-20, 20));
            // Verdicts fall on presses 39, 79, 119, 159 and 199, and resets on 99 and 199, so at
            // 199 the verdict comes first and the loop ends on a reset.
            if (n % 40 == 39) g->Valider();
            if (n % 100 == 99) g->Reset();
        }
        for (int64_t k = 0; k < g->nombreCases(); ++k) {
            const auto [r, c] = g->caseDeIndex(k);
            const int64_t s = g->datah(r, c);
            ASSERT_TRUE(s == 0 || s == 1 || s == 2);
            const uint32_t colours[] = {Jeux::JeuHexa::CouleurGris, Jeux::JeuHexa::CouleurOrange,
                                        Jeux::JeuHexa::CouleurBlanc};
            ASSERT_EQ(g->col(r, c), colours[s]);
        }
        EXPECT_FALSE(g->drapvalid);
        // sizeMenu only builds the menu when none exists, so it is destroyed here for the next
        // size to get its own.
        Menus::DestroyTaiItem();
    }
}

// Same scheme with seed 12 and offsets of 15 pixels, over every button index from 0 to Cardinal -
// 1; each press must report that it was handled.
TEST_F(LogicPresses, MedalsStayRedOrBlueThroughRandomPresses) {
    plat::Random pick(12);
    for (int64_t size : {3, 4, 5}) {
        App().Taille = size;
        sizeMenu("JeuRet");
        auto g = Jeux::JeuRet::Nouveau();
        for (int n = 0; n < 200; ++n) {
            const auto i = pick.InRange(0, g->Buts->Cardinal - 1);
            const auto& c = g->Buts->bp0(i);
            EXPECT_TRUE(g->MouseDown(static_cast<int64_t>(c->x) + pick.InRange(-15, 15),
                                     static_cast<int64_t>(c->y) + pick.InRange(-15, 15)));
        }
        // Both bounds are inclusive: rows 0..Nsol and columns 0..Nmax.
        for (int64_t k = 0; k <= g->Nsol; ++k)
            for (int64_t j = 0; j <= g->Nmax; ++j)
                ASSERT_TRUE(g->colsolu(k, j) == Jeux::JeuRet::Rouge || g->colsolu(k, j) == Jeux::JeuRet::Bleu);
        // The targets never change, whatever was pressed.
        for (int64_t k = 1; k <= g->Nsol; ++k)
            for (int64_t j = 0; j <= g->Nmax; ++j) {
                // Row 0 is only checked for being red or blue; from row 1, column j must be red
                // exactly when rougesCible lists it.
                const auto red = g->rougesCible(k);
                const bool isRed = std::find(red.begin(), red.end(), j) != red.end();
                ASSERT_EQ(g->colsolu(k, j), isRed ? Jeux::JeuRet::Rouge : Jeux::JeuRet::Bleu);
            }
        Menus::DestroyTaiItem();
    }
}

}  // namespace
