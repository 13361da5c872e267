// Draws the shipped pictures: the three "Fenêtre sur grille" figures and the home backdrop.
//
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC tools/make_pictures.cpp -o /tmp/make_pictures \
//       $(pkg-config --cflags --libs Qt6Widgets Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_pictures .
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The colours the game itself uses, so that the figures look like the board.
const QColor kCell(0xFF, 0xFF, 0x00);
const QColor kMultiple(0xFF, 0x00, 0x00);
const QColor kCommon(0xEE, 0xAD, 0xAD);
const QColor kPlayGreen(0x00, 0xD0, 0x00);

QFont helvetica(int pixels, bool bold) {
    QFont f("Helvetica");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// One figure: a window of 5 rows by 8 columns cut from a grid whose rows hold 20 numbers.
struct GridFigure {
    QString title;
    std::vector<QString> legend;  // one line per colour shown
    int a = 0;                    // first number whose multiples are coloured
    int b = 0;                    // second number, 0 for none
    bool twoColours = false;      // common multiples in their own pale colour
};

constexpr int kWidth = 800, kHeight = 600;
constexpr int kRows = 5, kCols = 8, kGridWidth = 20, kRow0 = 1, kCol0 = 3;

int numberAt(int i, int j) { return (kRow0 + i) * kGridWidth + (kCol0 + j) + 1; }

void drawCell(QPainter& p, const QRectF& cell, const QColor& inner, const QString& label) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(kCell);
    p.drawRect(cell);
    const double margin = cell.width() * 0.1;
    QRectF in = cell.adjusted(margin, margin, -margin, -margin);
    p.setBrush(inner);
    p.drawRect(in);
    if (!label.isEmpty()) {
        p.setFont(helvetica(int(cell.height() * 0.38), true));
        p.drawText(in, Qt::AlignCenter, label);
    }
}

QImage drawGridFigure(const GridFigure& fig) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(kPlayGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // White card with a title band.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 14, kWidth - 28, kHeight - 28), 24, 24);
    p.setPen(Qt::black);
    p.setFont(helvetica(40, true));
    p.drawText(QRectF(20, 22, kWidth - 40, 60), Qt::AlignCenter, fig.title);

    const double side = 78;
    const double x0 = (kWidth - kCols * side) / 2, y0 = 92;
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kCols; ++j) {
            const int d = numberAt(i, j);
            const bool ma = d % fig.a == 0;
            const bool mb = fig.b != 0 && d % fig.b == 0;
            QColor inner = Qt::white;
            if (fig.twoColours && ma && mb)
                inner = kCommon;
            else if (ma || mb)
                inner = kMultiple;
            drawCell(p, QRectF(x0 + j * side, y0 + i * side, side, side), inner,
                     QString::number(d));
        }
    }
    // Thick frame: this is the window on the larger grid.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x20, 0x90), 6));
    p.drawRect(QRectF(x0 - 3, y0 - 3, kCols * side + 6, kRows * side + 6));

    // Legend: a sample cell per colour.
    double y = y0 + kRows * side + 12;
    const double lineHeight = fig.legend.size() > 1 ? 40 : 52;
    for (size_t k = 0; k < fig.legend.size(); ++k) {
        const QColor c = (fig.twoColours && k == 1) ? kCommon : kMultiple;
        drawCell(p, QRectF(x0, y, lineHeight - 4, lineHeight - 4), c, QString());
        p.setPen(Qt::black);
        p.setFont(helvetica(fig.legend.size() > 1 ? 28 : 32, false));
        p.drawText(QRectF(x0 + lineHeight + 8, y - 4, kWidth - x0 - lineHeight - 30, lineHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, fig.legend[k]);
        y += lineHeight + 2;
    }
    return img;
}

// A die seen in perspective: top, front and right faces with their pips.
struct Face {
    QPointF origin, u, v;  // corner and the two edge vectors of the face
    QPointF at(double s, double t) const { return origin + s * u + t * v; }
};

