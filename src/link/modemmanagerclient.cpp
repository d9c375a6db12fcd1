#include "link/modemmanagerclient.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

const QString service = QStringLiteral("org.freedesktop.ModemManager1");
const QString managerPath = QStringLiteral("/org/freedesktop/ModemManager1");
const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString modemInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem");
const QString gppInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
const QString ussdInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd");
const QString messagingInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging");
const QString bearerInterfaceName = QStringLiteral("org.freedesktop.ModemManager1.Bearer");
const QString simInterface = QStringLiteral("org.freedesktop.ModemManager1.Sim");
const QString smsInterface = QStringLiteral("org.freedesktop.ModemManager1.Sms");
constexpr uint ussdUserResponse = 3;              // MM_MODEM_3GPP_USSD_SESSION_STATE_USER_RESPONSE
constexpr uint smsReceiving = 2, smsReceived = 3; // MMSmsState

QStringList objectPaths(const QVariant& value) {
    QList<QDBusObjectPath> paths;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> paths;
    else
        paths = value.value<QList<QDBusObjectPath>>();
    QStringList out;
    for (const QDBusObjectPath& p : paths)
        out << p.path();
    return out;
}

QString objectPath(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

QVariant unwrapped(const QVariant& value) {
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

// A call to ModemManager that never starts it and never waits: the answer goes to take, an
// error to failed, both only while the same ModemManager runs (asked is the generation).
void ask(QDBusConnection& bus, QObject* context, QDBusMessage call, int timeoutMs,
         std::function<void(const QDBusMessage&)> take,
         std::function<void(const QDBusError&)> failed = {}) {
    call.setAutoStartService(false);
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
    QObject::connect(
        pending, &QDBusPendingCallWatcher::finished, context,
        [take = std::move(take), failed = std::move(failed)](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            if (reply.type() == QDBusMessage::ReplyMessage)
                take(reply);
            else if (failed)
                failed(QDBusError(reply));
        });
}

QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(arguments);
    return m;
}

// Senders are names ("Guthaben") or numbers ("+4917212345", "22000"): names match without
// regard to case, numbers by their digits.
bool sameSender(const QString& a, const QString& b) {
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9 ]+$"));
    const QString x = a.trimmed(), y = b.trimmed();
    if (number.match(x).hasMatch() && number.match(y).hasMatch()) {
        QString dx = x, dy = y;
        dx.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        dy.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        return !dx.isEmpty() && dx == dy;
    }
    return !x.isEmpty() && x.compare(y, Qt::CaseInsensitive) == 0;
}

// What a failed USSD request's D-Bus error means: the bus or ModemManager gone, the time up, no
// such modem, no USSD on it, or the modem busy with another session; else the network said no.
ModemManagerClient::Failure failureOf(const QDBusError& error) {
    using Failure = ModemManagerClient::Failure;
    const QString name = error.name();
    if (error.type() == QDBusError::NoReply &&
        error.message().contains(QLatin1String("disconnected")))
        return Failure::NoService; // it went away without answering
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
        error.type() == QDBusError::TimedOut)
        return Failure::Timeout;
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Failure::NoService;
    if (error.type() == QDBusError::UnknownObject)
        return Failure::NoModem;
    if (error.type() == QDBusError::UnknownMethod || error.type() == QDBusError::UnknownInterface ||
        name.endsWith(QLatin1String(".Core.Unsupported")) ||
        name.endsWith(QLatin1String(".MobileEquipment.NotSupported")))
        return Failure::NotSupported;
    if (name.endsWith(QLatin1String(".Core.InProgress")) ||
        name.endsWith(QLatin1String(".Core.WrongState")) ||
        name.endsWith(QLatin1String(".Core.Retry")) ||
        name.endsWith(QLatin1String(".MobileEquipment.SimBusy")))
        return Failure::ModemBusy;
    return Failure::Failed;
}

} // namespace

bool ModemManagerClient::Modem::roaming() const {
    return registration == 5 || registration == 7 || registration == 10;
}

