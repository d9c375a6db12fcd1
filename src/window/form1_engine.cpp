#include "window/form1.h"

#include <QTimer>

void Form1::initEngine() {
    TimerOnlineCheck = new QTimer(this);
    TimerOnlineCheck->setInterval(100);
    BillTimer = new QTimer(this);
    BillTimer->setInterval(1000);
    connect(TimerOnlineCheck, &QTimer::timeout, this, &Form1::TimerOnlineCheck_Timer);
    connect(BillTimer, &QTimer::timeout, this, &Form1::BillTimer_Timer);
    TimerOnlineCheck->start();
}

QString Form1::FormatDuration(double) {
    return {};
}
void Form1::btnStart_Click() {}
void Form1::BillTimer_Timer() {}
void Form1::TimerOnlineCheck_Timer() {}
