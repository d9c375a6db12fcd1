#include "history/options.h"

#include "files/filestamp.h"
#include "files/inigroup.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/numberrecord.h"
#include "files/safefile.h"
#include "files/settingsfile.h"
#include "history/words.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

namespace HistoryOptions {

namespace {

const QString group = QStringLiteral("History");
const QString connectionsGroup = QStringLiteral("Connections");

QString text(const std::optional<double>& value) {
    return value ? NumberRecord::text(*value) : QString();
}

} // namespace

QString optionsPath(const Locations::Folders& folders) {
    return folders.settingsFolderFile(Locations::OptionsName);
}

namespace {

QString flagText(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Ends in a blank line, which a rewrite in place keeps, as an added group gets one before it.
QByteArray historyGroup(const Options& o) {
    return QStringLiteral("[%1]\nPeriodStartDay=%2\nMoneyBudget=%3\nHoursBudget=%4\n"
                          "VolumeBudget=%5\nVolumeFollowsCarrier=%6\nWarnPercent=%7\n"
                          "HangUpWhenSpent=%8\nNotifyAtSessionEnd=%9\n\n")
        .arg(group)
        .arg(o.periodStartDay)
        .arg(text(o.moneyBudget), text(o.hoursBudget),
             o.volumeBudget ? QString::number(*o.volumeBudget) : QString(),
             flagText(o.volumeFollowsCarrier))
        .arg(o.warnPercent)
        .arg(flagText(o.hangUpWhenSpent), flagText(o.notifyAtSessionEnd))
        .toUtf8();
}

// The names are one line, separated by commas: none of them holds one (an interface name
// cannot, and a connection id with one is not taken).
QByteArray connectionsGroupText(const Options& o) {
    return QStringLiteral("[%1]\nMeterMetered=%2\nMeteredNames=\"%3\"\n")
        .arg(connectionsGroup, flagText(o.meterMeteredConnections),
             o.meteredNames.join(QLatin1Char(',')).remove(QLatin1Char('"')))
        .toUtf8();
}

// The file's other groups (the tariffs') kept as they stand.
QByteArray withOptions(const QByteArray& file, const Options& o) {
    return IniGroup::replaced(IniGroup::replaced(file, group, historyGroup(o)), connectionsGroup,
                              connectionsGroupText(o));
}

} // namespace

QByteArray fileBytes(const Options& o) {
    return withOptions({}, o);
}

namespace {

// Reads the fields of the group that is open in the file, each into its place in the options;
// a value that is there but out of range is told as a problem and leaves the field as it was.
class FieldReader {
public:
    FieldReader(const QSettings& source, QList<Damage>& told) : file(source), problems(told) {}

    void whole(const QString& key, int& field, int low, int high) {
        const QVariant v = file.value(key);
        if (!v.isValid())
            return;
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (ok && n >= low && n <= high)
            field = n;
        else
            problems << Damage{.kind = Damage::Kind::WholeNumber,
                               .key = key,
                               .found = v.toString(),
                               .low = low,
                               .high = high};
    }
    void amount(const QString& key, std::optional<double>& field) {
        const QVariant v = file.value(key);
        if (!v.isValid() || v.toString().trimmed().isEmpty())
            return;
        bool ok = false;
        const double n = v.toString().trimmed().toDouble(&ok);
        if (ok && n > 0)
            field = n;
        else
            damaged(Damage::Kind::Amount, key, v);
    }
    void bytes(const QString& key, std::optional<quint64>& field) {
        const QVariant v = file.value(key);
        if (!v.isValid() || v.toString().trimmed().isEmpty())
            return;
        bool ok = false;
        const quint64 n = v.toString().trimmed().toULongLong(&ok);
        if (ok && n > 0)
            field = n;
        else
            damaged(Damage::Kind::Bytes, key, v);
    }
    void flag(const QString& key, bool& field) {
        const QVariant v = file.value(key);
        if (!v.isValid())
            return;
        const QString s = v.toString().trimmed();
        if (s == QLatin1String("true") || s == QLatin1String("false"))
            field = s == QLatin1String("true");
        else
            damaged(Damage::Kind::TrueOrFalse, key, v);
    }
    // A list of names, read as text: Qt's INI format would make a list of an unquoted value
    // with commas.
    void names(const QString& key, QStringList& field) {
        const QVariant v = file.value(key);
        const QString joined =
            v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
        for (const QString& name : joined.split(u',', Qt::SkipEmptyParts))
            if (!name.trimmed().isEmpty())
                field << name.trimmed();
    }

private:
    void damaged(Damage::Kind kind, const QString& key, const QVariant& found) {
        problems << Damage{.kind = kind, .key = key, .found = found.toString()};
    }

