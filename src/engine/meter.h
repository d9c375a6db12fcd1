// The metering session: the one-second bill tick, starting and stopping a session, and the
// connection poll that starts and stops sessions by itself. The poll runs whenever one of its
// inputs changes (the connection sources' answer, the settings, the session, a question of the
// meter's closing, a tick overwriting the status words) rather than on a clock, so that an idle
// meter runs no timer and its process sleeps until something happens. It owns all session state;
// windows show what its signals say and call its slots, and ask it rather than keeping facts of
// their own. What the user has to confirm or see, the meter asks of its view with a request
// (confirmationNeeded) and goes on once the view has answered it (answerConfirmation).
#pragma once

#include "engine/sessionbytecounter.h"
#include "engine/tickfiles.h"
#include "platform/platform.h"
#include "tariff/ruleset.h"
#include "tariff/rulesetpricer.h"
#include "tariff/tariff.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class Link;
class QTimer;
struct Settings;

class Meter : public QObject {
    Q_OBJECT

public:
    // How a session was started.
    enum class StartKind { Automatic, ByHand, QuickStart };
    Q_ENUM(StartKind)

    // The running or the last session, as its signals carry it.
    struct Session {
        QDateTime started;             // the services' now() at the start
        qint64 startedMonotonicMs = 0; // the services' monotonicMs() at the start
        double counter = 0;            // the second counter, started at one pulse length
        double seconds = 0;            // time online, as the time display shows it
        double bill = 0;               // the bill of the session
        StartKind how = StartKind::ByHand;
        // The bytes its link carried since the start, as of the last reading; unknown without
        // a known link (a quick start), which is not the same as 0.
        std::optional<quint64> bytesReceived;
        std::optional<quint64> bytesSent;
        // The ruleset's name when one prices the session; empty for the Settings dialog's
        // tariff. When the chosen ruleset could not be read at the start, why not (its file,
        // line and problem): the Settings dialog's tariff prices the session instead.
        QString tariff;
        std::optional<RulesetRefusal> tariffRefusal;
        // On a mobile modem, whether it was roaming at the start; unknown for other lines.
        std::optional<bool> roaming;
        QString tariffSymbol; // the currency while the ruleset meters
        bool tariffSymbolAfter = false;
        // The ruleset bills in another currency than the total's (the Settings dialog's): the
        // session is kept apart from the total, its bill shown and logged in its own currency.
        bool apart = false;
        QByteArray tariffText; // the ruleset file's bytes, as read at the start
    };

    // What the bill and time displays stand for.
    enum class Status {
        Blank,        // nothing yet: no poll has run and no session has ticked
        Offline,      // no link is up and no session runs
        OnlineByHand, // a link is up while sessions start by hand: no figures, it is online
        Metering,     // the running or the last session's bill and time online
    };
    Q_ENUM(Status)
    // The three displays as values; the view turns them into its texts.
    struct Display {
        Status status = Status::Blank;
        std::optional<double> total; // the running total; none before start-up has read it
        double bill = 0;             // while Metering: the session's bill and time online
        double seconds = 0;
        QString symbol; // the currency of the figures, with where it stands
        bool symbolAfter = false;
        // A session kept apart from the total: its bill is in this currency, and the total
        // does not count it.
        bool billApart = false;
        QString billSymbol = {};
        bool billSymbolAfter = false;
        bool operator==(const Display&) const = default;
    };

    // What the meter waits on the user for: a question whose answer decides what it does, or
    // a notice that holds it until the user has seen it. One waits at a time; meanwhile
    // nothing starts or stops a session but a hang-up, which the poll still sees.
    struct Request {
        enum Kind {
            StartWhileOffline, // starting a session while not connected: Yes starts it
            StopWhileOnline,   // stopping a session while connected: Yes stops it
            UnusableTariff,    // the settings' tariff cannot be metered: detail says why
            UnreadableTariff,  // the session's tariff file cannot be read: refusal says why
            ConnectionFailed,  // the connection could not be asked: error is its number
        };
        Kind kind = StartWhileOffline;
        QString detail;
        int error = 0;
        RulesetRefusal refusal = {};
    };

    // The meter reads the tariff and its switches from the settings record at the moment of
    // use, keeps its session in the given meter files, takes its clocks and beep from the given
    // services, and learns of the connection from the given link, which outlives it.
    Meter(const Settings& settings, MeterStore& meterFiles, Platform::Services& services,
          Link& link, QObject* parent = nullptr);
    ~Meter() override;

    // The meter files the sessions are kept in.
    MeterStore& meterFiles() const { return store; }

    bool sessionRunning() const { return running; }
    bool quickStartRunning() const { return quickStart; }
    // Whether a session may be started or stopped by hand: not while a quick start runs.
    bool startAllowed() const { return !quickStart; }
    // Whether the quick start may be used: not during a session it did not start, unless a
    // quick start has been used before in this run.
    bool quickStartAllowed() const { return !running || quickStartWasUsed; }
    bool connected() const { return online; }
    const Session& session() const { return current; }
    // The settings record the meter reads.
    const Settings& settings() const { return record; }
    // The session's name in the meter files' transactions: its start instant.
    QString sessionKey() const;

    // What the displays show, as their signal last said it.
    const Display& display() const { return shown; }

    // The link the meter watches.
    Link& connection() { return line; }

