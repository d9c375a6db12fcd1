#include "history/carrierstatus.h"

#include <QJsonArray>

namespace CarrierStatus {

namespace {

bool hasMoney(const History::CarrierReadingRecord& r) {
    return r.reading.isBalance() && !r.reading.money.isEmpty();
}

} // namespace

Comparison compare(const History::Store& history, const History::CarrierReadingRecord& last) {
    Comparison c;
    c.last = last;
    if (!hasMoney(last) && (last.reading.dataBytes.isEmpty() || !last.reading.isBalance()))
        return c;
    for (const History::CarrierReadingRecord& r : history.readings(50, last.sim)) {
        if (r.at.toSecsSinceEpoch() >= last.at.toSecsSinceEpoch() || !r.reading.isBalance())
            continue;
        const bool sameMoney =
            hasMoney(r) && hasMoney(last) &&
            r.reading.money.first().currency == last.reading.money.first().currency;
        const bool sameData = !r.reading.dataBytes.isEmpty() && !last.reading.dataBytes.isEmpty();
        if (sameMoney || sameData) {
            c.previous = r;
            break;
        }
    }
    if (c.previous) {
        const History::CarrierReadingRecord& before = *c.previous;
        if (hasMoney(last) && hasMoney(before) &&
            before.reading.money.first().currency == last.reading.money.first().currency)
            c.carrierMoney =
                before.reading.money.first().amount - last.reading.money.first().amount;
        if (!last.reading.dataBytes.isEmpty() && !before.reading.dataBytes.isEmpty())
            c.carrierBytes =
                double(before.reading.dataBytes.first() - last.reading.dataBytes.first());
        // Only the sessions on this SIM: another SIM's are another carrier's figures.
        const History::Totals t = history.totalsIn(c.previous->at.toSecsSinceEpoch(),
                                                   last.at.toSecsSinceEpoch(), 0, last.sim);
        c.tolvaroMoney = t.money;
        c.tolvaroBytes = t.received + t.sent;
        c.bytesKnown = t.bytesUnknown == 0;
    }
    return c;
}

std::optional<Comparison> last(const History::Store& history) {
    const std::vector<History::CarrierReadingRecord> newest = history.readings(1);
    if (newest.empty())
        return std::nullopt;
    return compare(history, newest.front());
}

std::vector<Comparison> lastOfEachSim(const History::Store& history) {
    std::vector<Comparison> out;
    for (const History::CarrierReadingRecord& r : history.lastReadingOfEachSim())
        out.push_back(compare(history, r));
    return out;
}

QJsonObject json(const Comparison& c) {
    const History::CarrierReadingRecord& last = c.last;
    QJsonObject o;
    o.insert("read_at", last.at.toString(Qt::ISODate));
    o.insert("operator_code", last.operatorCode);
    o.insert("operator_name", last.operatorName);
    o.insert("sim", last.sim.isEmpty() ? QJsonValue() : QJsonValue(last.sim));
    o.insert("by", last.bySms ? "sms" : "ussd");
    o.insert("raw_text", last.text);
    o.insert("balance", last.reading.isBalance());
    const bool money = hasMoney(last);
    o.insert("money", money ? QJsonValue(last.reading.money.first().amount) : QJsonValue());
    o.insert("currency", money ? QJsonValue(last.reading.money.first().currency) : QJsonValue());
    o.insert("data_bytes", last.reading.dataBytes.isEmpty()
                               ? QJsonValue()
                               : QJsonValue(double(last.reading.dataBytes.first())));
    o.insert("expiry", last.reading.expiry.isValid()
                           ? QJsonValue(last.reading.expiry.toString(Qt::ISODate))
                           : QJsonValue());
    o.insert("previous_at",
             c.previous ? QJsonValue(c.previous->at.toString(Qt::ISODate)) : QJsonValue());
    o.insert("tolvaro_money_since", c.previous ? QJsonValue(c.tolvaroMoney) : QJsonValue());
    return o;
}

} // namespace CarrierStatus
