// A picture: built into the application, or read from a PNG file; a missing one is null.
#pragma once
#include <QImage>
#include <cstdint>
#include <string>

namespace plat {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage img) : img_(std::move(img)) {}
    // A built-in picture by name (Qt resource ":/pictures/<name>.png"); null when absent.
    static Picture builtIn(const std::string& name);
    // A PNG file; null when missing or unreadable.
    static Picture fromFile(const std::string& path);
    bool isNull() const { return img_.isNull(); }
    int64_t width() const { return img_.isNull() ? 0 : img_.width(); }
    int64_t height() const { return img_.isNull() ? 0 : img_.height(); }
    const QImage& image() const { return img_; }

private:
    QImage img_;
};

}  // namespace plat
