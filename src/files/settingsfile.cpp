#include "files/settingsfile.h"

#include "files/locations.h"
#include "files/meterstore.h"
#include "platform/platform.h"

#include <QFile>
#include <QStringDecoder>

namespace SettingsFile {

namespace {

constexpr int ItemCount = 12;

// One item of the file as read: quoted text, a #TRUE#/#FALSE# value, or bare text (a number
// or anything else).
struct Item {
    enum Kind { Missing, Quoted, Boolean, Bare, Garbled } kind = Missing;
    QString text;
    bool boolean = false;
};

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Reads items one at a time: leading blanks skipped, an item ends at a comma outside double
// quotes or at a line end.
class ItemReader {
public:
    explicit ItemReader(QString text) : s(std::move(text)) {}

    Item next() {
        Item item;
        while (pos < s.size() && s[pos] == u' ')
            ++pos;
        if (pos >= s.size())
            return item;
        if (s[pos] == u'"') {
            const qsizetype close = s.indexOf(u'"', pos + 1);
            const qsizetype end = close < 0 ? s.size() : close;
            item.text = s.mid(pos + 1, end - pos - 1);
            pos = close < 0 ? s.size() : close + 1;
            // A text that held a double quote or a line break cannot have come from a save:
            // the item is garbled, and the reader resynchronises at the next delimiter.
            const qsizetype afterQuote = pos;
            skipToDelimiter();
            const bool trailing =
                !s.mid(afterQuote, pos - afterQuote).trimmed().remove(u',').isEmpty();
            const bool garbled =
                close < 0 || trailing || item.text.contains(u'\r') || item.text.contains(u'\n');
            item.kind = garbled ? Item::Garbled : Item::Quoted;
        } else {
            const qsizetype start = pos;
            while (pos < s.size() && s[pos] != u',' && !isLineEnd(s[pos]))
                ++pos;
            const QString raw = s.mid(start, pos - start).trimmed();
            if (raw == QLatin1String("#TRUE#") || raw == QLatin1String("#FALSE#")) {
                item.kind = Item::Boolean;
                item.boolean = raw == QLatin1String("#TRUE#");
            } else {
                // Text with a double quote in it cannot have come from a save either.
                item.kind = raw.contains(u'"') ? Item::Garbled : Item::Bare;
            }
            item.text = raw;
            consumeDelimiter();
        }
        return item;
    }

private:
    void skipToDelimiter() {
        while (pos < s.size() && s[pos] != u',' && !isLineEnd(s[pos]))
            ++pos;
        consumeDelimiter();
    }
    void consumeDelimiter() {
        if (pos >= s.size())
            return;
        if (s[pos] == u',') {
            ++pos;
            // A comma at the very end of a line ends the line too.
            if (pos < s.size() && isLineEnd(s[pos]))
                consumeLineEnd();
            return;
        }
        consumeLineEnd();
    }
    void consumeLineEnd() {
        if (pos < s.size() && s[pos] == u'\r')
            ++pos;
        if (pos < s.size() && s[pos] == u'\n')
            ++pos;
    }

    QString s;
    qsizetype pos = 0;
};

// An item as a warning shows it: a long one cut, so that the box stays narrower than a screen.
QString shown(const Item& item) {
    if (item.kind == Item::Missing)
        return QStringLiteral("nothing");
    constexpr qsizetype Longest = 40;
    QString text = item.text;
    if (text.size() > Longest)
        text = text.left(Longest) + QChar(0x2026);
    if (item.kind == Item::Quoted || item.kind == Item::Garbled)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return text;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool holdsText(const Item& item) {
    return item.kind == Item::Quoted || item.kind == Item::Bare;
}

// A settings file holds twelve short items; anything beyond this is not read.
constexpr qint64 SettingsReadLimit = 64 * 1024;

// The characters 0x80 to 0x9F of Windows-1252; the rest of its upper half is Latin-1. The five
// codes it leaves undefined keep their Latin-1 control character.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A file from an older system holds its currency symbol in a single-byte code page ("£" as
// 0xA3, "€" as 0x80); what is not valid UTF-8 is read as Windows-1252.
QString decodeSettingsText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        text[i] = QChar(c >= 0x80 && c < 0xA0 ? Windows1252High[c - 0x80] : char16_t(c));
    }
    return text;
}

} // namespace

Settings dialogDefaults() {
    Settings s;
    s.CurrencySymbol = QStringLiteral("Rs.");
    s.CurrencySuffix = false;
    s.UnitsPerPulse = QStringLiteral("1.26");
    s.PulseLength = QStringLiteral("180");
    s.PulseInMinutes = false;
    s.AutoDetect = 1;
    s.CrashRecovery = 1;
    s.AutoResetLogs = 0;
    s.BillInTitle = 1;
    s.MinimizeToTray = 0;
    s.ShowWhenOnline = 1;
    s.BeepOnIncrease = 1;
    return s;
}

