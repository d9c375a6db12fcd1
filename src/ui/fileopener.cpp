#include "ui/fileopener.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace FileOpener {

namespace {
void tell(Platform::Services& services, const QString& text, const QString& title) {
    services.messageBox(text, title, Platform::Buttons::Ok, Platform::Icon::Exclamation);
}

void tellNoViewer(Platform::Services& services, const QString& path, const QString& what,
                  const QString& title) {
    tell(services,
         QCoreApplication::translate(
             "FileOpener", "No program could be started to show the %1 %2.\nInstall xdg-open "
                           "(package xdg-utils) or a text editor that opens text files.")
             .arg(what, path),
         title);
}
} // namespace

// The path travels as one file URL, whatever characters it holds. The opener reports its
// failures (no application for text files, a missing file, an editor that cannot start) only
// by its exit code, so it is watched to its end. It has no owner: neither the window's end nor
// the program's may kill it, or the editor it is starting.
void openTextFile(Platform::Services& services, const QString& path, const QString& what,
                  const QString& title) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        tellNoViewer(services, path, what, title);
        return;
    }
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded())});
    // No pipes that an editor started by the opener could inherit and write into after the
    // opener is gone.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [&services, process, path, what, title](auto error) {
                         if (error != QProcess::FailedToStart)
                             return; // the end follows as finished()
                         tellNoViewer(services, path, what, title);
                         process->deleteLater();
                     });
    QObject::connect(
        process, &QProcess::finished, process,
        [&services, process, path, opener, what, title](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && code == 0)
                return;
            const QString missing =
                QFile::exists(path)
                    ? QString()
                    : QCoreApplication::translate("FileOpener", "\nThe %1 does not exist.")
                          .arg(what);
            tell(services,
                 QCoreApplication::translate(
                     "FileOpener", "The %1 %2 could not be shown: %3 ended with an error (%4).%5\n"
                                   "Set a text editor as the desktop's application for text files.")
                     .arg(what, path, opener,
                          status == QProcess::NormalExit
                              ? QCoreApplication::translate("FileOpener", "exit code %1").arg(code)
                              : QCoreApplication::translate("FileOpener", "it crashed"),
                          missing),
                 title);
        });
    process->start();
}

} // namespace FileOpener
