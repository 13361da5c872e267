// The graphics context handed to paint handlers: shapes, texts, lines, polygons, pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class Shape2D;
class Picture;

class Graphics {
public:
    virtual ~Graphics() = default;

    // Every shape reaches the screen this way: the shape drawn with its position offset by (x, y).
    virtual void drawShape(const Shape2D& shape, double x, double y) = 0;
    // y is the text's baseline.
    virtual void drawText(const std::string& text, double x, double y) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Closed outline through the points (x0, y0, x1, y1, ...).
    virtual void drawPolygon(const std::vector<double>& xy) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    // Scaled into the rectangle; a null picture draws nothing.
    virtual void drawPicture(const Picture& pic, double x, double y, double w, double h) = 0;

    // Pen state used by drawText, drawLine, drawPolygon and fillRect.
    virtual void setPenColor(uint32_t rgb) = 0;
    virtual void setFont(const std::string& family) = 0;
    virtual void setTextSize(double points) = 0;
    virtual void setBold(bool bold) = 0;

    virtual int64_t width() const = 0;
    virtual int64_t height() const = 0;
};

}  // namespace plat
