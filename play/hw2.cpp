// The figures window (interim: its canvas and pictures are being built).
#include "play/hw2.h"

namespace HW2 {

void HW2::Layout() { setTitle("Figures"); }

}  // namespace HW2
