// ModemManager's side: the mobile modems on the system, their operator and registration, the
// bearer that carries a connection and its network interface, and the carrier's balance asked
// by USSD or sent by SMS.
//
// Everything is asked without waiting (each call's answer is taken in when the event loop
// delivers it) and kept up to date from ModemManager's signals, so reading the modems costs
// nothing, nothing wakes up while nothing changes, and no answer, a late one or none at all
// never holds up the caller. ModemManager is never started by asking; no ModemManager, or
// ModemManager going away, is simply no modems.
//
// A SIM is told apart by a salted hash of its identifier: the identifier itself, the IMSI and
// the phone numbers are never kept. An SMS is read only when it comes from the sender the
// user named for that operator; the others are left alone, unread.
#pragma once

#include "link/carrierreply.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

class ModemManagerClient : public QObject {
    Q_OBJECT
public:
    // An empty address means the system bus. The bus is joined once the event loop runs.
    explicit ModemManagerClient(const QString& busAddress = QString(), QObject* parent = nullptr);
    ~ModemManagerClient() override;

    struct Modem {
        QString path;
        int state = 0;         // the modem's state (MMModemState: 8 registered, 11 connected)
        uint registration = 0; // the 3GPP registration (1 home, 5 roaming, ...)
        QString operatorCode;  // MCC and MNC, "26201"
        QString operatorName;
        QString simHash;         // the salted hash of the SIM's identifier, or empty
        bool ussd = false;       // it offers USSD
        bool messaging = false;  // it offers SMS
        QString bearerInterface; // the network interface of its connected bearer, or empty
        bool roaming() const;
        bool connected() const { return !bearerInterface.isEmpty(); }
        bool operator==(const Modem&) const = default;
    };

    // Whether ModemManager is on the bus, and whether its list of modems has been heard.
    bool serviceRunning() const { return running; }
    bool listed() const { return haveList; }
    QList<Modem> modems() const;
    // The modem whose bearer is connected (the first), or none (an empty path).
    Modem connectedModem() const;

    // The salt of the SIMs' hashes (the application keeps one of its own). The SIMs are asked
    // again for their hashes under the new salt; without one, no SIM has a hash.
    void setSimSalt(const QByteArray& salt);
    // The sender whose SMS carry the balance, by operator code ("26201" -> "Guthaben").
    void setSmsSenders(const QHash<QString, QString>& senders) {
        smsSenders = [senders] { return senders; };
    }
    // The same, asked each time an SMS comes, so that a sender named since is heard at once.
    void setSmsSenders(std::function<QHash<QString, QString>()> senders) {
        smsSenders = std::move(senders);
    }
    // How long a USSD request may take before it counts as timed out.
    void setUssdTimeoutMs(int ms) { ussdTimeoutMs = ms; }

    // Whether a USSD code is one to send: digits, * and # alone, at most 32 of them.
    static bool validUssdCode(const QString& code);

    enum class Failure {
        NoService,    // ModemManager is not running
        NoModem,      // no such modem (or none at all)
        ModemBusy,    // another program or session holds the modem
        NotSupported, // the modem or its network offers no USSD
        Timeout,      // no answer in time
        BadCode,      // the code is not a USSD code
        Failed,       // the modem or network said no; the message says why
    };
    // What the carrier said, read.
    struct Reply {
        QString modemPath;
        QString simHash;
        QString operatorCode;
        QString operatorName;
        bool bySms = false;
        QString text;
        CarrierReading reading;
    };

    // Sends the USSD code on the modem and reports the answer with balanceReplied or
    // balanceFailed, never both, exactly once per call (a call while one runs on that modem
    // is answered with ModemBusy). A menu is reported as it came and its session closed;
    // Tolvaro never answers one.
    void checkBalance(const QString& modemPath, const QString& code);

signals:
    // The modems, their registration, operator or bearer changed, or ModemManager came or went.
    void changed();
    void balanceReplied(const ModemManagerClient::Reply& reply);
    void balanceFailed(const QString& modemPath, ModemManagerClient::Failure failure,
                       const QString& message);

private slots:
    void joinBus();
    void ownerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);
    void interfacesAdded(const QDBusMessage& message);
    void interfacesRemoved(const QDBusMessage& message);
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated, const QDBusMessage& message);
    void smsAdded(const QDBusMessage& message);

private:
    struct Bearer {
        QString modem;
        bool connected = false;
        QString interface;
    };
    void forgetAll();
    void fetchAll();
    void takeInterfaces(const QString& path, const QMap<QString, QVariantMap>& interfaces);
    void takeModemProperties(const QString& path, const QString& interface,
                             const QVariantMap& properties);
    void setBearers(const QString& modemPath, const QStringList& paths);
    void fetchSim(const QString& modemPath, const QString& simPath);
    void fetchSmsSender(const QString& smsPath);
    void updateBearerInterface(const QString& modemPath);
    std::optional<Failure> refusal(const QString& modemPath, const QString& code) const;
    Reply replyFrom(const QString& modemPath, const QString& text) const;
    void finishCheck(const QString& modemPath);
    void emitChanged();

    QString address;
    QString connectionName;
    QDBusConnection bus{QString()};
    bool running = false;
    bool haveList = false;
    QHash<QString, Modem> modemsByPath;
    QHash<QString, Bearer> bearers;   // by object path
    QHash<QString, QString> simPaths; // modem path -> its SIM's object path
    QHash<QString, QString> smsModem; // an SMS being waited on -> its modem
    QSet<QString> checking;           // modems with a USSD request running
    QByteArray salt;
    std::function<QHash<QString, QString>()> smsSenders = [] { return QHash<QString, QString>(); };
    int ussdTimeoutMs = 30000;
    int generation = 0; // counts ModemManager's owners, so a late answer of an old one is ignored
    QList<Modem> lastReported;
    bool runningReported = false;
    bool listedReported = false;
};

Q_DECLARE_METATYPE(ModemManagerClient::Reply)
Q_DECLARE_METATYPE(ModemManagerClient::Failure)
