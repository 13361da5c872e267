// Smiley triplets: the table and boxes laid out, what is drawn, and picking cards with the mouse.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <optional>
#include <ostream>

#include "platform/painter_graphics.h"
#include "platform/recording_graphics.h"
#include "smileys_fixture.h"

using smileystest::SmileysTest;

namespace {

// The texts drawn, in order.
std::vector<std::string> drawnTexts(const plat::RecordingGraphics& g) {
    std::vector<std::string> texts;
    for (const auto& d : g.drawnShapes())
        if (d.shape->kind() == plat::Shape2D::Kind::Text) texts.push_back(static_cast<const plat::TextShape*>(d.shape)->text);
    return texts;
}

std::vector<const plat::Shape2D*> drawCalls(const plat::RecordingGraphics& g) {
    std::vector<const plat::Shape2D*> shapes;
    for (const auto& c : g.callsOf(plat::RecordingGraphics::Op::Shape)) shapes.push_back(c.shape);
    return shapes;
}

}  // namespace

TEST_F(SmileysTest, LayoutIn960By600) {
    start(960, 600);
    auto g = game();
    EXPECT_DOUBLE_EQ(g->w0, 155);
    EXPECT_DOUBLE_EQ(g->h0, 155);
    const double xs[6] = {80, 240, 400, 560, 720, 880};
    const double ys[3] = {77.5, 234.05, 390.6};
    for (int64_t s = 0; s <= 14; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(g->G1->bp0(s)->x, xs[s % 6], 1e-9);
        EXPECT_NEAR(g->G1->bp0(s)->y, ys[s / 6], 1e-9);
        EXPECT_EQ(g->G1->Re(s)->width, 155);
        EXPECT_EQ(g->G1->Re(s)->height, 155);
    }
    struct Box { double y, width, height; };
    const Box frames[4] = {{290, 290, 50}, {340, 290, 50}, {390, 290, 50}, {317.5, 310, 60}};
    for (int64_t i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(g->RR(i)->x, 640);
        EXPECT_DOUBLE_EQ(g->RR(i)->y, frames[i].y);
        EXPECT_DOUBLE_EQ(g->RR(i)->width, frames[i].width);
        EXPECT_DOUBLE_EQ(g->RR(i)->height, frames[i].height);
        EXPECT_DOUBLE_EQ(g->ssp(i)->x, 640);
        EXPECT_DOUBLE_EQ(g->ssp(i)->y, frames[i].y + 10);
        EXPECT_EQ(g->ssp(i)->font, "Helvetica");
        EXPECT_EQ(g->ssp(i)->size, 30);
    }
    EXPECT_EQ(g->RR(0)->fillColor, g->col(g->Jo));
    EXPECT_EQ(g->RR(1)->fillColor, 0xFFFFFFu);
    struct Button { const char* caption; int64_t top; };
    const Button buttons[3] = {{"Passer", 340}, {"Annuler", 310}, {"Valider", 280}};
    for (int64_t i = 0; i <= 2; ++i) {
        const auto& b = wnd->RepBut(i);
        EXPECT_EQ(b->caption(), buttons[i].caption);
        EXPECT_EQ(b->top(), buttons[i].top);
        EXPECT_EQ(b->left(), 760);
        EXPECT_EQ(b->width(), 160);
        EXPECT_EQ(b->height(), 40);
        EXPECT_TRUE(b->visible());
        EXPECT_EQ(b->fontName(), "Helvetica");
        EXPECT_EQ(b->textSize(), 20);
    }
}

TEST_F(SmileysTest, SlotsAreSquareUnlessThreeRowsWouldNotFit) {
    struct Case { int64_t height; double h0; };
    for (const Case c : {Case{600, 155}, Case{450, 400.0 / 3}, Case{515, 155}, Case{514, 464.0 / 3}}) {
        SCOPED_TRACE(c.height);
        start(960, c.height);
        auto g = game();
        EXPECT_DOUBLE_EQ(g->h0, c.h0);
        EXPECT_DOUBLE_EQ(g->w0, 155);
    }
}

