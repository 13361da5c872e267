// The smiley card figure.
#include "games/smileys/smiley.h"

#include <algorithm>
#include <cmath>

#include "platform/array.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Shapes {

namespace {
// The program's pi, kept as written so that the angles match the drawn cards exactly.
constexpr double kPi = 3.14159265;
}  // namespace

// Colour digits 0..2 pick the three colours; other digits raise the array's index error.
uint32_t Smiley::colourOf(int64_t colourDigit) {
    static const auto colours = plat::Array<uint32_t>::of({0xFF0000, 0xFFFF00, 0x008888});
    return colours(colourDigit);
}

double Smiley::scaleOf(int64_t sizeDigit) {
    // Scales 1.1, about 0.707 and 0.4 for size digits 0, 1 and 2.
    static const auto scales = plat::Array<double>::of({1.1, std::sqrt(2.0) / 2, 0.4});
    return scales(sizeDigit);
}

// Example: code 50 gives colour (50/9)%3 = 2, size (50/3)%3 = 1, hat 50%3 = 2 and mouth 50/27 = 1.
Smiley::Smiley(int64_t code) : Smiley((code / 9) % 3, (code / 3) % 3, code % 3, code / 27) {}

Smiley::Smiley(int64_t colour, int64_t size, int64_t hat, int64_t mouth) {
    const plat::Ref<Jeux::Jeu>& current = App().currentjeu;
    // Without a current game, coeff stays 0.
    if (!current.isNil()) coeff = current->coeff;
    const uint32_t c = colourOf(colour);
    const double figureScale = scaleOf(size);
    // Mouth and hat are checked here because they choose switch cases that have a default branch.
    // Colour and size are checked by their table lookups.
    if (mouth < 0 || mouth > 2) plat::throwOutOfBounds(mouth, 2);
    if (hat < 0 || hat > 2) plat::throwOutOfBounds(hat, 2);
    // The disc comes first because it sets dimd, which every later part is sized from; it is also
    // appended first, so it lies under the rest.
    construiredisque();
    D->fillColor = c;
    construireyeux();
    construiresourire(mouth, size, c);
    construirenez();
    construirechapeau(hat, c);
    construirebord();
    // The parts are built in units of d, and the whole group is scaled once at the end.
    scale = figureScale;
}

void Smiley::construiredisque() {
    const auto& w = App().wnd;
    const double W = static_cast<double>(w->width()), H = static_cast<double>(w->height());
    // Half the smaller of one sixth of the width and one third of the height, after margins.
    // Example: W = 700, H = 400, coeff = 1 gives min(630/6, 345/3) = min(105, 115) = 105, so dimd
    // = 52.5.
    dimd = std::min((W - 70 * coeff) / 6, (H - 30 * coeff - 25) / 3) / 2;
    D = plat::makeRef<Disque>(dimd);
    append(D);
}

void Smiley::construireyeux() {
    const double d = dimd;
    oeil1 = plat::makeRef<plat::OvalShape>();
    oeil1->width = oeil1->height = 0.1 * d;
    oeil1->fillColor = 0xFFFFFF;
    oeil1->fillOpacity = 100;
    oeil1->borderColor = 0x000000;
    oeil1->borderOpacity = 100;
    oeil1->x = -0.2 * d;
    oeil1->y = -0.15 * d;
    // The second eye copies the first and is mirrored across the vertical axis.
    oeil2 = plat::makeRef<plat::OvalShape>(*oeil1);
    oeil2->x = -oeil1->x;
    append(oeil1);
    append(oeil2);
}

