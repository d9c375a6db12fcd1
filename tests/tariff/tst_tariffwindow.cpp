// The Tariffs window over a Tariffs folder in a temporary program directory, driven as the user
// does: choosing files, importing, choosing the tariffs, pricing samples.
#include "files/displaytext.h"
#include "history/options.h"
#include "platform/platform.h"
#include "support/testsupport.h"
#include "tariff/rulesetquote.h"
#include "tariffview/billchart.h"
#include "tariffview/tariffformwindow.h"
#include "tariffview/tariffwindow.h"
#include "texts/historytexts.h"
#include "texts/rulesettable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>

#include <optional>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;
const QByteArray Alpha = "name=Alpha\nper_connection=0.1\ndefault=(1.26,180)\n"
                         "on (monday..friday) between (18:00..23:59) use (0.5,60)\n";
const QByteArray Broken = "name=Broken\ndefault=(1,60)\non (mondy) between () use (1,60)\n";
} // namespace

class TestTariffWindow : public QObject {
    Q_OBJECT

    TestServices services; // the window's, unless a test hands it boxes of its own
    std::optional<HistoryOptions::Reader> options; // the program's, which the window reads

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TariffWindow> window;

    template <class W> W* control(const char* name) {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QStringList listTexts() {
        QStringList texts;
        auto* list = control<QListWidget>("tariffList");
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    template <class W> W* formControl(const char* name) {
        W* w = window->tariffForm()->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no form control %s", name);
        return w;
    }
    // Types into a field as the user does: all of it selected, the new text typed over it.
    void typeInto(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Edits a cell of a table as the user does: its editor opened, the text typed, Return.
    void typeInto(QTableWidget* table, int row, int column, const QString& text) {
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        auto* editor =
            qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return); // committed on the next turn of the loop
        SOON_COMPARE(table->item(row, column)->text(), text);
    }
    QString reason(const char* field) {
        auto* label = formControl<QLabel>(field);
        return label->isVisibleTo(window->tariffForm()) ? label->text() : QString();
    }

private slots:
    void init() {
        dir = std::make_unique<TempProgramDir>();
        services.wallClock = nullptr;
        options.emplace(dir->folders(), services, historyWords);
        dir->writeDefaultSettings();
        dir->writeMeterFiles();
        QDir(dir->path()).mkdir(QStringLiteral("Tariffs"));
        dir->write(QStringLiteral("Tariffs/alpha.rst"), Alpha);
        dir->write(QStringLiteral("Tariffs/broken.rst"), Broken);
        window = std::make_unique<TariffWindow>(*options, services);
        window->setSettingsCurrency(QStringLiteral("Rs."), false);
    }
    void cleanup() {
        window.reset();
        dir.reset();
    }

    // Which connections are metered: off at first; a change is saved in Tolvaro.conf at once,
    // beside the tariffs' choice and the history's options, and told.
    void meteredConnections() {
        HistoryOptions::Options budget;
        budget.volumeBudget = 1000;
        QVERIFY(HistoryOptions::save(testFolders(), budget).ok());
        QSignalSpy changed(window.get(), &TariffWindow::meteredConnectionsChanged);
        auto* metered = control<QCheckBox>("meterMeteredConnections");
        QVERIFY(!metered->isChecked());
        metered->setChecked(true);
        QCOMPARE(changed.size(), 1);
        auto* names = control<QLineEdit>("meteredNames");
        names->setText(QStringLiteral(" usb0,, Phone hotspot "));
        emit names->editingFinished();
        QCOMPARE(changed.size(), 2);
        emit names->editingFinished(); // nothing changed: nothing saved or told
        QCOMPARE(changed.size(), 2);
        HistoryOptions::Options expected = budget;
        expected.meterMeteredConnections = true;
        expected.meteredNames = QStringList{"usb0", "Phone hotspot"};
        QCOMPARE(HistoryOptions::Reader(testFolders(), services, historyWords).load(), expected);
        window = std::make_unique<TariffWindow>(*options, services);
        QVERIFY(control<QCheckBox>("meterMeteredConnections")->isChecked());
        QCOMPARE(control<QLineEdit>("meteredNames")->text(), QStringLiteral("usb0, Phone hotspot"));
    }

    // The wheel over the sample's date field scrolls the page and leaves the date alone while
    // the field has no focus; once it has, the wheel changes the date.
    void wheelOverDateFieldScrollsThePage() {
        window->resize(600, 300); // small enough for the details to scroll
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* field = control<QDateTimeEdit>("sampleStart");
        auto* page = field->parentWidget();
        while (page && !qobject_cast<QScrollArea*>(page))
            page = page->parentWidget();
        QVERIFY(page);
        QScrollBar* bar = static_cast<QScrollArea*>(page)->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QDateTime before = field->dateTime();
        const auto turn = [field] {
            const QPointF at(field->width() / 2.0, field->height() / 2.0);
            QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(field, &wheel);
        };
        window->setFocus();
        QVERIFY(!field->hasFocus());
        const int scrolled = bar->value();
        turn();
        QCOMPARE(field->dateTime(), before);
        QVERIFY(bar->value() > scrolled);

        field->setFocus();
        if (!field->hasFocus())
            QSKIP("this platform gives no focus to the window");
        turn();
        QVERIFY(field->dateTime() != before);
    }

    void listsAndShows() {
        QCOMPARE(listTexts(), QStringList({"Alpha (alpha.rst)", "broken.rst (cannot be read)"}));
        window->selectTariff(QStringLiteral("alpha.rst"));
        QCOMPARE(control<QLabel>("tariffName")->text(), QStringLiteral("Alpha"));
        // Without a symbol of its own the ruleset's money carries the settings' symbol.
        QCOMPARE(control<QPlainTextEdit>("tariffTable")->toPlainText(),
                 QStringLiteral("Fee per connection: Rs. 0.10\n"
                                "Mon\u2013Fri 18:00\u201324:00: Rs. 0.50 per 60 s\n"
                                "Otherwise: Rs. 1.26 per 180 s"));
        window->selectTariff(QStringLiteral("broken.rst"));
        QCOMPARE(control<QPlainTextEdit>("tariffTable")->toPlainText(),
                 QStringLiteral("This file cannot be read:\nTariffs/broken.rst, line 3: "
                                "\"mondy\" is not a day"));
    }

    void importChecksFirst() {
        dir->write(QStringLiteral("bad.rst"), "default=(1,60\n");
        dir->write(QStringLiteral("good.rst"), "name=Good\ndefault=(2,60)\n");
        QString offered;
        window->setImportChooser([&](QWidget*) { return offered; });

        offered = dir->file(QStringLiteral("bad.rst"));
        control<QPushButton>("btnImport")->click();
        QVERIFY(control<QLabel>("importProblem")->isVisibleTo(window.get()));
        QCOMPARE(control<QLabel>("importProblem")->text(),
                 QStringLiteral("Not imported: %1, line 1: a closing parenthesis is missing")
                     .arg(offered));
        QVERIFY(!dir->exists(QStringLiteral("Tariffs/bad.rst")));

        offered = dir->file(QStringLiteral("good.rst"));
        control<QPushButton>("btnImport")->click();
        QVERIFY(!control<QLabel>("importProblem")->isVisibleTo(window.get()));
        QCOMPARE(dir->read(QStringLiteral("Tariffs/good.rst")),
                 QByteArray("name=Good\ndefault=(2,60)\n"));
        QCOMPARE(window->selectedTariff(), QStringLiteral("good.rst"));
        QCOMPARE(control<QLabel>("tariffName")->text(), QStringLiteral("Good"));
    }

    // Importing a file of a name the folder holds asks first: Yes replaces the file, No keeps
    // both, Cancel (and closing the box) leaves the folder as it is.
    void importOverAnExistingName_data() {
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<QByteArray>("alpha"); // Tariffs/alpha.rst after it
        QTest::addColumn<QString>("kept");     // the file the imported one went to
        QTest::addColumn<QString>("selected");
        QTest::newRow("replace") << Platform::Answer::Yes
                                 << QByteArray("name=New\ndefault=(2,60)\n") << "alpha.rst"
                                 << "alpha.rst";
        QTest::newRow("keep both") << Platform::Answer::No << Alpha << "alpha-2.rst"
                                   << "alpha-2.rst";
        QTest::newRow("cancel") << Platform::Answer::Cancel << Alpha << ""
                                << "broken.rst";
    }
    void importOverAnExistingName() {
        QFETCH(Platform::Answer, answer);
        QFETCH(QByteArray, alpha);
        QFETCH(QString, kept);
        QFETCH(QString, selected);
        TestServices boxes;
        boxes.answer(answer);
        window = std::make_unique<TariffWindow>(*options, boxes);
        window->selectTariff(QStringLiteral("broken.rst"));
        const QByteArray imported = "name=New\ndefault=(2,60)\n";
        dir->write(QStringLiteral("alpha.rst"), imported);
        window->setImportChooser([&](QWidget*) { return dir->file(QStringLiteral("alpha.rst")); });
        control<QPushButton>("btnImport")->click();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text,
                 QStringLiteral("A tariff file named alpha.rst is in the Tariffs folder already.\n"
                                "Yes replaces it with the one imported; No keeps both, the one "
                                "imported under another name."));
        QCOMPARE(boxes.shown[0].buttons, Platform::Buttons::YesNoCancel);
        QCOMPARE(dir->read(QStringLiteral("Tariffs/alpha.rst")), alpha);
        if (!kept.isEmpty())
            QCOMPARE(dir->read(QStringLiteral("Tariffs/") + kept), imported);
        QCOMPARE(window->selectedTariff(), selected);
        QCOMPARE(listTexts().size(), kept == "alpha-2.rst" ? 3 : 2);
        window.reset();
    }

    void choosesTheTariffs() {
        window->setSeenConnections({QStringLiteral("ppp0"), QStringLiteral("Mobile")});
        QSignalSpy changed(window.get(), &TariffWindow::choiceChanged);
        auto* fallback = control<QComboBox>("defaultTariff");
        QCOMPARE(fallback->currentText(), QStringLiteral("The Settings dialog's tariff"));
        fallback->setCurrentIndex(fallback->findData(QStringLiteral("alpha.rst")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(TariffChoice::load(testFolders()).defaultFile, QStringLiteral("alpha.rst"));

        auto* table = control<QTableWidget>("connectionTariffs");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("ppp0"));
        auto* ppp0 = qobject_cast<QComboBox*>(table->cellWidget(1, 1));
        QCOMPARE(ppp0->currentText(), QStringLiteral("The default tariff"));
        ppp0->setCurrentIndex(ppp0->findData(QStringLiteral("alpha.rst")));
        QCOMPARE(TariffChoice::load(testFolders()).connections,
                 (QMap<QString, QString>{{QStringLiteral("ppp0"), QStringLiteral("alpha.rst")}}));
        QVERIFY(dir->read(QStringLiteral("Tolvaro.conf")).contains("Connection\\ppp0=alpha.rst"));

        // A window opened afresh shows the choice, and a chosen file that has gone as missing.
        QFile::remove(dir->file(QStringLiteral("Tariffs/alpha.rst")));
        window = std::make_unique<TariffWindow>(*options, services);
        QCOMPARE(control<QComboBox>("defaultTariff")->currentText(),
                 QStringLiteral("alpha.rst (missing)"));
        QCOMPARE(control<QTableWidget>("connectionTariffs")->item(0, 0)->text(),
                 QStringLiteral("ppp0"));
    }

    // Choosing a tariff that bills in another currency than the total's (the default or a
    // connection's) says that its sessions are kept apart from the total, and offers the
    // Settings dialog; one in the total's currency, or with none of its own, says nothing.
    void tellsOfAnotherCurrency_data() {
        QTest::addColumn<QByteArray>("currency"); // the ruleset's currency lines
        QTest::addColumn<bool>("byConnection");   // chosen for ppp0, else as the default
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<QString>("named"); // %2 in the text; empty: no box
        QTest::newRow("default in EUR, Yes")
            << QByteArray("currency_symbol=EUR\n") << false << Platform::Answer::Yes << "EUR";
        QTest::newRow("connection's in EUR, No")
            << QByteArray("currency_symbol=EUR\ncurrency_position=right\n") << true
            << Platform::Answer::No << "EUR";
        QTest::newRow("Rs. after the amount")
            << QByteArray("currency_symbol=Rs.\ncurrency_position=right\n") << false
            << Platform::Answer::No << "Rs. after the amount";
        QTest::newRow("in Rs.") << QByteArray("currency_symbol=Rs.\n") << true
                                << Platform::Answer::Yes << "";
        QTest::newRow("no currency of its own")
            << QByteArray() << false << Platform::Answer::Yes << "";
    }
    void tellsOfAnotherCurrency() {
        QFETCH(QByteArray, currency);
        QFETCH(bool, byConnection);
        QFETCH(Platform::Answer, answer);
        QFETCH(QString, named);
        dir->write(QStringLiteral("Tariffs/euro.rst"),
                   "name=Euro plan\n" + currency + "default=(1,60)\n");
        TestServices boxes;
        boxes.answer(answer);
        window = std::make_unique<TariffWindow>(*options, boxes);
        window->setSettingsCurrency(QStringLiteral("Rs."), false);
        window->setSeenConnections({QStringLiteral("ppp0")});
        QSignalSpy settingsAsked(window.get(), &TariffWindow::settingsRequested);
        QComboBox* box = byConnection
                             ? qobject_cast<QComboBox*>(
                                   control<QTableWidget>("connectionTariffs")->cellWidget(0, 1))
                             : control<QComboBox>("defaultTariff");
        box->setCurrentIndex(box->findData(QStringLiteral("euro.rst")));
        if (named.isEmpty()) {
            QVERIFY(boxes.shown.isEmpty());
            QCOMPARE(settingsAsked.count(), 0);
            return;
        }
        QCOMPARE(boxes.shown.size(), 1);
        const QString other = named == "EUR" ? "Rs." : "Rs. before the amount";
        QCOMPARE(boxes.shown[0].text,
                 QStringLiteral("The tariff \"Euro plan\" bills in %1, but the total is counted "
                                "in %2. Its sessions are kept apart from the total: their bills "
                                "are in the log and in the History, which sums each currency on "
                                "its own. To count them in the total, set the currency in the "
                                "Settings dialog to %1.\nOpen the Settings dialog now?")
                     .arg(named, other));
        QCOMPARE(boxes.shown[0].buttons, Platform::Buttons::YesNo);
        QCOMPARE(settingsAsked.count(), answer == Platform::Answer::Yes ? 1 : 0);
        // Saved all the same: the choice is the user's.
        const TariffChoice::Choice saved = TariffChoice::load(testFolders());
        QCOMPARE(byConnection ? saved.connections.value(QStringLiteral("ppp0")) : saved.defaultFile,
                 QStringLiteral("euro.rst"));
        // Another tariff in the total's currency says nothing; this one again tells it again.
        box->setCurrentIndex(box->findData(QStringLiteral("alpha.rst")));
        QCOMPARE(boxes.shown.size(), 1);
        boxes.answer(Platform::Answer::No);
        box->setCurrentIndex(box->findData(QStringLiteral("euro.rst")));
        QCOMPARE(boxes.shown.size(), 2);
        window.reset();
    }

    void samplesAgreeWithTheQuote() {
        window->selectTariff(QStringLiteral("alpha.rst"));
        const QDateTime start(QDate(2026, 12, 25), QTime(17, 40));
        window->setSampleStart(start);
        const Ruleset ruleset = readRuleset(Alpha, QStringLiteral("alpha.rst")).ruleset;
        auto* bills = control<QTableWidget>("sampleBills");
        for (int row = 0; row < 4; ++row) {
            const RulesetQuote quote = quoteSession(ruleset, start, QTimeZone::systemTimeZone(),
                                                    TariffWindow::SampleMinutes[row] * 60);
            QCOMPARE(bills->item(row, 0)->text(),
                     MoneyText::billText(quote.bill, QStringLiteral("Rs."), false));
        }
        const QList<QPointF>& steps = control<BillChart>("billChart")->steps();
        QCOMPARE(steps.first(), QPointF(0, 1.36));
        QCOMPARE(steps.last().y(),
                 quoteSession(ruleset, start, QTimeZone::systemTimeZone(), 7200).bill);

        // From now: the clock of the moment the sample is priced.
        services.wallClock = [] { return QDateTime(QDate(2026, 12, 26), QTime(10, 0)); };
        window->setSampleFromNow();
        QCOMPARE(bills->item(0, 0)->text(), QStringLiteral("Rs. 5.14")); // 0.1 + 4 x 1.26
    }

    void readsAnEditedFileAgain() {
        // A file the tariff form cannot hold whole (a comment) opens in the text editor.
        dir->write(QStringLiteral("Tariffs/alpha.rst"), "# by hand\n" + Alpha);
        window->reload();
        QString opened;
        window->setEditor([&](const QString& path) { opened = path; });
        window->selectTariff(QStringLiteral("alpha.rst"));
        control<QPushButton>("btnEdit")->click();
        QCOMPARE(opened, dir->file(QStringLiteral("Tariffs/alpha.rst")));
        dir->write(QStringLiteral("Tariffs/alpha.rst"), "name=Alpha 2\ndefault=(1,60)\n");
        SOON_COMPARE(control<QLabel>("tariffName")->text(), QStringLiteral("Alpha 2"));
        dir->write(QStringLiteral("Tariffs/new.rst"), "name=New\ndefault=(1,60)\n");
        SOON_COMPARE(listTexts().size(), 3);
        QCOMPARE(window->selectedTariff(), QStringLiteral("alpha.rst"));
    }

    // An editor that saves by writing a new file and renaming it over the old one, as sed -i
    // does, is followed save after save, with no entry left for its temporary file.
    void followsRenamingSaves() {
        window->selectTariff(QStringLiteral("alpha.rst"));
        const QString file = dir->file(QStringLiteral("Tariffs/alpha.rst"));
        for (const char* name : {"Beta", "Gamma", "Delta"}) {
            const QString previous = control<QLabel>("tariffName")->text();
            QCOMPARE(QProcess::execute(QStringLiteral("sed"),
                                       {QStringLiteral("-i"),
                                        QStringLiteral("s/^name=.*/name=%1/").arg(name), file}),
                     0);
            SOON_COMPARE(control<QLabel>("tariffName")->text(), QString::fromLatin1(name));
            SOON_COMPARE(listTexts(), QStringList({QString::fromLatin1(name) + " (alpha.rst)",
                                                   QStringLiteral("broken.rst (cannot be read)")}));
            QVERIFY(previous != QString::fromLatin1(name));
        }
        // A slow editor: its temporary file, half written, and a hidden swap file are never
        // listed, not even before the rename: only names ending in .rst are tariffs.
        dir->write(QStringLiteral("Tariffs/sedTmp123"), "name=Epsilon\n");
        dir->write(QStringLiteral("Tariffs/.alpha.rst.swp"), "name=Swap\n");
        dir->write(QStringLiteral("Tariffs/sedTmp123"), "name=Epsilon\ndefault=(1,60)\n");
        QCOMPARE(std::rename(qPrintable(dir->file(QStringLiteral("Tariffs/sedTmp123"))),
                             qPrintable(file)),
                 0);
        SOON_COMPARE(listTexts(), QStringList({QStringLiteral("Epsilon (alpha.rst)"),
                                               QStringLiteral("broken.rst (cannot be read)")}));
        SOON_COMPARE(control<QLabel>("tariffName")->text(), QStringLiteral("Epsilon"));
    }

    // A new tariff typed into the form: each slip named beside its field and Save held back
    // until it is right, the samples following the form, and the file saved under the
    // tariff's name.
    void newTariffInTheForm() {
        control<QPushButton>("btnNew")->click();
        QVERIFY(window->tariffForm());
        QVERIFY(window->tariffForm()->isVisible());
        window->setSampleStart(QDateTime(QDate(2027, 1, 4), QTime(9, 0))); // a Monday
        auto* bills = control<QTableWidget>("sampleBills");
        QCOMPARE(bills->item(0, 0)->text(), QStringLiteral("Rs. 5.04")); // 4 x 1.26

        typeInto(formControl<QLineEdit>("formName"), QStringLiteral("Office Hours"));
        typeInto(formControl<QLineEdit>("formPerConnection"), QStringLiteral("0,1"));
        QCOMPARE(reason("reason_perConnection"), QStringLiteral("\"0,1\" is not a cost"));
        QVERIFY(!formControl<QPushButton>("btnSaveForm")->isEnabled());
        typeInto(formControl<QLineEdit>("formPerConnection"), QStringLiteral("0.1"));
        QCOMPARE(reason("reason_perConnection"), QString());
        QCOMPARE(bills->item(0, 0)->text(), QStringLiteral("Rs. 5.14"));

        auto* rules = formControl<QTableWidget>("formRules");
        formControl<QPushButton>("btnAddRule")->click();
        typeInto(rules, 0, 0, QStringLiteral("mondy"));
        QCOMPARE(reason("reason_rules"), QStringLiteral("Rule 1: \"mondy\" is not a day"));
        QVERIFY(!formControl<QPushButton>("btnSaveForm")->isEnabled());
        typeInto(rules, 0, 0, QString());
        // The days chosen from the list instead.
        auto* days = formControl<QComboBox>("formDayChooser");
        days->activated(days->findData(QStringLiteral("monday..friday")));
        days->activated(days->findData(QStringLiteral("easter+1")));
        QCOMPARE(rules->item(0, 0)->text(), QStringLiteral("monday..friday, easter+1"));
        typeInto(rules, 0, 1, QStringLiteral("8:00"));
        typeInto(rules, 0, 2, QStringLiteral("18:00"));
        typeInto(rules, 0, 3, QStringLiteral("0.5"));
        QCOMPARE(reason("reason_rules"), QString());
        // 0.1 + 11 x 0.5: the unit that begins at the tenth minute is paid
        QCOMPARE(bills->item(0, 0)->text(), MoneyText::billText(5.6, QStringLiteral("Rs."), false));

        QVERIFY(formControl<QPushButton>("btnSaveForm")->isEnabled());
        formControl<QPushButton>("btnSaveForm")->click();
        const QByteArray saved = "name=Office Hours\nper_connection=0.1\ndefault=(1.26,180)\n"
                                 "on (monday..friday, easter+1) between (8:00..18:00) use "
                                 "(0.5,60)\n";
        QCOMPARE(dir->read(QStringLiteral("Tariffs/office-hours.rst")), saved);
        QCOMPARE(window->selectedTariff(), QStringLiteral("office-hours.rst"));
        QVERIFY(listTexts().contains(QStringLiteral("Office Hours (office-hours.rst)")));
        // While the form is open the window shows the tariff as typed; closed, the file chosen.
        typeInto(formControl<QLineEdit>("formName"), QStringLiteral("Office Hours 2"));
        QCOMPARE(control<QLabel>("tariffName")->text(),
                 QStringLiteral("Office Hours 2, as the tariff form holds it"));
        formControl<QPushButton>("btnCloseForm")->click();
        SOON_VERIFY(!window->tariffForm());
        QCOMPARE(control<QLabel>("tariffName")->text(), QStringLiteral("Office Hours"));
    }

    // The last matching rule wins, so the order of the rows is the user's to set.
    void reordersTheRules() {
        control<QPushButton>("btnNew")->click();
        auto* rules = formControl<QTableWidget>("formRules");
        formControl<QPushButton>("btnAddRule")->click();
        typeInto(rules, 0, 3, QStringLiteral("2"));
        formControl<QPushButton>("btnAddRule")->click();
        typeInto(rules, 1, 0, QStringLiteral("sunday"));
        typeInto(rules, 1, 3, QStringLiteral("3"));
        rules->setCurrentCell(1, 0);
        formControl<QPushButton>("btnRuleUp")->click();
        QCOMPARE(window->tariffForm()->form().rules.value(0).rate.cost, QStringLiteral("3"));
        QCOMPARE(rules->currentRow(), 0);
        formControl<QPushButton>("btnRuleDown")->click();
        formControl<QPushButton>("btnRuleDown")->click(); // at the bottom already
        QCOMPARE(window->tariffForm()->form().rules.value(1).rate.cost, QStringLiteral("3"));
    }

    // Saving a new tariff under the name of a file the folder holds asks first.
    void savingOverAnotherFileAsks_data() {
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << Platform::Answer::Yes << true;
        QTest::newRow("no") << Platform::Answer::No << false;
    }
    void savingOverAnotherFileAsks() {
        QFETCH(Platform::Answer, answer);
        QFETCH(bool, replaced);
        TestServices boxes;
        boxes.answer(answer);
        window = std::make_unique<TariffWindow>(*options, boxes);
        control<QPushButton>("btnNew")->click();
        typeInto(formControl<QLineEdit>("formName"), QStringLiteral("Alpha"));
        formControl<QPushButton>("btnSaveForm")->click();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text,
                 QStringLiteral("A tariff file named alpha.rst is in the Tariffs folder already. "
                                "Replace it with this tariff?"));
        QCOMPARE(dir->read(QStringLiteral("Tariffs/alpha.rst")),
                 replaced ? QByteArray("name=Alpha\ndefault=(1.26,180)\n") : Alpha);
        window.reset();
    }

    // Edit opens the form for a file it holds whole, and saves back into that file; a file
    // with comments opens in the text editor, and the window says why.
    void editsInTheFormOrTheEditor() {
        QString opened;
        window->setEditor([&](const QString& path) { opened = path; });
        window->selectTariff(QStringLiteral("alpha.rst"));
        control<QPushButton>("btnEdit")->click();
        QVERIFY(window->tariffForm());
        QCOMPARE(opened, QString());
        QCOMPARE(formControl<QLineEdit>("formName")->text(), QStringLiteral("Alpha"));
        typeInto(formControl<QLineEdit>("formName"), QStringLiteral("Alpha Two"));
        formControl<QPushButton>("btnSaveForm")->click();
        QCOMPARE(dir->read(QStringLiteral("Tariffs/alpha.rst")),
                 QByteArray("name=Alpha Two\nper_connection=0.1\ndefault=(1.26,180)\n"
                            "on (monday..friday) between (18:00..23:59) use (0.5,60)\n"));
        QVERIFY(!dir->exists(QStringLiteral("Tariffs/alpha-two.rst")));

        dir->write(QStringLiteral("Tariffs/noted.rst"), "# by hand\ndefault=(1,60)\n");
        window->reload();
        window->selectTariff(QStringLiteral("noted.rst"));
        control<QPushButton>("btnEdit")->click();
        QCOMPARE(opened, dir->file(QStringLiteral("Tariffs/noted.rst")));
        QCOMPARE(control<QLabel>("editNote")->text(),
                 QStringLiteral("noted.rst opens in the text editor: the tariff form cannot hold "
                                "it whole (line 1 is a comment, which the form would not keep)."));
    }
};

QTEST_MAIN(TestTariffWindow)
#include "tst_tariffwindow.moc"
