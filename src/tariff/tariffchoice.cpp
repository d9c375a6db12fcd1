#include "tariff/tariffchoice.h"

#include "files/inigroup.h"
#include "files/locations.h"
#include "files/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace TariffChoice {

namespace {

const QString Group = QStringLiteral("Tariffs");
const QString FolderName = QStringLiteral("Tariffs");

RulesetRead refused(const QString& shownName, RulesetProblem::Kind kind,
                    const QString& words = {}) {
    RulesetRead read;
    read.refusal = RulesetRefusal{shownName, 0, {kind, words, RulesetProblem::Form::Rate}};
    return read;
}

// A connection name as a key of its own: QSettings takes a slash or a backslash in a key for a
// group's end, so those, and the percent sign that marks them, are written as %2F, %5C, %25.
QString keyOf(const QString& connection) {
    QString key = connection;
    key.replace(u'%', QStringLiteral("%25"));
    key.replace(u'/', QStringLiteral("%2F"));
    key.replace(u'\\', QStringLiteral("%5C"));
    return key;
}

QString connectionOf(QString key) {
    key.replace(QStringLiteral("%2F"), QStringLiteral("/"), Qt::CaseInsensitive);
    key.replace(QStringLiteral("%5C"), QStringLiteral("\\"), Qt::CaseInsensitive);
    key.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return key;
}

bool plainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

RulesetRead readAs(const QString& path, const QString& shownName) {
    QByteArray bytes;
    if (const Result failed = SafeFile::readHead(path, FileReadLimit + 1, &bytes); !failed.ok())
        return refused(shownName, RulesetProblem::Kind::Unreadable, failed->reason);
    if (bytes.size() > FileReadLimit)
        return refused(shownName, RulesetProblem::Kind::TooLarge);
    return readRuleset(bytes, shownName);
}

} // namespace

QString folder(const Locations::Folders& folders) {
    return folders.settingsFolderFile(FolderName);
}

QString choicePath(const Locations::Folders& folders) {
    return folders.settingsFolderFile(Locations::OptionsName);
}

QString Choice::fileFor(bool automatic, const QString& connection,
                        const std::optional<Carrier>& carrier) const {
    if (carrier) {
        if (carrier->roaming && !roamingFile.isEmpty())
            return roamingFile;
        const QString byOperator = operators.value(carrier->operatorCode);
        if (!byOperator.isEmpty())
            return byOperator;
    }
    if (automatic && !connection.isEmpty()) {
        const auto found = connections.constFind(connection);
        if (found != connections.cend() && !found->isEmpty())
            return *found;
    }
    return defaultFile;
}

Choice load(const Locations::Folders& folders) {
    Choice choice;
    if (!QFileInfo::exists(choicePath(folders)))
        return choice;
    QSettings file(choicePath(folders), QSettings::IniFormat);
    file.beginGroup(Group);
    choice.defaultFile = file.value(QStringLiteral("Default")).toString().trimmed();
    choice.roamingFile = file.value(QStringLiteral("Roaming")).toString().trimmed();
    file.beginGroup(QStringLiteral("Connection"));
    for (const QString& name : file.childKeys())
        choice.connections.insert(connectionOf(name), file.value(name).toString().trimmed());
    file.endGroup();
    file.beginGroup(QStringLiteral("Operator"));
    for (const QString& code : file.childKeys())
        choice.operators.insert(code, file.value(code).toString().trimmed());
    return choice;
}

// Written by QSettings itself, in a folder of its own, so that every connection name comes
// back as it went in whatever characters it holds.
QByteArray groupBytes(const Choice& choice) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("group.conf"));
    {
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(Group);
        file.setValue(QStringLiteral("Default"), choice.defaultFile);
        for (auto c = choice.connections.cbegin(); c != choice.connections.cend(); ++c)
            file.setValue(QStringLiteral("Connection/") + keyOf(c.key()), c.value());
        for (auto o = choice.operators.cbegin(); o != choice.operators.cend(); ++o)
            file.setValue(QStringLiteral("Operator/") + keyOf(o.key()), o.value());
        if (!choice.roamingFile.isEmpty())
            file.setValue(QStringLiteral("Roaming"), choice.roamingFile);
        file.endGroup();
    }
    QByteArray bytes;
    static_cast<void>(SafeFile::readHead(path, FileReadLimit, &bytes)); // written just now
    return bytes;
}

Result save(const Locations::Folders& folders, const Choice& choice) {
    QByteArray old;
    if (const Result failed = SafeFile::readHead(choicePath(folders), FileReadLimit, &old);
        !failed.ok() && failed->savedErrno != ENOENT)
        return failed;
    return SafeFile::replace(choicePath(folders),
                             IniGroup::replaced(old, Group, groupBytes(choice)));
}

RulesetRead readFile(const Locations::Folders& folders, const QString& fileName) {
    const QString shown = FolderName + u'/' + fileName;
    if (!plainFileName(fileName))
        return refused(shown, RulesetProblem::Kind::NotAFileName);
    return readAs(QDir(folder(folders)).filePath(fileName), shown);
}

RulesetRead readPath(const QString& path) {
    return readAs(path, path);
}

QList<Listed> list(const Locations::Folders& folders) {
    QList<Listed> out;
    const QDir dir(folder(folders));
    // Rulesets end in .rst: an editor's temporary file (sed -i's, a backup ending in ~, a hidden
    // swap file) is no tariff, and is never listed, not even for the moment it stands there.
    for (const QString& name :
         dir.entryList({QStringLiteral("*.rst")}, QDir::Files | QDir::Readable, QDir::Name)) {
        if (name.startsWith(u'.'))
            continue;
        out.append({name, readFile(folders, name)});
    }
    return out;
}

bool inFolder(const Locations::Folders& folders, const QString& fileName) {
    return QFileInfo::exists(QDir(folder(folders)).filePath(fileName));
}

std::optional<ImportFailure> import(const Locations::Folders& folders, const QString& sourcePath,
                                    QString* name, ImportOver over) {
    const RulesetRead read = readPath(sourcePath);
    if (!read.ok())
        return ImportFailure{ImportFailure::Kind::Refused, {}, *read.refusal};
    const QByteArray bytes = read.bytes; // the bytes read, whatever has become of the file since
    QString fileName = QFileInfo(sourcePath).fileName();
    if (inFolder(folders, fileName) && over == ImportOver::Refuse)
        return ImportFailure{ImportFailure::Kind::NameTaken, fileName, {}};
    if (inFolder(folders, fileName) && over == ImportOver::KeepBoth) {
        const QFileInfo info(fileName);
        const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        const QString stem = suffix.isEmpty() ? fileName : info.completeBaseName();
        for (int n = 2; inFolder(folders, fileName); ++n)
            fileName = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    }
    if (!QDir().mkpath(folder(folders)))
        return ImportFailure{ImportFailure::Kind::FolderNotMade, folder(folders), {}};
    if (Result failed = SafeFile::replace(QDir(folder(folders)).filePath(fileName), bytes);
        !failed.ok())
        return ImportFailure{ImportFailure::Kind::NotWritten, failed->reason, {}};
    *name = fileName;
    return std::nullopt;
}

} // namespace TariffChoice
