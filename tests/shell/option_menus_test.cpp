// Size and level menus: building and removal, the check-mark groups, and what choosing an item does.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

using shelltest::captions;

namespace {

using Holders = std::vector<plat::Ref<plat::MenuItem>*>;
// Holders of the size items, in order. Tai3 is spelled as it stands.
const Holders kTai = {&Menus::tai1, &Menus::tai2, &Menus::Tai3};
const Holders kNiv = {&Menus::Niv1, &Menus::Niv2, &Menus::Niv3};

// Reads the check marks of the first count holders. Callers pass the size of the expected vector,
// so a two-item menu never reads its nil third holder.
std::vector<bool> marks(const Holders& holders, size_t count) {
    std::vector<bool> out;
    for (size_t i = 0; i < count; ++i) out.push_back((*holders[i])->checked());
    return out;
}

class OptionMenus : public shelltest::ShellTest {};

}  // namespace

// Each case builds the menu for one game, puts a mark on one item, then calls the marking function
// with a key and an index. For example, a JeuDecoP size menu marked on item 1 and told ("JeuDeco",
// 0) ends with only item 0 marked. Told its own key "JeuDecoP", the mark stays on item 1.
TEST_F(OptionMenus, CheckMarkFollowsTheKeyGroupAndLeavesOtherKeysAlone) {
    struct Case {
        bool size;                // CocherTailleMenu, else CocherNiveauMenu
        const char* builtFor;     // the game whose menu is built
        int64_t markedBefore;     // item carrying the mark before the call
        const char* key;
        int64_t index;
        std::vector<bool> after;
    };
    const std::vector<Case> cases = {
        {true, "JeuHexa", 0, "JeuHexa", 2, {false, false, true}},
        {true, "JeuDecoP", 1, "JeuDeco", 0, {true, false, false}},
        {true, "JeuDecoP", 1, "JeuDecoP", 0, {false, true, false}},  // the item's own key moves nothing
        {true, "JeuDecoS", 1, "JeuDecoS", 2, {false, true, false}},
        {true, "JeuMurS", 0, "JeuMurS", 3, {false, false, false}},   // beyond the items: no mark
        {true, "JeuRet", 2, "JeuRet", -1, {false, false, false}},
        {true, "JeuPrCro", 0, "JeuPrCro", 2, {false, false}},        // a value 5 carried over
        {true, "JeuMoy", 0, "JeuMoy", 1, {false, true}},
        {true, "JeuPrCub", 0, "JeuJuniper", 2, {true, false, false}},
        {false, "JeuDecoP", 0, "JeuDeco", 2, {false, false, true}},
        {false, "JeuDecoS", 0, "JeuDecoS", 1, {true, false, false}},
        {false, "JeuInterdit", 0, "JeuInterdit", 1, {false, true, false}},
        {false, "JeuSmileys", 0, "JeuSmileys", 2, {false, false}},   // a level 5 from "Le nombre interdit"
        {false, "JeuGril", 0, "JeuGril", 1, {false, true}},
        {false, "JeuPrLies", 1, "JeuHexa", 0, {false, true}},
        {false, "JeuMoy", 0, "JeuMoy", 2, {false, false, true}},
    };
    // Every case starts from cleared menus, so no mark or holder carries over from the case
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size ? "size " : "level ") + c.builtFor + " <- " + c.key + " " +
                     std::to_string(c.index));
        shelltest::clearSharedMenus();
        const Holders& holders = c.size ? kTai : kNiv;
        if (c.size)
            Menus::CreateTaiItem(c.builtFor, 0);
        else
            Menus::CreateNivItem(c.builtFor, 0);
        (*holders[static_cast<size_t>(c.markedBefore)])->setChecked(true);
        if (c.size)
            Menus::CocherTailleMenu(c.key, c.index);
        else
            Menus::CocherNiveauMenu(c.key, c.index);
        // Only as many holders as the expected marks are compared.
        EXPECT_EQ(marks(holders, c.after.size()), c.after);
    }
}

// With no items built, keys that have a size or level menu reach a nil holder and throw.
// JeuJuniper builds no size menu, as the next test shows, so marking it touches no holder.
TEST_F(OptionMenus, CheckMarkWithoutBuiltItemsIsAMissingObject) {
    EXPECT_THROW(Menus::CocherTailleMenu("JeuHexa", 0), plat::NilObjectException);
    EXPECT_THROW(Menus::CocherNiveauMenu("JeuGril", 1), plat::NilObjectException);
    EXPECT_NO_THROW(Menus::CocherTailleMenu("JeuJuniper", 0));
}