bool ModemManagerClient::validUssdCode(const QString& code) {
    static const QRegularExpression ussd(QStringLiteral("^[0-9*#]{1,32}$"));
    return ussd.match(code).hasMatch();
}

ModemManagerClient::ModemManagerClient(const QString& busAddress, QObject* parent)
    : QObject(parent), address(busAddress) {
    qRegisterMetaType<ModemManagerClient::Reply>();
    qRegisterMetaType<ModemManagerClient::Failure>();
    QTimer::singleShot(0, this, &ModemManagerClient::joinBus);
}

ModemManagerClient::~ModemManagerClient() {
    if (!address.isEmpty() && !connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName);
}

void ModemManagerClient::joinBus() {
    if (address.isEmpty()) {
        bus = QDBusConnection::systemBus();
    } else {
        connectionName =
            QStringLiteral("tolvaro-modemmanager-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        bus = QDBusConnection::connectToBus(address, connectionName);
    }
    if (!bus.isConnected()) {
        haveList = true; // no bus: no ModemManager either
        emitChanged();
        return;
    }
    auto* watcher =
        new QDBusServiceWatcher(service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &ModemManagerClient::ownerChanged);
    bus.connect(service, managerPath, objectManagerInterface, QStringLiteral("InterfacesAdded"),
                this, SLOT(interfacesAdded(QDBusMessage)));
    bus.connect(service, managerPath, objectManagerInterface, QStringLiteral("InterfacesRemoved"),
                this, SLOT(interfacesRemoved(QDBusMessage)));
    bus.connect(service, QString(), propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    bus.connect(service, QString(), messagingInterface, QStringLiteral("Added"), this,
                SLOT(smsAdded(QDBusMessage)));
    fetchAll();
}

void ModemManagerClient::ownerChanged(const QString&, const QString&, const QString& newOwner) {
    forgetAll();
    if (!newOwner.isEmpty())
        fetchAll();
}

void ModemManagerClient::forgetAll() {
    ++generation;
    running = false;
    modemsByPath.clear();
    bearers.clear();
    simPaths.clear();
    smsModem.clear();
    // A request that was running gets no answer from a ModemManager that went away; its
    // pending call reports the failure when the bus says so.
    emitChanged();
}

void ModemManagerClient::fetchAll() {
    const int asked = generation;
    ask(
        bus, this, call(managerPath, objectManagerInterface, QStringLiteral("GetManagedObjects")),
        -1,
        [this, asked](const QDBusMessage& reply) {
            if (asked != generation || reply.arguments().isEmpty())
                return;
            running = true;
            haveList = true;
            const QDBusArgument objects = reply.arguments().at(0).value<QDBusArgument>();
            objects.beginMap();
            while (!objects.atEnd()) {
                QDBusObjectPath path;
                QMap<QString, QVariantMap> interfaces;
                objects.beginMapEntry();
                objects >> path >> interfaces;
                objects.endMapEntry();
                takeInterfaces(path.path(), interfaces);
            }
            objects.endMap();
            emitChanged();
        },
        [this, asked](const QDBusError&) {
            if (asked != generation)
                return;
            haveList = true; // not running: no modems
            emitChanged();
        });
}

void ModemManagerClient::interfacesAdded(const QDBusMessage& message) {
    if (message.arguments().size() < 2)
        return;
    const QString path = message.arguments().at(0).value<QDBusObjectPath>().path();
    QMap<QString, QVariantMap> interfaces;
    message.arguments().at(1).value<QDBusArgument>() >> interfaces;
    running = true;
    takeInterfaces(path, interfaces);
    emitChanged();
}

void ModemManagerClient::interfacesRemoved(const QDBusMessage& message) {
    if (message.arguments().size() < 2)
        return;
    const QString path = message.arguments().at(0).value<QDBusObjectPath>().path();
    const QStringList gone = message.arguments().at(1).toStringList();
    const auto modem = modemsByPath.find(path);
    if (modem == modemsByPath.end())
        return;
    if (gone.contains(modemInterface)) {
        modemsByPath.erase(modem);
        simPaths.remove(path);
        for (auto it = bearers.begin(); it != bearers.end();)
            it = it->modem == path ? bearers.erase(it) : std::next(it);
    } else {
        if (gone.contains(ussdInterface))
            modem->ussd = false;
        if (gone.contains(messagingInterface))
            modem->messaging = false;
        if (gone.contains(gppInterface)) {
            modem->registration = 0;
            modem->operatorCode.clear();
            modem->operatorName.clear();
        }
    }
    emitChanged();
}

void ModemManagerClient::takeInterfaces(const QString& path,
                                        const QMap<QString, QVariantMap>& interfaces) {
    if (!interfaces.contains(modemInterface) && !modemsByPath.contains(path))
        return; // only modems are of interest
    Modem& modem = modemsByPath[path];
    modem.path = path;
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
        takeModemProperties(path, it.key(), it.value());
}

void ModemManagerClient::takeModemProperties(const QString& path, const QString& interface,
                                             const QVariantMap& properties) {
    const auto found = modemsByPath.find(path);
    if (found == modemsByPath.end())
        return;
    Modem& modem = *found;
    auto value = [&](const char* name) { return unwrapped(properties.value(name)); };
    if (interface == modemInterface) {
        if (properties.contains("State"))
            modem.state = value("State").toInt();
        if (properties.contains("Bearers"))
            setBearers(path, objectPaths(value("Bearers")));
        if (properties.contains("Sim")) {
            const QString sim = objectPath(value("Sim"));
            if (sim != simPaths.value(path)) {
                simPaths.insert(path, sim);
                modem.simHash.clear();
                fetchSim(path, sim);
            }
        }
    } else if (interface == gppInterface) {
        if (properties.contains("RegistrationState"))
            modem.registration = value("RegistrationState").toUInt();
        if (properties.contains("OperatorCode"))
            modem.operatorCode = value("OperatorCode").toString();
        if (properties.contains("OperatorName"))
            modem.operatorName = value("OperatorName").toString();
    } else if (interface == ussdInterface) {
        modem.ussd = true;
    } else if (interface == messagingInterface) {
        modem.messaging = true;
    }
}

void ModemManagerClient::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                           const QStringList&, const QDBusMessage& message) {
    const QString path = message.path();
    if (modemsByPath.contains(path)) {
        takeModemProperties(path, interface, changed);
        emitChanged();
    } else if (interface == bearerInterfaceName && bearers.contains(path)) {
        Bearer& bearer = bearers[path];
        if (changed.contains("Connected"))
            bearer.connected = unwrapped(changed.value("Connected")).toBool();
        if (changed.contains("Interface"))
            bearer.interface = unwrapped(changed.value("Interface")).toString();
        updateBearerInterface(bearer.modem);
        emitChanged();
    } else if (interface == smsInterface && smsModem.contains(path) &&
               unwrapped(changed.value("State")).toUInt() == smsReceived) {
        fetchSmsSender(path); // a message that was still arriving has come in whole
    }
}

void ModemManagerClient::setBearers(const QString& modemPath, const QStringList& paths) {
    for (auto it = bearers.begin(); it != bearers.end();)
        it =
            it->modem == modemPath && !paths.contains(it.key()) ? bearers.erase(it) : std::next(it);
    const int asked = generation;
    for (const QString& path : paths) {
        if (bearers.contains(path))
            continue;
        bearers.insert(path, Bearer{modemPath, false, QString()});
        ask(bus, this,
            call(path, propertiesInterface, QStringLiteral("GetAll"), {bearerInterfaceName}), -1,
            [this, asked, path](const QDBusMessage& reply) {
                if (asked != generation || !bearers.contains(path) || reply.arguments().isEmpty())
                    return;
                const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().at(0));
                Bearer& bearer = bearers[path];
                bearer.connected = properties.value("Connected").toBool();
                bearer.interface = properties.value("Interface").toString();
                updateBearerInterface(bearer.modem);
                emitChanged();
            });
    }
    updateBearerInterface(modemPath);
}

