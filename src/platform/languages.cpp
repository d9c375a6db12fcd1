#include "platform/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Languages {

namespace {

// "pt_BR.UTF-8@euro" -> "pt_BR"; "C.UTF-8" -> "C".
QString withoutEncoding(QString entry) {
    for (const QChar end : {u'.', u'@'}) {
        const qsizetype at = entry.indexOf(end);
        if (at >= 0)
            entry.truncate(at);
    }
    return entry.trimmed();
}

bool isPlain(const QString& locale) {
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

// The application's property that holds the language installed in it.
constexpr char InstalledProperty[] = "tolvaroLanguage";

bool isEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

} // namespace

QStringList wanted(const QString& language, const QString& lcAll, const QString& lcMessages,
                   const QString& lang) {
    QString messages = lcAll;
    if (messages.isEmpty())
        messages = lcMessages;
    if (messages.isEmpty())
        messages = lang;
    messages = withoutEncoding(messages);
    // gettext leaves LANGUAGE aside in the C locale: the program speaks as it is written.
    if (messages.isEmpty() || isPlain(messages))
        return {};
    QStringList entries;
    for (const QString& entry : language.split(u':', Qt::SkipEmptyParts))
        entries << withoutEncoding(entry);
    if (entries.isEmpty())
        entries << messages;
    QStringList result;
    for (const QString& entry : std::as_const(entries)) {
        if (entry.isEmpty() || isPlain(entry))
            continue;
        if (isEnglish(entry))
            break;
        if (!result.contains(entry))
            result << entry;
    }
    return result;
}

QStringList wanted() {
    return wanted(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                  qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString chosen(const QStringList& wantedLanguages, const QStringList& folders) {
    for (const QString& language : wantedLanguages) {
        QStringList names{language};
        if (const qsizetype cut = language.indexOf(u'_'); cut > 0)
            names << language.left(cut);
        for (const QString& name : std::as_const(names))
            for (const QString& folder : folders)
                if (QFileInfo::exists(
                        QDir(folder).filePath(QStringLiteral("tolvaro_%1.qm").arg(name))))
                    return name;
    }
    return {};
}

QStringList translationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir(program).filePath(QStringLiteral("translations")),
            QDir::cleanPath(program + QStringLiteral("/../share/tolvaro/translations"))};
}

// Qt turns the layout round when the translation of this text is "RTL": every .ts file carries
// it, "RTL" for Arabic and Persian, "LTR" for the others.
[[maybe_unused]] constexpr const char* LayoutDirection =
    //: "RTL" for a language written from right to left, "LTR" otherwise: the windows and the
    //: tray menu follow it.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString install(QCoreApplication& application) {
    const QStringList folders = translationFolders();
    const QString language = chosen(wanted(), folders);
    if (language.isEmpty() || !install(application, language, folders))
        return {};
    return language;
}

bool install(QCoreApplication& application, const QString& language, const QStringList& folders) {
    auto* own = new QTranslator(&application);
    bool loaded = false;
    for (const QString& folder : folders)
        if ((loaded = own->load(QStringLiteral("tolvaro_%1").arg(language), folder)))
            break;
    if (!loaded) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (the standard buttons), where Qt has a translation for the language.
    auto* qt = new QTranslator(&application);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    application.setProperty(InstalledProperty, language);
    return true;
}

QString current() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application ? application->property(InstalledProperty).toString() : QString();
}

} // namespace Languages
