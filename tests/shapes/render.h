// Test helper: draws shapes through QPainter into an image and reads its pixels back.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/painter_graphics.h"
#include "platform/shapes2d.h"

namespace testing_render {

constexpr uint32_t kBackground = 0x00D000;  // the play area's green

inline QImage blank(int w = 200, int h = 200) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor::fromRgb(kBackground));
    return img;
}

inline void draw(QImage& img, const plat::Shape2D& s, double dx = 0, double dy = 0) {
    QPainter p(&img);
    plat::PainterGraphics g(p, img.width(), img.height());
    g.drawShape(s, dx, dy);
}

inline QImage render(const plat::Shape2D& s, double dx = 0, double dy = 0, int w = 200, int h = 200) {
    QImage img = blank(w, h);
    draw(img, s, dx, dy);
    return img;
}

inline uint32_t rgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Saves under /tmp for a person to look at; the tests never read it back.
inline void savePng(const QImage& img, const std::string& name) {
    img.save(QString::fromStdString("/tmp/ludorix_" + name + ".png"));
}

}  // namespace testing_render
