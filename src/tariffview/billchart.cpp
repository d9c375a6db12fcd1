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
    const QRectF plot(metrics.horizontalAdvance(topText) + 8, metrics.height() / 2.0,
                      width() - metrics.horizontalAdvance(topText) - 16,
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
    for (int minute = 0; minute <= span; minute += 30) {
        const double x = at(minute, 0).x();
        // The last label ends at the plot's edge, so that it stays inside the widget.
        const bool last = minute + 30 > span;
        const QRectF box = last ? QRectF(x - 80, plot.bottom() + 2, 80, metrics.height())
                                : QRectF(x - 40, plot.bottom() + 2, 80, metrics.height());
        p.drawText(box, last ? Qt::AlignRight : Qt::AlignCenter,
                   last ? QStringLiteral("%1 min").arg(minute) : QString::number(minute));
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
