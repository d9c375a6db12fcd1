// Reading ruleset files: every entry, the texts and their encodings, which lines set the
// default, the files refused (whole, with the line at fault), and the table a person reads.
#include "support/testsupport.h"
#include "tariff/ruleset.h"
#include "texts/rulesettable.h"
#include "texts/rulesettexts.h"

#include <QTest>

namespace {
RulesetRead read(const QByteArray& bytes, const QString& fileName = QStringLiteral("x.rst")) {
    return readRuleset(bytes, fileName);
}
} // namespace

class TestRulesetReader : public QObject {
    Q_OBJECT
private slots:
    void everyEntry() {
        const RulesetRead r =
            read("# A tariff of every kind\n"
                 "name = Day and Night\n"
                 "currency_symbol = Rs.\n"
                 "currency_position = right\n"
                 "currency_digits = 3\n"
                 "per_connection = 0.25\n"
                 "minimum_costs = 1.5\n"
                 "flat_init_costs = (0.2, 180)\n"
                 "default = (0.1, 60)\n"
                 "\n"
                 "on (monday..friday, 12/24) between (8:00..18:00) use (0.2, 30)\n"
                 "on (easter-2,easter+1) between () use (0.05,60.5,3600)\n"
                 "per_volume = (0.01, 10 kB)\n"
                 "volume_allowance = 2 GiB\n");
        QVERIFY2(r.ok(), qPrintable(refusalText(r)));
        const Ruleset& s = r.ruleset;
        QCOMPARE(s.name, QStringLiteral("Day and Night"));
        QCOMPARE(s.currencySymbol, QStringLiteral("Rs."));
        QCOMPARE(s.currencySuffix, true);
        QCOMPARE(s.currencyDigits, 3);
        QCOMPARE(s.perConnection, 0.25);
        QCOMPARE(s.minimumCosts, 1.5);
        QCOMPARE(s.flatInit, (RulesetRate{0.2, 180000}));
        QCOMPARE(s.flatInitLine, 8);
        QCOMPARE(s.defaults, (QList<RulesetDefault>{{9, {0.1, 60000}, 0}}));
        QCOMPARE(s.rules.size(), 2);
        const RulesetRule& office = s.rules[0];
        QCOMPARE(office.line, 11);
        QCOMPARE(office.text,
                 QStringLiteral("on(monday..friday,12/24)between(8:00..18:00)use(0.2,30)"));
        QCOMPARE(office.days.weekdays, quint8(0x1f));
        QCOMPARE(office.days.dates, (QList<RulesetDays::DateRange>{{1224, 1224}}));
        QCOMPARE(office.span, (RulesetSpan{8 * 60, 18 * 60}));
        QCOMPARE(office.rate, (RulesetRate{0.2, 30000}));
        QVERIFY(!office.afterMs);
        const RulesetRule& holidays = s.rules[1];
        QCOMPARE(holidays.days.weekdays, quint8(0));
        QCOMPARE(holidays.days.easterOffsets, (QList<int>{-2, 1}));
        QVERIFY(holidays.span.wholeDay());
        QCOMPARE(holidays.rate, (RulesetRate{0.05, 60500}));
        QCOMPARE(holidays.afterMs, 3600000);
        QCOMPARE(s.perVolume, (RulesetVolumeRate{0.01, 10000}));
        QCOMPARE(s.volumeAllowance, 2LL * 1024 * 1024 * 1024);
    }

