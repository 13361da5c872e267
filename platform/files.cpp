// The application's folders and the default-application request.
#include "platform/files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/exceptions.h"

namespace plat {

namespace {
DocumentRecorder* recorder = nullptr;
std::string join(const std::string& folder, const std::string& name) {
    return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
}
}  // namespace

std::string applicationFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string resourcesFolder() { return join(applicationFolder(), "Resources"); }

bool fileExists(const std::string& path) {
    QFileInfo f(QString::fromStdString(path));
    return !path.empty() && f.exists() && f.isFile();
}

std::string resourceFile(const std::string& name) {
    std::string p = join(resourcesFolder(), name);
    return fileExists(p) ? p : std::string();
}

std::string besideFile(const std::string& name) {
    std::string p = join(applicationFolder(), name);
    return fileExists(p) ? p : resourceFile(name);
}

namespace {
DocumentOpener* openerOverride = nullptr;

// How long the desktop's opener has to say that nothing can open the document. It answers that
// within a fraction of a second; one still running after this has handed the document to a
// viewer that it runs in its own place, and that viewer shows it.
constexpr int kOpenerAnswerMs = 1500;

// Runs the opener on the document: false when it ends in failure, or cannot start, within the
// time it has to answer. One still running is left to run (it holds the viewer); it is never
// stopped, not even when the program ends.
bool runOpener(const QString& opener, const QString& path) {
    auto* p = new QProcess;  // no parent, so that nothing stops it when the program ends
    p->setProgram(opener);
    p->setArguments({path});
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start();
    if (!p->waitForStarted(kOpenerAnswerMs)) {
        p->deleteLater();
        return false;
    }
    if (!p->waitForFinished(kOpenerAnswerMs)) return p->state() != QProcess::NotRunning;
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
}
}  // namespace

bool openDocument(const std::string& path) {
    if (!fileExists(path)) throw RuntimeException("document not found: " + path);
    if (recorder) return recorder->record(path);
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    // The desktop's own opener says when nothing can open the document; the framework's request
    // reports success as soon as it has started it.
    const QString opener = openerOverride ? QString::fromStdString(openerOverride->program())
                                          : QStandardPaths::findExecutable("xdg-open");
    if (!opener.isEmpty()) return runOpener(opener, file);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

DocumentRecorder::DocumentRecorder() { recorder = this; }
DocumentRecorder::~DocumentRecorder() {
    if (recorder == this) recorder = nullptr;
}

DocumentOpener::DocumentOpener(std::string program) : program_(std::move(program)), previous_(openerOverride) {
    openerOverride = this;
}
DocumentOpener::~DocumentOpener() { openerOverride = previous_; }

}  // namespace plat
