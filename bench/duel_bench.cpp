// Speed of the games against the computer: building a game, and the computer's reply to a move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cmath>

#include "bench/guarded.h"
#include "games/duel/jeu_interdit.h"
#include "games/duel/jeu_juniper.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace {

// One offscreen application and a hidden game window, so that repaint requests cost nothing
// and only the games' own work is measured.
void ensureWindow(const char* key) {
    static QApplication* qapp = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ludorix_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)qapp;
    app& a = App();
    if (a.wnd.isNil()) {
        a.wwidth = 1440;
        a.hheight = 900;
        a.r = plat::makeRef<plat::Random>(17u);
        a.wnd = plat::Window::create<WorkWindow::WorkWindow>();
        a.wnd->hide();
        Menus::NivMenu = nullptr;
        Menus::CreateNivItem("JeuInterdit", 0);
    }
    a.NomJeu = key;
}

double seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A press at the centre of a point, and its release.
template <class G>
void press(G& g, const Shapes::PointRef& c) {
    const auto x = static_cast<int64_t>(std::lround(c->x)), y = static_cast<int64_t>(std::lround(c->y));
    if (g.MouseDown(x, y)) g.MouseUp(x, y);
}

Shapes::PointRef nodeOf(const Jeux::JeuInterdit& g, int64_t d) {
    const auto& t = *g.T;
    for (int64_t i = 0; i <= t.tdim(0); ++i)
        for (int64_t j = 0; j <= t.tdim(1); ++j)
            for (int64_t k = 0; k <= t.tdim(2); ++k)
                if (t.CalculerDiviseur(i, j, k) == d) return t.Noeuds->Bu(i, j, k);
    return nullptr;
}

// A whole set-up at a level, N drawn at random.
void BM_InterditSetUp(benchmark::State& state) {
    ensureWindow("JeuInterdit");
    for (auto _ : state) {
        App().niveau = state.range(0);
        benchmark::DoNotOptimize(plat::makeRef<Jeux::JeuInterdit>());
    }
}
GUARDED_BENCHMARK(BM_InterditSetUp)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// The largest game: 720, 1176 positions.
void BM_InterditSetUp720(benchmark::State& state) {
    ensureWindow("JeuInterdit");
    for (auto _ : state) {
        App().niveau = 5;
        App().r->Script({720});
        benchmark::DoNotOptimize(plat::makeRef<Jeux::JeuInterdit>());
    }
}
GUARDED_BENCHMARK(BM_InterditSetUp720)->Unit(benchmark::kMicrosecond);

// The first reply values every position left (the pupil's 1 leaves all 1175 others of 720);
// later replies read stored values.
void BM_InterditFirstReply720(benchmark::State& state) {
    ensureWindow("JeuInterdit");
    for (auto _ : state) {
        App().niveau = 5;
        App().r->Script({720});
        auto g = plat::makeRef<Jeux::JeuInterdit>();
        const auto c = nodeOf(*g, 1);
        const auto t0 = std::chrono::steady_clock::now();
        press(*g, c);
        state.SetIterationTime(seconds(t0));
    }
}
GUARDED_BENCHMARK(BM_InterditFirstReply720)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_JuniperSetUp(benchmark::State& state) {
    ensureWindow("JeuJuniper");
    for (auto _ : state) benchmark::DoNotOptimize(plat::makeRef<Jeux::JeuJuniper>());
}
GUARDED_BENCHMARK(BM_JuniperSetUp)->Unit(benchmark::kMicrosecond);

// The pupil's first number with Nmax 20: the reply builds the position graph from its position.
void BM_JuniperFirstReply(benchmark::State& state) {
    ensureWindow("JeuJuniper");
    for (auto _ : state) {
        App().oldnmax = -1;
        App().r->Script({20});
        auto g = plat::makeRef<Jeux::JeuJuniper>();
        const auto c = g->G1->Di(state.range(0) - 1)->center;
        const auto t0 = std::chrono::steady_clock::now();
        press(*g, c);
        state.SetIterationTime(seconds(t0));
        state.counters["positions"] = static_cast<double>(g->Etats.count());
    }
}
GUARDED_BENCHMARK(BM_JuniperFirstReply)->DenseRange(2, 20, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A reply on the graph once it is built: values walked again at each reply.
void BM_JuniperLaterReply(benchmark::State& state) {
    ensureWindow("JeuJuniper");
    for (auto _ : state) {
        App().oldnmax = -1;
        App().r->Script({20});
        auto g = plat::makeRef<Jeux::JeuJuniper>();
        press(*g, g->G1->Di(11)->center);  // 12, answered within the graph's first build
        int64_t next = -1;
        for (int64_t n = 2; n <= 20 && next < 0; ++n)
            if (n != 1 && g->Actuel->Valable(n)) next = n;
        if (next < 0) continue;
        const auto c = g->G1->Di(next - 1)->center;
        const auto t0 = std::chrono::steady_clock::now();
        press(*g, c);
        state.SetIterationTime(seconds(t0));
    }
}
GUARDED_BENCHMARK(BM_JuniperLaterReply)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The pupil answers the computer's 1 (Nmax 20: 6 2, 8 4, 16 1) with a number that leaves the
// position graph; the reply to it is measured.
void BM_JuniperReplyToTheAnswerToOne(benchmark::State& state) {
    ensureWindow("JeuJuniper");
    for (auto _ : state) {
        App().oldnmax = -1;
        App().r->Script({20});
        auto g = plat::makeRef<Jeux::JeuJuniper>();
        for (int64_t n : {6, 8, 16}) press(*g, g->G1->Di(n - 1)->center);
        if (g->Prop != 1) {
            state.SkipWithError("the computer did not play 1");
            break;
        }
        const auto c = g->G1->Di(state.range(0) - 1)->center;
        const auto t0 = std::chrono::steady_clock::now();
        press(*g, c);
        state.SetIterationTime(seconds(t0));
        state.counters["positions"] = static_cast<double>(g->Etats.count());
    }
}
GUARDED_BENCHMARK(BM_JuniperReplyToTheAnswerToOne)->Arg(3)->Arg(5)->Arg(10)->Arg(12)->Arg(18)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
