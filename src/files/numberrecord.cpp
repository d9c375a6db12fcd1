#include "files/numberrecord.h"

#include <cmath>

namespace NumberRecord {

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
qsizetype skipDigits(QStringView s, qsizetype pos) {
    while (pos < s.size() && isDigit(s[pos]))
        ++pos;
    return pos;
}
} // namespace

QString text(double value) {
    if (value == 0)
        return QStringLiteral("0");
    const QString text = QString::number(value, 'g', 15);
    // Near the largest double, 15 digits can round up past it; all 17 always read back.
    if (!parse(text))
        return QString::number(value, 'g', 17);
    return text;
}

std::optional<double> parse(QStringView s) {
    qsizetype pos = 0;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-'))
        ++pos;
    const qsizetype intStart = pos;
    pos = skipDigits(s, pos);
    qsizetype digits = pos - intStart;
    if (pos < s.size() && s[pos] == u'.') {
        const qsizetype fracStart = ++pos;
        pos = skipDigits(s, pos);
        digits += pos - fracStart;
    }
    if (digits == 0)
        return std::nullopt;
    if (pos < s.size() && (s[pos] == u'e' || s[pos] == u'E')) {
        ++pos;
        if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-'))
            ++pos;
        const qsizetype expStart = pos;
        pos = skipDigits(s, pos);
        if (pos == expStart)
            return std::nullopt;
    }
    if (pos != s.size())
        return std::nullopt;
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace NumberRecord
