// Desktop notifications over org.freedesktop.Notifications on the session bus. Where no
// notification service answers, the message goes to a fallback the user interface installs
// (the tray icon's balloon).
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class Notifier : public QObject {
    Q_OBJECT
public:
    explicit Notifier(QObject* parent = nullptr);

    // Shows a notification; actions are pairs of key and label ("not-now", "Not now").
    // Returns the service's id for it, or 0 when the fallback showed it instead.
    uint notify(const QString& summary, const QString& body, const QStringList& actions = {});
    void close(uint id);

    using Fallback = std::function<void(const QString& summary, const QString& body)>;
    void setFallback(Fallback showInstead) { fallback = std::move(showInstead); }

signals:
    void actionInvoked(uint id, const QString& action);

private slots:
    void onActionInvoked(uint id, const QString& action);

private:
    bool listening = false;
    Fallback fallback;
};
