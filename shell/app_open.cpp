// The application's open handler: random seed, year, working size and the choice of screen.
#include "platform/message_box.h"
#include "platform/screens.h"
#include "platform/text.h"
#include "shell/app.h"

namespace {

std::string sizeLine(int64_t n, const plat::Screen& s) {
    return "L'écran n° " + plat::toText(n) + " est de taille " + plat::toText(s.width) + " x " +
           plat::toText(s.height) + ".";
}

}  // namespace

// Panels and docks are left out, so that the game window lies on the screen whole.
void app::workOn(const plat::Screen& s) {
    wwidth = s.available.width;
    hheight = s.available.height;
    workingSizeToFit_ = true;
}

void app::fitWorkingSize(int64_t aroundWidth, int64_t aroundHeight) {
    if (!workingSizeToFit_) return;
    workingSizeToFit_ = false;
    wwidth -= aroundWidth;
    hheight -= aroundHeight;
}

void app::Event_Open() {
    plat::Date d = plat::now();
    oldnmax = -1;
    r = plat::makeRef<plat::Random>();
    r->Seed(static_cast<uint64_t>(plat::ticks()));
    annee = plat::toText(d.year);
    plat::Screen s0 = plat::screen(0);
    workOn(s0);
    Taille = -1;

    int64_t n = plat::screenCount();
    if (n < 2) {
        plat::useScreen(0);
        return;
    }
    plat::Screen s1 = plat::screen(1);
    plat::MessageDialog dlg;
    dlg.Message = "Vous avez " + plat::toText(n) + " écrans. \n" + sizeLine(0, s0) + "\n" + sizeLine(1, s1) +
                  "\nLequel voulez-vous utiliser ?";
// g++ 12 at -O2 reports a false overlap in the inlined copy of these one-letter captions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    dlg.ActionCaption = "1";
    dlg.AlternateVisible = true;
    dlg.AlternateCaption = "0";
#pragma GCC diagnostic pop
    switch (dlg.ShowModal()) {
        case plat::DialogButton::Action:
            workOn(s1);
            ecran = 1;
            break;
        case plat::DialogButton::Alternate:
            workOn(s0);
            ecran = 0;
            break;
        default:
            break;
    }
    // From now on every window and box stands on that screen; the question itself went where the
    // system put it.
    plat::useScreen(ecran);
}
