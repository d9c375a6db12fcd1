// The budget of a billing period, in money, time online, data or any of them: a warning at the
// chosen percentage and at 100 %, each once per period, and, when the user asks for it, a hang-up
// through the meter's link once the budget is spent, announced 60 seconds before so that it
// can be answered "Not now".
#pragma once

#include "files/displaytext.h"
#include "history/historystore.h"
#include "history/options.h"
#include "history/statistics.h"
#include "history/words.h"
#include "link/link.h"
#include "platform/localzone.h"

#include <QObject>
#include <QTimer>
#include <cmath>

class Notifier;
struct Settings;

namespace Budget {

// The share of the budget used (1 = all of it): the largest of the money, the time and the
// data share. Nothing when no budget is set.
std::optional<double> usedShare(const History::Totals& used, const HistoryOptions::Options& o);

// The data left as the carrier counts it: its last reading of data left on the running
// session's SIM, less what the sessions on that SIM carried since (the running one's share
// included), and never below 0. Nothing when the SIM is not known or no reading of it gives
// the data left. Throws the history's run-time errors.
std::optional<double> carrierDataLeft(const History::Store& store,
                                      const History::SessionRecord& running, const QDateTime& now);

// An amount of money in whole cents with the given currency ("Rs. 5.04").
// Inline, so that what words a budget's figures (the command line's texts among them) needs
// nothing else of the budget: the watch behind it brings in the desktop's notifications.
inline QString amountText(double amount, const QString& symbol, bool suffix) {
    return MoneyText::billText(std::round(amount * 100) / 100, symbol, suffix);
}
// A time online in whole seconds as the meter shows it ("01:02:03").
inline QString durationText(double seconds) {
    return formatDuration(std::round(seconds));
}

// A warning of the budget at a level reached, as the notification tells it: how much of which
// budget is spent in the billing period that began on periodStart, money in the settings'
// currency.
struct Warning {
    bool spent = false;   // the 100 % warning, else the early one
    int spentPercent = 0; // the share used, in whole percent
    History::Totals used;
    HistoryOptions::Options options;
    QDate periodStart;
    QString currencySymbol;
    bool currencySuffix = false;
    bool cannotHangUp = false; // spent, a hang-up asked for, and the line not NetworkManager's
};

} // namespace Budget

class BudgetWatch : public QObject {
    Q_OBJECT
public:
    // The warnings name money in the currency of the settings record, in the words given; the
    // budget is read from the options; the services give the date; the link hangs up.
    BudgetWatch(History::Store& store, Notifier& notifier, const Settings& settings,
                HistoryOptions::Reader& options, Platform::Services& services, Link& link,
                const History::Words& words, QObject* parent = nullptr);

    static constexpr int HangUpNoticeMs = 60000;

    // A session begins: the link's hangUpId of the connection it runs on (empty when that
    // cannot be hung up from here).
    void sessionStarted(const QString& hangUpId);
    // After each tick of the running session: gives the warnings that have become due.
    void check(const History::SessionRecord& running);
    // The session is over: no hang-up is pending any more.
    void sessionStopped();

    // Test seam: the time between the notice and the hang-up.
    void setHangUpNoticeMs(int ms) { hangUpTimer.setInterval(ms); }

signals:
    void warned(int percent);
    // The link has ended the session's connection.
    void hungUp();

private slots:
    void onAction(uint id, const QString& action);
    void hangUpNow();
    void hangUpFinished(const QString& hangUpId, bool ended);

private:
    friend struct BudgetWatchProbe; // the tests ask whether a hang-up is pending
    History::Totals finishedIn(const History::Period& period, qint64 runningId);
    // The warning of a level reached (the early share or 100), saying how much is spent.
    void warn(int percent, int spentPercent, const History::Totals& used,
              const HistoryOptions::Options& o, const History::Period& period);
    void announceHangUp();

    History::Store& store;
    Notifier& notifier;
    const Settings& record;
    HistoryOptions::Reader& options;
    Platform::Services& services;
    Link& line;
    const History::Words& words;
    QString activeConnection; // the session's hangUpId
    QString hangUpAsked;      // the connection whose hang-up the link has not answered yet
    QTimer hangUpTimer;
    uint hangUpNotice = 0;
    bool hangUpPutOff = false; // "Not now": no hang-up for the rest of this session
    // The sessions that have ended in the period, summed once rather than at every tick.
    QDateTime cachedPeriod;
    History::Totals cachedTotals;
    LocalZone localZone; // the billing period's midnights, checked again at each check
};
