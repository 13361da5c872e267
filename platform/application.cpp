// The framework side of the application object over QApplication.
#include "platform/application.h"

#include <QApplication>
#include <vector>

#include "platform/guard.h"
#include "platform/menu_item.h"

namespace plat {

namespace {
// The newest living application object is the registered one. Never destroyed: application
// objects held in other statics may outlive it at exit.
std::vector<Application*>& registered() {
    static auto* r = new std::vector<Application*>;
    return *r;
}
bool quitAsked = false;
int quitCode = 0;
}  // namespace

std::string VersionInfo::text() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

Application::Application() { registered().push_back(this); }

Application::~Application() { std::erase(registered(), this); }

Application* Application::current() { return registered().empty() ? nullptr : registered().back(); }

void Application::open() {
    guard([this] { Event_Open(); });
}

int Application::run() { return QApplication::exec(); }

void Application::Quit(int status) {
    quitAsked = true;
    quitCode = status;
    QCoreApplication::exit(status);
}

bool Application::quitRequested() { return quitAsked; }
int Application::quitStatus() { return quitCode; }
void Application::resetQuitRequest() { quitAsked = false; quitCode = 0; }

}  // namespace plat
