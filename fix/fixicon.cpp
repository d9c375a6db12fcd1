#include "fixicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap tick(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // A short stroke down to the bottom left, then a long one up to the top right.
    QPainterPath path;
    path.moveTo(5, 17);
    path.lineTo(12, 25);
    path.lineTo(27, 7);
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    return pixmap;
}

} // namespace

QIcon fixIcon() {
    QIcon icon;
    icon.addPixmap(tick(16));
    icon.addPixmap(tick(32));
    return icon;
}
