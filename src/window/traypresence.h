// Tells when the desktop's tray may have come or gone, from the events that say so rather
// than by looking again on a clock: a hidden window must come back when its tray ends, and an
// idle program must not wake up for that.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QDBusServiceWatcher;

class TrayPresence : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit TrayPresence(QObject* parent = nullptr);
    ~TrayPresence() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A tray may have come or gone; ask QSystemTrayIcon::isSystemTrayAvailable() again.
    void mayHaveChanged();

private:
    QDBusServiceWatcher* statusNotifierWatch = nullptr;
};
