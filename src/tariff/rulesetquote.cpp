#include "tariff/rulesetquote.h"

#include "files/numberrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// An amount as JSON carries it: rounded as the number text is, so that 3 x 1.26 reads 3.78.
double money(double amount) {
    return NumberRecord::text(amount).toDouble();
}

QJsonObject chargeObject(const Ruleset& ruleset, const RulesetPricer::Charge& charge) {
    using Source = RulesetPricer::Charge::Source;
    QJsonObject object;
    switch (charge.source) {
    case Source::FlatInit:
        object[u"priced_by"] = QStringLiteral("flat_init_costs");
        object[u"line"] = ruleset.flatInitLine;
        break;
    case Source::Default:
        object[u"priced_by"] = QStringLiteral("default");
        object[u"line"] = ruleset.defaults[charge.rule].line;
        break;
    case Source::Rule:
        object[u"priced_by"] = QStringLiteral("rule");
        object[u"line"] = ruleset.rules[charge.rule].line;
        object[u"rule"] = ruleset.rules[charge.rule].text;
        break;
    }
    object[u"cost"] = charge.rate.cost;
    object[u"seconds"] = double(charge.rate.lengthMs) / 1000;
    object[u"units"] = double(charge.units);
    object[u"amount"] = money(charge.amount());
    return object;
}
} // namespace

RulesetQuote quoteSession(const Ruleset& ruleset, const QDateTime& start, const QTimeZone& zone,
                          qint64 seconds, std::optional<qint64> bytes, qint64 periodBytesBefore) {
    RulesetPricer pricer(ruleset, start, zone, periodBytesBefore);
    RulesetQuote quote;
    quote.tariff = ruleset.name;
    quote.from = zone.isValid() ? start.toTimeZone(zone) : start;
    quote.seconds = seconds;
    quote.bytes = bytes;
    quote.bill = pricer.billAt(seconds, bytes.value_or(0));
    quote.fee = pricer.fee();
    quote.minimumApplied = pricer.minimumApplied();
    quote.unitsCost = pricer.unitsCost();
    quote.volumeBlocks = pricer.volumeBlocks();
    quote.volumeCost = pricer.volumeCost();
    quote.charges = pricer.charges();
    return quote;
}

QString quoteBillText(const RulesetQuote& quote) {
    return NumberRecord::text(quote.bill);
}

QByteArray quoteJson(const Ruleset& ruleset, const RulesetQuote& quote) {
    QJsonArray charges;
    for (const RulesetPricer::Charge& charge : quote.charges)
        charges.append(chargeObject(ruleset, charge));
    QJsonObject object;
    object[u"tariff"] = quote.tariff;
    object[u"from"] = quote.from.toOffsetFromUtc(quote.from.offsetFromUtc()).toString(Qt::ISODate);
    object[u"seconds"] = double(quote.seconds);
    object[u"bytes"] = quote.bytes ? QJsonValue(double(*quote.bytes)) : QJsonValue();
    object[u"bill"] = money(quote.bill);
    object[u"fee"] = quote.fee;
    object[u"minimum_applied"] = quote.minimumApplied;
    object[u"units"] = charges;
    object[u"volume_blocks"] = double(quote.volumeBlocks);
    object[u"volume_cost"] = money(quote.volumeCost);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
