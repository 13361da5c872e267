// Files beside the application: the resources folder, and documents opened with the default application.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The folder that holds the executable.
std::string applicationFolder();
// "Resources" beside the executable (in the build tree and after install).
std::string resourcesFolder();
// The path of a file of the resources folder; empty when there is no such file.
std::string resourceFile(const std::string& name);
// A file beside the application: in its folder, else in its resources folder; empty when absent.
std::string besideFile(const std::string& name);
bool fileExists(const std::string& path);

// Hands the document to the system's default application, brought to the front, and returns at
// once: nothing here waits for the desktop's opener or for the viewer. When the opener reports,
// however late, that nothing could open the document (it cannot start, fails or crashes),
// `failed` runs once on the interface thread, from the event loop and never inside this call.
// A missing file raises an error (plat::RuntimeException) instead.
void openDocument(const std::string& path, std::function<void()> failed);

// Openers started by openDocument whose answer has not come yet (tests wait on it).
int openersRunning();

// While one exists, documents are recorded here instead of being opened.
class DocumentRecorder {
public:
    DocumentRecorder();
    ~DocumentRecorder();
    DocumentRecorder(const DocumentRecorder&) = delete;
    DocumentRecorder& operator=(const DocumentRecorder&) = delete;
    // Every request, whether it succeeded or not.
    const std::vector<std::string>& opened() const { return opened_; }
    // From now on, requests fail as on a system with no application for the document.
    void failOpening() { fail_ = true; }
    // Records the request; false when requests fail.
    bool record(const std::string& path) {
        opened_.push_back(path);
        return !fail_;
    }

private:
    std::vector<std::string> opened_;
    bool fail_ = false;
};

// While one exists, documents are handed to this program (one argument: the document's path) in
// place of the desktop's opener, which it stands for: it ends in failure when nothing opens the
// document, and ends at once or goes on running when something does. Once it is gone, the
// answers of the openers it started are no longer heard.
class DocumentOpener {
public:
    explicit DocumentOpener(std::string program);
    ~DocumentOpener();
    DocumentOpener(const DocumentOpener&) = delete;
    DocumentOpener& operator=(const DocumentOpener&) = delete;
    const std::string& program() const { return program_; }
    // Called by openDocument: this request's answer is dropped when the stand-in goes.
    void adopt(std::weak_ptr<std::function<void()>> failed) { started_.push_back(std::move(failed)); }

private:
    std::string program_;
    DocumentOpener* previous_;
    std::vector<std::weak_ptr<std::function<void()>>> started_;
};

}  // namespace plat
