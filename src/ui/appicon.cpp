#include "ui/appicon.h"

#include <QImage>
#include <QPainter>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Red(220, 0, 0);

// 16 px, one character per pixel: clock face centred on pixel (7, 7), the four quarter
// marks, the minute hand at twelve, the hour hand at three, the second hand towards seven.
constexpr const char* Icon16[16] = {
    ".....kkkkk......", //
    "...kkwwkwwkk....", //
    "..kwwwwwwwwwk...", //
    ".kwwwwwkwwwwwk..", //
    ".kwwwwwkwwwwwk..", //
    "kwwwwwwkwwwwwwk.", //
    "kwwwwwwkwwwwwwk.", //
    "kkwwwwwkkkkwwkk.", //
    "kwwwwwrwwwwwwwk.", //
    "kwwwwrwwwwwwwwk.", //
    ".kwwrwwwwwwwwk..", //
    ".kwwwwwwwwwwwk..", //
    "..kwwwwwwwwwk...", //
    "...kkwwkwwkk....", //
    ".....kkkkk......", //
    "................", //
};

QPixmap fromCharacters(const char* const rows[16]) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            switch (rows[y][x]) {
            case 'k':
                image.setPixelColor(x, y, Black);
                break;
            case 'w':
                image.setPixelColor(x, y, White);
                break;
            case 'r':
                image.setPixelColor(x, y, Red);
                break;
            default:
                break;
            }
        }
    return QPixmap::fromImage(image);
}

// 20 px and up, laid out on a 32-unit grid: the face smooth-edged, marks and hands snapped to
// whole pixels so that they stay sharp at the sizes trays and title bars ask for.
QPixmap drawClock(int size) {
    const double unit = size / 32.0;
    const auto snap = [unit](double x, double y, double w, double h) {
        const int left = qRound(x * unit), top = qRound(y * unit);
        return QRect(left, top, qMax(1, qRound((x + w) * unit) - left),
                     qMax(1, qRound((y + h) * unit) - top));
    };
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double rim = qMax(1.0, 1.5 * unit);
    p.setPen(QPen(Black, rim));
    p.setBrush(White);
    p.drawEllipse(QRectF(rim / 2 + 0.5, rim / 2 + 0.5, size - rim - 1, size - rim - 1));

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Black);
    // Quarter marks at twelve, three, six and nine.
    p.drawRect(snap(15, 3, 2, 4));
    p.drawRect(snap(25, 15, 4, 2));
    p.drawRect(snap(15, 25, 2, 4));
    p.drawRect(snap(3, 15, 4, 2));
    // The other eight hours as dots on the circle of the marks.
    for (const QPointF& dot : {QPointF(21, 5), QPointF(25, 9), QPointF(25, 21), QPointF(21, 25),
                               QPointF(9, 25), QPointF(5, 21), QPointF(5, 9), QPointF(9, 5)})
        p.drawRect(snap(dot.x(), dot.y(), 2, 2));
    // Minute hand to twelve, hour hand to three.
    p.drawRect(snap(15, 9, 2, 8));
    p.drawRect(snap(15, 15, 8, 2));
    // Second hand towards seven, red, smooth, over a small hub.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Red, qMax(1.0, 1.25 * unit), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16) * unit, QPointF(12, 23) * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(QPointF(16, 16) * unit, 1.5 * unit, 1.5 * unit);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap appIconPixmap(int size) {
    return size <= 16 ? fromCharacters(Icon16) : drawClock(size);
}

QIcon appIcon() {
    // Drawn, not read from the scalable drawing: no SVG code is loaded to start the program.
    QIcon icon;
    for (int size : {16, 20, 22, 24, 32, 48, 64})
        icon.addPixmap(appIconPixmap(size));
    return icon;
}
