#include "fixicon.h"
#include "fixwindow.h"

#include "files/locations.h"
#include "files/meterstore.h"
#include "platform/languages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
QStringList arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// The name the program was started by ("tolvaro-fix" when installed), for its messages.
QByteArray commandName(int argc, char** argv) {
    const QString name = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName();
    return name.isEmpty() ? QByteArrayLiteral("fix") : name.toLocal8Bit();
}

// Standard output written and flushed, or told why not (a full device, say): exit code 0 or 1.
int printed(const QByteArray& name, const QByteArray& text) {
    if (std::fputs(text.constData(), stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    const int saved = errno;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", name.constData(),
                 std::strerror(saved));
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("fix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Corrector", "Resets the crash-protection file of Tolvaro to the idle marker."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("Corrector", "Shows this help and the file it resets."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("Corrector", "Shows the version."));
    parser.addOptions({help, version});
    const QByteArray name = commandName(argc, argv);
    // Parsed before any application object exists, so that no option needs a display.
    if (!parser.parse(arguments(argc, argv)) || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? QCoreApplication::translate("Corrector", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().value(0))
                : parser.errorText();
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.constData(),
                     qPrintable(error), name.constData());
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        QCoreApplication core(argc, argv); // for the program's own folder
        if (parser.isSet(version))
            return printed(name, name + ' ' + TOLVARO_VERSION + '\n');
        const MeterStore files(Locations::forProgramDir(Locations::programDir()));
        return printed(name,
                       (parser.helpText() +
                        QCoreApplication::translate("Corrector", "\nThe file it resets:\n  ") +
                        files.crashPath() + QLatin1Char('\n'))
                           .toLocal8Bit());
    }

    QApplication app(argc, argv);
    Languages::install(app);
    QApplication::setWindowIcon(fixIcon()); // its error box too
    // A failure shows when the file is written.
    MeterStore files(Locations::forProgramDir(Locations::programDir()));
    static_cast<void>(Locations::makeFolders(files.folders()));
    FixWindow window(files);
    window.show();
    return app.exec();
}
