// Playing the lattice game: the board, clicks, the hint, reset and the verdict.
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

#include "platform/painter_graphics.h"
#include "platform/recording_graphics.h"
#include "play/work_window.h"
#include "tests/games/lattice/jeucomptre_fixture.h"

using namespace comptretest;
using Jeux::JeuCompTre;

namespace {

const Node kBottom{0, 0, 0}, kTop{2, 1, 0};
const std::vector<Node> kMiddle = {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}};

void paint(JeuCompTre& g) {
    plat::RecordingGraphics rec(App().wwidth, App().hheight);
    g.paint(rec);
}

// The texts drawn, in drawing order.
std::vector<std::string> drawnTexts(JeuCompTre& g) {
    plat::RecordingGraphics rec(App().wwidth, App().hheight);
    g.paint(rec);
    std::vector<std::string> out;
    for (const auto& d : rec.drawnShapes())
        if (d.shape->kind() == plat::Shape2D::Kind::Text) {
            const auto& t = static_cast<const plat::TextShape&>(*d.shape);
            if (!t.text.empty()) out.push_back(t.text);
        }
    return out;
}

}  // namespace

using CompTrePlay = CompTreTest;

TEST_F(CompTrePlay, AFreshPuzzle) {
    auto g = twelve();
    auto& f = field();
    EXPECT_EQ(f.text(), "x = ?");
    EXPECT_EQ(f.left(), 1440 - 200);
    EXPECT_EQ(f.top(), 51);
    EXPECT_EQ(f.width(), 99);
    EXPECT_EQ(f.height(), 40);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(f.readOnly());
    EXPECT_EQ(f.fontName(), "Helvetica");
    EXPECT_TRUE(buttonShown());

    EXPECT_EQ(drawnTexts(*g), (std::vector<std::string>{"1", "x"}));
    EXPECT_FALSE(showsDisc(*g->T, kBottom));
    EXPECT_TRUE(showsDisc(*g->T, kTop));
    for (const auto& n : kMiddle) EXPECT_TRUE(showsDisc(*g->T, n));
    EXPECT_EQ(g->T->nbusy, 1);
}

TEST_F(CompTrePlay, ClicksRevealHiddenNodesOnly) {
    auto g = twelve();
    paint(*g);
    EXPECT_FALSE(g->MouseDown(5, 5));  // empty space
    EXPECT_EQ(g->T->nbusy, 1);

    for (const auto& n : {kBottom, kTop}) {
        EXPECT_TRUE(press(*g, n));
        EXPECT_EQ(g->T->nbusy, 1);
    }
    EXPECT_TRUE(showsDisc(*g->T, kTop));
    EXPECT_EQ(labelOf(*g->T, kTop), "x");

    EXPECT_TRUE(press(*g, {1, 1, 0}));
    EXPECT_EQ(g->T->nbusy, 2);
    EXPECT_EQ(labelOf(*g->T, {1, 1, 0}), "6");
    EXPECT_TRUE(press(*g, {1, 1, 0}));  // already revealed
    EXPECT_EQ(g->T->nbusy, 2);

    for (const auto& n : {Node{0, 1, 0}, Node{1, 0, 0}}) press(*g, n);
    EXPECT_TRUE(buttonShown());
    press(*g, {2, 0, 0});  // the last node but the top one
    EXPECT_EQ(g->T->nbusy, 5);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(drawnTexts(*g), (std::vector<std::string>{"1", "3", "2", "6", "4", "x"}));
}

// A press before anything was painted does not count the two ends either.
TEST_F(CompTrePlay, PressOnTheTopBeforeTheFirstPaint) {
    auto g = twelve();
    EXPECT_TRUE(press(*g, kTop));
    EXPECT_EQ(g->T->nbusy, 1);
    EXPECT_EQ(labelOf(*g->T, kTop), "x");
}

