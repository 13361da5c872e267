// The shipped help documents and pictures: present beside the executable, well formed, loadable.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cctype>
#include <string>

#include "platform/picture.h"
#include "play/game_decl.h"

namespace {

std::string resourcesDir() {
    return (QCoreApplication::applicationDirPath() + "/Resources/").toStdString();
}

// Why a text is not a well-formed rich-text document, or empty when it is: one outer
// group opened by {\rtf1, braces balanced (escaped ones aside), plain ASCII, and every
// \'hh escape followed by two hex digits.
std::string richTextFault(const QByteArray& bytes) {
    if (!bytes.startsWith("{\\rtf1")) return "does not start with {\\rtf1";
    int depth = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c > 0x7F) return "byte " + std::to_string(i) + " is not ASCII";
        if (c == '\\' && i + 1 < bytes.size()) {
            const char next = bytes[i + 1];
            if (next == '\'') {
                if (i + 3 >= bytes.size() || !std::isxdigit(static_cast<unsigned char>(bytes[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(bytes[i + 3])))
                    return "bad \\' escape at byte " + std::to_string(i);
                i += 3;
            } else if (next == '{' || next == '}' || next == '\\') {
                ++i;
            }
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}') {
            if (--depth < 0) return "unbalanced } at byte " + std::to_string(i);
            if (depth == 0 && bytes.mid(i + 1).trimmed().size() != 0)
                return "text after the outer group at byte " + std::to_string(i);
        }
    }
    if (depth != 0) return std::to_string(depth) + " group(s) left open";
    return {};
}

}  // namespace

TEST(HelpDocuments, EveryGameHasAWellFormedDocumentBesideTheProgram) {
    ASSERT_FALSE(Jeux::games().empty());
    for (const Jeux::GameDecl* game : Jeux::games()) {
        const std::string& name = game->help;
        SCOPED_TRACE(game->key + ": " + name);
        EXPECT_TRUE(name.starts_with("Aide") && name.ends_with(".rtf")) << "named like the others";
        QFile file(QString::fromStdString(resourcesDir() + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing from " << resourcesDir();
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.size(), 500) << "a help page needs more than a title";
        EXPECT_EQ(richTextFault(bytes), "");
        EXPECT_TRUE(bytes.contains("\\fonttbl")) << "no font table";
        EXPECT_TRUE(bytes.contains("\\ansicpg1252")) << "accents are written in code page 1252";
    }
}

TEST(HelpDocuments, WellFormednessCheckCatchesBrokenText) {
    struct Case { const char* text; bool good; } cases[] = {
        {"{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}} D\\'e9codage \\{x\\}}", true},
        {"{\\rtf1 open {group}", false},
        {"{\\rtf1 x}}", false},
        {"{\\rtf1 x} trailing", false},
        {"{\\rtf1 \\'e}", false},
        {"{\\rtf1 caf\xc3\xa9}", false},
        {"{\\rtf0 x}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(richTextFault(QByteArray(c.text)).empty(), c.good) << c.text;
}

TEST(Pictures, FiguresBesideTheProgramLoadAndFitTheFiguresWindow) {
    for (const char* name : {"Gri1.png", "Gri2.png", "Gri3.png"}) {
        SCOPED_TRACE(name);
        const plat::Picture pic = plat::Picture::fromFile(resourcesDir() + name);
        ASSERT_FALSE(pic.isNull());
        // The figures window stacks the third figure under the first two at a third of the
        // screen's height plus 80: a figure taller than wide would run into it.
        EXPECT_LE(pic.height(), pic.width());
    }
}

TEST(Pictures, BuiltInBackdropFillsTheHomeWindow) {
    const plat::Picture pic = plat::Picture::builtIn("GrandDe");
    ASSERT_FALSE(pic.isNull());
    EXPECT_EQ(pic.width(), 604);
    EXPECT_EQ(pic.height(), 387);
}
