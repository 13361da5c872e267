// Shared set-up for the number wall tests: a fresh application with a known working size.
#pragma once
#include <gtest/gtest.h>

#include <deque>

#include "games/walls/jeumur.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "shell/app.h"

class WallTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().r = plat::makeRef<plat::Random>(1u);
        App().wwidth = 1000;
        App().hheight = 700;
        App().Taille = -1;
    }
    void TearDown() override { resetAppForTests(); }

    // A wall whose draws come from the list: the n base numbers, then the given bricks.
    static Jeux::JeuMur scripted(int64_t type, int64_t n, std::deque<double> draws) {
        App().Taille = n;
        App().r->Script(draws);
        return Jeux::JeuMur(type, Jeux::ModelOnly);
    }
};
