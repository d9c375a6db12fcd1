#include "fixicon.h"
#include "fixwindow.h"

#include "data/locations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {
QStringList arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("fix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Resets the crash-protection file of Tolvaro to the idle marker."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and the file it resets."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    parser.addOptions({help, version});
    // Parsed before any application object exists, so that no option needs a display.
    if (!parser.parse(arguments(argc, argv)) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("Unexpected argument '%1'.")
                                        .arg(parser.positionalArguments().value(0))
                                  : parser.errorText();
        std::fprintf(stderr, "fix: %s\nTry 'fix --help' for more information.\n",
                     qPrintable(error));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        QCoreApplication core(argc, argv); // for the program's own folder
        if (parser.isSet(version)) {
            std::printf("fix %s\n", TOLVARO_VERSION);
            return 0;
        }
        std::printf("%s\nThe file it resets:\n  %s\n", qPrintable(parser.helpText()),
                    qPrintable(Locations::DataFile(Locations::CrashName)));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setWindowIcon(FixIcon()); // its error box too
    Locations::MakeFolders(nullptr);        // a failure shows when the file is written
    FixWindow window;
    window.show();
    return app.exec();
}
