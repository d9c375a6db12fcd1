// Which language the program speaks, chosen as gettext programs choose it, and its
// translations installed: Tolvaro's own (translations/tolvaro_LANG.qm) and Qt's (the standard
// buttons and dialogs). Numbers, dates and money keep following the locale as they always do;
// only the texts change. Qt Core only, so that the command line speaks the same language.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Languages {

// The user's interface languages, most wanted first, as gettext reads them from an
// environment: LANGUAGE (a list separated by colons) unless the messages' locale is C or
// POSIX, else the messages' locale (LC_ALL, then LC_MESSAGES, then LANG). Each entry is
// given without its encoding and modifier ("pt_BR.UTF-8@euro" is "pt_BR"). English, the
// language the program is written in, ends the list: what follows it is never asked for.
QStringList wanted(const QString& language, const QString& lcAll, const QString& lcMessages,
                   const QString& lang);
// The same, from the process's own environment.
QStringList wanted();

// The first of the wanted languages that has a translation in one of the folders (as
// tolvaro_LANG.qm, with LANG as given or without its country: "pt_BR", then "pt"); empty for
// English, or when none of them has one.
QString chosen(const QStringList& wanted, const QStringList& folders);

// The folders that may hold the program's translations: beside the program (a build or a
// copy of one's own), then the installed share/tolvaro/translations.
QStringList translationFolders();

// Installs the chosen language's translations, Tolvaro's and Qt's, into the application;
// returns the language, or an empty text for English. Call it once the application object
// exists and before any text is made.
QString install(QCoreApplication& application);
// Installs the given language's translations from the first of the folders that has them;
// false, and nothing installed, where none has.
bool install(QCoreApplication& application, const QString& language, const QStringList& folders);

// The language installed last, or an empty text while the program speaks English, as it is
// written: the windows keep their English geometry then.
QString current();

} // namespace Languages
