// The decoding puzzle's construction: options, hidden values, letter grid and the results shown.
#include "games/decoding/jeudeco.h"

#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {

// Only 3, 4 and 5 fit the board (the arrays hold five rows); anything else is taken as unset.
int64_t optionOrDefault(int64_t v) { return v >= 3 && v <= 5 ? v : 3; }

}  // namespace

JeuDeco::JeuDeco(int64_t type) {
    // The board, the fields and the check marks live in the game window and its menubar: with no
    // game window open there is only the puzzle itself to build.
    attached_ = !App().wnd.isNil() && App().wnd->isOpen();
    build(type);
}

JeuDeco::JeuDeco(int64_t type, ModelOnlyTag) { build(type); }

void JeuDeco::build(int64_t type) {
    App().Taille = optionOrDefault(App().Taille);
    taille = App().Taille;
    nlig = taille;
    ncol = taille;
    App().niveau = optionOrDefault(App().niveau);
    Niveau = App().niveau;
    this->type = type;
    engendrergrille();
    calculernombres();
    attachToWindow();
    Reset();
    repaint();
}

void JeuDeco::engendrergrille() {
    if (type == 0) {
        a = 5 - Niveau;
        b = 10;
    } else {
        a = -5;
        b = 5;
    }
    auto& r = *App().r;
    resu(0) = r.InRange(a, b);
    for (int64_t k = 1; k <= 3; ++k) {
        bool clash;
        do {
            resu(k) = r.InRange(a, b);
            clash = false;
            for (int64_t j = 0; j < k; ++j) clash = clash || resu(k) == resu(j);
        } while (clash);
    }
    if (type == 0)
        engendrergrilleP();
    else
        engendrergrilleS();
}

void JeuDeco::engendrergrilleP() {
    auto& r = *App().r;
    used.fill(false);
    for (int64_t i = 0; i < n(); ++i)
        for (int64_t j = 0; j < n(); ++j) {
            cases(i, j) = r.InRange(0, 3);
            used(cases(i, j)) = true;
        }
}

void JeuDeco::engendrergrilleS() {
    auto& r = *App().r;
    const int64_t size = n();
    // Line k is row k for k < n, else column k - n.
    auto onLine = [size](int64_t k, int64_t row, int64_t column) {
        return k < size ? row == k : column == k - size;
    };
    auto fillLine = [&](int64_t k, auto letterOf) {
        for (int64_t t = 0; t < size; ++t) {
            if (k < size)
                cases(k, t) = letterOf();
            else
                cases(t, k - size) = letterOf();
        }
    };
    auto fillOthers = [&](auto isChosen) {
        for (int64_t i = 0; i < size; ++i)
            for (int64_t j = 0; j < size; ++j)
                if (!isChosen(i, j)) cases(i, j) = r.InRange(0, 3);
    };

    const int64_t level = App().niveau;
    if (level == 3) {
        eq(0) = r.InRange(0, 2 * size - 1);
        inc(0) = r.InRange(0, 3);
        fillLine(eq(0), [&] { return inc(0); });
        fillOthers([&](int64_t i, int64_t j) { return onLine(eq(0), i, j); });
    } else if (level == 4) {
        eq(0) = r.InRange(0, 2 * size - 1);
        do eq(1) = r.InRange(0, 2 * size - 1); while (eq(1) == eq(0));
        inc(0) = r.InRange(0, 3);
        do inc(1) = r.InRange(0, 3); while (inc(1) == inc(0));
        for (int64_t d = 0; d <= 1; ++d) fillLine(eq(d), [&] { return inc(r.InRange(0, 1)); });
        fillOthers([&](int64_t i, int64_t j) { return onLine(eq(0), i, j) || onLine(eq(1), i, j); });
    } else {
        fillOthers([](int64_t, int64_t) { return false; });
    }
    used.fill(false);
    for (int64_t i = 0; i < size; ++i)
        for (int64_t j = 0; j < size; ++j) used(cases(i, j)) = true;
}

void JeuDeco::calculernombres() {
    if (type == 0)
        calculerproduits();
    else
        calculersommes();
}

// The hidden values are at most 10 in size and five to a line, so these never overflow.
void JeuDeco::calculerproduits() {
    for (int64_t i = 0; i < n(); ++i) {
        lig(i) = 1;
        for (int64_t j = 0; j < n(); ++j) lig(i) *= resu(cases(i, j));
    }
    for (int64_t j = 0; j < n(); ++j) {
        col(j) = 1;
        for (int64_t i = 0; i < n(); ++i) col(j) *= resu(cases(i, j));
    }
}

void JeuDeco::calculersommes() {
    for (int64_t i = 0; i < n(); ++i) {
        lig(i) = 0;
        for (int64_t j = 0; j < n(); ++j) lig(i) += resu(cases(i, j));
    }
    for (int64_t j = 0; j < n(); ++j) {
        col(j) = 0;
        for (int64_t i = 0; i < n(); ++i) col(j) += resu(cases(i, j));
    }
}

}  // namespace Jeux
