// The means puzzle on a shown window: writing its fields from its paint must not keep the window painting.
#include <QCoreApplication>

#include "jeumoy_fixture.h"

namespace meanstest {
namespace {

class CountingMoy : public Jeux::JeuMoy {
public:
    int paints = 0;
    void paint(plat::Graphics& g) override {
        ++paints;
        Jeux::JeuMoy::paint(g);
    }
};

using MoyRepaintTest = MoyTest;

// Each paint restyles and rewrites the given fields; at "Décimaux" it sets their text size too. A
// field that treats an unchanged value as a change asks the window to paint again, for ever: the
// program then burns a core while the pupil thinks.
TEST_F(MoyRepaintTest, AnIdleWindowStopsPainting) {
    for (int64_t level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        App().Taille = 4;
        App().niveau = level;
        auto g = plat::makeRef<CountingMoy>();
        App().currentjeu = g;
        App().wnd->refresh();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        const int settled = g->paints;
        EXPECT_GE(settled, 1);
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(g->paints, settled);
        App().currentjeu = nullptr;
    }
}

}  // namespace
}  // namespace meanstest
