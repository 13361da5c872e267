// Scripted modal boxes, the resources folder and documents, faked screens and dates.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <iterator>
#include <memory>
#include <vector>
#include <csignal>
#include <string>
#include <sys/types.h>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/screens.h"
#include "tests/platform/two_monitors.h"

using namespace plat;

TEST(Boxes, DialogsTakeScriptedAnswersInOrderThenTheirDefault) {
    BoxScript boxes;
    boxes.answer("Non");
    boxes.answer(BoxScript::Closed);
    MessageDialog d;
    d.Message = "Encore ?";
    d.CautionIcon = true;
    d.ActionCaption = "Oui";
    d.AlternateVisible = true;
    d.AlternateCaption = "Non";
    MsgBox("un message");  // takes nothing from the script
    EXPECT_EQ(d.ShowModal(), DialogButton::Alternate);
    EXPECT_EQ(d.ShowModal(), DialogButton::None);
    EXPECT_EQ(d.ShowModal(), DialogButton::Action);
    ASSERT_EQ(boxes.count(), 4u);
    EXPECT_FALSE(boxes.boxes()[0].dialog);
    EXPECT_EQ(boxes.boxes()[0].text, "un message");
    EXPECT_EQ(boxes.boxes()[1].buttons, (std::vector<std::string>{"Oui", "Non"}));
    EXPECT_TRUE(boxes.boxes()[1].caution);
    EXPECT_EQ(boxes.boxes()[3].pressed, "Oui");
}

TEST(Boxes, TheNewestScriptInScopeAnswers) {
    BoxScript outer;
    {
        BoxScript inner;
        MsgBox("a");
        EXPECT_EQ(inner.count(), 1u);
    }
    MsgBox("b");
    EXPECT_EQ(outer.count(), 1u);
    EXPECT_EQ(outer.boxes()[0].text, "b");
}

TEST(Files, ResourcesLieBesideTheExecutableAndDocumentsAreRecorded) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resourcesFolder())));
    const std::string name = "platform_files_probe.rtf";
    const std::string path = resourcesFolder() + "/" + name;
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }
    EXPECT_EQ(resourceFile(name), path);
    EXPECT_EQ(besideFile(name), path);
    EXPECT_EQ(resourceFile("no_such_document.rtf"), "");

    DocumentRecorder opened;
    int failures = 0;
    auto failed = [&failures] { ++failures; };
    openDocument(resourceFile(name), failed);
    EXPECT_EQ(opened.opened(), (std::vector<std::string>{path}));
    EXPECT_THROW(openDocument(resourceFile("no_such_document.rtf"), failed), RuntimeException);
    EXPECT_EQ(opened.opened().size(), 1u);
    opened.failOpening();  // no application for the document
    openDocument(path, failed);
    EXPECT_EQ(opened.opened().size(), 2u);
    EXPECT_EQ(failures, 0) << "the failure is told from the event loop, not inside the request";
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 1);
    QFile::remove(QString::fromStdString(path));
}

TEST(Screens, FakedScreensAreNumberedFromTheMainOne) {
    {
        FakeScreens three({{0, 0, 1440, 900}, {1440, 0, 1920, 1080}, {-1280, 0, 1280, 1024}});
        EXPECT_EQ(screenCount(), 3);
        EXPECT_EQ(screen(1).left, 1440);
        EXPECT_EQ(screen(2).width, 1280);
        EXPECT_THROW(screen(3), OutOfBoundsException);
        {
            FakeScreens one({{0, 0, 800, 600}});
            EXPECT_EQ(screenCount(), 1);
        }
        EXPECT_EQ(screenCount(), 3);
    }
    // The real (offscreen) platform has its main screen at 0.
    ASSERT_GE(screenCount(), 1);
    EXPECT_GT(screen(0).width, 0);
}

TEST(Screens, ABoxLiesWholeOnTheScreenInUse) {
    // A 440 x 120 box (frame included) where the system put it, and where it must stand.
    struct Case {
        const char* where;
        int64_t left, top;
        bool kept;  // else in the middle of the chosen screen's free area
    };
    for (const auto& desk : twomonitors::desks()) {
        FakeScreens screens(desk.screens);
        for (int64_t chosen : {0, 1}) {
            twomonitors::UsingScreen using_(chosen);
            const Screen in = screen(chosen), other = screen(1 - chosen);
            const Case cases[] = {
                {"over the middle of the chosen screen", in.left + 500, in.top + 400, true},
                {"against its far corner", in.left + in.width - 440, in.top + in.height - 120, true},
                {"on the other screen", other.left + 500, other.top + 400, false},
                {"one pixel past its left edge", in.left - 1, in.top + 100, false},
                {"one pixel past its right edge", in.left + in.width - 439, in.top + 100, false},
                {"one pixel below it", in.left + 100, in.top + in.height - 119, false},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(desk.name + ", screen " + std::to_string(chosen) + ": " + c.where);
                const Area got = boxPlace(Area{c.left, c.top, 440, 120});
                EXPECT_EQ(got.width, 440);
                EXPECT_EQ(got.height, 120);
                if (c.kept) {
                    EXPECT_EQ(got.left, c.left);
                    EXPECT_EQ(got.top, c.top);
                } else {
                    EXPECT_EQ(got.left, in.left + (in.width - 440) / 2);
                    EXPECT_EQ(got.top, in.top + (in.height - 120) / 2);
                }
            }
            // Larger than the screen: its top left corner on it.
            const Area huge = boxPlace(Area{other.left, other.top, 3000, 2000});
            EXPECT_EQ(huge.left, in.left);
            EXPECT_EQ(huge.top, in.top);
        }
        // Before a screen is chosen (the question that chooses it), the system's place stands.
        const Area before = boxPlace(Area{-1, 600, 440, 120});
        EXPECT_EQ(before.left, -1);
        EXPECT_EQ(before.top, 600);
    }
}

