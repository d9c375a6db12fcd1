#include "app/tolvaroapp.h"
#include "cli/meterstatus.h"
#include "cli/quotecommand.h"
#include "engine/sessionbytesfile.h"
#include "files/locations.h"
#include "files/meterfiles.h"
#include "history/csvexport.h"
#include "link/linkcounters.h"
#include "platform/platform.h"
#include "ui/platformui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// The last line of defence: a run-time error that escapes a handler reaches the default
// error report instead of unwinding through the event loop.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Platform::RuntimeError& error) {
            Platform::ReportRuntimeError(error);
        }
    }
};

// What the command line asks for. It is parsed before any application object exists, so
// that only the window needs a display.
struct Request {
    enum Action { Window, Help, Version, Status, Export, Quote } action = Window;
    bool json = false;
    bool minimized = false;
    QString exportTo; // a file, or "-" for standard output
    QuoteCommand quote;
};

class CommandLine {
public:
    CommandLine() {
        parser.setApplicationDescription(
            QStringLiteral("Meters what a time-billed dial-up connection costs while you are "
                           "online. Without options it opens its window."));
        parser.addOptions(
            {help, version, status, json, minimized, exportTo, quote, quoteFrom, quoteFor, bytes});
    }

    // False, with errorText(), for an unknown option or one that makes no sense here.
    bool parse(int argc, char** argv) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (!parser.parse(arguments)) {
            error = parser.errorText();
            return false;
        }
        if (!parser.positionalArguments().isEmpty())
            error = QStringLiteral("Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst());
        else if (parser.isSet(json) && !parser.isSet(status) && !parser.isSet(quote))
            error = QStringLiteral("--json goes with --status or --quote.");
        else if (parser.isSet(quote) &&
                 (parser.isSet(status) || parser.isSet(exportTo) || parser.isSet(minimized)))
            error = QStringLiteral("--quote goes alone.");
        else if (parser.isSet(quote) && (!parser.isSet(quoteFrom) || !parser.isSet(quoteFor)))
            error = QStringLiteral("--quote needs --from and --for.");
        else if (!parser.isSet(quote) &&
                 (parser.isSet(quoteFrom) || parser.isSet(quoteFor) || parser.isSet(bytes)))
            error = QStringLiteral("--from, --for and --bytes go with --quote.");
        else if (parser.isSet(minimized) &&
                 (parser.isSet(status) || parser.isSet(help) || parser.isSet(version)))
            error = QStringLiteral("--minimized goes with the window only.");
        else if (parser.isSet(exportTo) && (parser.isSet(status) || parser.isSet(minimized)))
            error = QStringLiteral("--export goes alone.");
        if (!error.isEmpty())
            return false;
        request.action = parser.isSet(help)       ? Request::Help
                         : parser.isSet(version)  ? Request::Version
                         : parser.isSet(status)   ? Request::Status
                         : parser.isSet(exportTo) ? Request::Export
                         : parser.isSet(quote)    ? Request::Quote
                                                  : Request::Window;
        request.quote = {parser.value(quote), parser.value(quoteFrom), parser.value(quoteFor),
                         parser.value(bytes), parser.isSet(json)};
        request.exportTo = parser.value(exportTo);
        request.json = parser.isSet(json);
        request.minimized = parser.isSet(minimized);
        return true;
    }

    QString errorText() const { return error; }
    QString helpText() const { return parser.helpText(); }
    Request request;

private:
    QCommandLineParser parser;
    QString error;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and the folders in use.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version.")};
    QCommandLineOption status{
        QStringLiteral("status"),
        QStringLiteral("Prints whether Tolvaro runs, the session's bill and time online and "
                       "the total, in one line; works beside a running copy.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("With --status: the same as one JSON object, for "
                                           "status bars. With --quote: the quote as JSON.")};
    QCommandLineOption exportTo{
        QStringLiteral("export"),
        QStringLiteral("Writes the session history as CSV to FILE (whole or not at all), or to "
                       "standard output for -; works beside a running copy."),
        QStringLiteral("FILE")};
    QCommandLineOption quote{
        QStringLiteral("quote"),
        QStringLiteral("Prints the bill of a session under the tariff FILE (a ruleset file, or "
                       "the name of one in the Tariffs folder) that starts --from and lasts "
                       "--for, as the crash-protection file holds a bill; with --json, the bill, "
                       "the fee, the minimum and the units by the rule that priced them."),
        QStringLiteral("FILE")};
    QCommandLineOption quoteFrom{QStringLiteral("from"),
                                 QStringLiteral("With --quote: the local start."),
                                 QStringLiteral("YYYY-MM-DDTHH:MM:SS")};
    QCommandLineOption quoteFor{QStringLiteral("for"),
                                QStringLiteral("With --quote: the seconds online."),
                                QStringLiteral("SECONDS")};
    QCommandLineOption bytes{QStringLiteral("bytes"),
                             QStringLiteral("With --quote: the bytes the session carried."),
                             QStringLiteral("N")};
    QCommandLineOption minimized{
        QStringLiteral("minimized"),
        QStringLiteral("Starts with the window hidden in the tray (minimised where there is "
                       "no tray), as when started at login.")};
};

// The name the program was started by ("tolvaro" when installed), for its messages: the C
// library keeps the last part of argv[0].
QString commandName() {
    const QString name = QString::fromLocal8Bit(program_invocation_short_name);
    return name.isEmpty() ? QStringLiteral("Tolvaro") : name;
}

// Writes the bytes whole and flushes them. False when the stream does not take them (a full
// device, a closed pipe); for standard output that is told on standard error.
bool writeOut(std::FILE* stream, const QByteArray& bytes) {
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        std::fflush(stream) == 0;
    if (!written && stream == stdout) {
        const int saved = errno;
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n",
                     commandName().toLocal8Bit().constData(), std::strerror(saved));
    }
    return written;
}

