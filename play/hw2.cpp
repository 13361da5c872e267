// The figures window: its canvas, the three pictures and where they are drawn.
#include "play/hw2.h"

#include "platform/files.h"
#include "platform/screens.h"
#include "shell/app.h"

namespace HW2 {

namespace {

// Drawn whole at width w, keeping its own proportions. A missing or unreadable picture is
// skipped: it has no proportions to keep, and the window must paint without it.
void drawWhole(plat::Graphics& g, const plat::Picture& pic, double x, double y, double w) {
    if (pic.isNull() || pic.width() <= 0 || pic.height() <= 0) return;
    const double h = w * static_cast<double>(pic.height()) / static_cast<double>(pic.width());
    g.drawPicture(pic, x, y, w, h);
}

plat::Picture besidePicture(const std::string& name) {
    return plat::Picture::fromFile(plat::besideFile(name));
}

}  // namespace

void HW2::Layout() {
    setTitle("Figures");
    setKind(plat::WindowKind::Floating);
    setMinimizeBox(false);
    setMaximizeBox(false);
    setResizable(true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWidth(592);
    setHeight(346);
    setHasBackgroundColor(false);
}

void HW2::CreateControls() { _CreateControls0(); }

void HW2::_CreateControls0() {
    auto c = plat::makeRef<plat::Canvas>();
    addControl(c, "Canvas1");
    c->setLeft(72);
    c->setTop(92);
    c->setWidth(100);
    c->setHeight(100);
    c->setEnabled(true);
    c->setVisible(true);
    c->setAnchors(true, true, false, false);
    c->setTabStop(false);
    c->onOpen = [this](plat::Control& ctl) { Canvas1_Open(static_cast<plat::Canvas&>(ctl)); };
    c->onPaint = [this](plat::Canvas& cv, plat::Graphics& g) { Canvas1_Paint(cv, g); };
}

plat::Ref<plat::Canvas> HW2::Canvas1() const { return control<plat::Canvas>("Canvas1"); }

void HW2::Canvas1_Open(plat::Canvas& c) {
    const app& a = App();
    c.setWidth(a.wwidth / 2);
    c.setHeight(a.hheight);
    c.setLeft(0);
    c.setTop(0);
}

void HW2::Event_Open() {
    const app& a = App();
    setWidth(a.wwidth / 2);
    // The left edge of the screen in use: screen 0's would be on the other screen.
    setLeft(plat::screen(a.ecran == 0 ? 0 : 1).left);
    setHeight(a.hheight);
    setTitle("Figures");
    Pic1 = besidePicture("Gri1.png");
    Pic2 = besidePicture("Gri2.png");
    Pic3 = besidePicture("Gri3.png");
}

// Places depend on the working size only, never on the window's current size.
void HW2::Canvas1_Paint(plat::Canvas&, plat::Graphics& g) {
    const app& a = App();
    const double w = static_cast<double>(static_cast<int64_t>(static_cast<double>(a.wwidth) / 4.0 - 2.0));
    const double h = static_cast<double>(static_cast<int64_t>(static_cast<double>(a.hheight) / 3.0));
    drawWhole(g, Pic1, 0, 0, w);
    drawWhole(g, Pic2, w + 4, 0, w);
    drawWhole(g, Pic3, w / 3 + 40, h + 80, w);
}

}  // namespace HW2
