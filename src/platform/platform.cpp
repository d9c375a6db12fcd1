#include "platform/platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>

#include <cstdlib>

namespace Platform {

namespace {
// Removes the time-zone field ("t") of a time format; the log shows the time of day only.
QString withoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.simplified();
}
} // namespace

Answer Services::messageBox(const QString& text, const QString& title, Buttons buttons, Icon) {
    // No user interface: the text goes where a person running the program from a terminal
    // reads it, and a question takes its safe answer.
    qWarning("%s: %s", qPrintable(title), qPrintable(text));
    return buttons == Buttons::YesNo         ? Answer::No
           : buttons == Buttons::YesNoCancel ? Answer::Cancel
                                             : Answer::Ok;
}

QDateTime Services::now() {
    return QDateTime::currentDateTime();
}

qint64 Services::monotonicMs() {
    return clock.elapsed();
}

void Services::end(int code) {
    std::_Exit(code);
}

void Services::endProgram(int code) {
    end(code);
    std::_Exit(code);
}

QString dateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Qt's short formats often carry a two-digit year; the log keeps all four.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}
QString timeFormat() {
    return withoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
}

QString dateText(const QDateTime& at) {
    return QLocale().toString(at.date(), dateFormat());
}

QString timeText(const QDateTime& at) {
    return QLocale().toString(at.time(), timeFormat());
}

QDateTime dateTimeFromText(const QString& dateThenTime) {
    return QLocale().toDateTime(dateThenTime, dateFormat() + timeFormat());
}

bool startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

RuntimeError::RuntimeError(int errorNumber, QString text, QString raisedBy)
    : std::runtime_error(text.toStdString()), number(errorNumber), description(std::move(text)),
      source(std::move(raisedBy)) {}

void raise(int number, const QString& detail, const QString& source) {
    throw RuntimeError(number, errorDescription(number, detail), source);
}

void Services::reportRuntimeError(const RuntimeError& error) {
    reporting = true;
    messageBox(QCoreApplication::translate("Platform", "Run-time error '%1':\n\n%2")
                   .arg(error.number)
                   .arg(error.description),
               QStringLiteral("Tolvaro"), Buttons::Ok, Icon::Critical);
    reporting = false; // a test's services leave the report by throwing; the test goes on
    endProgram(1);
}

} // namespace Platform