void ModemManagerClient::updateBearerInterface(const QString& modemPath) {
    const auto modem = modemsByPath.find(modemPath);
    if (modem == modemsByPath.end())
        return;
    QString name;
    for (const Bearer& bearer : std::as_const(bearers))
        if (bearer.modem == modemPath && bearer.connected && !bearer.interface.isEmpty())
            name = bearer.interface;
    modem->bearerInterface = name;
}

void ModemManagerClient::fetchSim(const QString& modemPath, const QString& simPath) {
    // Without a salt there is no hash to make: a bare hash of an identifier is soon guessed.
    if (simPath.isEmpty() || simPath == QLatin1String("/") || salt.isEmpty())
        return;
    const int asked = generation;
    ask(bus, this,
        call(simPath, propertiesInterface, QStringLiteral("Get"),
             {simInterface, QStringLiteral("SimIdentifier")}),
        -1, [this, asked, modemPath, simPath](const QDBusMessage& reply) {
            if (asked != generation || simPaths.value(modemPath) != simPath ||
                reply.arguments().isEmpty())
                return;
            const QString identifier = unwrapped(reply.arguments().at(0)).toString();
            if (identifier.isEmpty())
                return;
            // Only the hash is kept; the identifier goes out of scope here.
            const QByteArray hash =
                QCryptographicHash::hash(salt + identifier.toUtf8(), QCryptographicHash::Sha256);
            modemsByPath[modemPath].simHash = QString::fromLatin1(hash.toHex().left(16));
            emitChanged();
        });
}

