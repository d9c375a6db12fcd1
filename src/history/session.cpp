#include "history/session.h"

#include <array>
#include <utility>

namespace History {

namespace {
const std::array<std::pair<HowStarted, const char*>, 4> startWords{{
    {HowStarted::Automatic, "automatic"},
    {HowStarted::ByHand, "by hand"},
    {HowStarted::QuickStart, "quick start"},
    {HowStarted::Unknown, ""},
}};
const std::array<std::pair<HowEnded, const char*>, 5> endWords{{
    {HowEnded::Open, ""},
    {HowEnded::Stopped, "stopped"},
    {HowEnded::Recovered, "recovered"},
    {HowEnded::Declined, "declined"},
    {HowEnded::Damaged, "damaged crash file"},
}};

template <class Enum, class Table> const char* wordOf(Enum value, const Table& table) {
    for (const auto& [e, word] : table)
        if (e == value)
            return word;
    return "";
}
template <class Enum, class Table> Enum fromWord(QStringView word, const Table& table) {
    for (const auto& [e, w] : table)
        if (word == QLatin1String(w))
            return e;
    return table.back().first;
}
} // namespace

QString word(HowStarted how) {
    return QString::fromLatin1(wordOf(how, startWords));
}
QString word(HowEnded how) {
    return QString::fromLatin1(wordOf(how, endWords));
}
const char* wordText(HowStarted how) {
    return wordOf(how, startWords);
}
const char* wordText(HowEnded how) {
    return wordOf(how, endWords);
}
HowStarted howStartedFromWord(QStringView word) {
    return fromWord<HowStarted>(word, startWords);
}
HowEnded howEndedFromWord(QStringView word) {
    return word.isEmpty() ? HowEnded::Open : fromWord<HowEnded>(word, endWords);
}

bool SessionRecord::keptApartFrom(const QString& totalSymbol, bool totalSymbolAfter) const {
    // A ruleset's name; the Settings dialog's tariff leaves it empty or names, in parentheses,
    // the ruleset it stands in for.
    const bool ruleset = !tariff.isEmpty() && !tariff.startsWith(u'(');
    return ruleset && (symbol != totalSymbol || symbolAfter != totalSymbolAfter);
}

QDateTime SessionRecord::start() const {
    return QDateTime::fromSecsSinceEpoch(startUtc, Qt::OffsetFromUTC, startOffset);
}
QDateTime SessionRecord::end() const {
    return QDateTime::fromSecsSinceEpoch(endUtc, Qt::OffsetFromUTC, endOffset);
}
void SessionRecord::setStart(const QDateTime& at) {
    startUtc = at.toSecsSinceEpoch();
    startOffset = at.offsetFromUtc();
}
void SessionRecord::setEnd(const QDateTime& at) {
    endUtc = at.toSecsSinceEpoch();
    endOffset = at.offsetFromUtc();
}

} // namespace History
