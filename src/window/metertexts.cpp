#include "window/metertexts.h"

#include "files/displaytext.h"

#include <QCoreApplication>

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
        //: The bill field's half of "Not Online", shown while no session runs; the time
        //: field beside it shows the other half ("Online").
        texts.bill = QCoreApplication::translate("MeterTexts", "Not");
        //: The time field's half of "Not Online"; the bill field beside it shows "Not".
        texts.time = QCoreApplication::translate("MeterTexts", "Online");
        break;
    case Meter::Status::OnlineByHand:
        //: The bill field's half of "You are Online!", shown during a quick start; the time
        //: field beside it shows the other half ("Online!").
        texts.bill = QCoreApplication::translate("MeterTexts", "You are");
        //: The time field's half of "You are Online!"; the bill field beside it shows "You are".
        texts.time = QCoreApplication::translate("MeterTexts", "Online!");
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
    return {Program, QCoreApplication::translate("MeterTexts", "Tolvaro (Offline)")};
}

Title metering(const Meter::Display& display, bool billInTitle) {
    if (!billInTitle)
        return {Program, QCoreApplication::translate("MeterTexts", "Tolvaro (Online)")};
    const QString bill = displays(display).bill;
    return {bill, QCoreApplication::translate("MeterTexts", "Current Bill: %1").arg(bill)};
}

} // namespace MeterTexts