void ModemManagerClient::setSimSalt(const QByteArray& newSalt) {
    salt = newSalt;
    for (auto it = simPaths.cbegin(); it != simPaths.cend(); ++it)
        fetchSim(it.key(), it.value());
}

QList<ModemManagerClient::Modem> ModemManagerClient::modems() const {
    QList<Modem> out = modemsByPath.values();
    std::sort(out.begin(), out.end(),
              [](const Modem& a, const Modem& b) { return a.path < b.path; });
    return out;
}

ModemManagerClient::Modem ModemManagerClient::connectedModem() const {
    for (const Modem& modem : modems())
        if (modem.connected())
            return modem;
    return {};
}

void ModemManagerClient::emitChanged() {
    const QList<Modem> now = modems();
    if (now != lastReported || runningReported != running || listedReported != haveList) {
        lastReported = now;
        runningReported = running;
        listedReported = haveList;
        emit changed();
    }
}

void ModemManagerClient::smsAdded(const QDBusMessage& message) {
    if (message.arguments().size() < 2 || !message.arguments().at(1).toBool())
        return; // one this computer made, not one received
    const QString modemPath = message.path();
    const Modem modem = modemsByPath.value(modemPath);
    if (smsSenders().value(modem.operatorCode).isEmpty())
        return; // no sender named for this operator: nothing of it is read
    const QString smsPath = message.arguments().at(0).value<QDBusObjectPath>().path();
    smsModem.insert(smsPath, modemPath);
    fetchSmsSender(smsPath);
}

