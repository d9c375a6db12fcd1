#include "app/windowstart.h"

#include "app/tolvaroapp.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "platform/languages.h"
#include "platform/platform.h"
#include "texts/historytexts.h"
#include "ui/platformui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace WindowStart {

namespace {

// The last line of defence: a run-time error that escapes a handler reaches the error report
// of the services it was made with instead of unwinding through the event loop.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, Platform::Services& reportTo)
        : QApplication(argc, argv), services(reportTo) {}
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Platform::RuntimeError& error) {
            services.reportRuntimeError(Texts::described(error));
        }
    }

private:
    Platform::Services& services;
};

// Qt ends a program whose display cannot be opened with several lines and an abort. While
// the application object is made, its messages are held back; a fatal one becomes one line
// and an exit code, the others are passed on once the display is open. Qt's message handler is
// a plain function, so what it holds back cannot be handed to it: this list is the one place.
QList<QPair<QtMsgType, QString>> heldBack;

void holdBackMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    // The name the program was started by, as the command line's messages have it.
    const QString name = QString::fromLocal8Bit(program_invocation_short_name);
    QString line =
        QCoreApplication::translate(
            "WindowStart", "%1: no display to show the window on (%2); --status, --export, "
                           "--quote, --help and --version work without one.")
            .arg(name.isEmpty() ? QStringLiteral("Tolvaro") : name,
                 display.isEmpty()
                     ? QCoreApplication::translate("WindowStart", "DISPLAY is not set")
                     : QStringLiteral("DISPLAY=") + display);
    // A platform asked for (QT_QPA_PLATFORM=wayland) whose plugin is not installed is named
    // as the cause: the display itself may well be there.
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    for (const auto& held : std::as_const(heldBack))
        if (const QRegularExpressionMatch found = notFound.match(held.second); found.hasMatch()) {
            const QString plugin = found.captured(1);
            line =
                QCoreApplication::translate(
                    "WindowStart", "%1: the Qt platform plugin \"%2\" is not installed%3, so there "
                                   "is no display to show the window on; --status, --export, "
                                   "--quote, --help and --version work without one.")
                    .arg(name.isEmpty() ? QStringLiteral("Tolvaro") : name, plugin,
                         plugin.startsWith(u"wayland")
                             ? QCoreApplication::translate("WindowStart",
                                                           " (Debian's package qt6-wayland)")
                             : QString());
            break;
        }
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    ::_exit(1);
}

std::unique_ptr<Application> openDisplay(int& argc, char** argv, Platform::Services& services) {
    const QtMessageHandler previous = qInstallMessageHandler(holdBackMessages);
    auto app = std::make_unique<Application>(argc, argv, services);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::as_const(heldBack))
        qt_message_output(type, QMessageLogContext(), message);
    heldBack.clear();
    return app;
}

} // namespace

int run(int& argc, char** argv, bool minimized) {
    // Everything made below is handed `desktop`, the application object too for its error
    // report; it outlives them all.
    PlatformUi::Services desktop;
    const std::unique_ptr<Application> app = openDisplay(argc, argv, desktop);
    // Before any window or text is made; a right-to-left language turns the layout round.
    Languages::install(*app);
    // Hiding the window to the tray must not end the program; only endAtOnce does.
    Application::setQuitOnLastWindowClosed(false);
    PlatformUi::useProportionalFont();
    try {
        // Where the files live, decided once for the whole run.
        MeterStore files(Locations::forProgramDir(Locations::programDir()));
        if (!TolvaroApp::makeFolders(files.folders(), desktop))
            return 1;
        TolvaroApp tolvaro(files, desktop);
        tolvaro.endOnTerminationSignal();
        tolvaro.startUp();
        if (minimized)
            tolvaro.window().hideToTray();
        return app->exec();
    } catch (const Platform::RuntimeError& error) {
        desktop.reportRuntimeError(Texts::described(error));
    }
}

} // namespace WindowStart
