// Scripted modal boxes, the resources folder and documents, faked screens and dates.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/screens.h"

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
    EXPECT_TRUE(openDocument(resourceFile(name)));
    EXPECT_EQ(opened.opened(), (std::vector<std::string>{path}));
    EXPECT_THROW(openDocument(resourceFile("no_such_document.rtf")), RuntimeException);
    EXPECT_EQ(opened.opened().size(), 1u);
    opened.failOpening();  // no application for the document
    EXPECT_FALSE(openDocument(path));
    EXPECT_EQ(opened.opened().size(), 2u);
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
