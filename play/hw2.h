// The figures window: three pictures beside the help of the grid-window puzzle.
#pragma once
#include "platform/picture.h"
#include "platform/window.h"

namespace HW2 {

class HW2 : public plat::Window {
public:
    plat::Picture Pic1, Pic2, Pic3;
    void Layout() override;
};

}  // namespace HW2
