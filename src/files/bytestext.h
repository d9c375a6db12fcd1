// Amounts of data as a person reads them: bytes up to 999, then kB, MB, GB and TB (powers of
// 1000, as traffic is sold) with three significant digits.
#pragma once

#include <QString>
#include <QtGlobal>

namespace BytesText {

QString text(quint64 bytes); // "0 B", "999 B", "1.00 kB", "12.3 MB", "456 GB"

} // namespace BytesText
