// The carrier's options in Tolvaro.conf, group [Carrier]: per operator (its MCC and MNC as
// ModemManager's OperatorCode gives them, "26201") the USSD code that asks the balance and the
// sender whose SMS carry it, and the salt of the SIMs' hashes.
//
//   [Carrier]
//   Ussd\26201=*100#
//   Sms\26201=Guthaben
//   Salt=5f0c...
//   CheckAfterSession=true
//   CheckHours=6
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace CarrierOptions {

struct Options {
    QHash<QString, QString> ussdCodes;  // by operator code
    QHash<QString, QString> smsSenders; // by operator code
    QByteArray salt;                    // empty until one is made
    // The schedule, off unless turned on: a check after each session stops, at most one in
    // checkHours hours (0: after every stop).
    bool checkAfterSession = false;
    int checkHours = 0;
    bool operator==(const Options&) const = default;
};

// A key of the group that is left out, as it is not what it should be: the key as the file
// has it ("Ussd\26201") and its value (or, for a key not named by an operator code, that name).
struct Problem {
    enum class Kind { NotOperatorCode, NotUssdCode, NotHours };
    Kind kind = Kind::NotUssdCode;
    QString key;
    QString value;
    bool operator==(const Problem&) const = default;
};

struct ParseResult {
    Options options;
    QList<Problem> problems;
};
// A missing file, or one without the group, gives no codes and no senders. A code that is not
// made of digits, * and # is left out and named among the problems: it is never sent.
ParseResult parseFile(const QString& path);

// The options with a salt: the file's, or a new random one written into the file first (the
// rest of the file kept as it stands). Fails when the file cannot be written.
Result ensureSalt(const QString& path, Options* options);

// Rewrites the group [Carrier] of the file with these codes, senders and salt, atomically, and
// keeps the rest of the file. A code that is not a USSD code, or an operator code that is not
// one, is refused with the first such named in the result and nothing is written.
Result save(const QString& path, const Options& options);

} // namespace CarrierOptions
