// The application's folders and the default-application request.
#include "platform/files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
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

bool openDocument(const std::string& path) {
    if (!fileExists(path)) throw RuntimeException("document not found: " + path);
    if (recorder) return recorder->record(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

DocumentRecorder::DocumentRecorder() { recorder = this; }
DocumentRecorder::~DocumentRecorder() {
    if (recorder == this) recorder = nullptr;
}

}  // namespace plat
