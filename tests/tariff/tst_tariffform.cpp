// The tariff form's model: what a form writes reads back as the same form and the same tariff,
// the files it cannot hold whole are named with why, and a refusal points at its field.
#include "support/testsupport.h"
#include "tariff/tariffform.h"
#include "texts/rulesettexts.h"

#include <QTest>

using TariffForm::Form;
using TariffForm::Rate;
using TariffForm::Rule;

Q_DECLARE_METATYPE(TariffForm::Form)

class TestTariffForm : public QObject {
    Q_OBJECT
private slots:
    // form -> file -> reader -> form: the same form, and the file is what the reader takes.
    void roundTrip_data() {
        QTest::addColumn<Form>("form");
        Form pulse;
        pulse.name = QStringLiteral("Pulse");
        pulse.defaults = {{QStringLiteral("1.26"), QStringLiteral("180"), {}}};
        QTest::newRow("a plain pulse") << pulse;

        Form every = pulse;
        every.name = QStringLiteral("Day and night");
        every.currencySymbol = QStringLiteral("EUR");
        every.currencyPosition = QStringLiteral("right");
        every.perConnection = QStringLiteral("0.10");
        every.minimum = QStringLiteral("0.50");
        every.flatCost = QStringLiteral("0.20");
        every.flatSeconds = QStringLiteral("180");
        every.defaults = {
            {QStringLiteral("0.001833"), QStringLiteral("1"), {}},
            {QStringLiteral("0.000917"), QStringLiteral("1"), QStringLiteral("3600")}};
        every.rules = {{QStringLiteral("monday..friday"),
                        QStringLiteral("8:00"),
                        QStringLiteral("18:00"),
                        {QStringLiteral("0.10"), QStringLiteral("60"), {}}},
                       {QStringLiteral("monday..friday"),
                        QStringLiteral("8:00"),
                        QStringLiteral("18:00"),
                        {QStringLiteral("0.08"), QStringLiteral("60"), QStringLiteral("3600")}},
                       {QStringLiteral("12/24..12/26, 1/1, easter, easter+1, easter-2"),
                        {},
                        {},
                        {QStringLiteral("0.02"), QStringLiteral("60"), {}}},
                       {QStringLiteral("friday..monday, 24.12"),
                        QStringLiteral("21:00"),
                        QStringLiteral("24:00"),
                        {QStringLiteral("0.01"), QStringLiteral("30.5"), {}}}};
        every.volumeCost = QStringLiteral("0.10");
        every.volumeBytes = QStringLiteral("1MB");
        every.allowance = QStringLiteral("2 GiB");
        QTest::newRow("every field") << every;

        Form rulesOnly;
        rulesOnly.name = QStringLiteral("Office hours");
        rulesOnly.currencyPosition = QStringLiteral("left");
        rulesOnly.rules = {{QStringLiteral("monday"),
                            QStringLiteral("8:00"),
                            QStringLiteral("06:59"),
                            {QStringLiteral("0.1"), QStringLiteral("60"), {}}}};
        QTest::newRow("a rule and no default") << rulesOnly;

        // A rule of every day, all day, stands as a default where it is written.
        Form everyDay = pulse;
        everyDay.rules = {
            {{}, {}, {}, {QStringLiteral("2"), QStringLiteral("60"), {}}},
            {QStringLiteral("sunday"), {}, {}, {QStringLiteral("0"), QStringLiteral("0"), {}}}};
        QTest::newRow("a rule of every day") << everyDay;
    }
    void roundTrip() {
        QFETCH(Form, form);
        const QByteArray file = TariffForm::text(form);
        const RulesetRead read = readRuleset(file, QStringLiteral("x.rst"));
        QVERIFY2(read.ok(), qPrintable(refusalText(read) + u'\n' + QString::fromUtf8(file)));
        QVERIFY(TariffForm::check(form).ok());
        TariffForm::Unfit whyNot;
        const std::optional<Form> back = TariffForm::fromText(file, &whyNot);
        QVERIFY2(back, qPrintable(Texts::formUnfit(whyNot)));
        QCOMPARE(*back, form);
        QCOMPARE(TariffForm::text(*back), file);
    }

