// The retained 2-D shape model: group, text, polygon figure, oval, rounded rectangle, line, arc.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ref.h"

namespace plat {

// Where each kind stands relative to its position (x, y), which is also the centre of its
// rotation and scale:
//   group       the origin of its items' frame (items are drawn moved, turned and scaled with it)
//   figure      the origin of its outline points
//   oval        the centre; width and height are the whole extent
//   round rect  the centre
//   arc         the centre of the ellipse the arc belongs to
//   line        the first end; the second end (x2, y2) is in the same frame as the position
//   text        the anchor point chosen by the two alignments
// Angles are radians and turn clockwise on the screen (y grows downward).
class Shape2D : public std::enable_shared_from_this<Shape2D> {
public:
    enum class Kind { Group, Text, Figure, Oval, RoundRect, Line, Arc };

    virtual ~Shape2D() = default;
    virtual Kind kind() const = 0;

    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale = 1;
    double borderOpacity = 100;  // percent
    double fillOpacity = 100;    // percent
    uint32_t borderColor = 0x000000;
    uint32_t fillColor = 0xFFFFFF;  // a text shape's text colour
    double borderWidth = 1;

protected:
    Shape2D() = default;
    Shape2D(const Shape2D&) = default;
};

// An ordered container; a group's own styles do not reach its items.
class Group2D : public Shape2D {
public:
    Kind kind() const override { return Kind::Group; }

    void append(const Ref<Shape2D>& s);
    // Before item i; i = count() appends.
    void insert(int64_t i, const Ref<Shape2D>& s);
    Ref<Shape2D> item(int64_t i) const;
    void remove(int64_t i);
    int64_t count() const { return static_cast<int64_t>(items_.size()); }

private:
    void check(int64_t i) const;
    std::vector<Ref<Shape2D>> items_;
};

class TextShape : public Shape2D {
public:
    // Which part of the text sits on the position. Vertically: the top, middle or foot of the
    // capitals (digits); the foot is the baseline, and descenders hang below it.
    enum HAlign : int64_t { HDefault = 0, HLeft = 1, HCenter = 2, HRight = 3 };
    enum VAlign : int64_t { VBaseline = 0, VTop = 1, VMiddle = 2, VBottom = 3 };

    TextShape() { fillColor = 0x000000; }
    Kind kind() const override { return Kind::Text; }

    std::string text;
    std::string font = "Helvetica";
    double size = 12;  // pixels, as the drawing area's points
    bool bold = false;
    bool italic = false;
    int64_t horizontalAlignment = HDefault;  // the default centres the text on x
    int64_t verticalAlignment = VBaseline;
};

// A closed outline; points are kept in single precision, and the last one joins the first.
class FigureShape : public Shape2D {
public:
    struct Point {
        float x, y;
        bool operator==(const Point&) const = default;
    };

    Kind kind() const override { return Kind::Figure; }
    // A segment that starts where the outline ends only adds its end point.
    void addSegment(double x1, double y1, double x2, double y2);
    const std::vector<Point>& points() const { return points_; }

private:
    std::vector<Point> points_;
};

class OvalShape : public Shape2D {
public:
    Kind kind() const override { return Kind::Oval; }
    double width = 0;
    double height = 0;
};

class RoundRectShape : public Shape2D {
public:
    Kind kind() const override { return Kind::RoundRect; }
    double width = 0;
    double height = 0;
    // Width and height of the ellipse that rounds each corner.
    double cornerWidth = 0;
    double cornerHeight = 0;
};

class LineShape : public Shape2D {
public:
    Kind kind() const override { return Kind::Line; }
    double x2 = 0;
    double y2 = 0;
};

// Filled, the arc is the wedge to the centre; its border is the curve alone.
class ArcShape : public Shape2D {
public:
    Kind kind() const override { return Kind::Arc; }
    double width = 0;
    double height = 0;
    double startAngle = 0;
    double arcAngle = 0;
};

}  // namespace plat
