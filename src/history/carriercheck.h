// The running program's balance check: asks the connected modem (or the first) for the
// balance by the USSD code Tolvaro.conf names for its operator, keeps each reply (and each SMS
// of the named sender) in the history, and answers with the reading beside Tolvaro's count or
// with what went wrong. It shares the link's client of ModemManager when there is one, and
// follows the modems from then on; else it joins the bus only at the first check. It never
// waits: the answer comes as a signal.
#pragma once

#include "files/locations.h"
#include "history/carrierstatus.h"
#include "history/historystore.h"
#include "link/modemmanagerclient.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class CarrierCheck : public QObject {
    Q_OBJECT
public:
    // store gives the history (null when it cannot be used; the reading is then only shown).
    // An empty bus address means the system bus.
    CarrierCheck(const Locations::Folders& folders, std::function<History::Store*()> store,
                 Platform::Services& services, const QString& busAddress = QString(),
                 QObject* parent = nullptr);
    ~CarrierCheck() override;

    struct Outcome {
        // The reading beside Tolvaro's count, when the carrier answered.
        std::optional<CarrierStatus::Comparison> comparison;
        // Otherwise why not: no code for the operator, or the request failed.
        bool noCode = false;
        ModemManagerClient::Failure failure = ModemManagerClient::Failure::Failed;
        QString detail;
        QString operatorName;
        QString operatorCode;
    };
    // One answer, with answered(), for each call; a call while one runs is answered as busy.
    void check();
    // A session has stopped: checks as check() does, but only when Tolvaro.conf has the
    // schedule on ([Carrier] CheckAfterSession=true) and the last check, the user's or the
    // schedule's, and the last reading are CheckHours hours or more ago. Nothing is sent
    // otherwise. Returns whether it checked.
    bool checkAfterSession();
    // Shares the link's client of ModemManager and follows its modems from now on: each SIM
    // gets its hash under Tolvaro.conf's salt (made once a modem shows, so that the sessions
    // on it carry the hash its readings do), and an SMS of the sender named for a modem's
    // operator is kept as a reading whenever it comes, before any check as well.
    void follow(ModemManagerClient& shared);
    // Test seam: the bus of ModemManager, before the first check.
    void setBusAddress(const QString& busAddress) { address = busAddress; }
    // The client: the shared one, or one of its own made at the first check (or first call
    // of this).
    ModemManagerClient& client();

signals:
    void answered(const CarrierCheck::Outcome& outcome);

private:
    void taken(const ModemManagerClient::Reply& reply);
    void ask();
    void attach(ModemManagerClient& client);
    void ensureSalt();

    Locations::Folders where; // of Tolvaro.conf, which holds the codes
    std::function<History::Store*()> history;
    Platform::Services& platform;
    QString address;
    ModemManagerClient* modems = nullptr; // the shared client, or ownModems
    std::unique_ptr<ModemManagerClient> ownModems;
    bool salted = false; // the client has Tolvaro.conf's salt
    bool waitingForList = false;
    QDateTime lastAsked; // of this run's checks
};

Q_DECLARE_METATYPE(CarrierCheck::Outcome)
