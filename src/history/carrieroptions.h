// The carrier's options in Tolvaro.conf, group [Carrier]: per operator (its MCC and MNC as
// ModemManager's OperatorCode gives them, "26201") the USSD code that asks the balance and the
// sender whose SMS carry it, and the salt of the SIMs' hashes.
//
//   [Carrier]
//   Ussd\26201=*100#
//   Sms\26201=Guthaben
//   Salt=5f0c...
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace CarrierOptions {

struct Options {
    QHash<QString, QString> ussdCodes;  // by operator code
    QHash<QString, QString> smsSenders; // by operator code
    QByteArray salt;                    // empty until one is made
    bool operator==(const Options&) const = default;
};

struct ParseResult {
    Options options;
    QStringList problems; // "Ussd\26201: ..." for a code that is not a USSD code
};
// A missing file, or one without the group, gives no codes and no senders. A code that is not
// made of digits, * and # is left out and named among the problems: it is never sent.
ParseResult ParseFile(const QString& path);

// The options with a salt: the file's, or a new random one written into the file first (the
// rest of the file kept as it stands). Fails when the file cannot be written.
Result EnsureSalt(const QString& path, Options* options);

} // namespace CarrierOptions
