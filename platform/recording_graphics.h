// A Graphics that keeps every call, so tests can check what is drawn without a display.
#pragma once
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/ref.h"

namespace plat {

class RecordingGraphics : public Graphics {
public:
    enum class Op { Shape, Text, Line, Polygon, FillRect, Picture, PenColor, Font, TextSize, Bold };

    // One shape that is not a group, where drawing put it: (x, y) is where its own position
    // landed in the window, after the offset and every enclosing group's position, turn and scale.
    // Placement is taken when the shape is drawn, so a shape moved, turned or rescaled between
    // two draws is listed once at each place; its other styles are read live through `shape`.
    struct Drawn {
        const Shape2D* shape;
        double x, y;
        double scale;     // product of the enclosing groups' scales and its own
        double rotation;  // sum of the turns, radians
    };

    struct Call {
        Op op = Op::Shape;
        std::vector<double> numbers;  // offsets, coordinates, sizes, in argument order
        std::string text;             // drawText's text, setFont's family
        uint32_t color = 0;           // setPenColor
        bool flag = false;            // setBold
        const Shape2D* shape = nullptr;
        Ref<Shape2D> shapeRef;        // kept alive when the shape is held through a Ref
        std::vector<Drawn> placed;    // drawShape: every non-group shape, placed as drawn
    };

    explicit RecordingGraphics(int64_t width = 800, int64_t height = 600) : width_(width), height_(height) {}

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

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsOf(Op op) const;
    // Every non-group shape of every drawShape call, in drawing order.
    std::vector<Drawn> drawnShapes() const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    int64_t width_, height_;
};

}  // namespace plat
