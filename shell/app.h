// The application object: the one shared state of the program, reached through App().
#pragma once
#include <cstdint>
#include <string>

#include "platform/application.h"
#include "platform/array.h"
#include "platform/random.h"
#include "platform/ref.h"

namespace plat { struct Screen; }
namespace Jeux { class Jeu; }
namespace WorkWindow { class WorkWindow; }
namespace HW2 { class HW2; }

class app : public plat::Application {
public:
    std::string NomJeu;
    int64_t Taille = 0;
    int64_t niveau = 0;
    plat::Ref<Jeux::Jeu> currentjeu;
    plat::Ref<WorkWindow::WorkWindow> wnd;
    plat::Ref<HW2::HW2> hw1;
    plat::Ref<plat::Random> r;
    int64_t wwidth = 0;
    int64_t hheight = 0;
    int64_t ecran = 0;
    std::string annee;
    int64_t oldnmax = 0;
    plat::Array<int64_t> premiers;
    std::string Log;
    std::string ErrorType;

    void Event_Open() override;
    bool Event_UnhandledException(const plat::RuntimeException& error) override;
    int64_t nextpremier(int64_t n);
    void swap(int64_t& a, int64_t& b);

    // The working size is what the screen in use leaves for a game window's play area. The open
    // handler sets it to the screen's free area; what a game window adds around its play area
    // (frame, menubar) is known once the first one is made, which takes it off here, once.
    void fitWorkingSize(int64_t aroundWidth, int64_t aroundHeight);
    bool workingSizeToFit() const { return workingSizeToFit_; }

private:
    void workOn(const plat::Screen& s);
    bool workingSizeToFit_ = false;
};

// The registered application object, created with its version data on first use.
app& App();
// The version data given to the application object: 5.0.1, short version "5.1".
plat::VersionInfo appVersion();
// Tests: drop the current object and register a fresh one (start values, empty cache).
void resetAppForTests();
