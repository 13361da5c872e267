// A random player: opens a game as the game-choice menu does and sends its window thousands of events.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/ref.h"
#include "platform/screens.h"
#include "soak_games.h"

class QWidget;
namespace WorkWindow { class WorkWindow; }
namespace plat { class MenuItem; }

namespace soak {

class SoakPlayer {
public:
    // The application starts afresh (one 1440 x 900 screen), its generator seeded with seed.
    SoakPlayer(const SoakGame& game, uint64_t seed);
    ~SoakPlayer();
    SoakPlayer(const SoakPlayer&) = delete;
    SoakPlayer& operator=(const SoakPlayer&) = delete;

    // Opens the game, then plays about `events` events spread over every size and level of its
    // menus; stops at the first error report.
    void play(int64_t events);

    bool failed() const { return !failure_.empty(); }
    // What went wrong, with the events that led there.
    const std::string& failure() const { return failure_; }
    int64_t eventsSent() const { return sent_; }
    int64_t puzzlesBuilt() const { return puzzles_; }
    int64_t boxesAnswered() const { return static_cast<int64_t>(boxes_.count()); }
    // How many events of each kind were sent ("press", "type", "menu", ...).
    const std::map<std::string, int64_t>& kinds() const { return kinds_; }

private:
    void openGame();
    void closeGame();
    void choose(const std::string& itemName);
    void chooseOption(const char* prefix, int64_t index);
    void randomEvent();
    void mouseGesture();
    void typeIntoField();
    void clickButton();
    void menuCommand();
    void resizeWindow();
    void note(const std::string& what);
    // Posted work, then whether an error was reported since the start.
    void settle();
    bool checkReports();

    int64_t below(int64_t n);
    bool chance(double p);
    std::string token();

    std::unique_ptr<plat::FakeScreens> screens_;
    SoakGame game_;
    uint64_t seed_;
    std::mt19937_64 rng_;
    plat::BoxScript boxes_;
    plat::DocumentRecorder documents_;
    plat::Ref<WorkWindow::WorkWindow> wnd_;
    const void* lastGame_ = nullptr;
    int errorsAtStart_ = 0;
    int64_t sent_ = 0, puzzles_ = 0;
    std::deque<std::string> recent_;
    std::map<std::string, int64_t> kinds_;
    std::string failure_;
};

}  // namespace soak
