// Files beside the application: the resources folder, and documents opened with the default application.
#pragma once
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

// Opens the document with the system's default application, brought to the front; false when
// the system found no way to open it. A missing file raises an error (plat::RuntimeException) instead.
bool openDocument(const std::string& path);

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

}  // namespace plat
