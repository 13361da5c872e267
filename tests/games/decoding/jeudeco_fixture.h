// Shared set-up for the decoding puzzle's tests: a model-only puzzle that records its messages.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "games/decoding/jeudeco.h"
#include "platform/random.h"
#include "shell/app.h"

namespace decotest {

class RecordingDeco : public Jeux::JeuDeco {
public:
    explicit RecordingDeco(int64_t type) : JeuDeco(type, Jeux::ModelOnly) {}
    std::vector<std::string> shown;

protected:
    void showMessage(const std::string& text) override { shown.push_back(text); }
};

class DecoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().r = plat::makeRef<plat::Random>(1);
        Jeux::finished = false;
    }
    void TearDown() override { resetAppForTests(); }

    // A puzzle of the given type, size and level, made current; draws scripted when given.
    plat::Ref<RecordingDeco> start(int64_t type, int64_t size, int64_t level,
                                   std::initializer_list<double> draws = {}) {
        App().Taille = size;
        App().niveau = level;
        if (draws.size() > 0) App().r->Script(draws);
        auto g = plat::makeRef<RecordingDeco>(type);
        App().currentjeu = g;
        return g;
    }

    // Types text into field i one character at a time, as the game window passes each change.
    static void typeText(RecordingDeco& g, int64_t i, const std::string& text) {
        for (size_t len = 1; len <= text.size(); ++len) g.takeText(i, text.substr(0, len));
    }

    // Enters the four values as whole changes (the empty marker for a blank field).
    static void answer(RecordingDeco& g, std::vector<int64_t> values) {
        for (int64_t k = 0; k <= 3; ++k) g.transferer(k, values[static_cast<size_t>(k)]);
    }
};

}  // namespace decotest
