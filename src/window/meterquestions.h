// The meter's questions and notices as message boxes: their texts, buttons and icons, and the
// answer that goes back to the meter. The window and the engine tests both answer a meter with
// it, through the message box of the services they are given.
#pragma once

#include "engine/meter.h"
#include "platform/platform.h"

#include <QObject>
#include <QString>

class MeterQuestions : public QObject {
    Q_OBJECT

public:
    // A message box as the services show it.
    struct Box {
        QString text;
        QString title;
        Platform::Buttons buttons = Platform::Buttons::Ok;
        Platform::Icon icon = Platform::Icon::None;
    };
    static Box boxFor(const Meter::Request& request);

    // From now on every request of the meter's is shown as its box, and the box's answer is
    // given back: Yes confirms.
    MeterQuestions(Meter& meter, Platform::Services& services, QObject* parent = nullptr);

private:
    void answer(const Meter::Request& request);

    Meter& meter;
    Platform::Services& services;
};
