#include "data/settingsfile.h"

#include "data/meterfiles.h"
#include "platform/platform.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace SettingsFileCode {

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
                item.kind = Item::Bare;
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

QString shown(const Item& item) {
    if (item.kind == Item::Missing)
        return QStringLiteral("nothing");
    if (item.kind == Item::Quoted || item.kind == Item::Garbled)
        return QLatin1Char('"') + item.text + QLatin1Char('"');
    return item.text;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool holdsText(const Item& item) {
    return item.kind == Item::Quoted || item.kind == Item::Bare;
}

void fail(const QString& path, const QString& reason) {
    Platform::Raise(Platform::PathFileAccessError,
                    QStringLiteral("cannot read %1 (%2)").arg(path, reason));
}

double pulseSeconds(const Settings& record, double length) {
    return record.PulseInMinutes ? length * 60 : length;
}

} // namespace

Settings DialogDefaults() {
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

QString SettingsPath() {
    return Platform::AppFile(QStringLiteral("Tolvaro.ini"));
}

std::optional<double> ToNumber(const QString& text) {
    QString t = text.trimmed();
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        t.replace(separator, QLatin1String("."));
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString TariffProblem(const Settings& record) {
    const auto storable = [](const QString& text) {
        return !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n');
    };
    if (!storable(record.CurrencySymbol))
        return QStringLiteral("The currency symbol %1 cannot hold a double quote or a line "
                              "break.")
            .arg(quoted(record.CurrencySymbol));
    if (!storable(record.UnitsPerPulse) || !ToNumber(record.UnitsPerPulse))
        return QStringLiteral("The currency units per pulse %1 is not a number.")
            .arg(quoted(record.UnitsPerPulse));
    if (!storable(record.PulseLength))
        return QStringLiteral("The pulse length %1 is not a number.")
            .arg(quoted(record.PulseLength));
    const std::optional<double> length = ToNumber(record.PulseLength);
    if (!length)
        return QStringLiteral("The pulse length %1 is not a number.")
            .arg(quoted(record.PulseLength));
    if (!(pulseSeconds(record, *length) > 0.5))
        return QStringLiteral("The pulse length %1 must be longer than half a second.")
            .arg(quoted(record.PulseLength));
    return {};
}

QByteArray SettingsFileBytes(const Settings& r) {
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

ParseResult ParseSettingsFile(const QByteArray& bytes) {
    ParseResult result;
    result.record = DialogDefaults();
    Settings& r = result.record;
    const Settings defaults = DialogDefaults();
    ItemReader reader(QString::fromUtf8(bytes));
    Item items[ItemCount];
    for (Item& item : items)
        item = reader.next();

    const auto damaged = [&](int index, const QString& expected) {
        result.problems << QStringLiteral("line %1: expected %2, found %3")
                               .arg(index + 1)
                               .arg(expected, shown(items[index]));
    };
    const auto text = [&](int index, QString& field, const QString& expected) {
        if (holdsText(items[index]))
            field = items[index].text;
        else
            damaged(index, expected);
    };
    const auto yesNo = [&](int index, bool& field) {
        if (items[index].kind == Item::Boolean)
            field = items[index].boolean;
        else
            damaged(index, QStringLiteral("#TRUE# or #FALSE#"));
    };
    const auto tick = [&](int index, qint16& field) {
        const Item& item = items[index];
        if (item.kind == Item::Bare && (item.text == u'0' || item.text == u'1'))
            field = qint16(item.text.toShort());
        else
            damaged(index, QStringLiteral("0 or 1"));
    };

    text(0, r.CurrencySymbol, QStringLiteral("the currency symbol in double quotes"));
    yesNo(1, r.CurrencySuffix);
    text(2, r.UnitsPerPulse, QStringLiteral("the currency units per pulse, a number"));
    if (holdsText(items[2]) && !ToNumber(r.UnitsPerPulse)) {
        damaged(2, QStringLiteral("the currency units per pulse, a number"));
        r.UnitsPerPulse = defaults.UnitsPerPulse;
    }
    text(3, r.PulseLength, QStringLiteral("the pulse length, a number"));
    yesNo(4, r.PulseInMinutes);
    if (holdsText(items[3])) {
        const std::optional<double> length = ToNumber(r.PulseLength);
        if (!length || !(pulseSeconds(r, *length) > 0.5)) {
            damaged(3, QStringLiteral("the pulse length, a number of more than half a second"));
            r.PulseLength = defaults.PulseLength;
        }
    }
    tick(5, r.AutoDetect);
    tick(6, r.CrashRecovery);
    tick(7, r.AutoResetLogs);
    tick(8, r.BillInTitle);
    tick(9, r.MinimizeToTray);
    tick(10, r.ShowWhenOnline);
    tick(11, r.BeepOnIncrease);
    return result;
}

QString LoadSettings() {
    const QString path = SettingsPath();
    QFile file(path);
    if (!file.exists()) {
        // A missing file is created with the dialog's starting values, and the user goes on.
        settings = DialogDefaults();
        SaveSettings();
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(path, file.errorString());
    file.close();

    ParseResult parsed = ParseSettingsFile(bytes);
    settings = parsed.record;
    if (parsed.problems.isEmpty())
        return {};
    return QStringLiteral("The settings file %1 is damaged:\n%2\n\nThose settings have been set "
                          "to their starting values. The file will be rewritten when you confirm "
                          "the settings with OK.")
        .arg(path, parsed.problems.join(QLatin1Char('\n')));
}

void ShowLoadWarning(const QString& warning) {
    if (!warning.isEmpty())
        Platform::MsgBox(warning, Platform::Exclamation, QStringLiteral("Tolvaro"));
}

void SaveSettings() {
    MeterFiles::WriteWholeFile(SettingsPath(), SettingsFileBytes(settings));
}

} // namespace SettingsFileCode
