// "Les triplets de Smiley": the triplet rule, judging a selection, passes, the turn clock, the end.
#include "games/smileys/jeusmileys.h"

#include <vector>

#include "platform/message_box.h"
#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

// Compares the three codes one base-3 digit at a time. Each of the first three digits (hat, size,
// colour in the card code) must be the same on all three cards or different on all three. The
// fourth pass compares what is left, the mouth digit. Example: 0, 1 and 2 differ only in the
// lowest digit, which reads 0, 1, 2, so all four passes succeed; 0, 0 and 1 fail at once, because
// two agree and the third does not.
bool JeuSmileys::testertriplet(int64_t a, int64_t b, int64_t c) {
    for (int digit = 0; digit <= 3; ++digit) {
        // The last digit is the quotient itself: the mouth of a code below 81.
        const int64_t x = digit < 3 ? a % 3 : a, y = digit < 3 ? b % 3 : b, z = digit < 3 ? c % 3 : c;
        // Equal pair: the third must match too. Unequal pair: the third must differ from both.
        const bool passes = x == y ? x == z : (x != z && y != z);
        if (!passes) return false;
        // Taking away the digit first makes the division exact, so the next pass sees the next
        // digit.
        a = (a - x) / 3;
        b = (b - y) / 3;
        c = (c - z) / 3;
    }
    return true;
}

// Button 0 passes, 1 cancels the selection and 2 validates it; after the end every button is
// ignored.
void JeuSmileys::ExecuterActionBut(int64_t i) {
    if (fini) return;
    switch (i) {
        case 0: passer(); break;
        case 1: annulercoup(); break;
        case 2: Valider(); break;
        default: break;
    }
}

void JeuSmileys::Valider() {
    if (fini) return;
    // Any validation attempt, even an incomplete one, clears a pending pass, so the next pass
    // counts as a first pass again.
    pass = false;
    // Only judged when caselibre is 3; otherwise nothing else changes.
    if (caselibre != 3) return;
    // The clock stops so a tick cannot call passer while the selection is judged; coupsuivant
    // restarts it if the game goes on.
    App().wnd->Timer1()->setEnabled(false);
    if (testertriplet(code(ori(0)), code(ori(1)), code(ori(2)))) {
        // The player whose turn it is gains a point for a true triplet and loses one for a false
        // one.
        sc(Jo) = sc(Jo) + 1;
        gain = true;
    } else {
        sc(Jo) = sc(Jo) - 1;
        gain = false;
    }
    avis(1) = "Score de " + Jou(0) + " : " + plat::toText(sc(0));
    avis(2) = "Score de " + Jou(1) + " : " + plat::toText(sc(1));
    repaint();
    coupsuivant();
}

void JeuSmileys::coupsuivant() {
    // A found triplet removes its three cards from the count; reaching zero ends the game,
    // otherwise regarnir runs.
    if (gain) {
        effacercaseslibres();
        ncartes = ncartes - 3;
        if (ncartes == 0) {
            fini = true;
            ssp(3)->text = "Le jeu est terminé";
        } else {
            regarnir();
        }
    } else {
        // A miss or a pass undoes the selection and hands the turn to the other player (Jo
        // switches between 0 and 1).
        annulercoup();
        Jo = 1 - Jo;
        Jochange = true;
        avis(0) = "Au tour de " + Jou(Jo);
        RR(0)->fillColor = col(Jo);
    }
    // Each new turn restarts the bar from 0.
    if (!fini) {
        const auto& w = App().wnd;
        w->ProgressBar1()->setValue(0);
        w->Timer1()->setEnabled(true);
    }
    repaint();
}

void JeuSmileys::passer() {
    if (fini) return;
    App().wnd->Timer1()->setEnabled(false);
    // A first pass forfeits the turn through coupsuivant with gain false. A second pass in a row,
    // with no validation between, calls tester, which ends the game.
    if (!pass) {
        if (caselibre > 0) annulercoup();
        caselibre = 0;
        gain = false;
        pass = true;
        coupsuivant();
    } else {
        tester();
    }
}

// Tries every triple of occupied slots 0..11, then ends the game and reports how many triplets
// were missed. If any were missed, it passes the first one's three slots to deplacer. The return
// value is always false.
bool JeuSmileys::tester() {
    if (caselibre > 0) annulercoup();
    caselibre = 0;
    std::vector<int64_t> found;  // slot numbers, three by three
    for (int64_t i = 0; i <= 9; ++i) {
        if (Smileys(i).isNil()) continue;
        for (int64_t j = i + 1; j <= 10; ++j) {
            if (Smileys(j).isNil()) continue;
            for (int64_t k = j + 1; k <= 11; ++k) {
                if (Smileys(k).isNil()) continue;
                // Each match adds three slot numbers, so the triplet count is the vector's size
                // divided by three.
                if (testertriplet(code(i), code(j), code(k))) found.insert(found.end(), {i, j, k});
            }
        }
    }
    avis(3) = "Le jeu est terminé";
    ssp(3)->text = avis(3);
    fini = true;
    const int64_t n = static_cast<int64_t>(found.size()) / 3;
    if (n == 0) {
        caselibre = 0;
        repaint();
        plat::MsgBox("Il n'y avait en effet plus aucun triplet à trouver.");
    } else if (n == 1) {
        plat::MsgBox("Un triplet n'a pas été trouvé.\nLe voici");
    } else {
        plat::MsgBox(plat::toText(n) + " triplets n'ont pas été trouvés.\nEn voici un");
    }
    if (n >= 1) {
        // The first triple found in i, j, k order.
        deplacer(found[0]);
        deplacer(found[1]);
        deplacer(found[2]);
    }
    repaint();
    return false;
}

// Called on each timer tick; a full bar passes for the player whose turn it is.
void JeuSmileys::TimerTick() {
    plat::Ref<plat::ProgressBar> bar = App().wnd->ProgressBar1();
    bar->setValue(bar->value() + 1);
    // The bar restarts at 0 with the next turn, so it fills at most once a turn.
    if (bar->value() == bar->maximum()) passer();
}

}  // namespace Jeux