TEST_F(SmileysTest, TheStartOfAGameIsDrawnWithoutTheNotice) {
    for (int64_t first : {0, 1}) {
        SCOPED_TRACE(first);
        auto g = scripted(3, first, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        plat::RecordingGraphics rec(1440, 900);
        g->paint(rec);
        // The table, the twelve cards in slot order, then three boxes.
        const auto calls = drawCalls(rec);
        ASSERT_EQ(calls.size(), 1u + 12u + 6u);
        EXPECT_EQ(calls[0], g->G1.get());
        for (int64_t i = 0; i <= 11; ++i) EXPECT_EQ(calls[1 + i], g->Smileys(i).get());
        EXPECT_EQ(calls[13], g->RR(0).get());
        EXPECT_EQ(drawnTexts(rec), (std::vector<std::string>{std::string("Au tour de ") + (first ? "B" : "A"),
                                                             "Score de A : 0", "Score de B : 0"}));
        EXPECT_EQ(g->RR(0)->fillColor, first ? 0xFFFF00u : 0xFF0000u);
    }
}

TEST_F(SmileysTest, PressesSelectCardsIntoTheSelectionSlots) {
    auto g = scripted(3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const auto centre = [&](int64_t s) { return std::pair{static_cast<int64_t>(g->G1->bp0(s)->x),
                                                          static_cast<int64_t>(g->G1->bp0(s)->y)}; };
    // A press on a card, released far away: the pressed card moves to slot 12.
    auto [x, y] = centre(4);
    ASSERT_TRUE(g->MouseDown(x, y));
    g->MouseUp(5, 5);
    EXPECT_EQ(g->caselibre, 1);
    EXPECT_EQ(g->ori(0), 4);
    EXPECT_EQ(g->G1->sm(12).get(), g->Smileys(4).get());
    EXPECT_DOUBLE_EQ(g->Smileys(4)->x, g->G1->bp0(12)->x);
    EXPECT_DOUBLE_EQ(g->Smileys(4)->y, g->G1->bp0(12)->y);
    // Refused: the same card again, a selection slot, outside every frame, the frame's gap.
    struct Refused { const char* what; int64_t x, y; };
    const double half = g->w0 / 2;
    const Refused refused[] = {
        {"the card already selected", x, y},
        {"a selection slot", centre(13).first, centre(13).second},
        {"outside every frame", 5, 890},
        {"between two frames", static_cast<int64_t>(g->G1->bp0(0)->x + half + 2), centre(0).second},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(g->MouseDown(r.x, r.y));
        EXPECT_EQ(g->caselibre, 1);
    }
    // The frame's edge belongs to it (row 0 reaches the window's top).
    ASSERT_DOUBLE_EQ(g->G1->bp0(1)->y - g->G1->Re(1)->height / 2, 0);
    EXPECT_TRUE(g->MouseDown(centre(1).first, 0));
    EXPECT_EQ(g->ism, 1);
    g->MouseUp(0, 0);
    EXPECT_TRUE(click(*g, 9));
    EXPECT_EQ(g->caselibre, 3);
    EXPECT_EQ((std::vector<int64_t>{g->ori(0), g->ori(1), g->ori(2)}), (std::vector<int64_t>{4, 1, 9}));
    EXPECT_EQ(g->G1->sm(13).get(), g->Smileys(1).get());
    EXPECT_EQ(g->G1->sm(14).get(), g->Smileys(9).get());
    // A fourth press is refused.
    EXPECT_FALSE(g->MouseDown(centre(0).first, centre(0).second));
    // Drawn: each selected card once, on its selection slot.
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    const auto calls = drawCalls(rec);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), g->Smileys(4).get()), 2);  // entry of slot 4 and of 12
}