    void writesTheEntriesAsTheFileDoes() {
        Form form;
        form.name = QStringLiteral("Night");
        form.flatCost = QStringLiteral("0.2");
        form.flatSeconds = QStringLiteral("180");
        form.defaults = {{QStringLiteral("1"), QStringLiteral("60"), QStringLiteral("3600")}};
        form.rules = {{QStringLiteral("monday..friday"),
                       QStringLiteral("21:00"),
                       QStringLiteral("5:00"),
                       {QStringLiteral("0.5"), QStringLiteral("60"), {}}}};
        QCOMPARE(TariffForm::text(form),
                 QByteArray("name=Night\nflat_init_costs=(0.2,180)\ndefault=(1,60,3600)\n"
                            "on (monday..friday) between (21:00..5:00) use (0.5,60)\n"));
    }

    // A file the form cannot hold whole stays in the text editor, and the reason says why.
    void refusesWhatItWouldLose_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("why");
        QTest::newRow("a comment") << QByteArray("name=A\n# cheap at night\ndefault=(1,60)\n")
                                   << "line 2 is a comment, which the form would not keep";
        QTest::newRow("a continued line")
            << QByteArray("name=A\ndefault=\\\n(1,60)\n")
            << "line 2 goes on on the next line, which the form would not keep";
        QTest::newRow("currency digits") << QByteArray("currency_digits=3\ndefault=(1,60)\n")
                                         << "line 1 sets currency_digits, which the form has no "
                                            "field for";
        QTest::newRow("a default after an every-day rule")
            << QByteArray("default=(1,60)\non () between () use (2,60)\ndefault=(3,60,60)\n")
            << "the form would write its entries in another order, which would price differently";
        QTest::newRow("refused by the reader") << QByteArray("default=(1,60\n")
                                               << "tariff.rst, line 1: a closing parenthesis is "
                                                  "missing";
    }
    void refusesWhatItWouldLose() {
        QFETCH(QByteArray, file);
        QFETCH(QString, why);
        TariffForm::Unfit whyNot;
        QVERIFY(!TariffForm::fromText(file, &whyNot));
        QCOMPARE(Texts::formUnfit(whyNot), why);
    }

    // A file's entries in another order, blanks anywhere: held, and the same tariff.
    void holdsAFileWrittenByHand() {
        const QByteArray file = "default = ( 1.26 , 180 )\nname = Hand made\n"
                                "on (monday ,friday) between ( 8:00 .. 18:00 ) use (0.5,60,600)\n";
        TariffForm::Unfit whyNot;
        const std::optional<Form> form = TariffForm::fromText(file, &whyNot);
        QVERIFY2(form, qPrintable(Texts::formUnfit(whyNot)));
        QCOMPARE(form->name, QStringLiteral("Hand made"));
        QCOMPARE(form->rules.value(0),
                 (Rule{QStringLiteral("monday, friday"),
                       QStringLiteral("8:00"),
                       QStringLiteral("18:00"),
                       {QStringLiteral("0.5"), QStringLiteral("60"), QStringLiteral("600")}}));
    }

    // A refusal points at the field the user typed it in.
    void fieldOfARefusal() {
        Form form;
        form.name = QStringLiteral("A");
        form.defaults = {{QStringLiteral("1"), QStringLiteral("60"), {}}};
        form.rules = {
            {QStringLiteral("monday"), {}, {}, {QStringLiteral("1"), QStringLiteral("60"), {}}},
            {QStringLiteral("mondy"), {}, {}, {QStringLiteral("1"), QStringLiteral("60"), {}}}};
        const RulesetRead read = TariffForm::check(form);
        QCOMPARE(read.refusal->problem, (RulesetProblem{RulesetProblem::Kind::NotADay, "mondy"}));
        QCOMPARE(TariffForm::fieldOf(form, read.refusal->line), QStringLiteral("rules row 1"));
        form.rules.clear();
        form.minimum = QStringLiteral("a lot");
        QCOMPARE(TariffForm::fieldOf(form, TariffForm::check(form).refusal->line),
                 QStringLiteral("minimum"));
    }

    void fileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("words") << "Day and Night 2"
                               << "day-and-night-2.rst";
        QTest::newRow("signs") << "  Mobil: 5 GB / 30 Tage! "
                               << "mobil-5-gb-30-tage.rst";
        QTest::newRow("none") << "--"
                              << "tariff.rst";
        QTest::newRow("letters of other scripts") << "Ночной"
                                                  << "ночной.rst";
    }
    void fileNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(TariffForm::fileNameFor(name), file);
    }
};

QTEST_MAIN(TestTariffForm)
#include "tst_tariffform.moc"
