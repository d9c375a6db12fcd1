// The price of a session of a given start and length under a ruleset, as the command line
// prints it: the bill alone, as the crash-protection file would hold it, or as JSON with the
// fee, whether the minimum applied and the units by what priced them.
#pragma once

#include "tariff/rulesetpricer.h"

#include <QByteArray>
#include <optional>

struct RulesetQuote {
    QString tariff;
    QDateTime from;
    qint64 seconds = 0;
    std::optional<qint64> bytes; // the data volume, when one is given
    double bill = 0;
    double fee = 0;
    bool minimumApplied = false;
    double unitsCost = 0;
    qint64 volumeBlocks = 0;
    double volumeCost = 0;
    QList<RulesetPricer::Charge> charges;
};

// A session beginning at the instant start (wall-clock times in zone), connected seconds long
// and carrying bytes, periodBytesBefore having been used in its billing period before it.
RulesetQuote quoteSession(const Ruleset& ruleset, const QDateTime& start, const QTimeZone& zone,
                          qint64 seconds, std::optional<qint64> bytes = std::nullopt,
                          qint64 periodBytesBefore = 0);

// The bill as one number in the C locale, as the crash-protection file holds a running bill.
QString quoteBillText(const RulesetQuote& quote);

// The quote as a JSON object; each charge names the line of the ruleset that priced it.
QByteArray quoteJson(const Ruleset& ruleset, const RulesetQuote& quote);