TEST_F(SmileysTest, APressOnAnEmptyTableSlotSelectsNothing) {
    auto g = scripted(3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    g->Smileys(6) = nullptr;
    g->G1->sm(6) = nullptr;
    EXPECT_TRUE(click(*g, 6));
    EXPECT_EQ(g->caselibre, 0);
    EXPECT_TRUE(click(*g, 2));
    EXPECT_EQ(g->ori(0), 2);
    // A release that follows no accepted press moves nothing.
    g->ism = -1;
    g->MouseUp(0, 0);
    EXPECT_EQ(g->caselibre, 1);
}

TEST_F(SmileysTest, AnnulerPutsTheSelectedCardsBackOnTheirSlotCentres) {
    auto g = scripted(3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(click(*g, 5));
    ASSERT_TRUE(click(*g, 7));
    g->ExecuterActionBut(1);
    EXPECT_EQ(g->caselibre, 0);
    for (int64_t s : {5, 7}) {
        EXPECT_EQ(g->G1->sm(s).get(), g->Smileys(s).get());
        EXPECT_DOUBLE_EQ(g->Smileys(s)->x, g->G1->bp0(s)->x);
        EXPECT_DOUBLE_EQ(g->Smileys(s)->y, g->G1->bp0(s)->y);
    }
    for (int64_t s = 12; s <= 14; ++s) EXPECT_TRUE(g->G1->sm(s).isNil());
    // Again with nothing selected: nothing moves.
    g->annulercoup();
    EXPECT_EQ(g->caselibre, 0);
    EXPECT_EQ(tableCodes(*g).size(), 12u);
    // Selecting after an undo starts at slot 12 again.
    ASSERT_TRUE(click(*g, 7));
    EXPECT_EQ(g->G1->sm(12).get(), g->Smileys(7).get());
}

TEST_F(SmileysTest, ThroughTheWindowPressesButtonsAndPaints) {
    auto g = scripted(3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (int64_t s : {0, 1, 5}) {
        const auto& c = g->G1->bp0(s);
        ASSERT_TRUE(wnd->Event_MouseDown(static_cast<int64_t>(c->x), static_cast<int64_t>(c->y)));
        wnd->Event_MouseUp(0, 0);
    }
    EXPECT_EQ(g->caselibre, 3);
    wnd->RepBut(2)->push();  // Valider: 0, 1, 5 is no triplet
    EXPECT_EQ(g->sc(0), -1);
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(g->caselibre, 0);
    // The window painted the notice while handling the press; a paint now no longer shows it.
    EXPECT_FALSE(g->Jochange);
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    EXPECT_EQ(drawnTexts(rec), (std::vector<std::string>{"Au tour de B", "Score de A : -1", "Score de B : 0"}));

    // The whole window as the players see it, with a selection and the notice.
    ASSERT_TRUE(click(*g, 3));
    ASSERT_TRUE(click(*g, 10));
    g->Jochange = true;
    QImage img(1440, 900, QImage::Format_RGB32);
    img.fill(QColor(0x00, 0xD0, 0x00));
    QPainter p(&img);
    plat::PainterGraphics pg(p, img.width(), img.height());
    g->paint(pg);
    p.end();
    img.save("/tmp/smileys-table.png");
}

TEST_F(SmileysTest, TheNoticeShowsAtOnePaintAfterTheTurnPasses) {
    auto g = game();
    const auto notice = [](const std::vector<std::string>& texts) {
        return std::find(texts.begin(), texts.end(), "Changement de joueur !") != texts.end();
    };
    wnd->paints.clear();
    g->ExecuterActionBut(0);  // a pass: the window paints before the press returns
    ASSERT_FALSE(wnd->paints.empty());
    EXPECT_TRUE(notice(wnd->paints.back()));
    wnd->refresh();
    EXPECT_FALSE(notice(wnd->paints.back()));
}

TEST_F(SmileysTest, ATurnBarOnNoOpenWindowIsReported) {
    wnd->close();
    const size_t before = boxes.count();
    auto g = game();
    ASSERT_EQ(boxes.count(), before + 2);
    EXPECT_EQ(boxes.boxes().back().text, "Pas de timer");
    EXPECT_EQ(tableCodes(*g).size(), 12u);  // the layout and the deal go on
}

namespace {

struct Area {
    double left, top, right, bottom;
    bool overlaps(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::ostream& operator<<(std::ostream& os, const Area& a) {
    return os << "[" << a.left << ", " << a.top << " .. " << a.right << ", " << a.bottom << "]";
}

// A control as the platform placed its widget in the play area.
Area widgetArea(const plat::Control& c) {
    const QRect r = c.widget()->geometry();
    return {double(r.left()), double(r.top()), double(r.left() + r.width()), double(r.top() + r.height())};
}

// Where the window's last paint put a rectangle (its position is its centre), shrunk by a
// fraction of its size on each side.
std::optional<Area> drawnArea(const std::vector<plat::RecordingGraphics::Drawn>& drawn, const Shapes::Rect& r,
                              double less = 0) {
    for (const auto& d : drawn)
        if (d.shape == &r) {
            const double w = static_cast<double>(r.width) * d.scale, h = static_cast<double>(r.height) * d.scale;
            return Area{d.x - w / 2 + less * w, d.y - h / 2 + less * h, d.x + w / 2 - less * w, d.y + h / 2 - less * h};
        }
    return std::nullopt;
}

}  // namespace

// On a laptop's play area (a 1280 x 720 screen with a panel up and larger) no box, answer button
// or turn bar may hide any part of a card: the pupil must see every card whole to play.
TEST_F(SmileysTest, NothingCoversACardFromLaptopScreensUp) {
    struct Size { int64_t width, height; };
    // A window manager's frame takes a few pixels of the screen's width too.
    const Size sizes[] = {{1274, 650}, {1280, 650}, {1278, 681}, {1280, 700}, {1366, 700}, {1364, 729}, {1440, 760},
                          {1440, 800}, {1440, 860}, {1600, 860}, {1600, 900}, {1680, 990}, {1920, 1000},
                          {1920, 1040}, {1920, 1080}};
    for (const Size sz : sizes) {
        SCOPED_TRACE(testing::Message() << sz.width << " x " << sz.height);
        start(sz.width, sz.height);
        auto g = game();
        ASSERT_EQ(wnd->width(), sz.width);
        ASSERT_EQ(wnd->height(), sz.height);
        // A full selection row, and the player-change notice drawn too.
        for (int64_t s : {0, 7, 11}) ASSERT_TRUE(click(*g, s));
        g->Jochange = true;
        wnd->refresh();

        std::vector<std::pair<std::string, Area>> covers;
        for (int64_t i = 0; i <= 3; ++i) {
            const auto box = drawnArea(wnd->lastDrawn, *g->RR(i));
            ASSERT_TRUE(box) << "box " << i << " not drawn";
            covers.emplace_back("box " + std::to_string(i), *box);
        }
        for (int64_t i = 0; i <= 2; ++i) {
            ASSERT_TRUE(wnd->RepBut(i)->widget()->isVisible());
            covers.emplace_back(wnd->RepBut(i)->caption(), widgetArea(*wnd->RepBut(i)));
        }
        ASSERT_TRUE(wnd->ProgressBar1()->widget()->isVisible());
        const Area bar = widgetArea(*wnd->ProgressBar1());
        covers.emplace_back("turn bar", bar);

        for (const auto& [what, area] : covers) {
            // Moved down, but still on the play area.
            EXPECT_LE(area.bottom, double(sz.height)) << what << " " << area;
            if (what != "turn bar") {
                EXPECT_FALSE(bar.overlaps(area)) << what << " under the bar";
            }
            for (int64_t s = 0; s <= 14; ++s) {
                const auto figure = drawnArea(wnd->lastDrawn, *g->G1->Re(s), 0.1);
                ASSERT_TRUE(figure) << "slot " << s << " not drawn";
                EXPECT_FALSE(area.overlaps(*figure)) << what << " " << area << " covers slot " << s << " " << *figure;
            }
        }
    }
}

// Where the boxes, buttons and bar already keep clear of the cards, and on play areas narrower
// than a 1024-pixel screen's, they stand at their fixed distances from the bottom of the play area.
TEST_F(SmileysTest, TheFixedPlacesStandWhereTheyAlreadyKeepClear) {
    struct Case { int64_t width, height; bool boxesAndButtons, bar; };
    const Case cases[] = {
        {960, 600, true, true},     {1440, 800, true, true},  {1440, 860, true, true},
        {1600, 860, true, false},   {1600, 900, true, true},  {1680, 990, true, true},
        {1920, 1000, true, false},  {1920, 1040, true, true}, {1920, 1080, true, true},
        {1366, 729, false, false},  {1280, 650, false, false},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        start(c.width, c.height);
        auto g = game();
        const int64_t h = c.height;
        const int64_t tops[3] = {h - 260, h - 290, h - 320};
        for (int64_t i = 0; i <= 2; ++i) {
            EXPECT_EQ(wnd->RepBut(i)->left(), c.width - 200);
            EXPECT_EQ(wnd->RepBut(i)->top() == tops[i], c.boxesAndButtons) << wnd->RepBut(i)->top();
            EXPECT_EQ(g->RR(i)->y == double(h - 310 + 50 * i), c.boxesAndButtons) << g->RR(i)->y;
            EXPECT_DOUBLE_EQ(g->RR(i)->x, 4 * (g->w0 + 5));
        }
        EXPECT_DOUBLE_EQ(g->RR(3)->y, 2.5 * g->h0 - 70);  // the notice box never moves
        EXPECT_EQ(wnd->ProgressBar1()->top() == h - 100, c.bar) << wnd->ProgressBar1()->top();
        EXPECT_EQ(wnd->ProgressBar1()->left(), 1);
        EXPECT_EQ(wnd->ProgressBar1()->width(), c.width);
        EXPECT_EQ(wnd->ProgressBar1()->height(), 20);
    }
}
