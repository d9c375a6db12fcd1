// The Tariffs window's operators and roaming dialog over a temporary program directory, filled
// in as the user does: what it saves in [Tariffs] and [Carrier] of Tolvaro.conf (the operators'
// rows and the schedule of balance checks), what it keeps of the file, and what it refuses.
#include "history/carrieroptions.h"
#include "history/options.h"
#include "platform/platform.h"
#include "support/testsupport.h"
#include "tariff/tariffchoice.h"
#include "tariffview/carriertariffsdialog.h"
#include "tariffview/tariffwindow.h"
#include "texts/historytexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;
const QByteArray Rate = "name=Rate\ndefault=(0.05,1)\n";
// Tolvaro.conf before the dialog: a choice of the Tariffs window, the SIMs' salt and a group
// of its own, all to be kept.
const QByteArray Schedule = "CheckAfterSession=true\nCheckHours=6\n";
const QByteArray Conf = "[Tariffs]\nDefault=alpha.rst\nConnection\\ppp0=alpha.rst\n"
                        "Operator\\26202=alpha.rst\n\n[Carrier]\n"
                        "Salt=00112233445566778899aabbccddeeff\nUssd\\26202=*101#\n"
                        "Sms\\26201=Guthaben\n" +
                        Schedule + "\n[History]\nVolumeBudget=1000\n";
} // namespace

class TestCarrierTariffs : public QObject {
    Q_OBJECT

    TestServices services; // the window's
    std::unique_ptr<TempProgramDir> dir;
    std::optional<HistoryOptions::Reader> options;
    std::unique_ptr<TariffWindow> window;

    CarrierTariffsDialog* openDialog() {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("btnCarrierTariffs"));
        if (!button)
            qFatal("no button btnCarrierTariffs");
        button->click();
        auto* dialog = window->findChild<CarrierTariffsDialog*>();
        if (!dialog)
            qFatal("the button opened no dialog");
        return dialog;
    }
    static QTableWidget* table(CarrierTariffsDialog* dialog) {
        return dialog->findChild<QTableWidget*>(QStringLiteral("operatorTariffs"));
    }
    static QLineEdit* edit(CarrierTariffsDialog* dialog, int row,
                           CarrierTariffsDialog::Column column) {
        return qobject_cast<QLineEdit*>(table(dialog)->cellWidget(row, column));
    }
    static QComboBox* tariff(CarrierTariffsDialog* dialog, int row) {
        return qobject_cast<QComboBox*>(
            table(dialog)->cellWidget(row, CarrierTariffsDialog::TariffColumn));
    }
    // A new row, typed in key by key.
    static void typeRow(CarrierTariffsDialog* dialog, const QString& code, const QString& file,
                        const QString& ussd, const QString& sms) {
        dialog->findChild<QPushButton*>(QStringLiteral("btnAddOperator"))->click();
        const int row = table(dialog)->rowCount() - 1;
        QTest::keyClicks(edit(dialog, row, CarrierTariffsDialog::OperatorColumn), code);
        if (!file.isEmpty())
            tariff(dialog, row)->setCurrentIndex(tariff(dialog, row)->findData(file));
        QTest::keyClicks(edit(dialog, row, CarrierTariffsDialog::UssdColumn), ussd);
        QTest::keyClicks(edit(dialog, row, CarrierTariffsDialog::SmsColumn), sms);
    }
    static QCheckBox* afterSession(CarrierTariffsDialog* dialog) {
        return dialog->findChild<QCheckBox*>(QStringLiteral("checkAfterSession"));
    }
    static QSpinBox* hours(CarrierTariffsDialog* dialog) {
        return dialog->findChild<QSpinBox*>(QStringLiteral("checkHours"));
    }
    static QString problem(CarrierTariffsDialog* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("carrierProblem"));
        return label->isVisibleTo(dialog) ? label->text() : QString();
    }

