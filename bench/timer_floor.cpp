// The floor under the idle program's CPU time: a window and a 100 ms timer that does nothing,
// which is what any program polling ten times a second pays for its wake-ups alone.
// bench/idle_cpu.sh measures it beside Tolvaro.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    QLineEdit field(&window);
    window.show();
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [] {});
    poll.start();
    return app.exec();
}