    // The end of start-up: from now on the poll and the tick do their work.
    void startPolling();
    // Start-up: the total display shows the stored total.
    void showStoredTotal();
    // Tells why the tariff of the settings record cannot be metered and returns true, or
    // returns false when it can.
    bool refuseUnusableTariff();

    // How often the session's byte counters are read: at every n-th tick. The stop and a
    // removed link's last figures are exact whatever it is; what needs the bytes at every
    // tick (a budget by volume) asks for 1.
    void setByteReadingInterval(int ticks) {
        byteReadingInterval = ticks;
        if (!(ruleset && ruleset->ruleset().perVolume))
            bytes.setReadingInterval(ticks);
    }
    // Where a session priced by volume learns what its billing period has carried before it
    // (the history knows); without it, nothing.
    void setPeriodBytesSource(std::function<qint64(const QDateTime& sessionStart)> source) {
        periodBytesBefore = std::move(source);
    }
    static constexpr int DefaultByteReadingInterval = 10;

public slots:
    // The only place where a session starts or stops. Asks first when starting while not
    // connected or stopping while connected, and goes on with the answer.
    void toggleSession();
    // The view's answer to the request that waits: Yes to a question goes on with what it
    // asked; the answer to a notice only says that it has been seen.
    void answerConfirmation(bool yes);
    // The quick start: meters as if connected; again, it ends that session.
    void toggleQuickStart();
    // One second of the running session.
    void tick();
    // The connection poll: starts and stops sessions as links come and go.
    void pollConnection();
    // The settings record may have changed (the settings dialog applied or reread it).
    void settingsChanged() { pollSoon(); }

signals:
    void sessionStarted(const Meter::Session& session); // after the start's first tick
    void sessionStopped(const Meter::Session& session); // after the stop's file writes
    void ticked(const Meter::Session& session);         // after every tick's display steps
    void sessionStateChanged(); // running, quick start or what may be pressed changed
    void displayChanged(const Meter::Display& display);
    // The meter waits for the view's answerConfirmation to this request.
    void confirmationNeeded(const Meter::Request& request);
    void showMinimizedRequested(); // a link came up while the window is to show when online
    void hideRequested();          // a link went down while the window is to show when online

private:
    // The tests' way in: whether a connection is believed up, without a link of their own, and
    // whether a quick start has been used.
    friend struct MeterProbe;
    void setConnected(bool connected);

    // An input of the poll has changed: the poll runs once the present handler has returned,
    // however many inputs change meanwhile.
    void pollSoon();
    // Runs every tick due by now: a late or blocked event loop loses no second.
    void billTimerDue();
    void aimBillTimer();
    void startSession(StartKind how);
    void stopSession();
    bool splitAtRoamingChange();
    void stopAfterHangUp(); // the poll's stop, behind a request that waits
    // Asks the view and waits for its answer; a request while another waits is dropped, as
    // only one box of the meter's is open at a time.
    void ask(const Request& request, StartKind start = StartKind::ByHand);
    // The link's isConnected, with its failure told.
    bool isConnected();
    // The ruleset chosen for the session starting (its connection's when it starts by itself,
    // else the default), read now and kept to the session's end.
    void chooseTariff();
    // The bill when the counter stands at `counter`: by the session's ruleset, or each pulse
    // of the Settings dialog's tariff begun.
    double sessionBill(double counter);
    // The bill of the Settings dialog's tariff: each pulse begun is paid.
    double billFor(const Settings& settings, double counter);
    // The displays as `next`, told when they change.
    void show(const Display& next);
    // The status of the displays, their figures kept.
    void showStatus(Status status);
    // The bill of the stop record: the figure the bill display shows, or the word that stands
    // in its place.
    QString billInLog() const;

    const Settings& record;
    // The record's tariff texts as numbers, read again when the texts change.
    Tariff::PulseNumbers pulse;
    MeterStore& store;
    Platform::Services& services;
    // Besides the session itself: whether the program believes a connection is up, and
    // whether a quick start has been used in this run.
    bool online = false;
    bool quickStartWasUsed = false;
    bool running = false;
    bool quickStart = false;

    Session current;
    TickFiles files;          // Crash.qvx and Total.txt as the tick writes and reads them
    SessionByteCounter bytes; // the session's bytes, and the record of them for --status
    int byteReadingInterval = DefaultByteReadingInterval;
    std::function<qint64(const QDateTime&)> periodBytesBefore;
    void takeBytes();                        // into the session, from the counter
    StartKind nextStart = StartKind::ByHand; // how the session being started was asked for
    std::optional<RulesetPricer> ruleset;    // the session's ruleset, if one prices it
    double counterAtStart = 0;               // the counter at the start, for the ruleset

    Display shown;

    Link& line;
    QTimer* pollDue = nullptr;  // single shot, 0 ms: the next poll, while one is due
    QTimer* billTick = nullptr; // the bill tick, aimed at each whole second
    bool polling = false;
    // The request waiting for its answer, with how the session it may start was asked for.
    struct Pending {
        Request request;
        StartKind start = StartKind::ByHand;
    };
    std::optional<Pending> pending;
    qint64 ticksRun = 0;           // ticks of this session so far, the first one included
    bool beepedInDelivery = false; // a catch-up of several ticks beeps at most once
};