private slots:
    void init() {
        dir = std::make_unique<TempProgramDir>();
        options.emplace(dir->folders(), services, historyWords);
        dir->writeDefaultSettings();
        dir->writeMeterFiles();
        QDir(dir->path()).mkdir(QStringLiteral("Tariffs"));
        for (const char* name : {"alpha.rst", "home.rst", "roaming.rst"})
            dir->write(QStringLiteral("Tariffs/") + name, Rate);
        dir->write(QStringLiteral("Tolvaro.conf"), Conf);
        window = std::make_unique<TariffWindow>(*options, services);
    }
    void cleanup() {
        window.reset();
        options.reset();
        dir.reset();
    }

    // The rows of Tolvaro.conf, one per operator whatever group names it; a new row and the
    // roaming tariff saved into both groups, everything else of the file kept; the window,
    // told, saves its own choice afterwards without losing the operators'.
    void savesTariffsCodesAndSenders() {
        CarrierTariffsDialog* dialog = openDialog();
        QCOMPARE(table(dialog)->rowCount(), 2);
        QCOMPARE(edit(dialog, 0, CarrierTariffsDialog::OperatorColumn)->text(), "26201");
        QCOMPARE(edit(dialog, 0, CarrierTariffsDialog::SmsColumn)->text(), "Guthaben");
        QCOMPARE(tariff(dialog, 0)->currentData().toString(), QString());
        QCOMPARE(edit(dialog, 1, CarrierTariffsDialog::OperatorColumn)->text(), "26202");
        QCOMPARE(tariff(dialog, 1)->currentData().toString(), "alpha.rst");
        QCOMPARE(edit(dialog, 1, CarrierTariffsDialog::UssdColumn)->text(), "*101#");

        tariff(dialog, 0)->setCurrentIndex(tariff(dialog, 0)->findData("home.rst"));
        typeRow(dialog, "23415", "roaming.rst", "*#100#", "Top-up, Ltd.");
        auto* roaming = dialog->findChild<QComboBox*>(QStringLiteral("roamingTariff"));
        roaming->setCurrentIndex(roaming->findData("roaming.rst"));
        QSignalSpy told(window.get(), &TariffWindow::choiceChanged);
        dialog->findChild<QPushButton*>(QStringLiteral("carrierOk"))->click();
        QCOMPARE(problem(dialog), QString());
        QCOMPARE(told.size(), 1);

        TariffChoice::Choice expected;
        expected.defaultFile = "alpha.rst";
        expected.connections = {{"ppp0", "alpha.rst"}};
        expected.operators = {
            {"26201", "home.rst"}, {"26202", "alpha.rst"}, {"23415", "roaming.rst"}};
        expected.roamingFile = "roaming.rst";
        QCOMPARE(TariffChoice::load(dir->folders()), expected);
        const QString conf = HistoryOptions::optionsPath(dir->folders());
        CarrierOptions::Options carrier;
        carrier.ussdCodes = {{"26202", "*101#"}, {"23415", "*#100#"}};
        carrier.smsSenders = {{"26201", "Guthaben"}, {"23415", "Top-up, Ltd."}};
        carrier.salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        carrier.checkAfterSession = true;
        carrier.checkHours = 6;
        const CarrierOptions::ParseResult read = CarrierOptions::parseFile(conf);
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.options, carrier);
        QVERIFY(dir->read("Tolvaro.conf").contains("[History]\nVolumeBudget=1000\n"));

        // The window's own default, chosen after the dialog saved.
        auto* defaultTariff = window->findChild<QComboBox*>(QStringLiteral("defaultTariff"));
        const int home = defaultTariff->findData("home.rst");
        QVERIFY(home >= 0);
        defaultTariff->setCurrentIndex(home);
        expected.defaultFile = "home.rst";
        QCOMPARE(TariffChoice::load(dir->folders()), expected);
    }

    // A removed row takes its operator's keys out of both groups.
    void removedRowLeavesBothGroups() {
        CarrierTariffsDialog* dialog = openDialog();
        table(dialog)->setCurrentCell(1, 0);
        dialog->findChild<QPushButton*>(QStringLiteral("btnRemoveOperator"))->click();
        QVERIFY(dialog->save());
        QCOMPARE(TariffChoice::load(dir->folders()).operators, (QMap<QString, QString>{}));
        const CarrierOptions::Options carrier =
            CarrierOptions::parseFile(HistoryOptions::optionsPath(dir->folders())).options;
        QCOMPARE(carrier.ussdCodes, (QHash<QString, QString>{}));
        QCOMPARE(carrier.smsSenders, (QHash<QString, QString>{{"26201", "Guthaben"}}));
    }

    // What the USSD field takes of what is typed: digits, * and # alone, at most 32.
    void ussdFieldTakesUssdCharactersAlone_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "*100#"
                               << "*100#";
        QTest::newRow("letters and spaces") << "*1a0 0#"
                                            << "*100#";
        QTest::newRow("a phone number") << "+49 170 1234567"
                                        << "491701234567";
        QTest::newRow("separators") << "*1;0,0-#"
                                    << "*100#";
        QTest::newRow("too long") << QString(40, '1') << QString(32, '1');
    }
    void ussdFieldTakesUssdCharactersAlone() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        CarrierTariffsDialog* dialog = openDialog();
        typeRow(dialog, "26203", {}, typed, {});
        QCOMPARE(edit(dialog, 2, CarrierTariffsDialog::UssdColumn)->text(), kept);
        QVERIFY(dialog->save());
        QCOMPARE(CarrierOptions::parseFile(HistoryOptions::optionsPath(dir->folders()))
                     .options.ussdCodes.value("26203"),
                 kept);
    }

    // A row that is not right is named, and Tolvaro.conf stays as it was; an empty row is
    // nobody's and left out.
    void refusesRowsThatAreNotRight_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ussd");
        QTest::addColumn<QString>("problem");
        QTest::newRow("short code") << "2620"
                                    << "*100#"
                                    << "Row 3: the operator is its MCC and MNC, 5 or 6 digits "
                                       "(26201).";
        QTest::newRow("no code") << ""
                                 << "*100#"
                                 << "Row 3: the operator is its MCC and MNC, 5 or 6 digits "
                                    "(26201).";
        QTest::newRow("twice") << "26201"
                               << "*100#"
                               << "Row 3: operator 26201 has a row already.";
    }
    void refusesRowsThatAreNotRight() {
        QFETCH(QString, code);
        QFETCH(QString, ussd);
        QFETCH(QString, problem);
        CarrierTariffsDialog* dialog = openDialog();
        typeRow(dialog, code, {}, ussd, {});
        QVERIFY(!dialog->save());
        QCOMPARE(this->problem(dialog), problem);
        QCOMPARE(dir->read("Tolvaro.conf"), Conf);
    }
    // The schedule as the file has it, changed by the user and saved: the check box and the hours
    // come back from [Carrier] as the running program reads them, the hours box only usable
    // while the box is ticked, and a saved file keeps the codes, senders, salt and other groups.
    // A CheckHours that is not a number is named, shown as the limit the program takes (none),
    // and written over by the save.
    void schedule_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("shownOn");
        QTest::addColumn<int>("shownHours");
        QTest::addColumn<QString>("shownProblem");
        QTest::addColumn<bool>("clickBox");
        QTest::addColumn<int>("newHours");
        QTest::addColumn<QByteArray>("savedLines");
        QTest::newRow("off, turned on") << QByteArray() << false << 0 << QString() << true << 3
                                        << QByteArray("CheckAfterSession=true\nCheckHours=3\n");
        QTest::newRow("on, turned off keeps the hours")
            << Schedule << true << 6 << QString() << true << 6 << QByteArray("CheckHours=6\n");
        QTest::newRow("on, limit taken off") << Schedule << true << 6 << QString() << false << 0
                                             << QByteArray("CheckAfterSession=true\n");
        QTest::newRow("off with hours, turned on")
            << QByteArray("CheckAfterSession=false\nCheckHours=12\n") << false << 12 << QString()
            << true << 12 << QByteArray("CheckAfterSession=true\nCheckHours=12\n");
        QTest::newRow("hours not a number")
            << QByteArray("CheckAfterSession=true\nCheckHours=often\n") << true << 0
            << QStringLiteral("CheckHours: \"often\" is not a number of hours") << false << 24
            << QByteArray("CheckAfterSession=true\nCheckHours=24\n");
        QTest::newRow("negative hours")
            << QByteArray("CheckAfterSession=true\nCheckHours=-2\n") << true << 0
            << QStringLiteral("CheckHours: \"-2\" is not a number of hours") << false << 0
            << QByteArray("CheckAfterSession=true\n");
    }
    void schedule() {
        QFETCH(QByteArray, lines);
        QFETCH(bool, shownOn);
        QFETCH(int, shownHours);
        QFETCH(QString, shownProblem);
        QFETCH(bool, clickBox);
        QFETCH(int, newHours);
        QFETCH(QByteArray, savedLines);
        dir->write(QStringLiteral("Tolvaro.conf"), QByteArray(Conf).replace(Schedule, lines));
        CarrierTariffsDialog* dialog = openDialog();
        QCOMPARE(afterSession(dialog)->isChecked(), shownOn);
        QCOMPARE(hours(dialog)->value(), shownHours);
        QCOMPARE(hours(dialog)->isEnabled(), shownOn);
        if (shownProblem.isEmpty())
            QCOMPARE(problem(dialog), QString());
        else
            QVERIFY2(problem(dialog).endsWith('\n' + shownProblem), qPrintable(problem(dialog)));

        if (clickBox)
            afterSession(dialog)->click();
        QCOMPARE(hours(dialog)->isEnabled(), afterSession(dialog)->isChecked());
        hours(dialog)->setValue(newHours);
        dialog->findChild<QPushButton*>(QStringLiteral("carrierOk"))->click();
        QCOMPARE(problem(dialog), QString());

        // The options as the dialog saved them against those of the file with savedLines.
        const CarrierOptions::ParseResult saved =
            CarrierOptions::parseFile(HistoryOptions::optionsPath(dir->folders()));
        QVERIFY(saved.problems.isEmpty());
        dir->write(QStringLiteral("expected.conf"), QByteArray(Conf).replace(Schedule, savedLines));
        QCOMPARE(saved.options, CarrierOptions::parseFile(dir->path() + "/expected.conf").options);
        QCOMPARE(saved.options.salt, QByteArray::fromHex("00112233445566778899aabbccddeeff"));
        QCOMPARE(TariffChoice::load(dir->folders()).defaultFile, "alpha.rst");
        QVERIFY(dir->read("Tolvaro.conf").contains("\n[History]\nVolumeBudget=1000\n"));
    }
    void leavesEmptyRowsOut() {
        CarrierTariffsDialog* dialog = openDialog();
        dialog->addOperator();
        QVERIFY(dialog->save());
        QCOMPARE(TariffChoice::load(dir->folders()).operators.keys(), QStringList{"26202"});
    }
};

QTEST_MAIN(TestCarrierTariffs)
#include "tst_carriertariffs.moc"