// Asks a new SMS for its sender first; only one from the named sender is read further.
void ModemManagerClient::fetchSmsSender(const QString& smsPath) {
    const int asked = generation;
    ask(bus, this,
        call(smsPath, propertiesInterface, QStringLiteral("Get"),
             {smsInterface, QStringLiteral("Number")}),
        -1, [this, asked, smsPath](const QDBusMessage& reply) {
            if (asked != generation || !smsModem.contains(smsPath) || reply.arguments().isEmpty())
                return;
            const QString modemPath = smsModem.value(smsPath);
            const Modem modem = modemsByPath.value(modemPath);
            const QString sender = unwrapped(reply.arguments().at(0)).toString();
            if (!sameSender(sender, smsSenders().value(modem.operatorCode))) {
                smsModem.remove(smsPath); // someone else's message: left alone
                return;
            }
            ask(bus, this,
                call(smsPath, propertiesInterface, QStringLiteral("GetAll"), {smsInterface}), -1,
                [this, asked, smsPath, modemPath](const QDBusMessage& all) {
                    if (asked != generation || !smsModem.contains(smsPath) ||
                        all.arguments().isEmpty())
                        return;
                    const QVariantMap properties = qdbus_cast<QVariantMap>(all.arguments().at(0));
                    const uint state = properties.value("State").toUInt();
                    if (state == smsReceiving)
                        return; // asked again when its state says it has come in whole
                    smsModem.remove(smsPath);
                    if (state != smsReceived)
                        return;
                    Reply out = replyFrom(modemPath, properties.value("Text").toString());
                    out.bySms = true;
                    emit balanceReplied(out);
                });
        });
}

// Why a USSD request cannot go out at all, or nothing when it can.
std::optional<ModemManagerClient::Failure> ModemManagerClient::refusal(const QString& modemPath,
                                                                       const QString& code) const {
    if (!validUssdCode(code))
        return Failure::BadCode;
    if (!running)
        return Failure::NoService;
    const auto found = modemsByPath.constFind(modemPath);
    if (found == modemsByPath.constEnd())
        return Failure::NoModem;
    if (!found->ussd)
        return Failure::NotSupported;
    if (checking.contains(modemPath))
        return Failure::ModemBusy;
    return std::nullopt;
}

// The carrier's text, read, with the modem and SIM it came through.
ModemManagerClient::Reply ModemManagerClient::replyFrom(const QString& modemPath,
                                                        const QString& text) const {
    const Modem m = modemsByPath.value(modemPath);
    Reply out;
    out.modemPath = modemPath;
    out.simHash = m.simHash;
    out.operatorCode = m.operatorCode;
    out.operatorName = m.operatorName;
    out.text = text;
    out.reading = readCarrierReply(out.text);
    return out;
}

void ModemManagerClient::checkBalance(const QString& requestedPath, const QString& code) {
    QString modemPath = requestedPath;
    if (modemPath.isEmpty() && !modemsByPath.isEmpty())
        modemPath = modems().first().path;
    if (const std::optional<Failure> failure = refusal(modemPath, code)) {
        // Reported from the event loop, as every answer is.
        QTimer::singleShot(0, this, [this, modemPath, failure = *failure] {
            emit balanceFailed(modemPath, failure, QString());
        });
        return;
    }
    checking.insert(modemPath);
    const int asked = generation;
    ask(
        bus, this, call(modemPath, ussdInterface, QStringLiteral("Initiate"), {code}),
        ussdTimeoutMs,
        [this, asked, modemPath](const QDBusMessage& reply) {
            checking.remove(modemPath);
            emit balanceReplied(replyFrom(modemPath, reply.arguments().isEmpty()
                                                         ? QString()
                                                         : reply.arguments().at(0).toString()));
            if (asked == generation)
                finishCheck(modemPath);
        },
        [this, modemPath](const QDBusError& error) {
            checking.remove(modemPath);
            emit balanceFailed(modemPath, failureOf(error), error.message());
        });
}

// A reply that waits for an answer (a menu) leaves its session open on the network: Tolvaro
// never answers, so it closes the session.
void ModemManagerClient::finishCheck(const QString& modemPath) {
    ask(bus, this,
        call(modemPath, propertiesInterface, QStringLiteral("Get"),
             {ussdInterface, QStringLiteral("State")}),
        -1, [this, modemPath](const QDBusMessage& reply) {
            if (!reply.arguments().isEmpty() &&
                unwrapped(reply.arguments().at(0)).toUInt() == ussdUserResponse)
                ask(bus, this, call(modemPath, ussdInterface, QStringLiteral("Cancel")), -1,
                    [](const QDBusMessage&) {});
        });
}
