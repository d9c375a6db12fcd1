#include "texts/historytexts.h"

#include "history/historystore.h"

#include <QCoreApplication>

namespace Texts {

namespace {

using Kind = History::Problem::Kind;

// What is wrong with the file, after its path.
QString whatFailed(const History::Problem& problem) {
    switch (problem.kind) {
    case Kind::NoSuchFile:
    case Kind::CannotBeOpened:
        return QCoreApplication::translate("History", "cannot be opened");
    case Kind::OtherVersion:
        return QCoreApplication::translate("History", "is of another version");
    case Kind::NotADatabase:
        return QCoreApplication::translate("History", "is not a database");
    case Kind::AnotherProgram:
        //: Follows the history file's path in an error message; %1 is what it holds.
        return QCoreApplication::translate("History", "is not Tolvaro's history: it holds %1")
            .arg(problem.tables.isEmpty()
                     ? QCoreApplication::translate("History", "no sessions")
                     : QCoreApplication::translate("History", "the tables %1 of another "
                                                              "program")
                           .arg(problem.tables.join(QStringLiteral(", "))));
    case Kind::NewerVersion:
        return QCoreApplication::translate("History", "is of a newer version");
    case Kind::Busy:
        return QCoreApplication::translate("History", "is busy");
    case Kind::CannotBeUsed:
        return QCoreApplication::translate("History", "cannot be used");
    case Kind::CannotBeMigrated:
        return QCoreApplication::translate("History", "cannot be migrated");
    case Kind::CannotBeWritten:
        return QCoreApplication::translate("History", "cannot be written");
    case Kind::CannotBeRead:
        break;
    }
    return QCoreApplication::translate("History", "cannot be read");
}

// Why, after a colon: what the program knows of it, else the driver's own message.
QString why(const History::Problem& problem) {
    if (problem.leftAsItIs)
        return QCoreApplication::translate("History", "it is left as it is");
    switch (problem.kind) {
    case Kind::NoSuchFile:
        return QCoreApplication::translate("History", "there is no such file");
    case Kind::OtherVersion:
        return QCoreApplication::translate("History", "this program reads schema %1")
            .arg(History::Store::SchemaVersion);
    case Kind::NewerVersion:
        return QCoreApplication::translate("History", "schema %1, this program knows up to %2")
            .arg(problem.version)
            .arg(History::Store::SchemaVersion);
    case Kind::Busy:
        return QCoreApplication::translate("History", "another program is writing to it (%1)")
            .arg(problem.driverMessage);
    default:
        return problem.driverMessage;
    }
}

} // namespace

QString historyProblem(const History::Problem& problem) {
    return Platform::ErrorDescription(
        Platform::PathFileAccessError,
        QStringLiteral("%1 %2: %3").arg(problem.path, whatFailed(problem), why(problem)));
}

QString errorDescription(const Platform::RuntimeError& error) {
    if (const auto* failed = dynamic_cast<const History::StoreError*>(&error))
        return historyProblem(failed->problem);
    return error.description;
}

Platform::RuntimeError described(const Platform::RuntimeError& error) {
    return {error.number, errorDescription(error), error.source};
}

QString HistoryWords::errorText(const Platform::RuntimeError& error) const {
    return errorDescription(error);
}

} // namespace Texts