// Builders for keys with no menu add nothing. For other keys the second argument is the insert
// position in the game bar.
TEST_F(OptionMenus, BuildersInsertNamedUncheckedItemsAndRemovalTakesThemOut) {
    auto bar = WorkBar::WorkBar();
    Menus::CreateNivItem("JeuHexa", 0);
    Menus::CreateTaiItem("JeuJuniper", 0);
    EXPECT_TRUE(Menus::NivMenu.isNil());
    EXPECT_TRUE(Menus::TailleMenu.isNil());
    EXPECT_EQ(captions(*bar), (std::vector<std::string>{"Jeu", "Règles du Jeu"}));

    Menus::CreateTaiItem("JeuPrCub", 0);
    Menus::CreateNivItem("JeuPrCub", 1);
    // The size menu went in at 0 and the level menu at 1, so both come ahead of "Jeu".
    EXPECT_EQ(captions(*bar), (std::vector<std::string>{"Développement", "Nombres", "Jeu", "Règles du Jeu"}));
    EXPECT_EQ(captions(*Menus::TailleMenu), (std::vector<std::string>{"Type 1", "Type 2", "Type 3"}));
    EXPECT_EQ(captions(*Menus::NivMenu), (std::vector<std::string>{"Entiers de 1 à 8", "Premiers de 2 à 19"}));
    for (int64_t i = 0; i < 3; ++i) {
        auto item = Menus::TailleMenu->item(i);
        EXPECT_EQ(item->name(), "Tai" + std::to_string(i));
        EXPECT_EQ(item->index(), i);
        EXPECT_FALSE(item->checked());
        EXPECT_TRUE(item->enabled());
    }
    // Holders count from 1 while item names count from 0, so Niv2 holds "Niv1".
    EXPECT_EQ(Menus::Niv2->name(), "Niv1");
    // The level menu built for JeuPrCub has two items.
    EXPECT_TRUE(Menus::Niv3.isNil());  // a two-item menu leaves the third holder alone

    // A reference kept to the first size item, to check it after removal.
    auto firstSize = Menus::tai1;
    Menus::DestroyTaiItem();
    Menus::DestroyNivItem();
    EXPECT_EQ(captions(*bar), (std::vector<std::string>{"Jeu", "Règles du Jeu"}));
    EXPECT_TRUE(Menus::TailleMenu.isNil());
    EXPECT_TRUE(Menus::NivMenu.isNil());
    EXPECT_EQ(Menus::tai1, firstSize);  // the item holders keep their items
    // Removal takes the item out of its menu, so it has no parent, even though the holder still
    // keeps it.
    EXPECT_EQ(firstSize->parent(), nullptr);
    // With TailleMenu now nil, a second removal throws.
    EXPECT_THROW(Menus::DestroyTaiItem(), plat::NilObjectException);
}

// Choosing item 1 of either menu stores 1 + 3 = 4 in Taille or niveau. Every listed game then
// restarts, except the JeuGril level menu.
TEST_F(OptionMenus, ItemsStoreIndexPlusThreeAndRestartExactlyTheListedGames) {
    struct Case {
        const char* key;
        bool size;
        bool restarts;
    };
    const std::vector<Case> cases = {
        {"JeuHexa", true, true},      {"JeuRet", true, true},       {"JeuDecoP", true, true},
        {"JeuDecoP", false, true},    {"JeuDecoS", true, true},     {"JeuDecoS", false, true},
        {"JeuPrCro", true, true},     {"JeuPrCro", false, true},    {"JeuPrCub", true, true},
        {"JeuPrCub", false, true},    {"JeuPrLies", true, true},    {"JeuPrLies", false, true},
        {"JeuCompTre", true, true},   {"JeuMurS", true, true},      {"JeuMurP", true, true},
        {"JeuMoy", true, true},       {"JeuMoy", false, true},      {"JeuGril", false, false},
        {"JeuInterdit", false, true}, {"JeuSmileys", false, true},
    };
    // The games that exist are really built: they need the game window and answer no box.
    plat::BoxScript boxes;
    // A restart builds the game for real, and that needs the game window.
    App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.size ? " size" : " level"));
        shelltest::clearSharedMenus();
        app& a = App();
        a.NomJeu = c.key;
        // Both start at -1, so a 4 can only come from the chosen item.
        a.Taille = a.niveau = -1;
        // Both menus, as choosing the game builds them: a game marks each of its menus.
        Menus::CreateTaiItem(c.key, 0);
        // The level menu goes at 1 when a size menu sits at 0, else at 0.
        Menus::CreateNivItem(c.key, Menus::TailleMenu.isNil() ? 0 : 1);
        // The factory always drops the game it finds, so a kept stand-in shows it did not run.
        auto standIn = plat::makeRef<Jeux::Jeu>();
        a.currentjeu = standIn;
        // Index 1 is the item whose action must store 4.
        auto item = (c.size ? Menus::TailleMenu : Menus::NivMenu)->item(1);
        EXPECT_TRUE(item->Event_Action());
        EXPECT_EQ(c.size ? a.Taille : a.niveau, 4);
        EXPECT_EQ(a.currentjeu != standIn, c.restarts);
        // Releases the game before the next case clears the menus.
        a.currentjeu = nullptr;
    }
}

// For JeuGril, the second level item moves the mark and stores 4, yet leaves the current game in
// place.
TEST_F(OptionMenus, RandomWidthLevelMovesTheMarkButKeepsTheGridWindowPuzzle) {
    app& a = App();
    a.NomJeu = "JeuGril";
    Menus::CreateNivItem("JeuGril", 0);
    // Puts the mark on item 0, so there is a mark for the action to move.
    Menus::CocherNiveauMenu("JeuGril", 0);
    auto standIn = plat::makeRef<Jeux::Jeu>();
    a.currentjeu = standIn;
    ASSERT_EQ(Menus::Niv2->caption(), "Grille de largeur aléatoire");
    EXPECT_TRUE(Menus::Niv2->Event_Action());
    EXPECT_EQ(a.niveau, 4);
    EXPECT_FALSE(Menus::Niv1->checked());
    EXPECT_TRUE(Menus::Niv2->checked());
    EXPECT_EQ(a.currentjeu, standIn);
    a.currentjeu = nullptr;
}