    void texts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        const QByteArray rule = "\ndefault=(1,60)\n";
        QTest::newRow("trimmed, inner blanks kept")
            << "name=\t Night  and Day \t\ncurrency_symbol=  Rs. x " + rule << "x.rst"
            << "Night  and Day"
            << "Rs. x";
        QTest::newRow("UTF-8") << "name=Caf\xc3\xa9\ncurrency_symbol=\xe2\x82\xac" + rule << "x.rst"
                               << QStringLiteral("Caf\u00e9") << QStringLiteral("\u20ac");
        QTest::newRow("byte order mark")
            << "\xef\xbb\xbfname=A\ncurrency_symbol=\xe2\x82\xac" + rule << "x.rst"
            << "A" << QStringLiteral("\u20ac");
        QTest::newRow("Windows-1252") << "name=Caf\xe9\ncurrency_symbol=\x80" + rule << "x.rst"
                                      << QStringLiteral("Caf\u00e9") << QStringLiteral("\u20ac");
        QTest::newRow("no name: the file's") << QByteArray("default=(1,60)") << "Home line.rst"
                                             << "Home line" << QString();
        QTest::newRow("empty name: the file's") << "name=  " + rule << "dir/plan"
                                                << "plan" << QString();
        QTest::newRow("continued lines") << "name=Night \\\n and Day\\\n" + rule << "x.rst"
                                         << "Night  and Day" << QString();
        QTest::newRow("CR LF") << QByteArray("name=A\r\ncurrency_symbol=B\r\ndefault=(1,60)\r\n")
                               << "x.rst"
                               << "A"
                               << "B";
    }
    void texts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        const RulesetRead r = read(bytes, fileName);
        QVERIFY2(r.ok(), qPrintable(refusalText(r)));
        QCOMPARE(r.ruleset.name, name);
        QCOMPARE(r.ruleset.currencySymbol.value_or(QString()), symbol);
    }

    // Which lines are defaults (wherever they stand, in the file's order, with the connected
    // time each waits for), which are rules, and which defaults ever price a unit.
    void defaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("defaults"); // LINE@AFTER_SECONDS, the live ones marked *
        QTest::newRow("default=") << QByteArray("default=(1,60)") << 0 << "1@0*";
        QTest::newRow("every day, all day")
            << QByteArray("on () between () use (1,60)") << 0 << "1@0*";
        QTest::newRow("the week, 0:00..23:59")
            << QByteArray("on (monday..sunday) between (0:00..23:59) use (1,60)") << 0 << "1@0*";
        QTest::newRow("the week, 0:00..24:00")
            << QByteArray("on (monday..sunday) between (0:00..24:00) use (1,60)") << 0 << "1@0*";
        QTest::newRow("the week wrapping")
            << QByteArray("on (wednesday..tuesday) between () use (1,60)") << 0 << "1@0*";
        QTest::newRow("last one counts")
            << QByteArray("default=(1,60)\non () between () use (2,60)") << 0 << "1@0 2@0*";
        QTest::newRow("a default after an hour")
            << QByteArray("default=(0.001833,1)\ndefault=(0.000917,1,3600)") << 0 << "1@0* 2@3600*";
        QTest::newRow("a default after an hour, then one from the start")
            << QByteArray("default=(0.000917,1,3600)\ndefault=(0.001833,1)") << 0 << "1@3600 2@0*";
        QTest::newRow("defaults after an hour and after two, out of order")
            << QByteArray("default=(3,1,7200)\ndefault=(2,1,3600)\n"
                          "on (monday) between () use (1,1)")
            << 1 << "1@7200 2@3600*";
        QTest::newRow("only a default that waits")
            << QByteArray("default=(1,60,60)") << 0 << "1@60*";
        QTest::newRow("with AFTER: a rule")
            << QByteArray("on () between () use (1,60,10)") << 1 << "";
        QTest::newRow("not the whole day")
            << QByteArray("on () between (0:00..23:58) use (1,60)") << 1 << "";
        QTest::newRow("not every day")
            << QByteArray("on (monday..saturday) between () use (1,60)") << 1 << "";
    }
    void defaults() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rules);
        QFETCH(QString, defaults);
        const RulesetRead r = read(bytes);
        QVERIFY2(r.ok(), qPrintable(refusalText(r)));
        QCOMPARE(r.ruleset.rules.size(), rules);
        const QList<int> live = r.ruleset.liveDefaults();
        QStringList seen;
        for (int i = 0; i < r.ruleset.defaults.size(); ++i)
            seen << QStringLiteral("%1@%2%3")
                        .arg(r.ruleset.defaults[i].line)
                        .arg(r.ruleset.defaults[i].afterMs / 1000)
                        .arg(live.contains(i) ? QStringLiteral("*") : QString());
        QCOMPARE(seen.join(u' '), defaults);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray top = "name=T\n# comment\ndefault=(1,60)\n"; // three good lines
        const auto row = [&](const char* name, const QByteArray& line, const char* reason) {
            QTest::newRow(name) << top + line << 4 << QString::fromUtf8(reason);
        };
        row("unknown entry", "currency=EUR", "unknown entry \"currency\"");
        row("not an entry", "monday 0.1", "\"monday 0.1\" is not an entry");
        row("entry names are lower case", "Default=(1,60)", "unknown entry \"Default\"");
        row("text after an entry", "default=(1,60)x", "\"x\" follows the closing parenthesis");
        row("a comment after an entry", "default=(1,60) # cheap",
            "\"#cheap\" follows the closing parenthesis");
        row("text after a rule", "on () between () use (1,60,5) x",
            "\"x\" follows the rule's closing parenthesis");
        row("a number that does not read", "default=(1,6o)", "\"6o\" is not a number of seconds");
        row("a cost that does not read", "per_connection=0,5", "\"0,5\" is not a cost");
        row("a negative cost", "minimum_costs=-1", "\"-1\" is not a cost");
        row("a negative length", "default=(1,-60)", "\"-60\" is not a number of seconds");
        row("a unit under a second", "on () between (1:00..2:00) use (1,0.5)",
            "a unit of 0.5 s is shorter than one second");
        row("a flat unit under a second", "flat_init_costs=(1,0.999)",
            "a unit of 0.999 s is shorter than one second");
        row("four values in a default", "default=(1,60,5,6)",
            "\"(1,60,5,6)\" is not of the form (COST,SECONDS) or (COST,SECONDS,AFTER)");
        row("a default after a time that does not read", "default=(1,60,soon)",
            "\"soon\" is not a number of seconds");
        row("three values in a flat first unit", "flat_init_costs=(1,60,5)",
            "\"(1,60,5)\" is not of the form (COST,SECONDS)");
        row("one value in a rule", "on () between (1:00..2:00) use (1)",
            "\"(1)\" is not of the form (COST,SECONDS) or (COST,SECONDS,AFTER)");
        row("a parenthesis missing", "default=(1,60", "a closing parenthesis is missing");
        row("no parentheses", "default=1,60",
            "\"1,60\" is not of the form (COST,SECONDS) or (COST,SECONDS,AFTER)");
        row("a rule's parenthesis missing", "on (monday between () use (1,60)",
            "\"between (\" is missing after the days");
        row("no between", "on (monday) use (1,60)", "\"between (\" is missing after the days");
        row("no use", "on (monday) between () (1,60)", "\"use (\" is missing after the times");
        row("an unknown day", "on (mondy) between () use (1,60)", "\"mondy\" is not a day");
        row("a day in capitals", "on (Monday) between () use (1,60)", "\"Monday\" is not a day");
        row("a range of a weekday and a date", "on (monday..12/24) between () use (1,60)",
            "\"monday..12/24\" is not a range of weekdays or of dates");
        row("a range of Easter days", "on (easter..easter+1) between () use (1,60)",
            "\"easter..easter+1\" is not a range of weekdays or of dates");
        row("February 30", "on (02/30) between () use (1,60)",
            "\"02/30\" is a date that does not exist");
        row("April 31", "on (31.04) between () use (1,60)",
            "\"31.04\" is a date that does not exist");
        row("month 13", "on (13/01..12/31) between () use (1,60)",
            "\"13/01\" is a date that does not exist");
        row("day 0", "on (0.1) between () use (1,60)", "\"0.1\" is a date that does not exist");
        row("a year in a date", "on (12/24/2026) between () use (1,60)",
            "\"12/24/2026\" is not a day");
        row("easter times", "on (easter*2) between () use (1,60)",
            "\"easter*2\" is not a day from Easter");
        row("easter plus nothing", "on (easter+) between () use (1,60)",
            "\"easter+\" is not a day from Easter");
        row("easter plus a year and more", "on (easter+400) between () use (1,60)",
            "\"easter+400\" is not a day from Easter");
        row("past the end of the day", "on () between (20:00..24:01) use (1,60)",
            "\"24:01\" is not a time of day");
        row("hour 25", "on () between (20:00..25:00) use (1,60)", "\"25:00\" is not a time of day");
        row("a span beginning at 24:00", "on () between (24:00..6:00) use (1,60)",
            "\"24:00\" ends a day; a span cannot begin there");
        row("minute 60", "on () between (8:60..9:00) use (1,60)", "\"8:60\" is not a time of day");
        row("a dash", "on () between (8:00-18:00) use (1,60)",
            "\"8:00-18:00\" is not a time span such as 8:00..18:00");
        row("hours alone", "on () between (8..18) use (1,60)", "\"8\" is not a time of day");
        row("three-digit minutes", "on () between (8:000..9:00) use (1,60)",
            "\"8:000\" is not a time of day");
        row("a position", "currency_position=middle",
            "the currency position \"middle\" is neither left nor right");
        row("digits", "currency_digits=two", "\"two\" is not a number of digits");
        row("a block of nothing", "per_volume=(0.1,0kB)",
            "a block of volume holds at least one byte");
        row("an unknown size", "per_volume=(0.1,10KB)", "\"10KB\" is not a number of bytes");
        row("half a byte", "volume_allowance=0.5", "\"0.5\" is not a number of bytes");
        row("a size in words", "volume_allowance=lots", "\"lots\" is not a number of bytes");
        row("an unassigned Windows-1252 byte", "na\x81me=x", "unknown entry \"na\xc2\x81me\"");
        QTest::newRow("a continued bad line: where it begins")
            << top + "on (monday) \\\n  between (25:00..26:00) \\\n use (1,60)" << 4
            << "\"25:00\" is not a time of day";
        QTest::newRow("empty") << QByteArray() << 1 << "the file has neither a rule nor a default";
        QTest::newRow("comments only")
            << QByteArray("# a\n\n# b\n") << 4 << "the file has neither a rule nor a default";
        QTest::newRow("no rates") << QByteArray("name=T\nper_connection=1") << 2
                                  << "the file has neither a rule nor a default";
    }
    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const RulesetRead r = read(bytes, QStringLiteral("Tariffs/bad.rst"));
        QVERIFY(!r.ok());
        QCOMPARE(r.refusal->line, line);
        QCOMPARE(Texts::rulesetProblem(r.refusal->problem), reason);
        QCOMPARE(refusalText(r),
                 QStringLiteral("Tariffs/bad.rst, line %1: %2").arg(line).arg(reason));
        // Nothing of the lines read before the fault is kept.
        QCOMPARE(r.ruleset, Ruleset());
    }

    // A comment ends where it stands, a trailing backslash or not: the entry after it counts.
    void commentDoesNotContinue() {
        const RulesetRead r = read("# costs \\\ndefault=(1,60)");
        QVERIFY2(r.ok(), qPrintable(refusalText(r)));
        QCOMPARE(r.ruleset.defaults.size(), 1);
        QCOMPARE(r.ruleset.defaults[0].line, 2);
    }

    void easterSundays_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("sunday");
        QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
        QTest::newRow("2011") << 2011 << QDate(2011, 4, 24);
        QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
        QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
        QTest::newRow("2038") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2285") << 2285 << QDate(2285, 3, 22); // the earliest possible
        QTest::newRow("1943") << 1943 << QDate(1943, 4, 25); // the latest possible
    }
    void easterSundays() {
        QFETCH(int, year);
        QFETCH(QDate, sunday);
        QCOMPARE(easterSunday(year), sunday);
    }

    void table() {
        const RulesetRead r = read("per_connection=0.5\nminimum_costs=1\n"
                                   "flat_init_costs=(0.2,180)\ndefault=(0.1,60)\n"
                                   "on (monday..friday) between (8:00..18:00) use (0.1,60)\n"
                                   "on (monday..friday) between (8:00..18:00) use (0.08,60,3600)\n"
                                   "on (friday..monday, 12/24..12/26, 12/31..1/1) between "
                                   "(21:00..23:59) use (0.05,90)\n"
                                   "on (saturday,sunday, easter-2, easter+1, easter) between () "
                                   "use (0.3,0)\n"
                                   "per_volume=(0.01,100kB)\nvolume_allowance=1GiB\n");
        QVERIFY2(r.ok(), qPrintable(refusalText(r)));
        QCOMPARE(rulesetTable(r.ruleset, QStringLiteral("EUR"), true),
                 QStringList({
                     "Fee per connection: 0.50 EUR",
                     "Minimum per session: 1.00 EUR",
                     "First 180 s: 0.20 EUR",
                     QStringLiteral("Sat, Sun, Easter Sunday \u2212 2, Easter Sunday + 1, Easter "
                                    "Sunday all day: 0.30 EUR once, then nothing more"),
                     QStringLiteral("Fri\u2013Mon, Dec 24\u201326, Dec 31\u2013Jan 1 "
                                    "21:00\u201324:00: 0.05 EUR per 90 s"),
                     QStringLiteral("Mon\u2013Fri 08:00\u201318:00, from 3600 s connected: 0.08 "
                                    "EUR per 60 s"),
                     QStringLiteral("Mon\u2013Fri 08:00\u201318:00: 0.10 EUR per 60 s"),
                     "Otherwise: 0.10 EUR per 60 s",
                     "Per 100 kB begun: 0.01 EUR",
                     "Free per billing period: 1 GiB",
                 }));
        // The symbol before the amount, as the settings' "Prefix" puts it.
        QCOMPARE(rulesetTable(read("on (tuesday) between () use (1,60)").ruleset,
                              QStringLiteral("Rs."), false),
                 QStringList({"Tue all day: Rs. 1.00 per 60 s", "Otherwise: free"}));
        QCOMPARE(rulesetTable(read("default=(1,1.5)").ruleset, QStringLiteral("$"), false),
                 QStringList({"Always: $ 1.00 per 1.5 s"}));
        // Only the defaults that ever price a unit, in the order they take over.
        QCOMPARE(rulesetTable(read("default=(9,1,60)\ndefault=(0.002,1)\n"
                                   "default=(0.001,1,3600)\n"
                                   "on () between (18:00..24:00) use (0.5,60)")
                                  .ruleset,
                              QStringLiteral("EUR"), true),
                 QStringList({"Every day 18:00\u201324:00: 0.50 EUR per 60 s",
                              "Otherwise: 0.00 EUR per 1 s",
                              "Otherwise, from 3600 s connected: 0.00 EUR per 1 s"}));
        QCOMPARE(
            rulesetTable(read("default=(1,60,600)").ruleset, QStringLiteral("EUR"), true),
            QStringList({"Otherwise: free", "Otherwise, from 600 s connected: 1.00 EUR per 60 s"}));
    }
};

QTEST_GUILESS_MAIN(TestRulesetReader)
#include "tst_rulesetreader.moc"
