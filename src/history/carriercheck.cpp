#include "history/carriercheck.h"

#include "history/carrieroptions.h"
#include "history/options.h"

#include <QTimer>

CarrierCheck::CarrierCheck(const Locations::Folders& folders,
                           std::function<History::Store*()> store, Platform::Services& services,
                           const QString& busAddress, QObject* parent)
    : QObject(parent), where(folders), history(std::move(store)), platform(services),
      address(busAddress) {
    qRegisterMetaType<CarrierCheck::Outcome>();
}

CarrierCheck::~CarrierCheck() = default;

ModemManagerClient& CarrierCheck::client() {
    if (!modems) {
        ownModems = std::make_unique<ModemManagerClient>(address);
        attach(*ownModems);
    }
    return *modems;
}

void CarrierCheck::follow(ModemManagerClient& shared) {
    if (!modems)
        attach(shared);
}

void CarrierCheck::attach(ModemManagerClient& client) {
    modems = &client;
    const CarrierOptions::Options options =
        CarrierOptions::parseFile(HistoryOptions::optionsPath(where)).options;
    if (!options.salt.isEmpty()) {
        modems->setSimSalt(options.salt);
        salted = true;
    }
    modems->setSmsSenders([this] {
        return CarrierOptions::parseFile(HistoryOptions::optionsPath(where)).options.smsSenders;
    });
    connect(modems, &ModemManagerClient::balanceReplied, this, &CarrierCheck::taken);
    connect(
        modems, &ModemManagerClient::balanceFailed, this,
        [this](const QString& path, ModemManagerClient::Failure failure, const QString& detail) {
            Outcome out;
            out.failure = failure;
            out.detail = detail;
            for (const ModemManagerClient::Modem& m : modems->modems())
                if (m.path == path) {
                    out.operatorName = m.operatorName;
                    out.operatorCode = m.operatorCode;
                }
            emit answered(out);
        });
    connect(modems, &ModemManagerClient::changed, this, [this] {
        if (!modems->modems().isEmpty())
            ensureSalt();
        if (waitingForList && modems->listed()) {
            waitingForList = false;
            ask();
        }
    });
    if (!modems->modems().isEmpty())
        ensureSalt();
}

// The SIMs' hashes need a salt; one made now is kept in Tolvaro.conf for the next runs. A
// file that cannot be written is tried again at the next change of the modems.
void CarrierCheck::ensureSalt() {
    if (salted)
        return;
    const QString path = HistoryOptions::optionsPath(where);
    CarrierOptions::Options options = CarrierOptions::parseFile(path).options;
    if (CarrierOptions::ensureSalt(path, &options).ok()) {
        modems->setSimSalt(options.salt);
        salted = true;
    }
}

bool CarrierCheck::checkAfterSession() {
    const CarrierOptions::Options options =
        CarrierOptions::parseFile(HistoryOptions::optionsPath(where)).options;
    if (!options.checkAfterSession)
        return false;
    const QDateTime now = platform.now();
    QDateTime last = lastAsked;
    try {
        if (History::Store* store = history ? history() : nullptr) {
            const std::vector<History::CarrierReadingRecord> newest = store->readings(1);
            if (!newest.empty() && (!last.isValid() || newest.front().at > last))
                last = newest.front().at;
        }
    } catch (const Platform::RuntimeError&) {
        // Without the history, this run's own checks alone set the pace.
    }
    if (last.isValid() && last.secsTo(now) < qint64(options.checkHours) * 3600)
        return false;
    check();
    return true;
}

void CarrierCheck::check() {
    lastAsked = platform.now();
    ModemManagerClient& c = client();
    if (!c.listed()) {
        if (waitingForList) {
            Outcome busy;
            busy.failure = ModemManagerClient::Failure::ModemBusy;
            QTimer::singleShot(0, this, [this, busy] { emit answered(busy); });
            return;
        }
        waitingForList = true; // asked as soon as the modems are known
        return;
    }
    ask();
}

void CarrierCheck::ask() {
    ModemManagerClient& c = client();
    ModemManagerClient::Modem modem = c.connectedModem();
    if (modem.path.isEmpty() && !c.modems().isEmpty())
        modem = c.modems().first();
    if (modem.path.isEmpty()) {
        Outcome out;
        out.failure = c.serviceRunning() ? ModemManagerClient::Failure::NoModem
                                         : ModemManagerClient::Failure::NoService;
        QTimer::singleShot(0, this, [this, out] { emit answered(out); });
        return;
    }
    const QString code = CarrierOptions::parseFile(HistoryOptions::optionsPath(where))
                             .options.ussdCodes.value(modem.operatorCode);
    if (code.isEmpty()) {
        Outcome out;
        out.noCode = true;
        out.operatorName = modem.operatorName;
        out.operatorCode = modem.operatorCode;
        QTimer::singleShot(0, this, [this, out] { emit answered(out); });
        return;
    }
    ensureSalt();
    c.checkBalance(modem.path, code);
}

void CarrierCheck::taken(const ModemManagerClient::Reply& reply) {
    const History::CarrierReadingRecord record{
        platform.now(), reply.simHash, reply.operatorCode, reply.operatorName,
        reply.bySms,    reply.text,    reply.reading};
    Outcome out;
    out.operatorName = reply.operatorName;
    out.operatorCode = reply.operatorCode;
    CarrierStatus::Comparison shown;
    shown.last = record;
    try {
        if (History::Store* store = history ? history() : nullptr) {
            store->addReading(record);
            shown = CarrierStatus::compare(*store, record);
        }
    } catch (const Platform::RuntimeError&) {
        // The reading is shown all the same; the history tells its own problem when opened.
    }
    out.comparison = shown;
    emit answered(out);
}
