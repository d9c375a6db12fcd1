#include "cli/commandline.h"

#include <QStringList>

CommandLine::CommandLine() {
    // Lines under 80 columns, as a terminal shows them.
    parser.setApplicationDescription(
        tr("Meters what a time-billed dial-up connection costs while you are online.\n"
           "Without options it opens its window."));
    parser.addOptions({help, version, status, json, minimized, exportTo, quote, quoteFrom, quoteFor,
                       bytes, compare, since, until, balance});
}

bool CommandLine::parse(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    error = refusal();
    if (!error.isEmpty())
        return false;
    request.action = parser.isSet(help)       ? Request::Help
                     : parser.isSet(version)  ? Request::Version
                     : parser.isSet(status)   ? Request::Status
                     : parser.isSet(exportTo) ? Request::Export
                     : parser.isSet(quote)    ? Request::Quote
                     : parser.isSet(compare)  ? Request::Compare
                     : parser.isSet(balance)  ? Request::Balance
                                              : Request::Window;
    request.quote = {parser.value(quote), parser.value(quoteFrom), parser.value(quoteFor),
                     parser.value(bytes), parser.isSet(json)};
    request.compare = {parser.positionalArguments(), parser.value(since), parser.value(until),
                       parser.isSet(json)};
    request.exportTo = parser.value(exportTo);
    request.json = parser.isSet(json);
    request.minimized = parser.isSet(minimized);
    return true;
}

// Why the options read do not go together, or nothing when they do.
QString CommandLine::refusal() const {
    if (!parser.positionalArguments().isEmpty() && !parser.isSet(compare))
        return tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (parser.isSet(json) && !parser.isSet(status) && !parser.isSet(quote) &&
        !parser.isSet(compare) && !parser.isSet(balance))
        return tr("--json goes with --status, --quote, --compare or --balance.");
    if (parser.isSet(compare) && (parser.isSet(status) || parser.isSet(exportTo) ||
                                  parser.isSet(minimized) || parser.isSet(quote)))
        return tr("--compare goes alone.");
    if (!parser.isSet(compare) && (parser.isSet(since) || parser.isSet(until)))
        return tr("--since and --until go with --compare.");
    if (parser.isSet(balance) &&
        (parser.isSet(status) || parser.isSet(exportTo) || parser.isSet(minimized) ||
         parser.isSet(quote) || parser.isSet(compare)))
        return tr("--balance goes alone.");
    if (parser.isSet(quote) &&
        (parser.isSet(status) || parser.isSet(exportTo) || parser.isSet(minimized)))
        return tr("--quote goes alone.");
    if (parser.isSet(quote) && (!parser.isSet(quoteFrom) || !parser.isSet(quoteFor)))
        return tr("--quote needs --from and --for.");
    if (!parser.isSet(quote) &&
        (parser.isSet(quoteFrom) || parser.isSet(quoteFor) || parser.isSet(bytes)))
        return tr("--from, --for and --bytes go with --quote.");
    if (parser.isSet(minimized) &&
        (parser.isSet(status) || parser.isSet(help) || parser.isSet(version)))
        return tr("--minimized goes with the window only.");
    if (parser.isSet(exportTo) && (parser.isSet(status) || parser.isSet(minimized)))
        return tr("--export goes alone.");
    return QString();
}
