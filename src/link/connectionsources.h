// Whether a dial-up connection is up: a kernel PPP link that is up and running, or a
// NetworkManager dial-up connection (mobile broadband, PPPoE, Bluetooth, DSL) that is
// activated. Fresh at every call, and cheap enough to ask at every poll.
#pragma once

#include "link/linkcounters.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LinkWatch;
class NetworkManagerWatch;

// The two sources of the answer, owned by whoever asks (the meter, a test, a benchmark).
class ConnectionSources : public QObject {
    Q_OBJECT
public:
    // An empty address means NetworkManager on the system bus. Without an application there is
    // no event loop to hear NetworkManager, and only the kernel's links count.
    explicit ConnectionSources(QObject* parent = nullptr,
                               const QString& networkManagerBus = QString());
    ~ConnectionSources() override;

    struct Answer {
        Answer(bool up = false, int failure = 0) : connected(up), error(failure) {}
        bool connected;
        int error; // the errno of the kernel's link socket failing (then not connected), or 0
    };
    // The caller shows a failure; the next call opens the socket again.
    Answer IsConnected();

    // The link a session runs on, as far as the sources know it: its name (the PPP link's,
    // or NetworkManager's id of the connection) and, for NetworkManager's, the active
    // connection's object path, through which it can be hung up; and the index of the kernel
    // link whose bytes the session counts (NetworkManager's device's IP interface), 0 while
    // it is not known.
    struct Link {
        QString name;
        QString activeConnection;
        int index = 0;
    };
    Link CurrentLink() const;

    // Besides the dial-up links and connections: those that NetworkManager marks as metered
    // (when asked), and the links and NetworkManager connections of these names (interface
    // names or connection ids). Neither by default.
    void setMeteredConnections(bool meterMetered, const QStringList& names);

signals:
    // The answer may have changed: a PPP link came, went or lost its carrier, NetworkManager's
    // dial-up state changed, or the link socket failed. Heard from the first IsConnected on,
    // while the event loop runs; until then nobody needs to know.
    void changed();
    // A kernel link went away, with the last counters the kernel kept for it.
    void linkRemoved(int index, LinkCounters last);
    // A kernel link's state changed; its counters as they stand.
    void linkChanged(int index, LinkCounters now);

public:
    // Test seam: scripted answers in place of the system's; empty restores the system's. A
    // test emits changed() when its answer changes, as the system's sources do.
    void setScriptedAnswer(std::function<Answer()> answer) { scripted = std::move(answer); }

private:
    std::unique_ptr<LinkWatch> links;
    NetworkManagerWatch* manager = nullptr;
    std::function<Answer()> scripted;
    bool metered = false;
    QStringList meteredNames;
};
