// Scripted modal boxes, the resources folder and documents, faked screens and dates.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <sys/types.h>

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

TEST(Files, TheOpenersAnswerSaysWhetherTheDocumentWasOpenedWithoutWaitingForTheViewer) {
    QTemporaryDir docs;
    const std::string path = docs.filePath("règles du jeu.rtf").toStdString();
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }
    struct Case {
        const char* then;
        bool opened;
    };
    const Case cases[] = {
        {"exit 3", false},        // nothing can open it
        {"exit 4", false},        // the viewer failed at once
        {"exit 0", true},         // handed to a viewer that runs on its own
        {"exec sleep 30", true},  // the viewer runs in the opener's place and stays open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        StandInOpener opener;
        opener.write(c.then);
        DocumentOpener use(opener.program());
        EXPECT_EQ(openDocument(path), c.opened);
        EXPECT_EQ(opener.read("arg"), path);  // one argument, blanks and accents as they are
        const pid_t pid = static_cast<pid_t>(std::stol(opener.read("pid")));
        const bool running = ::kill(pid, 0) == 0;
        EXPECT_EQ(running, std::string(c.then).starts_with("exec"));
        if (running) ::kill(pid, SIGTERM);
    }
    DocumentOpener missing(docs.filePath("no such opener").toStdString());
    EXPECT_FALSE(openDocument(path));
}