TEST_F(CompTrePlay, HintButtonRevealsAHiddenNode) {
    auto g = twelve();
    paint(*g);
    // "Noeuds" pressed in the game window.
    auto& w = *App().wnd;
    App().r->Script({0, 0, 1, 1});  // the bottom node, shown already, then node (1, 1)
    w.PushButton1_Action(*w.PushButton1());
    EXPECT_EQ(g->T->nbusy, 2);
    EXPECT_EQ(labelOf(*g->T, {1, 1, 0}), "6");
    for (int n = 0; n < 200 && buttonShown(); ++n) w.PushButton1_Action(*w.PushButton1());
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(g->T->nbusy, 5);
    EXPECT_TRUE(showsDisc(*g->T, kTop));
}

namespace {

// A lattice game whose repaints are recorded: what each one showed of the count, the button and
// the top node.
class WatchedCompTre : public JeuCompTre {
public:
    using JeuCompTre::JeuCompTre;
    struct Seen {
        int64_t nbusy;
        bool button;
        std::string top;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> paints;
    void paint(plat::Graphics& g) override {
        JeuCompTre::paint(g);
        paints.push_back({T->nbusy, App().wnd->PushButton1()->visible(), labelOf(*T, kTop)});
    }
};

}  // namespace

// Every reveal, by a click or by "Noeuds", is followed by one repaint, which already sees the
// button gone after the last hidden node; the right answer repaints with the number on top.
TEST_F(CompTrePlay, EachRevealIsRepaintedOnce) {
    App().Taille = 4;
    App().r->Script({2, 1, 2, 3});
    auto g = plat::makeRef<WatchedCompTre>(4);
    App().currentjeu = g;
    QCoreApplication::processEvents();  // shown: a repaint request paints from here on
    g->paints.clear();
    using Seen = WatchedCompTre::Seen;

    for (const auto& n : {Node{0, 1, 0}, Node{1, 0, 0}, Node{1, 1, 0}}) press(*g, n);
    EXPECT_EQ(g->paints, (std::vector<Seen>{{2, true, "x"}, {3, true, "x"}, {4, true, "x"}}));
    press(*g, kTop);  // nothing to reveal: no repaint
    EXPECT_EQ(g->paints.size(), 3u);

    g->paints.clear();
    App().r->Script({2, 0});  // the last hidden node
    g->EngendrerDiviseur();
    g->EngendrerDiviseur();  // nothing left: a repaint all the same
    EXPECT_EQ(g->paints, (std::vector<Seen>{{5, false, "x"}, {5, false, "x"}}));

    g->paints.clear();
    field().setText("12");
    g->Valider();
    EXPECT_EQ(g->paints, (std::vector<Seen>{{5, false, "12"}}));
}

TEST_F(CompTrePlay, ResetReplaysTheSamePuzzle) {
    auto g = twelve();
    paint(*g);
    for (const auto& n : kMiddle) press(*g, n);
    field().setText("12");
    g->Valider();
    ASSERT_TRUE(g->T->drapfin);

    const auto lattice = g->T;
    g->Reset();
    paint(*g);
    EXPECT_EQ(g->cible->Val, 12);
    EXPECT_EQ(g->T.get(), lattice.get());
    EXPECT_EQ(field().text(), "x = ?");
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(g->T->nbusy, 1);
    EXPECT_FALSE(g->T->drapfin);
    EXPECT_EQ(drawnTexts(*g), (std::vector<std::string>{"1", "x"}));
    EXPECT_TRUE(press(*g, {2, 0, 0}));
    EXPECT_EQ(g->T->nbusy, 2);
}

TEST_F(CompTrePlay, Verdicts) {
    struct Case {
        std::string typed;
        bool right;
    };
    const Case cases[] = {
        {"12", true}, {"12.7", true}, {"13", false}, {"", false}, {"x = ?", false}, {"x = 12", false},
        {"-12", false}, {"99999999999999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto g = twelve();
        paint(*g);
        const auto before = boxes.count();
        field().setText(c.typed);
        g->Valider();
        ASSERT_EQ(boxes.count(), before + 1);
        const auto& box = boxes.boxes().back();
        EXPECT_EQ(box.text, c.right ? JeuCompTre::Right : JeuCompTre::Wrong);
        EXPECT_FALSE(box.dialog);
        if (c.right) {
            EXPECT_EQ(field().text(), c.typed);
            EXPECT_FALSE(showsDisc(*g->T, kTop));
            EXPECT_EQ(labelOf(*g->T, kTop), "12");
            for (const auto& n : kMiddle) EXPECT_FALSE(showsDisc(*g->T, n));
            EXPECT_EQ(g->T->nbusy, 1);
            EXPECT_TRUE(buttonShown());  // solving leaves the button
        } else {
            EXPECT_EQ(field().text(), "x = ?");
            EXPECT_TRUE(showsDisc(*g->T, kTop));
            EXPECT_FALSE(g->T->drapfin);
        }
        EXPECT_FALSE(Jeux::finished);
    }
}

// Once solved, clicks change nothing and the same answer is congratulated again.
TEST_F(CompTrePlay, AfterTheRightAnswer) {
    auto g = twelve();
    paint(*g);
    field().setText("12");
    g->Valider();
    paint(*g);
    const auto texts = drawnTexts(*g);
    EXPECT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts.back(), "12");
    for (const auto& n : nodesOf(*g->T)) EXPECT_TRUE(press(*g, n));
    EXPECT_EQ(g->T->nbusy, 1);
    g->EngendrerDiviseur();
    EXPECT_EQ(drawnTexts(*g), texts);
    g->Valider();
    EXPECT_EQ(boxes.boxes().back().text, JeuCompTre::Right);
}

// Rendered once for a person to look at: every size, one puzzle partly revealed.
TEST_F(CompTrePlay, RenderEachSize) {
    for (int64_t size : {3, 4, 5}) {
        auto g = start(size);
        paint(*g);
        g->EngendrerDiviseur();
        g->EngendrerDiviseur();
        QImage img(static_cast<int>(App().wwidth), static_cast<int>(App().hheight), QImage::Format_ARGB32);
        img.fill(QColor::fromRgb(0x00D000));
        {
            QPainter p(&img);
            plat::PainterGraphics pg(p, img.width(), img.height());
            g->paint(pg);
        }
        EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0x00D000u);
        const auto c = centreOf(*g->T, {0, 0, 0});
        EXPECT_EQ(img.pixel(static_cast<int>(c->x) - 30, static_cast<int>(c->y)) & 0xFFFFFF, 0xFFFFFFu);
        img.save(QString("/tmp/ludorix_comptre_%1.png").arg(size));
    }
}

