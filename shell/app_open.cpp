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

void app::Event_Open() {
    plat::Date d = plat::now();
    oldnmax = -1;
    r = plat::makeRef<plat::Random>();
    r->Seed(static_cast<uint64_t>(plat::ticks()));
    annee = plat::toText(d.year);
    plat::Screen s0 = plat::screen(0);
    wwidth = s0.width;
    hheight = s0.height;
    Taille = -1;

    int64_t n = plat::screenCount();
    if (n < 2) return;
    plat::Screen s1 = plat::screen(1);
    plat::MessageDialog dlg;
    dlg.Message = "Vous avez " + plat::toText(n) + " écrans. \n" + sizeLine(0, s0) + "\n" + sizeLine(1, s1) +
                  "\nLequel voulez-vous utiliser ?";
    dlg.ActionCaption = "1";
    dlg.AlternateVisible = true;
    dlg.AlternateCaption = "0";
    switch (dlg.ShowModal()) {
        case plat::DialogButton::Action:
            wwidth = s1.width;
            hheight = s1.height;
            ecran = 1;
            break;
        case plat::DialogButton::Alternate:
            wwidth = s0.width;
            hheight = s0.height;
            ecran = 0;
            break;
        default:
            break;
    }
}
