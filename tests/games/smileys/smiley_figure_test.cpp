// The smiley card figure: attributes from the card code, the size unit, the parts and their geometry.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "games/smileys/smiley.h"
#include "platform/painter_graphics.h"
#include "platform/recording_graphics.h"
#include "smileys_fixture.h"

using Shapes::Smiley;

namespace {

// Each test here runs on a 1200 by 800 working window, not the shared fixture's 1440 by 900. The
// size-unit figures expected below, such as dimd 100 for a figure outside any game, are worked out
// for this size.
class SmileyFigureTest : public smileystest::SmileysTest {
protected:
    void SetUp() override { start(1200, 800); }
};

// A point of an arc shape at angle t, in the figure's frame.
struct Pt { double x, y; };
// Treats the arc's x and y as its centre and walks the inscribed ellipse: half the width times cos
// t, half the height times sin t. So t = 0 gives the right end (x + width/2, y) and t = pi gives
// the left end.
Pt arcPoint(const plat::ArcShape& a, double t) {
    return {a.x + a.width / 2 * std::cos(t), a.y + a.height / 2 * std::sin(t)};
}

// Compares raw pointers, so it asks whether this very part object is among the figure's items, not
// whether an equal shape is.
bool contains(const Smiley& s, const plat::Shape2D* part) {
    for (int64_t i = 0; i < s.count(); ++i)
        if (s.item(i).get() == part) return true;
    return false;
}

}  // namespace

