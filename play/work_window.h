// The game window: hosts the current game, its 23 shared controls and the game menubar.
#pragma once
#include <cstdint>

#include "platform/control.h"
#include "platform/window.h"

namespace WorkWindow {

class WorkWindow : public plat::Window {
public:
    int64_t Premier = 0;  // who moves first against the computer: always 0, the player
    int64_t repet = 0;

    // The shared controls; nil for an index outside the array.
    plat::Ref<plat::PushButton> RepBut(int64_t i) const;
    plat::Ref<plat::TextField> EditF(int64_t i) const;
    plat::Ref<plat::ProgressBar> ProgressBar1() const;
    plat::Ref<plat::Timer> Timer1() const;
    plat::Ref<plat::PushButton> PushButton1() const;
    plat::Ref<plat::PushButton> PushButton2() const;

    void Layout() override;
    void CreateControls() override;
};

}  // namespace WorkWindow