bool printLine(std::FILE* stream, const QString& text) {
    return writeOut(stream, (text + QLatin1Char('\n')).toLocal8Bit());
}

void printError(const QString& text) {
    printLine(stderr, commandName() + QStringLiteral(": ") + text);
}

int showHelp(const CommandLine& commandLine) {
    const Locations::Folders& folders = Locations::current();
    QString text = commandLine.helpText();
    text += QStringLiteral("\nFiles in use (%1):\n")
                .arg(folders.portable ? QStringLiteral("beside the program")
                                      : QStringLiteral("per user"));
    text += QStringLiteral("  settings:     %1/ (%2, %3)\n")
                .arg(folders.settings, Locations::SettingsName, Locations::OptionsName);
    text += QStringLiteral("  meter files:  %1/ (%2, %3, %4, %5)\n")
                .arg(folders.data, Locations::CrashName, Locations::TotalName, Locations::LogName,
                     Locations::HistoryName);
    if (!folders.defaultSettings.isEmpty())
        text += QStringLiteral("  default settings: %1\n").arg(folders.defaultSettings);
    return writeOut(stdout, text.toLocal8Bit()) ? 0 : 1;
}

int showVersion() {
    return printLine(stdout, commandName() + QLatin1Char(' ') + QStringLiteral(TOLVARO_VERSION))
               ? 0
               : 1;
}

int quoteSession(const QuoteCommand& command) {
    const QuoteCommandOutput output = runQuoteCommand(command, QTimeZone::systemTimeZone());
    std::fputs(output.out.toLocal8Bit().constData(), stdout);
    std::fputs(output.err.toLocal8Bit().constData(), stderr);
    return output.exitCode;
}

int showStatus(bool json) {
    MeterStatus::Status status;
    Platform::Services host; // no user interface: a box would go to the error stream
    if (const Result failed = MeterStatus::Read(host, &status); !failed.ok()) {
        printError(failed->reason);
        // A status bar shows what is wrong instead of going blank.
        if (json)
            writeOut(stdout, MeterStatus::ErrorJson(failed->reason) + '\n');
        return 1;
    }
    // The running copy keeps where its session's count stands; the kernel's counters of
    // that link give the bytes to this moment, without asking the running copy.
    if (status.session) {
        if (const std::optional<SessionBytes::State> state =
                SessionBytesFile::Read(Locations::dataFile(Locations::SessionBytesName))) {
            LinkCounterReader reader;
            const LinkCounters now = SessionBytesFile::Now(*state, reader);
            status.bytesReceived = now.received;
            status.bytesSent = now.sent;
        }
    }
    const bool written = json ? writeOut(stdout, MeterStatus::Json(status) + '\n')
                              : printLine(stdout, MeterStatus::Sentence(status));
    return written ? 0 : 1;
}

// The history as CSV; without a history yet, the header alone (nothing is created for it).
int exportHistory(const QString& to) {
    QByteArray bytes;
    try {
        bytes = QFileInfo::exists(History::DatabasePath()) ? History::CsvBytes(History::Store())
                                                           : History::CsvHeader();
    } catch (const Platform::RuntimeError& error) { // the history cannot be read
        printError(error.description);
        return 1;
    }
    if (to == QLatin1String("-"))
        return writeOut(stdout, bytes) ? 0 : 1;
    if (const Result failed = MeterFiles::tryWriteWholeFile(to, bytes); !failed.ok()) {
        printError(failed->reason);
        return 1;
    }
    return 0;
}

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
    printError(QStringLiteral("no display to show the window on (%1); --status, --export, "
                              "--quote, --help and --version work without one.")
                   .arg(display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                          : QStringLiteral("DISPLAY=") + display));
    ::_exit(1);
}

std::unique_ptr<Application> openDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdBackMessages);
    auto app = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::as_const(heldBack))
        qt_message_output(type, QMessageLogContext(), message);
    heldBack.clear();
    return app;
}

int runWindow(int& argc, char** argv, bool minimized) {
    const std::unique_ptr<Application> app = openDisplay(argc, argv);
    // Hiding the window to the tray must not end the program; only endAtOnce does.
    Application::setQuitOnLastWindowClosed(false);
    PlatformUi::Services desktop;
    // Everything made below is handed `desktop`; it is also installed for the default error
    // report, which QApplication::notify reaches with no owner at hand, and for the log's date
    // and time texts.
    Platform::InstallServices(&desktop);
    const auto uninstall = qScopeGuard([] { Platform::InstallServices(nullptr); });
    PlatformUi::UseProportionalFont();
    try {
        if (!TolvaroApp::makeFolders(desktop))
            return 1;
        TolvaroApp tolvaro(desktop);
        tolvaro.startUp();
        if (minimized)
            tolvaro.window().hideToTray();
        return app->exec();
    } catch (const Platform::RuntimeError& error) {
        Platform::ReportRuntimeError(error);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Tolvaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    CommandLine commandLine;
    if (!commandLine.parse(argc, argv)) {
        printError(QStringLiteral("%1\nTry '%2 --help' for more information.")
                       .arg(commandLine.errorText(), commandName()));
        return 2;
    }
    const Request& request = commandLine.request;
    if (request.action == Request::Window)
        return runWindow(argc, argv, request.minimized);

    QCoreApplication core(argc, argv); // the program's own folder, no display
    switch (request.action) {
    case Request::Help:
        return showHelp(commandLine);
    case Request::Version:
        return showVersion();
    case Request::Status:
        return showStatus(request.json);
    case Request::Export:
        return exportHistory(request.exportTo);
    case Request::Quote:
        return quoteSession(request.quote);
    case Request::Window:
        break;
    }
    return 0;
}
