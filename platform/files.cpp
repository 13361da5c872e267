// The application's folders and the default-application request.
#include "platform/files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "platform/exceptions.h"
#include "platform/guard.h"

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
int running = 0;

using Failure = std::shared_ptr<std::function<void()>>;

// Runs the failure handler from the event loop, once; nothing once the program is ending.
void tell(const Failure& failed) {
    QTimer::singleShot(0, qApp, [failed] {
        std::function<void()> fn = std::exchange(*failed, nullptr);
        if (fn && !QCoreApplication::closingDown()) guard(fn);
    });
}

// Runs the opener on the document and listens for its answer: a failure whenever it ends in one.
// An opener still running holds the viewer in its own place; it is never stopped, not even when
// the program ends, so its process object has no parent and is never deleted while it runs.
void runOpener(const QString& opener, const QString& path, const Failure& failed) {
    auto* p = new QProcess;
    p->setProgram(opener);
    p->setArguments({path});
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    ++running;
    auto answered = std::make_shared<bool>(false);
    auto answer = [p, failed, answered](bool opened) {
        if (std::exchange(*answered, true)) return;
        --running;
        if (!opened) tell(failed);
        p->deleteLater();
    };
    QObject::connect(p, &QProcess::errorOccurred, p, [answer](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) answer(false);
    });
    QObject::connect(p, &QProcess::finished, p, [answer](int code, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && code == 0);
    });
    p->start();
}
}  // namespace

int openersRunning() { return running; }

void openDocument(const std::string& path, std::function<void()> failed) {
    if (!fileExists(path)) throw RuntimeException("document not found: " + path);
    auto failure = std::make_shared<std::function<void()>>(std::move(failed));
    if (recorder) {
        if (!recorder->record(path)) tell(failure);
        return;
    }
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    // The desktop's own opener says when nothing can open the document; the framework's request
    // reports success as soon as it has started it.
    const QString opener = openerOverride ? QString::fromStdString(openerOverride->program())
                                          : QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) tell(failure);
        return;
    }
    if (openerOverride) openerOverride->adopt(failure);
    runOpener(opener, file, failure);
}

DocumentRecorder::DocumentRecorder() { recorder = this; }
DocumentRecorder::~DocumentRecorder() {
    if (recorder == this) recorder = nullptr;
}

DocumentOpener::DocumentOpener(std::string program) : program_(std::move(program)), previous_(openerOverride) {
    openerOverride = this;
}
DocumentOpener::~DocumentOpener() {
    for (const auto& w : started_)
        if (auto failed = w.lock()) *failed = nullptr;
    openerOverride = previous_;
}

}  // namespace plat
