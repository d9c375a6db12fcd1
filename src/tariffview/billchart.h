// The bill of a sample session over its first minutes, drawn as the steps it grows by.
#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

class BillChart : public QWidget {
    Q_OBJECT
public:
    explicit BillChart(QWidget* parent = nullptr);
    // Each point: minutes connected, the bill from then on. Empty shows an empty chart.
    void setSteps(const QList<QPointF>& steps, double minutes);
    const QList<QPointF>& steps() const { return points; }
    QSize sizeHint() const override { return {360, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPointF> points;
    double span = 120;
};
