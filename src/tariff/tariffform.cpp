#include "tariff/tariffform.h"

#include <QRegularExpression>
#include <QStringList>

namespace TariffForm {

namespace {

struct Line {
    QString field;
    QString text;
};

QString rateText(const Rate& rate) {
    QString out = rate.cost.trimmed() + u',' + rate.seconds.trimmed();
    if (!rate.after.trimmed().isEmpty())
        out += u',' + rate.after.trimmed();
    return u'(' + out + u')';
}

// The entries of the form, each with the field it comes from.
QList<Line> lines(const Form& form) {
    QList<Line> out;
    auto add = [&](const QString& field, const QString& key, const QString& value) {
        if (!value.trimmed().isEmpty())
            out.append({field, key + u'=' + value.trimmed()});
    };
    add(QStringLiteral("name"), QStringLiteral("name"), form.name);
    add(QStringLiteral("currency"), QStringLiteral("currency_symbol"), form.currencySymbol);
    add(QStringLiteral("currency"), QStringLiteral("currency_position"), form.currencyPosition);
    add(QStringLiteral("perConnection"), QStringLiteral("per_connection"), form.perConnection);
    add(QStringLiteral("minimum"), QStringLiteral("minimum_costs"), form.minimum);
    if (!form.flatCost.trimmed().isEmpty() || !form.flatSeconds.trimmed().isEmpty())
        add(QStringLiteral("flat"), QStringLiteral("flat_init_costs"),
            rateText({form.flatCost, form.flatSeconds, {}}));
    for (int i = 0; i < form.defaults.size(); ++i)
        add(QStringLiteral("defaults row %1").arg(i), QStringLiteral("default"),
            rateText(form.defaults[i]));
    for (int i = 0; i < form.rules.size(); ++i) {
        const Rule& rule = form.rules[i];
        const QString span = rule.from.trimmed().isEmpty() && rule.to.trimmed().isEmpty()
                                 ? QString()
                                 : rule.from.trimmed() + QStringLiteral("..") + rule.to.trimmed();
        out.append({QStringLiteral("rules row %1").arg(i),
                    QStringLiteral("on (%1) between (%2) use %3")
                        .arg(rule.days.trimmed(), span, rateText(rule.rate))});
    }
    if (!form.volumeCost.trimmed().isEmpty() || !form.volumeBytes.trimmed().isEmpty())
        add(QStringLiteral("volume"), QStringLiteral("per_volume"),
            u'(' + form.volumeCost.trimmed() + u',' + form.volumeBytes.trimmed() + u')');
    add(QStringLiteral("allowance"), QStringLiteral("volume_allowance"), form.allowance);
    return out;
}

// "(a, b, c)" as its items, blanks around each removed.
QStringList items(const QString& value) {
    QString inner = value.trimmed();
    if (inner.startsWith(u'('))
        inner.remove(0, 1);
    if (inner.endsWith(u')'))
        inner.chop(1);
    QStringList out;
    for (const QString& item : inner.split(u','))
        out << item.trimmed();
    return out;
}

Rate rateOf(const QString& value) {
    const QStringList parts = items(value);
    return {parts.value(0), parts.value(1), parts.value(2)};
}

// The ruleset as it prices, without the lines and texts that only say where it was written.
Ruleset pricing(Ruleset ruleset) {
    ruleset.flatInitLine = 0;
    for (RulesetDefault& d : ruleset.defaults)
        d.line = 0;
    for (RulesetRule& r : ruleset.rules) {
        r.line = 0;
        r.text.clear();
    }
    return ruleset;
}

// A line the form cannot hold as it stands: a comment, or a line continued on the next.
std::optional<Unfit::Kind> unfitLine(const QString& line) {
    if (line.startsWith(u'#'))
        return Unfit::Kind::Comment;
    if (line.endsWith(u'\\'))
        return Unfit::Kind::Continued;
    return std::nullopt;
}

// "on (days) between (from..to) use (rate)" as a row of the rules, or nothing for another line.
std::optional<Rule> ruleOf(const QString& line) {
    static const QRegularExpression ruleForm(
        QStringLiteral("^on\\s*\\((.*)\\)\\s*between\\s*\\((.*)\\)\\s*use\\s*(\\(.*\\))\\s*$"));
    const QRegularExpressionMatch rule = ruleForm.match(line);
    if (!rule.hasMatch())
        return std::nullopt;
    QStringList days;
    for (const QString& day : rule.captured(1).split(u',', Qt::SkipEmptyParts))
        days << day.trimmed();
    const QString span = rule.captured(2).trimmed();
    const qsizetype dots = span.indexOf(QStringLiteral(".."));
    return Rule{days.join(QStringLiteral(", ")), dots < 0 ? span : span.first(dots).trimmed(),
                dots < 0 ? QString() : span.sliced(dots + 2).trimmed(), rateOf(rule.captured(3))};
}

// Puts the value of a "key=value" line into its field; false for a key the form has none for.
bool setField(Form& form, const QString& key, const QString& value) {
    if (key == u"name") {
        form.name = value;
    } else if (key == u"currency_symbol") {
        form.currencySymbol = value;
    } else if (key == u"currency_position") {
        form.currencyPosition = value;
    } else if (key == u"per_connection") {
        form.perConnection = value;
    } else if (key == u"minimum_costs") {
        form.minimum = value;
    } else if (key == u"flat_init_costs") {
        const Rate flat = rateOf(value);
        form.flatCost = flat.cost;
        form.flatSeconds = flat.seconds;
    } else if (key == u"default") {
        form.defaults.append(rateOf(value));
    } else if (key == u"per_volume") {
        const QStringList parts = items(value);
        form.volumeCost = parts.value(0);
        form.volumeBytes = parts.value(1);
    } else if (key == u"volume_allowance") {
        form.allowance = value;
    } else {
        return false;
    }
    return true;
}

} // namespace

QByteArray text(const Form& form) {
    QByteArray out;
    for (const Line& line : lines(form))
        out += line.text.toUtf8() + '\n';
    return out;
}

RulesetRead check(const Form& form) {
    return readRuleset(text(form), fileNameFor(form.name));
}

QString fieldOf(const Form& form, int errorLine) {
    const QList<Line> all = lines(form);
    return errorLine >= 1 && errorLine <= all.size() ? all[errorLine - 1].field : QString();
}

std::optional<Form> fromText(const QByteArray& bytes, Unfit* whyNot) {
    const RulesetRead read = readRuleset(bytes, QStringLiteral("tariff.rst"));
    if (!read.ok()) {
        *whyNot = Unfit{Unfit::Kind::Refused, 0, {}, *read.refusal};
        return std::nullopt;
    }
    Form form;
    const QStringList fileLines = QString::fromUtf8(bytes).split(u'\n');
    for (int n = 0; n < fileLines.size(); ++n) {
        const QString line = fileLines[n].trimmed();
        if (line.isEmpty())
            continue;
        if (const std::optional<Unfit::Kind> unfit = unfitLine(line)) {
            *whyNot = Unfit{*unfit, n + 1, {}, {}};
            return std::nullopt;
        }
        if (const std::optional<Rule> rule = ruleOf(line)) {
            form.rules.append(*rule);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.first(eq).trimmed();
        if (!setField(form, key, line.sliced(eq + 1).trimmed())) {
            *whyNot = Unfit{Unfit::Kind::NoField, n + 1, key, {}};
            return std::nullopt;
        }
    }
    // The form writes its entries in an order of its own; a file whose order means something
    // else (a rule of every day standing before a default) stays in the text editor.
    const RulesetRead again = check(form);
    if (!again.ok() || pricing(again.ruleset) != pricing(read.ruleset)) {
        *whyNot = Unfit{Unfit::Kind::Reordered, 0, {}, {}};
        return std::nullopt;
    }
    return form;
}

QString fileNameFor(const QString& name) {
    QString stem;
    for (const QChar c : name.trimmed().toLower()) {
        if (c.isLetterOrNumber())
            stem += c;
        else if (!stem.isEmpty() && !stem.endsWith(u'-'))
            stem += u'-';
    }
    while (stem.endsWith(u'-'))
        stem.chop(1);
    return (stem.isEmpty() ? QStringLiteral("tariff") : stem) + QStringLiteral(".rst");
}

} // namespace TariffForm
