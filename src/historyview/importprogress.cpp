#include "historyview/importprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

namespace {

struct ImportWindow {
    int showAfterMs = 0;
    QElapsedTimer running;
    QPointer<QProgressDialog> dialog;

    bool report(int percent) {
        if (percent == 0) { // an import begins
            delete dialog;
            running.start();
        }
        if (!dialog && percent < 100 && running.isValid() && running.elapsed() >= showAfterMs)
            dialog = makeDialog();
        if (!dialog)
            return true;
        dialog->setValue(percent);
        // A modal dialog's setValue draws it and what is behind; a report comes every few
        // thousand lines, a few times a second at the least.
        QCoreApplication::processEvents();
        const bool goOn = !dialog->wasCanceled();
        if (!goOn || percent >= 100)
            delete dialog;
        return goOn;
    }

    static QProgressDialog* makeDialog() {
        auto* d = new QProgressDialog(
            QCoreApplication::translate("ImportWindow",
                                        "Reading the sessions of the log into the history..."),
            QCoreApplication::translate("ImportWindow", "Cancel"), 0, 100);
        d->setObjectName(QStringLiteral("importProgress"));
        d->setWindowTitle(QCoreApplication::translate("ImportWindow", "Tolvaro History"));
        d->setWindowModality(Qt::ApplicationModal);
        d->setMinimumDuration(0);
        d->setAutoClose(false);
        d->setAutoReset(false);
        d->setAttribute(Qt::WA_QuitOnClose, false);
        d->show();
        return d;
    }
};

} // namespace

History::ImportProgress importProgressWindow(int showAfterMs) {
    auto window = std::make_shared<ImportWindow>();
    window->showAfterMs = showAfterMs;
    return [window](int percent) { return window->report(percent); };
}