TEST(Clock, FakedDateAndMonotonicTicks) {
    {
        FakeDate d(Date{2005, 12, 25, 0, 0, 0});
        EXPECT_EQ(now().year, 2005);
        EXPECT_EQ(now().day, 25);
    }
    EXPECT_GE(now().year, 2020);
    int64_t t0 = ticks();
    EXPECT_GE(ticks(), t0);
}

namespace {

// A stand-in for the desktop's opener: a script that records its argument and its process id,
// then does what the case asks.
struct StandInOpener {
    QTemporaryDir dir;
    std::string program() const { return dir.filePath("opener").toStdString(); }
    std::string read(const char* name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toStdString() : std::string();
    }
    void write(const std::string& then) {
        QFile f(dir.filePath("opener"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string d = dir.path().toStdString();
        f.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + d + "/arg'\necho $$ > '" + d + "/pid'\n" + then + "\n").c_str());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
};

}  // namespace

namespace {

// Runs the event loop until every opener has answered and what it said has been told.
bool openersHaveAnswered() {
    const bool answered = QTest::qWaitFor([] { return openersRunning() == 0; }, 30000);
    QCoreApplication::processEvents();
    return answered;
}

// A small document in the folder; its path, or empty when it could not be written.
std::string document(const QTemporaryDir& dir, const char* name) {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    if (!f.open(QIODevice::WriteOnly) || f.write("{\\rtf1 x}") < 0) return {};
    return f.fileName().toStdString();
}

bool alive(const std::string& pid) { return !pid.empty() && ::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0; }

}  // namespace

TEST(Files, TheOpenersAnswerIsHeardHoweverLateAndOnlyAFailureIsTold) {
    QTemporaryDir docs;
    const std::string path = document(docs, "règles du jeu.rtf");
    ASSERT_FALSE(path.empty());
    struct Case {
        const char* then;
        bool told;  // the failure is told
    };
    const Case cases[] = {
        {"exit 3", true},                  // nothing can open it
        {"exit 4", true},                  // the viewer failed at once
        {"exit 0", false},                 // handed to a viewer that runs on its own
        {"sleep 2; exit 3", true},         // a slow search that finds nothing
        {"sleep 3; exit 4", true},         // a viewer that fails late
        {"sleep 2; exit 0", false},        // a slow search that finds a viewer
        {"kill -KILL $$", true},           // the opener crashes
        {"exec sleep 30", false},          // the viewer runs in the opener's place and stays open
    };
    // Every opener runs at once: a request never waits for the one before it.
    std::vector<int> told(std::size(cases), 0);
    std::vector<std::unique_ptr<StandInOpener>> openers;
    std::vector<std::unique_ptr<DocumentOpener>> uses;  // each hears its opener's answer while it lives
    for (size_t i = 0; i < std::size(cases); ++i) {
        openers.push_back(std::make_unique<StandInOpener>());
        openers.back()->write(cases[i].then);
        uses.push_back(std::make_unique<DocumentOpener>(openers.back()->program()));
        openDocument(path, [&told, i] { ++told[i]; });
    }
    const std::string& stays = openers.back()->program();
    EXPECT_EQ(openersRunning(), static_cast<int>(std::size(cases))) << "the request returned before an answer";
    EXPECT_TRUE(QTest::qWaitFor([&] { return openersRunning() == 1; }, 30000)) << "an opener was not heard from";
    QCoreApplication::processEvents();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].then);
        EXPECT_EQ(told[i], cases[i].told ? 1 : 0);
        EXPECT_EQ(openers[i]->read("arg"), path);  // one argument, blanks and accents as they are
    }
    // The one whose viewer stays open is left running, and its answer is still listened for.
    const std::string pid = openers.back()->read("pid");
    EXPECT_TRUE(alive(pid)) << stays;
    if (alive(pid)) ::kill(static_cast<pid_t>(std::stol(pid)), SIGTERM);
    EXPECT_TRUE(openersHaveAnswered());
    EXPECT_EQ(told.back(), 1) << "an opener killed while it held the viewer ended in failure";
    while (!uses.empty()) uses.pop_back();  // the newest stand-in goes first
}

TEST(Files, AnOpenerThatCannotStartIsAFailureAndAForgottenAnswerIsNotTold) {
    QTemporaryDir docs;
    const std::string path = document(docs, "doc.rtf");
    ASSERT_FALSE(path.empty());
    int told = 0;
    {
        DocumentOpener missing(docs.filePath("no such opener").toStdString());
        openDocument(path, [&told] { ++told; });
        EXPECT_TRUE(openersHaveAnswered());
    }
    EXPECT_EQ(told, 1);

    // A stand-in that goes before its opener answers takes the answer with it.
    StandInOpener late;
    late.write("sleep 1; exit 3");
    {
        DocumentOpener use(late.program());
        openDocument(path, [&told] { ++told; });
    }
    EXPECT_TRUE(openersHaveAnswered());
    EXPECT_EQ(told, 1);
}
