#include "window/metertexts.h"

#include "files/displaytext.h"

namespace {
const QString Program = QStringLiteral("Tolvaro");
} // namespace

namespace MeterTexts {

Displays displays(const Meter::Display& display) {
    Displays texts;
    if (display.total)
        texts.total = MoneyText::totalText(*display.total, display.symbol, display.symbolAfter);
    switch (display.status) {
    case Meter::Status::Blank:
        break;
    case Meter::Status::Offline:
        texts.bill = QStringLiteral("Not");
        texts.time = QStringLiteral("Online");
        break;
    case Meter::Status::OnlineByHand:
        texts.bill = QStringLiteral("You are");
        texts.time = QStringLiteral("Online!");
        break;
    case Meter::Status::Metering:
        texts.bill =
            display.billApart
                ? MoneyText::billText(display.bill, display.billSymbol, display.billSymbolAfter)
                : MoneyText::billText(display.bill, display.symbol, display.symbolAfter);
        texts.time = formatDuration(display.seconds);
        break;
    }
    return texts;
}

Title offline() {
    return {Program, QStringLiteral("Tolvaro (Offline)")};
}

Title metering(const Meter::Display& display, bool billInTitle) {
    if (!billInTitle)
        return {Program, QStringLiteral("Tolvaro (Online)")};
    const QString bill = displays(display).bill;
    return {bill, QStringLiteral("Current Bill: %1").arg(bill)};
}

} // namespace MeterTexts