// The answer field as the player meets it in the window: the pointer, the focus, the keys and
// the enter that Qt sends again when a box or a menu closes over a resting pointer.
class CompTreField : public CompTreTest {
protected:
    void SetUp() override {
        CompTreTest::SetUp();
        // The field within the offscreen screen, where the pointer can reach it.
        App().wwidth = 760;
        App().hheight = 560;
        App().wnd->setWidth(760);
        App().wnd->setHeight(560);
        QWidget* surface = widget()->parentWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return surface->width() == 760 && surface->height() == 560; }));
        restore = QCursor::pos();
        moveTo(QPoint(3000, 3000));
    }
    void TearDown() override {
        QCursor::setPos(restore);
        CompTreTest::TearDown();
    }

    static QWidget* widget() { return field().widget(); }
    static QPoint onField() { return widget()->mapToGlobal(QPoint(20, 20)); }
    static void moveTo(QPoint global) {
        QCursor::setPos(global);
        QCoreApplication::processEvents();
    }
    // A box or a menu opening and closing over the resting pointer.
    static void coveredAndUncovered() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget(), &leave);
        const QPointF at(QCursor::pos());
        QEnterEvent enter(widget()->mapFromGlobal(at), widget()->mapFromGlobal(at), at);
        QApplication::sendEvent(widget(), &enter);
    }
    // "Jeu" > "Valider" from the keyboard, the box closed with Return.
    void validate() {
        App().wnd->_JeuValider_Action();
        coveredAndUncovered();
    }

    QPoint restore;
};