QByteArray settingsFileBytes(const Settings& r) {
    const auto yesNo = [](bool b) {
        return b ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    };
    const QStringList lines = {
        quoted(r.CurrencySymbol),          yesNo(r.CurrencySuffix),
        quoted(r.UnitsPerPulse),           quoted(r.PulseLength),
        yesNo(r.PulseInMinutes),           QString::number(r.AutoDetect),
        QString::number(r.CrashRecovery),  QString::number(r.AutoResetLogs),
        QString::number(r.BillInTitle),    QString::number(r.MinimizeToTray),
        QString::number(r.ShowWhenOnline), QString::number(r.BeepOnIncrease),
    };
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

namespace {

// The twelve items of a settings file, read one by one into the record's fields; an item of the
// wrong kind is told as a problem of its line and leaves the field at its default.
class ItemFields {
public:
    ItemFields(const QByteArray& bytes, QStringList& told) : problems(told) {
        ItemReader reader(decodeSettingsText(bytes));
        for (Item& item : items)
            item = reader.next();
    }

    bool isText(int index) const { return holdsText(items[index]); }
    void damaged(int index, const QString& expected) {
        problems << QStringLiteral("line %1: expected %2, found %3")
                        .arg(index + 1)
                        .arg(expected, shown(items[index]));
    }
    void text(int index, QString& field, const QString& expected) {
        if (isText(index))
            field = items[index].text;
        else
            damaged(index, expected);
    }
    void yesNo(int index, bool& field) {
        if (items[index].kind == Item::Boolean)
            field = items[index].boolean;
        else
            damaged(index, QStringLiteral("#TRUE# or #FALSE#"));
    }
    void tick(int index, qint16& field) {
        const Item& item = items[index];
        if (item.kind == Item::Bare && (item.text == u'0' || item.text == u'1'))
            field = qint16(item.text.toShort());
        else
            damaged(index, QStringLiteral("0 or 1"));
    }

private:
    Item items[ItemCount];
    QStringList& problems;
};

// The tariff of lines 3 to 5: units per pulse and a pulse length that pass the tariff's checks.
// A value that does not is told and goes back to its default.
void readTariff(ItemFields& fields, Settings& r, const Settings& defaults,
                const TariffChecks& checks) {
    fields.text(2, r.UnitsPerPulse, QStringLiteral("the currency units per pulse, a number"));
    if (fields.isText(2) && !checks.unitsAreNumber(r)) {
        fields.damaged(2, QStringLiteral("the currency units per pulse, a number"));
        r.UnitsPerPulse = defaults.UnitsPerPulse;
    }
    fields.text(3, r.PulseLength, QStringLiteral("the pulse length, a number"));
    fields.yesNo(4, r.PulseInMinutes);
    if (fields.isText(3) && !checks.pulseUsable(r)) {
        fields.damaged(3, QStringLiteral("the pulse length, a number of more than half a second"));
        r.PulseLength = defaults.PulseLength;
    }
    if (fields.isText(2) && r.UnitsPerPulse != defaults.UnitsPerPulse && !checks.unitsUsable(r)) {
        fields.damaged(2, QStringLiteral("the currency units per pulse, a number of 0 or more "
                                         "small enough to calculate a bill with"));
        r.UnitsPerPulse = defaults.UnitsPerPulse;
    }
}

} // namespace

ParseResult parseSettingsFile(const QByteArray& bytes, const TariffChecks& checks) {
    ParseResult result;
    result.record = dialogDefaults();
    Settings& r = result.record;
    ItemFields fields(bytes, result.problems);
    fields.text(0, r.CurrencySymbol, QStringLiteral("the currency symbol in double quotes"));
    fields.yesNo(1, r.CurrencySuffix);
    readTariff(fields, r, dialogDefaults(), checks);
    fields.tick(5, r.AutoDetect);
    fields.tick(6, r.CrashRecovery);
    fields.tick(7, r.AutoResetLogs);
    fields.tick(8, r.BillInTitle);
    fields.tick(9, r.MinimizeToTray);
    fields.tick(10, r.ShowWhenOnline);
    fields.tick(11, r.BeepOnIncrease);
    return result;
}

ParseResult readSettingsFile(const Locations::Folders& folders, const TariffChecks& checks) {
    return parseSettingsFile(MeterFiles::readFileHead(folders.settingsFile(), SettingsReadLimit),
                             checks);
}

QString loadSettings(MeterStore& files, Settings& record, const TariffChecks& checks) {
    const QString path = files.settingsPath();
    QFile file(path);
    // A per-user settings file starts as a copy of the one the program was shipped with.
    const QString shipped = files.folders().defaultSettings;
    if (!file.exists() && !shipped.isEmpty()) {
        QFile source(shipped);
        if (source.open(QIODevice::ReadOnly))
            files.writeWholeFile(path, source.readAll());
    }
    if (!file.exists()) {
        // A missing file is created with the dialog's starting values, and the user goes on.
        record = dialogDefaults();
        saveSettings(files, record);
        return {};
    }
    const ParseResult parsed = readSettingsFile(files.folders(), checks);
    record = parsed.record;
    if (parsed.problems.isEmpty())
        return {};
    // A few lines only, so that the box stays smaller than a screen.
    constexpr qsizetype Listed = 3;
    QStringList listed = parsed.problems.mid(0, Listed);
    if (parsed.problems.size() > Listed)
        listed << QStringLiteral("and %1 more").arg(parsed.problems.size() - Listed);
    return QStringLiteral("The settings file %1 is damaged:\n%2\n\nThose settings have been set "
                          "to their starting values. The file will be rewritten when you confirm "
                          "the settings with OK.")
        .arg(path, listed.join(QLatin1Char('\n')));
}

void showLoadWarning(Platform::Services& services, const QString& warning) {
    if (!warning.isEmpty())
        services.messageBox(warning, QStringLiteral("Tolvaro"), Platform::Buttons::Ok,
                            Platform::Icon::Exclamation);
}

void saveSettings(MeterStore& files, const Settings& record) {
    const QByteArray bytes = settingsFileBytes(record);
    files.runStep(QStringLiteral("settings"),
                  [&] { files.writeWholeFile(files.settingsPath(), bytes); });
}

} // namespace SettingsFile
