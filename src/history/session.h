// One metering session as the history keeps it.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace History {

enum class HowStarted { Automatic, ByHand, QuickStart, Unknown };
enum class HowEnded { Open, Stopped, Recovered, Declined, Damaged };

// The words the database and the CSV file use for them.
QString word(HowStarted how);
QString word(HowEnded how);
const char* wordText(HowStarted how); // the same in ASCII, for writers of bytes
const char* wordText(HowEnded how);
HowStarted howStartedFromWord(QStringView word);
HowEnded howEndedFromWord(QStringView word);

struct SessionRecord {
    qint64 id = 0;
    qint64 startUtc = 0; // seconds since the epoch
    int startOffset = 0; // seconds east of UTC on the local clock at the start
    qint64 endUtc = 0;   // the stop, or the last tick while the session is open
    int endOffset = 0;
    double seconds = 0; // time online
    // False where the end and the time online are not known (a session the log has only the
    // start and the crash record of): endUtc is then the start and seconds 0, and neither is
    // shown.
    bool endKnown = true;
    double bill = 0;
    // The tariff in force; unknown for sessions imported from the log.
    std::optional<double> unitsPerPulse;
    std::optional<double> pulseSeconds;
    QString symbol;
    bool symbolAfter = false;
    HowStarted how = HowStarted::ByHand;
    QString connection; // the PPP link's name or NetworkManager's connection id, if known
    // The ruleset that priced the session by its name; empty for the Settings dialog's tariff,
    // which stands in, with the reason in parentheses, for a ruleset that could not be read.
    QString tariff;
    // The name of the ruleset's text the session was metered with (tarifftexts.h); empty for
    // the Settings dialog's tariff, and for sessions from before the texts were kept.
    QString tariffHash;
    HowEnded ended = HowEnded::Open;
    bool imported = false;
    QString key; // the meter's name for the session (its start instant), empty if imported
    // The bytes the session's link carried; unknown without a known link (a quick start, an
    // import from the log, a session before they were counted), which is not the same as 0.
    std::optional<quint64> bytesReceived;
    std::optional<quint64> bytesSent;
    // A mobile modem's carrier during the session: its operator's name and code (MCC and
    // MNC), whether it was roaming, and its SIM's salted hash; empty and unknown for other
    // lines.
    QString operatorName;
    QString operatorCode;
    std::optional<bool> roaming;
    QString sim;

    QDateTime start() const;
    QDateTime end() const;
    void setStart(const QDateTime& at);
    void setEnd(const QDateTime& at);
    // Whether the meter kept the session apart from a total counted in this currency: a
    // ruleset priced it in another currency (symbol or side), and so its bill is not in the
    // total.
    bool keptApartFrom(const QString& totalSymbol, bool totalSymbolAfter) const;
};

// The tariff a session starts with, as the meter tells it: a ruleset's name and currency, or
// the Settings dialog's tariff (ruleset false), perhaps standing in for one that could not be
// read (problem).
struct SessionTariff {
    bool ruleset = false;
    QString name;
    QString symbol;
    bool symbolAfter = false;
    QString problem;
    QByteArray text; // the ruleset file's bytes
};

// The carrier of a session on a mobile modem, as its row keeps it.
struct SessionCarrier {
    QString operatorName;
    QString operatorCode;
    std::optional<bool> roaming;
    QString sim; // the SIM's salted hash, empty when not known
};

} // namespace History