TEST_F(SmileyFigureTest, TheCardCodeGivesColourSizeHatAndMouth) {
    // Checks that SetUp's size reached the window before any figure is built from it.
    ASSERT_EQ(wnd->width(), 1200);
    ASSERT_EQ(wnd->height(), 800);
    // hat 0, 1 and 2 are the dome, the point and the square (chapboule, chapointu, chapcarre);
    // mouth 0, 1 and 2 are smile, straight and sad. The rows match the code read as base-3 digits:
    // units hat, threes size, nines colour, twenty-sevens mouth. For example 41 = 27 + 9 + 3 + 2
    // gives yellow, scale sqrt(2)/2, hat 2, mouth 1.
    struct Case { int64_t code; uint32_t colour; double scale; int hat; int mouth; };
    // The middle of the three scales, about 0.7071, between 1.1 and 0.4.
    const double half = std::sqrt(2.0) / 2;
    const Case cases[] = {
        {0, 0xFF0000, 1.1, 0, 0},  {13, 0xFFFF00, half, 1, 0}, {27, 0xFF0000, 1.1, 0, 1},
        {80, 0x008888, 0.4, 2, 2}, {26, 0x008888, 0.4, 2, 0},  {41, 0xFFFF00, half, 2, 1},
        {55, 0xFF0000, 1.1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Smiley s(c.code);
        EXPECT_EQ(s.D->fillColor, c.colour);
        EXPECT_DOUBLE_EQ(s.scale, c.scale);
        // Only the hat of the card's kind exists, in the face colour.
        EXPECT_EQ(!s.chapboule.isNil(), c.hat == 0);
        EXPECT_EQ(!s.chapointu.isNil(), c.hat == 1);
        EXPECT_EQ(!s.chapcarre.isNil(), c.hat == 2);
        // Only the first operand is cast; that gives the nested conditional a common pointer type
        // for the three different hat classes.
        const plat::Shape2D* hat = c.hat == 0 ? static_cast<const plat::Shape2D*>(s.chapboule.get())
                                  : c.hat == 1 ? s.chapointu.get() : s.chapcarre.get();
        EXPECT_EQ(hat->fillColor, c.colour);
        EXPECT_EQ(hat->fillOpacity, 100);
        // Parts in drawing order: face, eyes, mouth, (inner edge of a smile), nose, hat, brim.
        std::vector<const plat::Shape2D*> parts = {s.D.get(), s.oeil1.get(), s.oeil2.get(), s.souri.get()};
        if (c.mouth == 0) parts.push_back(s.souri2.get());
        parts.insert(parts.end(), {s.nez.get(), hat, s.bord.get()});
        // Asserted so that the index loop below never reads past the figure's items.
        ASSERT_EQ(s.count(), static_cast<int64_t>(parts.size()));
        for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(s.item(static_cast<int64_t>(i)).get(), parts[i]) << i;
        // The inner smile arc exists even for straight and sad mouths, so the next check is
        // whether it is drawn, not whether it is nil.
        ASSERT_FALSE(s.souri2.isNil());  // built for every card
        EXPECT_EQ(contains(s, s.souri2.get()), c.mouth == 0);
    }
}

// With no current game, coeff is 0 and dimd is 100. A current game with coeff 1.0 shrinks dimd to
// about 94.17. The figure takes coeff from App().currentjeu when it is built, so the game must be
// set first.
TEST_F(SmileyFigureTest, TheSizeUnitComesFromTheWindowAndTheCurrentGamesScale) {
    const Smiley alone(0);
    EXPECT_DOUBLE_EQ(alone.coeff, 0);
    EXPECT_DOUBLE_EQ(alone.dimd, 100);  // min(200, 258.33) / 2
    EXPECT_DOUBLE_EQ(alone.D->width, 100);
    EXPECT_DOUBLE_EQ(alone.D->height, 100);

    auto current = plat::makeRef<Jeux::Jeu>();
    current->coeff = 1.0;
    App().currentjeu = current;
    const Smiley inGame(0);
    EXPECT_DOUBLE_EQ(inGame.coeff, 1.0);
    EXPECT_NEAR(inGame.dimd, 94.1666666667, 1e-9);  // min(188.33, 248.33) / 2
}

// All positions are multiples of the size unit d, measured from the face centre. The eyes mirror
// each other across the vertical axis, the nose is a vertical segment, and the brim runs from
// -0.6d to 0.6d at height -0.3d.
TEST_F(SmileyFigureTest, PartsStandWhereTheFaceNeedsThem) {
    const Smiley s(0);
    const double d = s.dimd;
    EXPECT_DOUBLE_EQ(s.oeil1->x, -0.2 * d);
    EXPECT_DOUBLE_EQ(s.oeil1->y, -0.15 * d);
    EXPECT_DOUBLE_EQ(s.oeil1->width, 0.1 * d);
    EXPECT_EQ(s.oeil1->fillColor, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(s.oeil2->x, -s.oeil1->x);
    EXPECT_DOUBLE_EQ(s.oeil2->y, s.oeil1->y);
    EXPECT_DOUBLE_EQ(s.oeil2->width, s.oeil1->width);
    EXPECT_DOUBLE_EQ(s.nez->x, 0);
    EXPECT_DOUBLE_EQ(s.nez->y, -0.1 * d);
    EXPECT_DOUBLE_EQ(s.nez->x2, 0);
    EXPECT_DOUBLE_EQ(s.nez->y2, 0.1 * d);
    EXPECT_DOUBLE_EQ(s.bord->x, -0.6 * d);
    EXPECT_DOUBLE_EQ(s.bord->y, -0.3 * d);
    EXPECT_DOUBLE_EQ(s.bord->x2, -s.bord->x);
    EXPECT_DOUBLE_EQ(s.bord->y2, s.bord->y);
    // The dome: the upper half of a disc 0.81 d across, standing on the brim.
    EXPECT_DOUBLE_EQ(s.chapboule->width, 0.81 * d);
    EXPECT_DOUBLE_EQ(s.chapboule->y, -0.3 * d);
    // EXPECT_DOUBLE_EQ allows only a few ULPs, so the angle must equal this literal, not a more
    // exact pi.
    EXPECT_DOUBLE_EQ(s.chapboule->startAngle, 3.14159265);
    EXPECT_DOUBLE_EQ(s.chapboule->arcAngle, 3.14159265);

    using P = plat::FigureShape::Point;
    // Scales unit coordinates by d and narrows them to float to match the point type. Each outline
    // repeats its first point at the end to close.
    const auto f = [d](double x, double y) { return P{static_cast<float>(x * d), static_cast<float>(y * d)}; };
    EXPECT_EQ(Smiley(1).chapointu->points(),
              (std::vector<P>{f(-0.41, -0.3), f(0, -0.8), f(0.4, -0.3), f(-0.41, -0.3)}));
    EXPECT_EQ(Smiley(2).chapcarre->points(),
              (std::vector<P>{f(-0.41, -0.3), f(-0.4, -0.8), f(0.4, -0.8), f(0.4, -0.3), f(-0.41, -0.3)}));
}

// Codes 0, 3 and 6 keep every digit but the size digit at 0: a red smiling face at scales 1.1,
// sqrt(2)/2 and 0.4.
TEST_F(SmileyFigureTest, MouthsBySize) {
    const double r2 = std::sqrt(2.0);
    // Smile: a white crescent whose two arcs end at the same points.
    for (int64_t size = 0; size <= 2; ++size) {
        SCOPED_TRACE(size);
        const Smiley s(3 * size);
        const double d = s.dimd;
        const auto& a = *s.souri;
        const auto& b = *s.souri2;
        EXPECT_EQ(a.fillColor, 0xFFFFFFu);
        EXPECT_EQ(a.fillOpacity, 100);
        EXPECT_EQ(b.fillColor, s.D->fillColor);
        EXPECT_EQ(b.fillOpacity, 100);
        // Pairs the start angles of both arcs, then their end angles. Matching ends make the two
        // arcs meet, so the face-coloured inner arc leaves a white crescent.
        for (const auto& [ta, tb] : {std::pair{a.startAngle, b.startAngle},
                                     std::pair{a.startAngle + a.arcAngle, b.startAngle + b.arcAngle}}) {
            const Pt pa = arcPoint(a, ta), pb = arcPoint(b, tb);
            EXPECT_NEAR(pa.x, pb.x, 1e-6 * d);
            EXPECT_NEAR(pa.y, pb.y, 1e-6 * d);
            // Both ends sit at d*sqrt(2)/8, about 0.177d, to either side and below the centre.
            EXPECT_NEAR(std::abs(pa.x), d * r2 / 8, 1e-6 * d);
            EXPECT_NEAR(pa.y, d * r2 / 8, 1e-6 * d);
        }
        EXPECT_NEAR(arcPoint(a, 3.14159265 / 2).y, 0.25 * d, 1e-6 * d);
        // The inner arc's lowest point is higher than the outer's 0.25d, which gives the crescent
        // its thickness.
        EXPECT_NEAR(arcPoint(b, 3.14159265 / 2).y, 0.2241 * d, 1e-4 * d);
        // Drawn width: 1.43 at the largest size, 1.3 at the others.
        EXPECT_NEAR(a.borderWidth * s.scale, size == 0 ? 1.43 : 1.3, 1e-9);
    }
    // Straight: a horizontal line a third of d long, a quarter of d below the centre.
    const Smiley flat(27 + 3);
    EXPECT_DOUBLE_EQ(flat.souri->borderWidth, 1.2);
    const Pt l = arcPoint(*flat.souri, 3.14159265), r = arcPoint(*flat.souri, 0);
    EXPECT_NEAR(l.x, -flat.dimd / 6, 1e-6);
    EXPECT_NEAR(r.x, flat.dimd / 6, 1e-6);
    // The sine of this angle is not exactly zero, so exact equality with the right end holds only
    // if the shape's height is zero.
    EXPECT_DOUBLE_EQ(l.y, flat.dimd / 4);
    EXPECT_DOUBLE_EQ(r.y, flat.dimd / 4);
    EXPECT_EQ(flat.souri->fillOpacity, 0);
    // Sad: an arc above its centre, highest at d / 4.
    const Smiley sad(54);
    const double d = sad.dimd;
    const auto& m = *sad.souri;
    EXPECT_EQ(m.fillOpacity, 0);
    EXPECT_NEAR(arcPoint(m, m.startAngle + m.arcAngle / 2).y, d / 4, 1e-6 * d);
    // The ends lie at d/2 - d*sqrt(2)/8, about 0.323d, a greater y than the middle's 0.25d.
    EXPECT_NEAR(arcPoint(m, m.startAngle).y, d / 2 - d * r2 / 8, 1e-6 * d);
    EXPECT_NEAR(arcPoint(m, m.startAngle + m.arcAngle).y, d / 2 - d * r2 / 8, 1e-6 * d);
}

// Codes run from 0 to 80, which is 81 cards. One past either end throws.
TEST_F(SmileyFigureTest, ACodeBeyondTheDeckRaisesTheIndexError) {
    EXPECT_THROW(Smiley(81), plat::RuntimeException);
    EXPECT_THROW(Smiley(-1), plat::RuntimeException);
}

TEST_F(SmileyFigureTest, DrawnScaledAboutTheFaceCentre) {
    // Code 60: mouth digit 2 and size digit 2, with the hat and colour digits 0.
    Smiley s(2 * 27 + 2 * 3);  // sad, scale 0.4
    s.x = 300;
    s.y = 200;
    plat::RecordingGraphics g(1200, 800);
    // The paint offset is added to the figure's own position: 300 + 10 and 200 + 20.
    s.paint(g, 10, 20);
    const auto drawn = g.drawnShapes();
    // Seven parts: the inner smile arc is not drawn for a sad mouth.
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0].shape, s.D.get());
    EXPECT_DOUBLE_EQ(drawn[0].x, 310);
    EXPECT_DOUBLE_EQ(drawn[0].y, 220);
    // Part offsets are scaled by 0.4 about the face centre, so the eye lands 0.08d left of 310.
    EXPECT_DOUBLE_EQ(drawn[1].x, 310 - 0.2 * s.dimd * 0.4);
    EXPECT_DOUBLE_EQ(drawn[1].scale, 0.4);

    // Every card, for a look: nine rows of nine.
    QImage img(1200, 1000, QImage::Format_RGB32);
    img.fill(QColor(0x00, 0xD0, 0x00));
    QPainter p(&img);
    plat::PainterGraphics pg(p, img.width(), img.height());
    for (int64_t c = 0; c <= 80; ++c) {
        Smiley card(c);
        card.x = 65 + 130 * static_cast<double>(c % 9);
        card.y = 70 + 105 * static_cast<double>(c / 9);
        pg.drawShape(card, 0, 0);
    }
    // Ends the painter so that all drawing is finished in the image before it is saved.
    p.end();
    img.save("/tmp/smileys-cards.png");
}