void drawPips(QPainter& p, const Face& f, int count, double radius) {
    static const std::vector<std::vector<QPointF>> layouts = {
        {},
        {{0.5, 0.5}},
        {{0.25, 0.25}, {0.75, 0.75}},
        {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
        {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
        {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
        {{0.27, 0.22}, {0.27, 0.5}, {0.27, 0.78}, {0.73, 0.22}, {0.73, 0.5}, {0.73, 0.78}},
    };
    // A pip is a circle in the face's own plane, so it is foreshortened with the face;
    // radius is a fraction of the face's side.
    for (const QPointF& st : layouts[count]) {
        QPolygonF pip;
        for (int k = 0; k < 32; ++k) {
            const double t = 2 * M_PI * k / 32;
            pip << f.at(st.x() + radius * std::cos(t), st.y() + radius * std::sin(t));
        }
        p.drawPolygon(pip);
    }
}

QPolygonF facePolygon(const Face& f) {
    return QPolygonF({f.at(0, 0), f.at(1, 0), f.at(1, 1), f.at(0, 1)});
}

void drawDie(QPainter& p, QPointF frontTopLeft, double side, QPointF depth, int front, int top,
             int right, QColor body) {
    const Face fFront{frontTopLeft, QPointF(side, 0), QPointF(0, side)};
    const Face fTop{frontTopLeft + depth, QPointF(side, 0), -depth};
    const Face fRight{frontTopLeft + QPointF(side, 0), depth, QPointF(0, side)};

    // Soft shadow on the ground.
    QRadialGradient shadow(frontTopLeft + QPointF(side * 0.7, side * 1.02), side * 0.9);
    shadow.setColorAt(0, QColor(0, 0, 0, 140));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(frontTopLeft + QPointF(side * 0.7, side * 1.02), side * 0.95, side * 0.22);

    const QPen edge(body.darker(260), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    auto shade = [&](const Face& f, QColor c) {
        QLinearGradient g(f.at(0, 0), f.at(1, 1));
        g.setColorAt(0, c.lighter(115));
        g.setColorAt(1, c.darker(108));
        p.setPen(edge);
        p.setBrush(g);
        p.drawPolygon(facePolygon(f));
    };
    shade(fTop, body.lighter(125));
    shade(fRight, body.darker(135));
    shade(fFront, body);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x15, 0x30));
    drawPips(p, fFront, front, 0.09);
    drawPips(p, fTop, top, 0.09);
    drawPips(p, fRight, right, 0.09);
}

QImage drawBackdrop() {
    const int w = 604, h = 387;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Night-blue sky: the green heading and year stay easy to read on it.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0B, 0x16, 0x3A));
    sky.setColorAt(0.7, QColor(0x1C, 0x2E, 0x6E));
    sky.setColorAt(1, QColor(0x12, 0x1E, 0x4C));
    p.fillRect(img.rect(), sky);

    // Faint mathematical signs scattered behind everything.
    const char* signs[] = {"+", "\u2212", "\u00D7", "\u00F7", "=", "7", "3", "%", "2", "9"};
    p.setFont(helvetica(34, true));
    unsigned seed = 12345;
    for (int k = 0; k < 42; ++k) {
        seed = seed * 1103515245u + 12345u;
        const int x = int((seed >> 8) % unsigned(w));
        seed = seed * 1103515245u + 12345u;
        const int y = int((seed >> 8) % unsigned(h));
        p.setPen(QColor(255, 255, 255, 16 + (k % 3) * 6));
        p.drawText(QPointF(x, y), QString::fromUtf8(signs[k % 10]));
    }

    // A green table top under the dice.
    QLinearGradient table(0, 250, 0, h);
    table.setColorAt(0, QColor(0x0E, 0x4A, 0x2A));
    table.setColorAt(1, QColor(0x06, 0x24, 0x14));
    p.setPen(Qt::NoPen);
    p.setBrush(table);
    p.drawPolygon(QPolygonF({QPointF(0, 300), QPointF(w, 286), QPointF(w, h), QPointF(0, h)}));

    // Two small dice and the big one in the middle band, clear of the heading and the year.
    drawDie(p, QPointF(56, 226), 62, QPointF(24, -18), 2, 3, 1, QColor(0xE0, 0x3A, 0x3A));
    drawDie(p, QPointF(452, 230), 60, QPointF(22, -16), 4, 1, 2, QColor(0x3A, 0x7A, 0xE0));
    drawDie(p, QPointF(222, 158), 148, QPointF(56, -42), 5, 1, 3, QColor(0xFB, 0xF6, 0xE8));
    return img;
}

bool save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), img.width(), img.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication qapp(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    QDir().mkpath(root + "/resources/beside");
    QDir().mkpath(root + "/resources/pictures");

    const GridFigure figures[] = {
        {QString::fromUtf8("Les multiples de 4"),
         {QString::fromUtf8("multiple de 4 : case rouge")}, 4, 0, false},
        {QString::fromUtf8("Les multiples de 4 ou de 6"),
         {QString::fromUtf8("multiple de 4 ou de 6 : case rouge")}, 4, 6, false},
        {QString::fromUtf8("Deux couleurs : 4 et 6"),
         {QString::fromUtf8("multiple d'un seul des deux : rouge"),
          QString::fromUtf8("multiple de 4 et de 6 : rose pâle")},
         4, 6, true},
    };
    bool ok = true;
    for (int k = 0; k < 3; ++k)
        ok &= save(drawGridFigure(figures[k]),
                   QString("%1/resources/beside/Gri%2.png").arg(root).arg(k + 1));
    ok &= save(drawBackdrop(), root + "/resources/pictures/GrandDe.png");
    return ok ? 0 : 1;
}
