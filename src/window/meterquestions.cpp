#include "window/meterquestions.h"

namespace {
const QString Confirmation = QStringLiteral("Confirmation");
const QString Program = QStringLiteral("Tolvaro");
} // namespace

MeterQuestions::Box MeterQuestions::boxFor(const Meter::Request& request) {
    using Platform::Buttons;
    using Platform::Icon;
    switch (request.kind) {
    case Meter::Request::StartWhileOffline:
        return {QStringLiteral("You are currently not online. Do you still want to start the "
                               "bill calculations?"),
                Confirmation, Buttons::YesNo, Icon::Question};
    case Meter::Request::StopWhileOnline:
        return {QStringLiteral("You are currently online. Do you still want to stop the bill "
                               "calculations?"),
                Confirmation, Buttons::YesNo, Icon::Question};
    case Meter::Request::UnusableTariff:
        return {request.detail +
                    QStringLiteral("\nThe bill cannot be calculated, so no session was started. "
                                   "Correct it under Settings."),
                Program, Buttons::Ok, Icon::Critical};
    case Meter::Request::UnreadableTariff:
        return {QStringLiteral("The tariff file chosen for this session cannot be read:\n%1\nThis "
                               "session is priced by the tariff of the Settings dialog.")
                    .arg(request.detail),
                Program, Buttons::Ok, Icon::Exclamation};
    case Meter::Request::ConnectionFailed:
        return {QStringLiteral("Error %1 Has Occured!").arg(request.error),
                QStringLiteral("Error!"), Buttons::Ok, Icon::Critical};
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
