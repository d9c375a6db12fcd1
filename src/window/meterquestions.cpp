#include "window/meterquestions.h"

#include "texts/rulesettexts.h"

#include <QCoreApplication>

namespace {
QString confirmation() {
    return QCoreApplication::translate("MeterQuestions", "Confirmation");
}
const QString Program = QStringLiteral("Tolvaro");
} // namespace

MeterQuestions::Box MeterQuestions::boxFor(const Meter::Request& request) {
    using Platform::Buttons;
    using Platform::Icon;
    switch (request.kind) {
    case Meter::Request::StartWhileOffline:
        return {tr("You are currently not online. Do you still want to start the "
                   "bill calculations?"),
                confirmation(), Buttons::YesNo, Icon::Question};
    case Meter::Request::StopWhileOnline:
        return {tr("You are currently online. Do you still want to stop the bill "
                   "calculations?"),
                confirmation(), Buttons::YesNo, Icon::Question};
    case Meter::Request::UnusableTariff:
        return {tr("%1\nThe bill cannot be calculated, so no session was started. "
                   "Correct it under Settings.")
                    .arg(request.detail),
                Program, Buttons::Ok, Icon::Critical};
    case Meter::Request::UnreadableTariff:
        return {tr("The tariff file chosen for this session cannot be read:\n%1\nThis "
                   "session is priced by the tariff of the Settings dialog.")
                    .arg(Texts::rulesetRefusal(request.refusal)),
                Program, Buttons::Ok, Icon::Exclamation};
    case Meter::Request::ConnectionFailed:
        return {tr("Error %1 Has Occured!").arg(request.error), tr("Error!"), Buttons::Ok,
                Icon::Critical};
    }
    return {};
}

MeterQuestions::MeterQuestions(Meter& asking, Platform::Services& shownBy, QObject* parent)
    : QObject(parent), meter(asking), services(shownBy) {
    connect(&meter, &Meter::confirmationNeeded, this, &MeterQuestions::answer);
}

void MeterQuestions::answer(const Meter::Request& request) {
    const Box box = boxFor(request);
    const Platform::Answer answer = services.messageBox(box.text, box.title, box.buttons, box.icon);
    meter.answerConfirmation(answer == Platform::Answer::Yes);
}
