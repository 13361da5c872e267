// "Le jeu de Juniper Green": the board of numbers on the rays of the primes, the displays, the drawing.
#include <cmath>

#include "games/duel/jeu_juniper.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {
constexpr double kPi = 3.14159265353238;
constexpr double kCercle = 150;  // radius of the circle of the primes
}  // namespace

// 1 in the middle, the primes on a circle around it, every other number on the ray of its
// largest prime factor.
void JeuJuniper::layout() {
    JeuGrundy::layout();
    Col(0) = Jaune;
    Col(1) = Rouge;
    const double W = static_cast<double>(App().wwidth);
    const auto C = Shapes::pt(0.3 * static_cast<double>(largeur), 0.4 * static_cast<double>(hauteur));
    const double s = (static_cast<double>(largeur) - C->x - 150) / 12;
    const double t = 2 * (kPi / static_cast<double>(nprem));
    plat::Array<Shapes::PointRef> places(Nmax - 1);
    plat::Array<int64_t> rang(nprem - 1);
    places(0) = C;
    double e = 0, b = -1;
    for (int64_t j = 0; j < nprem; ++j) {
        ang.append(e * b);
        places(Prem(j)->Val - 1) = C + Shapes::pt(kCercle * std::cos(e), kCercle * b * std::sin(e));
        rang(j) = 1;
        b = -b;
        if (b == 1) e += t;
    }
    auto placer = [&](int64_t n, int64_t k) {
        const auto dir = Shapes::pt(std::cos(ang(k)), std::sin(ang(k)));
        places(n - 1) = (C + dir * kCercle) + dir * (s * static_cast<double>(rang(k)));
        rang(k) += 1;
    };
    for (int64_t i = 0; i < nprem; ++i) {
        const int64_t p = Prem(i)->Val;
        for (int64_t k = i; k < nprem; ++k)
            for (int64_t m = Prem(k)->Val; p * m <= Nmax; m *= p) placer(p * m, k);
        int64_t P = p;
        for (int64_t l = i + 1; l < nprem; ++l) {
            const int64_t q = Prem(l)->Val;
            for (; P * q * q <= Nmax; P *= q) placer(P * q * q, l);
        }
    }
    G1 = plat::makeRef<Shapes::SetOfDiscs>(places, Nmax, 40, 1.0, 0x000000, 0xFFFFFF, 100, 100);

    R1->x = W - 300;
    R1->y = static_cast<double>(h0 - 30);
    R2 = plat::makeRef<Shapes::Rect>(nullptr, 320, 60);
    R2->x = W - 300;
    R2->y = static_cast<double>(h0 - 80);
    DRes = plat::makeRef<Shapes::Disque>(Shapes::pt(R2->x + 160, R2->y), 40);
    DRes->stm = plat::makeRef<plat::TextShape>();
    DRes->stm->size = 30;
    DRes->stm->verticalAlignment = plat::TextShape::VBottom;
    DRes->stm->bold = true;
    ssres = plat::makeRef<plat::TextShape>();
    ssres->text = Legende;
    ssres->size = 30;
    ssres->fillColor = 0x000000;
    ssres->font = "Helvetica";
    ssres->bold = false;
    ssres->italic = false;
    ssres->verticalAlignment = plat::TextShape::VBottom;
    ssres->x = R2->x;
    ssres->y = R2->y + 10;
}

void JeuJuniper::paint(plat::Graphics& g) {
    g.drawShape(*R1, 0, 0);
    g.drawShape(*R2, 0, 0);
    g.drawShape(*ssres, 0, 0);
    // Once the game is over the paint keeps showing its result.
    AfficherResultat(g);
    auto E = actuel();
    for (int64_t i = 1; i <= Nmax; ++i) {
        auto& d = *G1->Di(i - 1);
        if (d.fillColor == Col(0) || d.fillColor == Col(1)) continue;
        d.fillColor = E->Valable(i) ? 0xFFFFFF : WorkWindow::PlayAreaGreen;
    }
    g.drawShape(*G1, 0, 0);
    for (int64_t j = 0; j < Nmax; ++j) g.drawShape(*G1->Di(j)->stm, 0, 0);
    if (Prop != -1) {
        const double x = DRes->center->x, y = DRes->center->y;
        g.drawShape(*DRes, x, y);
        g.drawShape(*DRes->stm, x, y + 10);
    }
}

// In the message frame as this game moves it.
std::pair<double, double> JeuJuniper::lieuMessage() const {
    return {static_cast<double>(App().wwidth - 300), static_cast<double>(h0 - 10)};
}

}  // namespace Jeux
