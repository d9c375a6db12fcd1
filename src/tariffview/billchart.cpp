#include "tariffview/billchart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

BillChart::BillChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(120);
}

void BillChart::setSteps(const QList<QPointF>& steps, double minutes) {
    points = steps;
    span = minutes;
    update();
}

void BillChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    double top = 0;
    for (const QPointF& point : points)
        top = std::max(top, point.y());
    top = top > 0 ? top * 1.1 : 1;
    const QString topText = QString::number(top, 'g', 3);
    // Room on the right for the last label, centred under its tick as the others are.
    const qreal right = metrics.horizontalAdvance(tr("120 min")) / 2.0 + 4;
    const qreal left = metrics.horizontalAdvance(topText) + 8;
    const QRectF plot(left, metrics.height() / 2.0, width() - left - right,
                      height() - metrics.height() * 2.0);
    const auto at = [&](double minutes, double bill) {
        return QPointF(plot.left() + plot.width() * minutes / span,
                       plot.bottom() - plot.height() * bill / top);
    };

    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(plot);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRectF(0, plot.top() - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
               Qt::AlignRight | Qt::AlignVCenter, topText);
    p.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    // A label every half hour where they fit, else every hour.
    const int step = plot.width() < metrics.horizontalAdvance(tr("120 min")) * 4 ? 60 : 30;
    for (int minute = 0; minute <= span; minute += step) {
        const double x = at(minute, 0).x();
        const bool last = minute + step > span;
        p.drawText(QRectF(x - 50, plot.bottom() + 2, 100, metrics.height()), Qt::AlignCenter,
                   last ? tr("%1 min").arg(minute) : QString::number(minute));
    }
    if (points.isEmpty())
        return;

    QPainterPath path(at(points.first().x(), points.first().y()));
    for (qsizetype i = 1; i < points.size(); ++i) {
        path.lineTo(at(points[i].x(), points[i - 1].y()));
        path.lineTo(at(points[i].x(), points[i].y()));
    }
    path.lineTo(at(span, points.last().y()));
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawPath(path);
}
