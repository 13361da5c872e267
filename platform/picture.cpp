// Pictures from the built-in resources or from PNG files.
#include "platform/picture.h"

#include <QFile>

namespace plat {

Picture Picture::builtIn(const std::string& name) {
    QImage img(QString(":/pictures/%1.png").arg(QString::fromStdString(name)));
    return Picture(img);
}

Picture Picture::fromFile(const std::string& path) {
    QImage img;
    if (!QFile::exists(QString::fromStdString(path))) return Picture();
    img.load(QString::fromStdString(path), "PNG");
    return Picture(img);
}

}  // namespace plat
