// Graphics over a QPainter: what the windows hand to paint handlers, and what tests render into images.
#pragma once
#include <QPainter>

#include "platform/graphics.h"

namespace plat {

class TextShape;

// Text sizes are pixels (points of a 72-dpi area), whatever the device's resolution.
class PainterGraphics : public Graphics {
public:
    PainterGraphics(QPainter& p, int64_t width, int64_t height);

    void drawShape(const Shape2D& shape, double x, double y) override;
    void drawText(const std::string& text, double x, double y) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawPolygon(const std::vector<double>& xy) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawPicture(const Picture& pic, double x, double y, double w, double h) override;
    void setPenColor(uint32_t rgb) override;
    void setFont(const std::string& family) override;
    void setTextSize(double points) override;
    void setBold(bool bold) override;
    int64_t width() const override { return width_; }
    int64_t height() const override { return height_; }

    QPainter& painter() { return p_; }

private:
    void drawItem(const Shape2D& s);
    void drawTextShape(const TextShape& t);
    double pointsFor(double pixels) const;
    void applyFont();
    QPainter& p_;
    int64_t width_, height_;
    QColor pen_{Qt::black};
    std::string family_ = "Helvetica";
    double size_ = 12;
    bool bold_ = false;
};

}  // namespace plat