void Smiley::construiresourire(int64_t mouth, int64_t size, uint32_t colour) {
    const double d = dimd;
    souri = plat::makeRef<plat::ArcShape>();
    souri->width = souri->height = d / 2;
    souri->fillColor = 0xFFFFFF;
    souri->fillOpacity = 0;
    souri->borderOpacity = 100;
    souri2 = plat::makeRef<plat::ArcShape>();
    souri2->width = souri2->height = souri->width * std::sqrt(2.0);
    souri2->fillColor = colour;
    souri2->fillOpacity = 0;
    souri2->borderOpacity = 100;
    // Drawn widths: 1.43 at the largest size, 1.3 at the two others.
    static const auto widths = plat::Array<double>::of({1.3, 1.3 * std::sqrt(2.0), 3.25});
    // The flat mouth always gets width 1.2; the other mouths take their width from the size digit.
    const double lineWidth = mouth == 1 ? 1.2 : widths(size);
    souri->borderWidth = souri2->borderWidth = lineWidth;
    switch (mouth) {
        case 0:  // a white crescent: souri2, drawn last in the face colour, covers the wedge's top
            // The angles are π/4 and π/2 written as decimals.
            souri->startAngle = 0.7853981625;
            souri->arcAngle = 1.570796325;
            souri->fillOpacity = 100;
            souri2->y = (1 - std::sqrt(3.0)) * d / (4 * std::sqrt(2.0));
            souri2->startAngle = souri2->arcAngle = kPi / 3;
            souri2->fillOpacity = 100;
            break;
        case 1:  // a flat arc: a horizontal line
            souri->width = d / 3;
            souri->height = 0;
            souri->y = d / 4;
            souri->startAngle = 0;
            souri->arcAngle = kPi;
            break;
        default:
            souri->y = d / 2;
            // Here 3.9269908125 is 5π/4 written out, with a quarter-turn arc.
            souri->startAngle = 3.9269908125;
            souri->arcAngle = 1.570796325;
            break;
    }
    append(souri);
    // souri2 belongs to the figure only for mouth 0, and it is appended after souri so it is drawn
    // over it.
    if (mouth == 0) append(souri2);
}

void Smiley::construirenez() {
    nez = plat::makeRef<plat::LineShape>();
    nez->y = -0.1 * dimd;
    nez->y2 = 0.1 * dimd;
    append(nez);
}

// Exactly one hat field is set; the other two stay nil. made carries the common styling.
void Smiley::construirechapeau(int64_t hat, uint32_t colour) {
    const double d = dimd;
    plat::Ref<plat::Shape2D> made;
    switch (hat) {
        case 0:
            chapboule = plat::makeRef<plat::ArcShape>();
            chapboule->width = chapboule->height = 0.81 * d;
            chapboule->y = -0.3 * d;
            chapboule->startAngle = kPi;
            chapboule->arcAngle = kPi;
            made = chapboule;
            break;
        case 1:
            chapointu = plat::makeRef<plat::FigureShape>();
            chapointu->addSegment(-0.41 * d, -0.3 * d, 0, -0.8 * d);
            chapointu->addSegment(0, -0.8 * d, 0.4 * d, -0.3 * d);
            chapointu->addSegment(0.4 * d, -0.3 * d, -0.41 * d, -0.3 * d);
            made = chapointu;
            break;
        default:
            chapcarre = plat::makeRef<plat::FigureShape>();
            chapcarre->addSegment(-0.41 * d, -0.3 * d, -0.4 * d, -0.8 * d);
            chapcarre->addSegment(-0.4 * d, -0.8 * d, 0.4 * d, -0.8 * d);
            chapcarre->addSegment(0.4 * d, -0.8 * d, 0.4 * d, -0.3 * d);
            chapcarre->addSegment(0.4 * d, -0.3 * d, -0.41 * d, -0.3 * d);
            made = chapcarre;
            break;
    }
    // Every hat gets a black border and is filled with the face colour.
    made->borderColor = 0x000000;
    made->borderOpacity = 100;
    made->fillOpacity = 100;
    made->fillColor = colour;
    append(made);
}

// The brim runs from -0.6d to 0.6d at the hat's base height, -0.3d. It is appended last, so it is
// drawn over the hat.
void Smiley::construirebord() {
    bord = plat::makeRef<plat::LineShape>();
    bord->x = -0.6 * dimd;
    bord->y = -0.3 * dimd;
    bord->x2 = -bord->x;
    bord->y2 = bord->y;
    append(bord);
}

}  // namespace Shapes
