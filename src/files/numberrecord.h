// Numbers as the settings file and the meter files hold them: plain decimal text, "." as the
// decimal point.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace NumberRecord {

// A number's text: at most 15 significant digits, trailing zeros dropped, "0" for zero and
// minus zero (2.52, -7, 27.72, 1e+20); 17 where 15 would round past the largest double. Only
// for finite values.
QString text(double value);

// The value of a text that is a plain decimal number and nothing else: an optional sign,
// digits with an optional "." (or a "." and digits: .5), an optional exponent. nullopt for any
// other text and for a value too large to hold.
std::optional<double> parse(QStringView text);

} // namespace NumberRecord