TEST_F(CompTreField, TheInvitationGoesWhenThePlayerComesToTheField) {
    struct Way {
        const char* name;
        std::function<void()> act;
        std::string fromInvitation, fromAnswer;
    };
    const Way ways[] = {
        {"pointer arrives", [] { moveTo(onField()); }, "", "7605"},
        {"click", [] { QTest::mouseClick(widget(), Qt::LeftButton); }, "", "7605"},
        {"focus by the program", [] { field().setFocus(); }, JeuCompTre::Question, "7605"},
        // The keyboard alone: from the game's surface, Tab reaches the answer field.
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, "", "7605"},
        // The field got the focus back with "x = ?" in it (a menu closed): the key replaces it.
        {"key typed", [] { QTest::keyClicks(widget(), "7"); }, "7", "76057"},
    };
    twelve();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (const auto& [before, after] : {std::pair{JeuCompTre::Question, way.fromInvitation},
                                            std::pair{std::string("7605"), way.fromAnswer}}) {
            moveTo(QPoint(3000, 3000));
            App().wnd->takeFocus();
            field().setText(before);
            way.act();
            EXPECT_EQ(field().text(), after);
        }
    }
}

// The last "Noeuds" hides the button under the pupil's press, and Qt hands the focus on to the
// answer field with the Tab reason: the pupil has not come to the field, so "x = ?" stays.
TEST_F(CompTreField, TheLastNoeudsLeavesTheInvitation) {
    struct Way {
        const char* name;
        std::function<void(QWidget*)> press;
    };
    const Way ways[] = {
        {"click", [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        // The button kept the focus from the click before.
        {"Space", [](QWidget* b) { QTest::keyClick(b, Qt::Key_Space); }},
    };
    struct FocusReasons : QObject {
        std::vector<Qt::FocusReason> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusIn) seen.push_back(static_cast<QFocusEvent*>(e)->reason());
            return false;
        }
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        auto g = twelve();
        paint(*g);
        App().wnd->takeFocus();
        for (const auto& n : {Node{0, 1, 0}, Node{1, 0, 0}}) press(*g, n);
        QWidget* button = App().wnd->PushButton1()->widget();
        App().r->Script({1, 1});
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(g->T->nbusy, 4);
        ASSERT_TRUE(button->hasFocus());
        ASSERT_EQ(field().text(), JeuCompTre::Question);

        FocusReasons reasons;
        widget()->installEventFilter(&reasons);
        App().r->Script({2, 0});
        way.press(button);
        widget()->removeEventFilter(&reasons);
        ASSERT_EQ(g->T->nbusy, 5);
        ASSERT_FALSE(buttonShown());
        // Qt moved the focus on as for a Tab...
        ASSERT_TRUE(field().hasFocus());
        EXPECT_EQ(reasons.seen, std::vector<Qt::FocusReason>{Qt::TabFocusReason});
        // ...but the invitation stays until the pupil comes.
        EXPECT_EQ(field().text(), JeuCompTre::Question);
        QTest::keyClicks(widget(), "12");
        EXPECT_EQ(field().text(), "12");
    }
}

TEST_F(CompTreField, TheEnterAfterABoxOrAMenuLeavesTheField) {
    auto g = twelve();
    moveTo(onField());
    EXPECT_EQ(field().text(), "");
    QTest::mouseClick(widget(), Qt::LeftButton);
    QTest::keyClicks(widget(), "13");
    validate();
    EXPECT_EQ(boxes.boxes().back().text, JeuCompTre::Wrong);
    EXPECT_EQ(field().text(), JeuCompTre::Question);  // the pointer has not moved

    // Clicking where the pointer rests takes the invitation away: nothing is typed after it.
    QTest::mouseClick(widget(), Qt::LeftButton);
    EXPECT_EQ(field().text(), "");
    QTest::keyClicks(widget(), "12");
    validate();
    EXPECT_EQ(boxes.boxes().back().text, JeuCompTre::Right);
    EXPECT_EQ(field().text(), "12");
    validate();
    EXPECT_EQ(boxes.boxes().back().text, JeuCompTre::Right);
    EXPECT_EQ(field().text(), "12");
    EXPECT_EQ(labelOf(*g->T, kTop), "12");

    // A size chosen from the menu, the pointer still on the field.
    Menus::tai2->Event_Action();
    coveredAndUncovered();
    ASSERT_NE(App().currentjeu.get(), g.get());
    EXPECT_EQ(field().text(), JeuCompTre::Question);

    moveTo(QPoint(3000, 3000));
    moveTo(onField());
    EXPECT_EQ(field().text(), "");
}
