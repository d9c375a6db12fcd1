// The baselines the program is measured against (bench/figures.py runs them beside it):
//
//   bare_window [--at X,Y] [--timer MS] [--tray] [--text] [--ticking]
//
// A plain top-level window of the main window's size and nothing else: no control that takes
// the focus, so no caret blinks. --timer adds an empty timer of that period (what a program
// polling on a timer pays for its wake-ups alone); --tray adds a tray icon once the window is
// shown and the event loop runs (what the program needs besides its window); --text draws a
// few lines of text in the default font (text rendering, which any window with words in it
// needs, without the program's controls). --ticking changes, once a second, what a metering
// session changes: a label's text, the window's title and (with --tray) the tray icon's tooltip,
// so that a session is compared with a program that paints as much. --at places the
// window, so that baselines running side by side do not cover each other.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {

QIcon plainIcon() {
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return QIcon(QPixmap::fromImage(image));
}

class TextWindow : public QWidget {
public:
    QString text = QStringLiteral("Rs. 12.34\nYou are Online!\n00:00:01");

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, text);
    }
};

QString clockText(int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    TextWindow textWindow;
    QWidget plainWindow;
    const bool ticking = args.contains(QStringLiteral("--ticking"));
    QWidget& window = args.contains(QStringLiteral("--text")) || ticking ? textWindow : plainWindow;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(234, 140);
    if (const qsizetype at = args.indexOf(QStringLiteral("--at")); at > 0 && at + 1 < args.size()) {
        const QStringList xy = args[at + 1].split(u',');
        window.move(xy.value(0).toInt(), xy.value(1).toInt());
    }
    window.show();

    QTimer poll;
    if (const qsizetype timer = args.indexOf(QStringLiteral("--timer"));
        timer > 0 && timer + 1 < args.size()) {
        poll.setInterval(args[timer + 1].toInt());
        QObject::connect(&poll, &QTimer::timeout, [] {});
        poll.start();
    }

    QSystemTrayIcon tray;
    if (args.contains(QStringLiteral("--tray"))) {
        QTimer::singleShot(0, [&tray] {
            tray.setIcon(plainIcon());
            tray.show();
        });
    }
    QTimer tick;
    int seconds = 0;
    if (ticking) {
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++seconds;
            const QString bill =
                QStringLiteral("Rs. %1").arg(1.26 * (1 + seconds / 180), 0, 'f', 2);
            textWindow.text =
                QStringLiteral("%1\nYou are Online!\n%2").arg(bill, clockText(seconds));
            textWindow.update();
            textWindow.setWindowTitle(QStringLiteral("%1 - %2").arg(bill, clockText(seconds)));
            tray.setToolTip(QStringLiteral("Current Bill: %1 (%2)").arg(bill, clockText(seconds)));
        });
        tick.start(1000);
    }
    return app.exec();
}
