// The smiley card figure: a face, eyes, mouth, nose and hat built from a card code.
#pragma once
#include <cstdint>

#include "platform/graphics.h"
#include "platform/ref.h"
#include "platform/shapes2d.h"
#include "shapes/disque.h"

namespace Shapes {

// The card code c (0..80) has the base-3 digits hat = c mod 3, size = (c div 3) mod 3,
// colour = (c div 9) mod 3 and mouth = c div 27. The group's origin is the centre of the face;
// the size digit scales the whole figure about it.
class Smiley : public plat::Group2D {
public:
    explicit Smiley(int64_t code);
    // Digits outside 0..2 raise the index error.
    Smiley(int64_t colour, int64_t size, int64_t hat, int64_t mouth);

    plat::Ref<plat::LineShape> bord;        // brim
    plat::Ref<plat::ArcShape> chapboule;    // dome hat, nil for another hat
    plat::Ref<plat::FigureShape> chapcarre; // square hat, nil for another hat
    plat::Ref<plat::FigureShape> chapointu; // pointed hat, nil for another hat
    double coeff = 0;  // scale factor of the game current at building time, 0 without one
    plat::Ref<Disque> D;
    double dimd = 0;   // the size unit d: the face's diameter before scaling
    plat::Ref<plat::LineShape> nez;
    plat::Ref<plat::OvalShape> oeil1;
    plat::Ref<plat::OvalShape> oeil2;
    plat::Ref<plat::ArcShape> souri;
    plat::Ref<plat::ArcShape> souri2;  // inner edge of the smile; a part of the figure for a smile only

    void paint(plat::Graphics& g, double x, double y) { g.drawShape(*this, x, y); }

    // The three colours of face and hat, by colour digit.
    static uint32_t colourOf(int64_t colourDigit);
    // The figure's scale, by size digit.
    static double scaleOf(int64_t sizeDigit);

private:
    void construirebord();
    void construirechapeau(int64_t hat, uint32_t colour);
    void construiredisque();
    void construirenez();
    void construiresourire(int64_t mouth, int64_t size, uint32_t colour);
    void construireyeux();
};

}  // namespace Shapes
