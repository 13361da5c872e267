// The figures window: three pictures beside the help of the grid-window puzzle.
#pragma once
#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/window.h"

namespace HW2 {

// Floating window of half the working width and the whole working height; it only draws.
class HW2 : public plat::Window {
public:
    // Read from "Gri1.png", "Gri2.png", "Gri3.png" beside the application when the window opens.
    plat::Picture Pic1, Pic2, Pic3;

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void Canvas1_Open(plat::Canvas& c);
    void Canvas1_Paint(plat::Canvas& c, plat::Graphics& g);
    void Event_Open() override;

    // The drawing canvas; nil before the window is built.
    plat::Ref<plat::Canvas> Canvas1() const;
};

}  // namespace HW2