    const QSettings& file;
    QList<Damage>& problems;
};

} // namespace

namespace {

// What makes the file something else than an INI text of options, or nothing: a file that is
// too large, not text, or has a line that is neither a [group], a key=value, a comment nor
// blank. Such a file is told as damaged rather than read as empty.
std::optional<Damage> notAnOptionsFile(const QString& path) {
    QByteArray bytes;
    const Result read = SafeFile::readHead(path, LargestFile + 1, &bytes);
    if (!read.ok())
        return Damage{.kind = Damage::Kind::Unreadable, .reason = read->reason};
    if (bytes.size() > LargestFile)
        return Damage{.kind = Damage::Kind::TooLarge};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return Damage{.kind = Damage::Kind::NotText};
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const bool known = line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') ||
                           (line.startsWith(u'[') && line.endsWith(u']')) || line.contains(u'=');
        if (!known)
            return Damage{.kind = Damage::Kind::StrayLine, .line = int(i + 1)};
    }
    return std::nullopt;
}

} // namespace

ParseResult parseFile(const QString& path) {
    ParseResult result;
    if (!QFileInfo::exists(path))
        return result;
    if (const std::optional<Damage> wrong = notAnOptionsFile(path)) {
        result.problems << *wrong;
        return result;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        result.problems << Damage{.kind = Damage::Kind::NotIni};
        return result;
    }
    Options& o = result.options;
    FieldReader read(file, result.problems);
    file.beginGroup(group);
    read.whole(QStringLiteral("PeriodStartDay"), o.periodStartDay, 1, 28);
    read.amount(QStringLiteral("MoneyBudget"), o.moneyBudget);
    read.amount(QStringLiteral("HoursBudget"), o.hoursBudget);
    read.whole(QStringLiteral("WarnPercent"), o.warnPercent, 1, 99);
    read.flag(QStringLiteral("HangUpWhenSpent"), o.hangUpWhenSpent);
    read.flag(QStringLiteral("NotifyAtSessionEnd"), o.notifyAtSessionEnd);
    read.bytes(QStringLiteral("VolumeBudget"), o.volumeBudget);
    read.flag(QStringLiteral("VolumeFollowsCarrier"), o.volumeFollowsCarrier);
    file.endGroup();
    file.beginGroup(connectionsGroup);
    read.flag(QStringLiteral("MeterMetered"), o.meterMeteredConnections);
    read.names(QStringLiteral("MeteredNames"), o.meteredNames);
    return result;
}

Options Reader::load() {
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    if (loaded && stamp && stamp == lastStamp)
        return last.options;
    ParseResult parsed = parseFile(path);
    if (!parsed.problems.isEmpty() && parsed.problems != last.problems)
        services.messageBox(words.optionsDamageText(path, parsed.problems),
                            QStringLiteral("Tolvaro"), Platform::Buttons::Ok,
                            Platform::Icon::Exclamation);
    last = std::move(parsed);
    lastStamp = stamp;
    loaded = true;
    return last.options;
}

Result save(const Locations::Folders& folders, const Options& options) {
    const QString path = optionsPath(folders);
    // The file holds other parts' groups too (the tariffs'): only this one is rewritten. A file
    // that cannot be read is written anew.
    QByteArray old;
    static_cast<void>(SafeFile::readHead(path, 1024 * 1024, &old));
    return MeterFiles::tryWriteWholeFile(path, withOptions(old, options));
}

} // namespace HistoryOptions
