// "Les triplets de Smiley": the start of a game, the deal of the twelve cards and the refill.
#include "games/smileys/jeusmileys.h"

#include "platform/message_box.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

int64_t JeuSmileys::deckSize(int64_t level) { return level == 4 ? 81 : level == 3 ? 27 : 0; }

JeuSmileys::JeuSmileys() {
    app& a = App();
    // No tick may reach the previous turn's state while the box below is open.
    a.wnd->Timer1()->setEnabled(false);
    fini = false;
    Jou = plat::Array<std::string>::of({"A", "B"});
    col = plat::Array<uint32_t>::of({0xFF0000, 0xFFFF00});
    coll = plat::Array<std::string>::of({"Rouge", "Jaune"});
    Jo = a.r->InRange(0, 1);
    plat::MsgBox(Jou(Jo) + " jouera en premier lieu ");
    // A level left by a three-level game (5) has no deck here: it counts as unset.
    if (a.niveau != 3 && a.niveau != 4) a.niveau = 3;
    Niveau = a.niveau;
    Menus::CocherNiveauMenu(JeuSmileysDecl().checkMarkKey(), Niveau - 3);
    ncartes = deckSize(a.niveau);
    layout();
    Reset();
}

void JeuSmileys::Reset() {
    // A second deal on the same game starts a fresh deck, so that twelve free codes always remain.
    for (int64_t c = 0; c <= 80; ++c) {
        if (!used(c)) continue;
        used.fill(false);
        for (int64_t i = 0; i <= 14; ++i) G1->sm(i) = nullptr;
        for (int64_t i = 0; i <= 11; ++i) Smileys(i) = nullptr;
        ncartes = deckSize(Niveau);
        break;
    }
    if (ncartes > 12) {
        distribuercartes();
        plat::Array<plat::Ref<plat::Group2D>> figures(11);
        for (int64_t i = 0; i <= 11; ++i) figures(i) = Smileys(i);
        G1->Garnir(figures);
        fini = false;
    }
    caselibre = 0;
    pass = false;
    repaint();
}

void JeuSmileys::distribuercartes() {
    for (int64_t i = 0; i <= 11; ++i) engendrersmiley(i);
    const auto& w = App().wnd;
    w->Timer1()->setEnabled(true);
    w->ProgressBar1()->setValue(0);
}

void JeuSmileys::engendrersmiley(int64_t slot) {
    const int64_t m = Niveau == 3 ? 26 : 80;
    int64_t free = 0;
    for (int64_t c = 0; c <= m; ++c) free += used(c) ? 0 : 1;
    if (free == 0) {  // never with the deal and refill rules; better an empty slot than a hang
        Smileys(slot) = nullptr;
        return;
    }
    int64_t c = App().r->InRange(0, m);
    while (used(c)) c = App().r->InRange(0, m);
    used(c) = true;
    code(slot) = c;
    Smileys(slot) = plat::makeRef<Shapes::Smiley>(c);
}

void JeuSmileys::effacercaseslibres() {
    for (int64_t k = 0; k <= 2; ++k) {
        const int64_t s = ori(k);
        G1->sm(s) = nullptr;
        Smileys(s) = nullptr;
        G1->sm(12 + k) = nullptr;
    }
    caselibre = 0;
}

void JeuSmileys::regarnir() {
    if (ncartes >= 12) {
        for (int64_t k = 0; k <= 2; ++k) {
            const int64_t s = ori(k);
            engendrersmiley(s);
            if (!Smileys(s).isNil()) G1->Garnir(Smileys(s), s);
        }
    }
    repaint();
}

}  // namespace Jeux
