// The game window: hosts the current game, its 23 shared controls and the game menubar.
#pragma once
#include <cstdint>
#include <string>

#include "platform/control.h"
#include "platform/menu_item.h"
#include "platform/window.h"

namespace WorkWindow {

// The green of the play area, painted while the window holds no game.
inline constexpr uint32_t PlayAreaGreen = 0x00D000;

class WorkWindow : public plat::Window {
public:
    int64_t Premier = 0;  // who moves first against the computer: always 0, the player
    int64_t repet = 0;

    // Building (work_window.cpp).
    void Layout() override;
    void CreateControls() override;

    // The shared controls; nil for an index outside the array.
    plat::Ref<plat::PushButton> RepBut(int64_t i) const;
    plat::Ref<plat::TextField> EditF(int64_t i) const;
    plat::Ref<plat::ProgressBar> ProgressBar1() const;
    plat::Ref<plat::Timer> Timer1() const;
    plat::Ref<plat::PushButton> PushButton1() const;
    plat::Ref<plat::PushButton> PushButton2() const;

    // Control events, passed to the current game (work_window_events.cpp).
    void RepBut_Action(plat::PushButton& b);
    bool EditF_KeyDown(plat::TextField& f, const std::string& key);
    void EditF_TextChange(plat::TextField& f);
    void EditF_MouseEnter(plat::TextField& f);
    void EditF_FocusIn(plat::TextField& f);
    void EditF_FocusOut(plat::TextField& f);
    void EditF_Open(plat::TextField& f);
    void ProgressBar1_Open(plat::ProgressBar& p);
    void Timer1_Action(plat::Timer& t);
    void PushButton1_Action(plat::PushButton& b);
    void PushButton1_Open(plat::PushButton& b);
    void PushButton1_Close(plat::PushButton& b);
    void PushButton2_Action(plat::PushButton& b);
    void PushButton2_Open(plat::PushButton& b);
    void PushButton2_Close(plat::PushButton& b);

    // Menus (work_window_menus.cpp).
    plat::Ref<plat::MenuItem> HelpMenu() const;
    plat::Ref<plat::MenuItem> JeuRecommencer() const;
    plat::Ref<plat::MenuItem> JeuValider() const;
    void AddMenuHandlers() override;

    // Window events.
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    void Event_Maximize() override;
    bool Event_MouseDown(int64_t x, int64_t y) override;
    void Event_MouseDrag(int64_t x, int64_t y) override;
    void Event_MouseUp(int64_t x, int64_t y) override;
    void Event_Open() override;
    void Event_Paint(plat::Graphics& g) override;
    void Event_Resized() override;

    // Menu commands; the result is the handled flag.
    bool _Afficher_Action();
    bool _CloseGame_Action();
    bool _JeuNouveau_Action();
    bool _JeuRecommencer_Action();
    bool _JeuValider_Action();
    void Refreshtitle();

private:
    void keepWorkingSize();
    // Empties a field that shows the game's invitation, when the player comes to it.
    void comeToField(plat::TextField& f);
    std::string invitation_;  // the game key's field invitation, taken when the window opens
};

}  // namespace WorkWindow
