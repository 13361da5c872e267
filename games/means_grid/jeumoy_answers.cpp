// The means puzzle's answers: reading typed texts as exact fractions, "Recommencer" and the verdict.
#include "games/means_grid/jeumoy.h"

#include <cstdint>
#include <string>

#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {

// The truncated integer of a leniently parsed text; `hors` is set when it does not fit 64 bits.
int64_t entier(const std::string& s, bool& hors) {
    const auto v = plat::readInteger(s);
    if (!v) hors = true;
    return v.value_or(INT64_MIN);
}

}  // namespace

JeuMoy::FracRef JeuMoy::lireTexte(const std::string& text, bool& quotient) {
    const std::string t = plat::replaceAll(text, ",", ".");
    quotient = false;
    if (plat::isNumeric(t)) return plat::makeRef<Arith::Fraction>(t);
    const int64_t slash = plat::find(t, "/");
    if (slash == 0) return nullptr;
    bool hors = false;
    const int64_t num = entier(plat::left(t, slash - 1), hors);
    const int64_t den = entier(plat::mid(t, slash + 1), hors);
    if (den == 0) return nullptr;
    auto f = plat::makeRef<Arith::Fraction>(num, den)->Simplifier();
    // A part past the 64-bit range can stand for no exact answer: the answer is then never equal.
    if (hors) f->overflow = true;
    quotient = true;
    return f;
}

void JeuMoy::lirerepo(int64_t i) {
    if (i < 0 || i >= ncases || utilise(i)) return;
    lirerepo(i, App().wnd->EditF(i)->text());
}

void JeuMoy::lirerepo(int64_t i, const std::string& text) {
    if (i < 0 || i >= ncases || utilise(i)) return;
    // An erased field answers nothing: the number it held no longer stands, nor comes back.
    if (plat::isBlank(text)) {
        repo(i) = plat::makeRef<Arith::Fraction>(0, 0);
        return;
    }
    bool quotient = false;
    auto f = lireTexte(text, quotient);
    if (!f.isNil()) repo(i) = f;
}

void JeuMoy::leaveField(int64_t i) {
    // Rewritten only once the player is done with it: while typing, 1/1 on the way to 1/16 would
    // become 1 and the next digit would make 16 of it.
    if (Niveau != 5 || i < 0 || i >= ncases || utilise(i)) return;
    auto field = App().wnd->EditF(i);
    bool quotient = false;
    auto f = lireTexte(field->text(), quotient);
    if (quotient && !f->overflow) ecrireDecimal(i, f->ToStringDeci());
}

void JeuMoy::Reset() {
    repo.resize(ncases - 1);
    auto& w = App().wnd;
    for (int64_t i = 0; i < ncases; ++i) {
        if (repo(i).isNil()) repo(i) = plat::makeRef<Arith::Fraction>(0, 0);
        auto& rep = *repo(i);
        rep.overflow = false;
        if (utilise(i)) {
            rep.Num = resu(i)->Num;
            rep.Den = resu(i)->Den;
        } else {
            rep.Den = 0;
            // The repaint leaves typed texts alone, so the reset blanks the hidden fields itself,
            // back at the size they were laid out with.
            w->EditF(i)->setText("");
            w->EditF(i)->setTextSize(50 * coeff);
        }
    }
    sol1 = false;
    sol2 = false;
    w->refresh();
}

bool JeuMoy::relationsverifiees() const {
    if (ncases == 0) return false;
    // An empty answer would weigh as 0 in the sums and could pass; an unfinished grid never does.
    for (int64_t i = 0; i < ncases; ++i)
        if (repo(i)->Den == 0) return false;
    for (const Croix& c : croix(taille)) {
        auto gauche = repo(c.c)->Operator_Multiply(int64_t{4});
        auto droite = repo(c.u)->Operator_Add(repo(c.l))->Operator_Add(repo(c.r))->Operator_Add(repo(c.d));
        if (!gauche->Equal(droite)) return false;
    }
    return true;
}

void JeuMoy::Valider() {
    App().wnd->takeFocus();
    // Asking for the verdict leaves every field, whether or not one of them had the focus.
    for (int64_t i = 0; i < ncases; ++i) leaveField(i);
    sol2 = relationsverifiees();
    sol1 = ncases > 0;
    for (int64_t i = 0; i < ncases; ++i)
        sol1 = repo(i)->Den != 0 && repo(i)->Equal(resu(i)) && sol1;
    // A solved puzzle shows every answer in the level's form, written here and not at each paint.
    if (sol2)
        for (int64_t i = 0; i < ncases; ++i) ecrireReponse(i);
    bravo();
}

// Every change of a field is read, and a quotient is rewritten once the field is left.
void JeuMoy::TextChange(plat::TextField& f) { lirerepo(f.index(), f.text()); }

void JeuMoy::FieldFocusOut(plat::TextField& f) { leaveField(f.index()); }

}  // namespace Jeux
