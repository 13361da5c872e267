// Soak: every game, in every size and level, under thousands of random player events; no error report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <ostream>
#include <random>
#include <string>

#include "soak_games.h"
#include "soak_player.h"

namespace {

// Each game's events are split over several cases, so that ctest runs them side by side.
constexpr int kCasesPerGame = 4;
// Default number of events per case; the LUDORIX_SOAK_EVENTS environment variable overrides it
// through envNumber.
constexpr int64_t kEventsPerCase = 5000;

// An unset or empty variable gives the fallback; text that strtoll cannot parse gives 0.
int64_t envNumber(const char* name, int64_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::strtoll(v, nullptr, 10);
}

// LUDORIX_SOAK_SEED replays a printed seed; otherwise each run draws its own.
uint64_t caseSeed() {
    if (const char* v = std::getenv("LUDORIX_SOAK_SEED"); v && *v) return std::strtoull(v, nullptr, 10);
    std::random_device rd;
    // Combines two draws into one seed; the cast before the shift keeps the first draw in the
    // upper 32 bits.
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

// A part only changes the case's name and printed line, since every case draws its own seed.
struct SoakCase {
    size_t game;
    int part;
};

// This hook lets gtest show the game key and part in messages instead of raw bytes.
void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << soak::soakGames().at(c.game).key << " part " << c.part;
}

class Soak : public ::testing::TestWithParam<SoakCase> {};

// Enumerates every game and part; for example, three games give twelve cases.
std::vector<SoakCase> allCases() {
    std::vector<SoakCase> cases;
    for (size_t g = 0; g < soak::soakGames().size(); ++g)
        for (int p = 0; p < kCasesPerGame; ++p) cases.push_back({g, p});
    return cases;
}

}  // namespace

TEST_P(Soak, RandomPlayReportsNoError) {
    const soak::SoakGame& game = soak::soakGames().at(GetParam().game);
    // The seed is printed before play so a failing run can be replayed; when LUDORIX_SOAK_SEED is
    // set, every case gets that same seed.
    const uint64_t seed = caseSeed();
    const int64_t events = envNumber("LUDORIX_SOAK_EVENTS", kEventsPerCase);
    std::cout << "soak " << game.key << " part " << GetParam().part << ": seed " << seed << ", " << events
              << " events (replay with LUDORIX_SOAK_SEED=" << seed << ")" << std::endl;
    RecordProperty("seed", std::to_string(seed));

    soak::SoakPlayer player(game, seed);
    player.play(events);

    // ASSERT stops the test here, so the counts below are only checked after a clean run.
    ASSERT_FALSE(player.failed()) << player.failure();
    EXPECT_GE(player.eventsSent(), events);
    EXPECT_GT(player.puzzlesBuilt(), 0) << "no puzzle was ever built: the soak never reached the game";
    std::cout << "  " << player.eventsSent() << " events, " << player.puzzlesBuilt() << " puzzles, "
              << player.boxesAnswered() << " boxes answered;";
    for (const auto& [kind, n] : player.kinds()) std::cout << " " << kind << " " << n;
    std::cout << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Games, Soak, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                             return soak::soakGames().at(info.param.game).key + "_" +
                                    std::to_string(info.param.part);
                         });
