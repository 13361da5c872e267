// The application object right after its open handler, with one, two and three screens.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/screens.h"
#include "shell/app.h"
#include "shell/file_types.h"

using namespace plat;

namespace {

// The first two with panels: the working size is the free area; the dialog gives full sizes.
const Screen kMain{0, 0, 1440, 900, {0, 27, 1440, 873}};
const Screen kSecond{1440, 0, 1920, 1080, {1440, 0, 1920, 1040}};
// The third screen is given only its frame.
const Screen kThird{3360, 0, 1280, 1024};

// Each test starts and ends with the application state reset, because App() keeps one object
// across tests. The clock is fixed so that annee reads the faked year.
class AppOpen : public ::testing::Test {
protected:
    void SetUp() override { resetAppForTests(); }
    void TearDown() override { resetAppForTests(); }
    FakeDate date{Date{2019, 3, 5, 10, 0, 0}};
};

}  // namespace

// A single screen asks nothing: screen 0 is used, and the working size comes from its free area,
// 1440 by 873, not the full 900.
TEST_F(AppOpen, OneScreenAsksNothingAndLeavesTheStartState) {
    FakeScreens screens({kMain});
    BoxScript boxes;
    App().Event_Open();
    const app& a = App();
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(a.ecran, 0);
    EXPECT_EQ(screenInUse(), 0);
    EXPECT_EQ(a.wwidth, 1440);
    EXPECT_EQ(a.hheight, 873);
    // The game options start unset: size -1, level 0 and oldnmax -1.
    EXPECT_EQ(a.Taille, -1);
    EXPECT_EQ(a.niveau, 0);
    EXPECT_EQ(a.oldnmax, -1);
    EXPECT_EQ(a.annee, "2019");
    EXPECT_EQ(a.NomJeu, "");
    EXPECT_FALSE(a.currentjeu);
    EXPECT_FALSE(a.wnd);
    EXPECT_FALSE(a.hw1);
    EXPECT_TRUE(a.premiers.empty());
    ASSERT_TRUE(a.r);
    EXPECT_EQ(a.Version.text(), "5.0.1");
    EXPECT_EQ(a.Version.shortVersion, "5.1");
    EXPECT_EQ(a.Version.nonRelease, 142);
}

// With two or more screens, one dialog offers the buttons "1" and "0". Its text gives the count of
// screens but describes only screens 0 and 1, with their full sizes. Answering "1" uses screen 1
// and its free area of 1920 by 1040; answering "0" or closing the box keeps screen 0.
TEST_F(AppOpen, SeveralScreensAskWhichToUse) {
    struct Case {
        std::vector<Screen> screens;
        std::string answer;
        int64_t ecran, width, height;
    };
    const std::vector<Case> cases = {
        {{kMain, kSecond}, "1", 1, 1920, 1040},
        {{kMain, kSecond}, "0", 0, 1440, 873},
        {{kMain, kSecond}, BoxScript::Closed, 0, 1440, 873},
        {{kMain, kSecond, kThird}, "1", 1, 1920, 1040},
    };
    for (const Case& c : cases) {
        resetAppForTests();
        FakeScreens screens(c.screens);
        BoxScript boxes;
        boxes.answer(c.answer);
        App().Event_Open();
        ASSERT_EQ(boxes.count(), 1u);
        const BoxRecord& box = boxes.boxes()[0];
        std::string count = std::to_string(c.screens.size());
        EXPECT_TRUE(box.dialog);
        EXPECT_EQ(box.text, "Vous avez " + count +
                                " écrans. \n"
                                "L'écran n° 0 est de taille 1440 x 900.\n"
                                "L'écran n° 1 est de taille 1920 x 1080.\n"
                                "Lequel voulez-vous utiliser ?");
        EXPECT_EQ(box.buttons, (std::vector<std::string>{"1", "0"}));
        EXPECT_EQ(box.title, "");
        EXPECT_FALSE(box.caution);
        EXPECT_EQ(box.screen, -1) << "the question stands where the system puts it";
        EXPECT_EQ(App().ecran, c.ecran) << count << " screens, answer " << c.answer;
        EXPECT_EQ(screenInUse(), c.ecran) << "every window and box stands on the screen in use";
        EXPECT_EQ(App().wwidth, c.width);
        EXPECT_EQ(App().hheight, c.height);
        EXPECT_EQ(App().Taille, -1);
    }
}

// nextpremier answers the next prime above its argument and appends each new prime to the cache.
// Starting from an empty cache, asking after 2 fills it with 2 and 3.
TEST(AppPrimes, NextPrimeFromAnEmptyCacheAndFromAFilledOne) {
    resetAppForTests();
    app& a = App();
    EXPECT_EQ(a.nextpremier(2), 3);
    EXPECT_EQ(a.premiers, Array<int64_t>::of({2, 3}));

    std::vector<int64_t> got;
    for (int64_t p = 3; got.size() < 9; got.push_back(p = a.nextpremier(p))) {}
    EXPECT_EQ(got, (std::vector<int64_t>{5, 7, 11, 13, 17, 19, 23, 29, 31}));
    EXPECT_EQ(a.premiers, Array<int64_t>::of({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));

    resetAppForTests();
    app& b = App();
    // A filled cache answers from itself without growing: after 3 it reads 5. Only past its last
    // entry, 7, does it find 11 and append it.
    b.premiers = Array<int64_t>::of({2, 3, 5, 7});
    EXPECT_EQ(b.nextpremier(3), 5);
    EXPECT_EQ(b.premiers, Array<int64_t>::of({2, 3, 5, 7}));
    EXPECT_EQ(b.nextpremier(7), 11);
    EXPECT_EQ(b.premiers, Array<int64_t>::of({2, 3, 5, 7, 11}));
}

TEST(AppSwap, ExchangesTheTwoVariables) {
    int64_t a = 4, b = 9;
    App().swap(a, b);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 4);
    // Swapping a variable with itself leaves its value unchanged.
    App().swap(a, a);
    EXPECT_EQ(a, 9);
}

TEST(FileTypes, RichTextIsTheOneDeclaredType) {
    FileTypes1::Initialize();
    // Calling Initialize twice still leaves one declared type.
    FileTypes1::Initialize();
    ASSERT_EQ(FileTypes1::All().size(), 1u);
    const auto& t = FileTypes1::Rtf();
    EXPECT_EQ(t.Name, "application/rtf");
    EXPECT_EQ(t.Extensions, ".rtf");
    EXPECT_EQ(t.UTI, "public.rtf");
    EXPECT_EQ(t.UTIConformsTo, "public.text");
    EXPECT_EQ(t.MacType, "TEXT");
    EXPECT_EQ(t.MacCreator, "MSWD");
    EXPECT_TRUE(t.imported);
}
