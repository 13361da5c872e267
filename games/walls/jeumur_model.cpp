// The number wall's model: size, generation, the player's bricks and the verdict.
#include "games/walls/jeumur.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

JeuMur::JeuMur(int64_t t) {
    // The bricks and the check mark live in the game window and its menubar: with no game window
    // open there is only the wall itself to build.
    attached_ = !App().wnd.isNil() && App().wnd->isOpen();
    build(t);
}

JeuMur::JeuMur(int64_t t, ModelOnlyTag) { build(t); }

void JeuMur::build(int64_t t) {
    // A size carried over from another game may not suit this wall (a five-row multiplicative
    // top reaches 8^16 and its menu has no item for it): start at 3 and say so in the menu.
    if (!sizeFits(t, App().Taille)) App().Taille = 3;
    taille = App().Taille;
    type = t;  // before the check mark, whose menu depends on it
    if (attached_) attachToWindow();
    Fixedim(taille);
    engendrergrille();
    layout();
    Reset();
}

bool JeuMur::sizeFits(int64_t t, int64_t n) { return n >= 3 && n <= (t == 1 ? 5 : 4); }

void JeuMur::Fixedim(int64_t t) {
    // Sixteen fields hold the bricks, so five rows at most.
    if (t < 1 || t > 5) throw plat::OutOfBoundsException("Taille de mur " + plat::toText(t), t);
    ndat = t * (t + 1) / 2 - 1;
    data.resize(ndat);
    resu.resize(ndat);
    empty_.resize(ndat);
    posdonnees.resize(t - 1);
}

void JeuMur::supports(int64_t n, int64_t e, int64_t& left, int64_t& right) {
    int64_t first = 0;  // first brick of the row being walked
    int64_t j = n;      // bricks in that row
    while (e >= first + j) {
        first += j;
        --j;
    }
    // Brick l of a row of j stands on bricks l and l+1 of the row of j+1 below it.
    left = e - j - 1;
    right = e - j;
}

bool JeuMur::combine(int64_t x, int64_t y, int64_t& out) const {
    return type == 1 ? plat::addChecked(x, y, out) : plat::mulChecked(x, y, out);
}

void JeuMur::engendrergrille() {
    a = 1;
    b = type == 1 ? 15 : 8;
    const int64_t n = taille;
    for (int64_t i = 0; i < n; ++i) resu(i) = App().r->InRange(a, b);
    for (int64_t e = n; e <= ndat; ++e) {
        int64_t l = 0, r = 0;
        supports(n, e, l, r);
        if (!combine(resu(l), resu(r), resu(e)))
            throw plat::OutOfBoundsException("Mur trop grand", n);
    }
    for (int64_t k = 0; k < n; ++k) {
        int64_t p = 0;
        bool taken = false;
        do {
            p = App().r->InRange(0, ndat);
            taken = false;
            for (int64_t m = 0; m < k; ++m) taken = taken || posdonnees(m) == p;
        } while (taken);
        posdonnees(k) = p;
    }
}

void JeuMur::layout() {
    Jeu::layout();
    places_ = brickPlaces(type, taille, largeur, hauteur);
    if (attached_) placeFields();
}

void JeuMur::paint(plat::Graphics&) {
    if (attached_) writeFields();
}

void JeuMur::clearAnswers() {
    sol1 = false;
    sol2 = false;
    drapvalid = false;
    data.fill(-1);
    empty_.fill(1);
    for (int64_t p : posdonnees) {
        data(p) = resu(p);
        empty_(p) = 0;
    }
}

void JeuMur::Reset() {
    clearAnswers();
    if (!attached_) return;
    // Written now as well as by the repaint: a window that is not shown does not paint, and its
    // fields must not keep another wall's bricks.
    writeFields();
    requestRepaint();
}

void JeuMur::setBrickText(int64_t i, const std::string& text) {
    if (i < 0 || i > ndat) return;  // a hidden field, beyond the wall
    if (plat::isBlank(text)) {
        data(i) = -1;
        empty_(i) = 1;
    } else {
        data(i) = plat::parseInteger(text);
        empty_(i) = 0;
    }
}

std::string JeuMur::brickText(int64_t i, const std::string& shown) const {
    if (empty_(i)) return plat::isBlank(shown) ? shown : std::string();
    if (!plat::isBlank(shown) && plat::parseInteger(shown) == data(i)) return shown;
    return plat::toText(data(i));
}

void JeuMur::judge() {
    bool ok = true;
    // An empty brick is no answer, though read as 0 it may obey the rule (0 = x * 0).
    for (int64_t i = 0; i <= ndat && ok; ++i) ok = empty_(i) == 0;
    for (int64_t e = taille; e <= ndat && ok; ++e) {
        int64_t l = 0, r = 0, v = 0;
        supports(taille, e, l, r);
        // A product or sum beyond 64 bits matches no brick.
        ok = combine(data(l), data(r), v) && v == data(e);
    }
    sol2 = ok;
    if (!sol2) return;
    sol1 = true;
    for (int64_t i = 0; i <= ndat; ++i) sol1 = sol1 && data(i) == resu(i);
}

void JeuMur::Valider() {
    if (attached_) readFields();
    judge();
    // A wall judged right shows each brick as the number it was read as ("12abc" as 12); a
    // repaint alone keeps any text that reads as its brick.
    if (sol2 && attached_) showReadNumbers();
    bravo();
}

}  // namespace Jeux
