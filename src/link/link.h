// What the meter and the history know of the line: whether a connection to be metered is up,
// which one, what its kernel link has carried, and a way to hang it up. The program hands one
// to the meter (ConnectionSources, the kernel's PPP links and NetworkManager); a test hands a
// scripted one; another source (a modem manager, say) implements the same few calls.
//
// Everything here is cheap and never waits: isConnected() is asked at every poll and current()
// at ticks, and a hang-up is a request whose result comes later with hangUpFinished().
#pragma once

#include "link/linkcounters.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class ModemManagerClient;

class Link : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Answer {
        Answer(bool up = false, int failure = 0) : connected(up), error(failure) {}
        bool connected;
        int error; // the errno of the source failing (then not connected), or 0
    };
    // Whether a connection to be metered is up, fresh at every call. The caller shows a
    // failure; the next call tries again.
    virtual Answer isConnected() = 0;

    // The connection a session runs on, as far as the link knows it.
    struct Connection {
        QString name; // the kernel link's (ppp0) or the connection manager's name for it
        // What hangUp() takes to end it; empty when it cannot be hung up from here.
        QString hangUpId;
        // The kernel link whose bytes the session counts, 0 while it is not known.
        int index = 0;
    };
    virtual Connection current() const = 0;

    // The carrier of the current connection when it is a mobile modem's: its operator's name
    // and code (MCC and MNC), whether it is registered roaming, and its SIM's salted hash
    // (empty while not known); none for other lines.
    struct Carrier {
        QString operatorName;
        QString operatorCode;
        bool roaming = false;
        QString simHash;
    };
    virtual std::optional<Carrier> carrier() const { return std::nullopt; }
    // The client of ModemManager this link follows the modems with, for the balance checks to
    // share (one client, one salt, one set of signals); none where the link has no modems.
    virtual ModemManagerClient* modemManager() { return nullptr; }

    // The counters of the kernel link with this index now, or none when there is no such link
    // or they cannot be read.
    virtual std::optional<LinkCounters> counters(int index) = 0;

    // Besides the dial-up kinds: the connections marked as metered (when asked), and those of
    // these names (interface names or connection names). Neither by default.
    virtual void setMeteredConnections(bool meterMetered, const QStringList& names) = 0;

    // Asks for the connection with this hangUpId to be ended, and returns at once; the result
    // comes with hangUpFinished(), once for each request, from the event loop.
    virtual void hangUp(const QString& hangUpId) = 0;

signals:
    // isConnected() may have changed. Heard from the first isConnected() on, while the event
    // loop runs.
    void changed();
    // A kernel link went away, with the last counters the kernel kept for it; told before the
    // changed() it causes.
    void linkRemoved(int index, LinkCounters last);
    // A kernel link's state changed (it went down, say); its counters as they stand.
    void linkChanged(int index, LinkCounters now);
    // The hang-up of this connection has been done (ended is true) or refused or unanswered.
    void hangUpFinished(const QString& hangUpId, bool ended);
};
