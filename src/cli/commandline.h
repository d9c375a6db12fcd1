// The program's command line: what it asks for, read before any application object exists,
// so that only the window needs a display.
#pragma once

#include "cli/comparecommand.h"
#include "cli/quotecommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

struct Request {
    enum Action { Window, Help, Version, Status, Export, Quote, Compare, Balance } action = Window;
    bool json = false;
    bool minimized = false;
    QString exportTo; // a file, or "-" for standard output
    QuoteCommand quote;
    CompareCommand compare;
};

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();

    // False, with errorText(), for an unknown option or one that makes no sense here.
    bool parse(int argc, char** argv);

    QString errorText() const { return error; }
    // The options, each with what it does.
    QString helpText() const { return parser.helpText(); }
    Request request;

private:
    QString refusal() const;

    QCommandLineParser parser;
    QString error;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            tr("Shows this help and the folders in use.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               tr("Shows the version.")};
    QCommandLineOption status{
        QStringLiteral("status"),
        tr("Prints whether Tolvaro runs, the session's bill and time online and "
           "the total, in one line; works beside a running copy.")};
    QCommandLineOption json{QStringLiteral("json"),
                            tr("With --status: the same as one JSON object, for "
                               "status bars. With --quote: the quote as JSON. With "
                               "--compare: the comparison as JSON.")};
    QCommandLineOption exportTo{
        QStringLiteral("export"),
        tr("Writes the session history as CSV to FILE (whole or not at all), or to "
           "standard output for -; works beside a running copy."),
        tr("FILE")};
    QCommandLineOption quote{
        QStringLiteral("quote"),
        tr("Prints the bill of a session under TARIFF (a ruleset file, the name of "
           "one in the Tariffs folder with or without .rst, or a tariff's name as "
           "the Tariffs window shows it) that starts --from and lasts --for, as the "
           "crash-protection file holds a bill; with --json, the bill, the fee, the "
           "minimum, the units by the rule that priced them and the file read."),
        tr("TARIFF")};
    QCommandLineOption quoteFrom{
        QStringLiteral("from"), tr("With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now."),
        tr("TIME")};
    QCommandLineOption quoteFor{QStringLiteral("for"), tr("With --quote: the seconds online."),
                                tr("SECONDS")};
    QCommandLineOption bytes{QStringLiteral("bytes"),
                             tr("With --quote: the bytes the session carried."),
                             QStringLiteral("N")};
    QCommandLineOption compare{QStringLiteral("compare"),
                               tr("Prices the history under each TARIFF given (as\n"
                                  "--quote takes it; none: all files of the Tariffs\n"
                                  "folder) and the Settings tariff; prints per billing\n"
                                  "period and year each total, the cheapest, its saving\n"
                                  "against what was paid, and the sessions not priced\n"
                                  "again to the cent.")};
    QCommandLineOption since{QStringLiteral("since"),
                             tr("With --compare: the first day of the sessions "
                                "compared, by their local start."),
                             QStringLiteral("YYYY-MM-DD")};
    QCommandLineOption until{QStringLiteral("until"),
                             tr("With --compare: the last day of the sessions "
                                "compared."),
                             QStringLiteral("YYYY-MM-DD")};
    QCommandLineOption balance{
        QStringLiteral("balance"),
        tr("Asks each mobile modem's carrier for the balance, by the USSD code "
           "Tolvaro.conf names for its operator ([Carrier] Ussd\\MCCMNC), and "
           "prints what was read; with --json, as one JSON object.")};
    QCommandLineOption minimized{
        QStringLiteral("minimized"),
        tr("Starts with the window hidden in the tray (minimised where there is "
           "no tray), as when started at login.")};
};
