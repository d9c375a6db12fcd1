// The Tariffs folder and the choice in Tolvaro.conf: what a session is priced by, the group
// rewritten without touching the others, and the files read, listed and imported.
#include "files/inigroup.h"
#include "history/options.h"
#include "support/testsupport.h"
#include "tariff/tariffchoice.h"
#include "texts/rulesettexts.h"

#include <QDir>
#include <QTest>

class TestTariffChoice : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;

private slots:
    void init() {
        dir = std::make_unique<TempProgramDir>();
        dir->writeDefaultSettings();
        dir->writeMeterFiles();
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Tariffs")));
    }
    void cleanup() { dir.reset(); }

    void fileFor_data() {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("file");
        QTest::newRow("automatic, its connection's") << true << "ppp0"
                                                     << "modem.rst";
        QTest::newRow("automatic, a connection without") << true << "ppp1"
                                                         << "home.rst";
        QTest::newRow("automatic, an empty choice") << true << "Stick"
                                                    << "home.rst";
        QTest::newRow("automatic, no connection known") << true << ""
                                                        << "home.rst";
        QTest::newRow("by hand: the default") << false << "ppp0"
                                              << "home.rst";
    }
    void fileFor() {
        QFETCH(bool, automatic);
        QFETCH(QString, connection);
        QFETCH(QString, file);
        TariffChoice::Choice choice;
        choice.defaultFile = QStringLiteral("home.rst");
        choice.connections = {{QStringLiteral("ppp0"), QStringLiteral("modem.rst")},
                              {QStringLiteral("Stick"), QString()}};
        QCOMPARE(choice.fileFor(automatic, connection), file);
    }

    // A modem's session: the roaming tariff while roaming, else its operator's, else as any.
    void fileForACarrier_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("roaming");
        QTest::addColumn<bool>("roamingChosen");
        QTest::addColumn<QString>("file");
        QTest::newRow("home operator") << "26201" << false << true << "telekom.rst";
        QTest::newRow("roaming") << "23415" << true << true << "roaming.rst";
        QTest::newRow("roaming on an operator with a tariff")
            << "26201" << true << true << "roaming.rst";
        QTest::newRow("roaming, none chosen for it") << "26201" << true << false << "telekom.rst";
        QTest::newRow("operator without a tariff: the connection's")
            << "26202" << false << true << "stick.rst";
    }
    void fileForACarrier() {
        QFETCH(QString, code);
        QFETCH(bool, roaming);
        QFETCH(bool, roamingChosen);
        QFETCH(QString, file);
        TariffChoice::Choice choice;
        choice.defaultFile = QStringLiteral("home.rst");
        choice.connections = {{QStringLiteral("Mock Telecom"), QStringLiteral("stick.rst")}};
        choice.operators = {{QStringLiteral("26201"), QStringLiteral("telekom.rst")}};
        if (roamingChosen)
            choice.roamingFile = QStringLiteral("roaming.rst");
        QCOMPARE(choice.fileFor(true, QStringLiteral("Mock Telecom"),
                                TariffChoice::Choice::Carrier{code, roaming}),
                 file);
    }

    void nothingChosenWithoutTheFile() {
        QCOMPARE(TariffChoice::load(testFolders()), TariffChoice::Choice());
    }

    void readsWhatIsWritten() {
        dir->write(QStringLiteral("Tolvaro.conf"),
                   "[Tariffs]\nDefault=home.rst\nConnection\\ppp0=modem.rst\n"
                   "Connection\\My Mobile=stick.rst\nOperator\\23415=uk.rst\nRoaming=away.rst\n");
        TariffChoice::Choice choice = TariffChoice::load(testFolders());
        QCOMPARE(choice.defaultFile, QStringLiteral("home.rst"));
        QCOMPARE(choice.connections.value(QStringLiteral("ppp0")), QStringLiteral("modem.rst"));
        QCOMPARE(choice.connections.value(QStringLiteral("My Mobile")),
                 QStringLiteral("stick.rst"));
        QCOMPARE(choice.operators.value(QStringLiteral("23415")), QStringLiteral("uk.rst"));
        QCOMPARE(choice.roamingFile, QStringLiteral("away.rst"));

        choice.connections.insert(QStringLiteral("Caf\u00e9 = [5G]/x\\y %2F"),
                                  QStringLiteral("a.rst"));
        choice.operators.insert(QStringLiteral("26201"), QStringLiteral("telekom.rst"));
        choice.roamingFile = QStringLiteral("roaming.rst");
        const Result failed = TariffChoice::save(testFolders(), choice);
        QVERIFY2(failed.ok(), qPrintable(failed.ok() ? QString() : failed->reason));
        QCOMPARE(TariffChoice::load(testFolders()), choice);
    }

    // The history's group stays as it is, and the history's own save keeps the tariffs'.
    void keepsTheOtherGroups() {
        const QByteArray history = "[History]\nPeriodStartDay=5\nWarnPercent=70\n";
        dir->write(QStringLiteral("Tolvaro.conf"), history + "\n[Tariffs]\nDefault=old.rst\n");
        TariffChoice::Choice choice;
        choice.defaultFile = QStringLiteral("new.rst");
        const Result failed = TariffChoice::save(testFolders(), choice);
        QVERIFY2(failed.ok(), qPrintable(failed.ok() ? QString() : failed->reason));
        QVERIFY(dir->read(QStringLiteral("Tolvaro.conf")).startsWith(history));
        const HistoryOptions::ParseResult options =
            HistoryOptions::parseFile(dir->file(QStringLiteral("Tolvaro.conf")));
        QVERIFY(options.problems.isEmpty());
        QCOMPARE(options.options.periodStartDay, 5);
        QCOMPARE(TariffChoice::load(testFolders()).defaultFile, QStringLiteral("new.rst"));

        HistoryOptions::Options changed = options.options;
        changed.warnPercent = 90;
        QVERIFY(HistoryOptions::save(testFolders(), changed).ok());
        QCOMPARE(HistoryOptions::parseFile(dir->file(QStringLiteral("Tolvaro.conf"))).options,
                 changed);
        QCOMPARE(TariffChoice::load(testFolders()).defaultFile, QStringLiteral("new.rst"));
    }

    void groupReplaced_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("no file") << QByteArray() << QByteArray("[T]\na=1\n")
                                 << QByteArray("[T]\na=1\n");
        QTest::newRow("added at the end") << QByteArray("[H]\nx=1\n") << QByteArray("[T]\na=1\n")
                                          << QByteArray("[H]\nx=1\n\n[T]\na=1\n");
        QTest::newRow("in its place")
            << QByteArray("[T]\na=0\nb=0\n[H]\nx=1\n") << QByteArray("[T]\na=1\n")
            << QByteArray("[T]\na=1\n[H]\nx=1\n");
        QTest::newRow("a group of a longer name stays")
            << QByteArray("[Tx]\na=0\n") << QByteArray("[T]\na=1\n")
            << QByteArray("[Tx]\na=0\n\n[T]\na=1\n");
        QTest::newRow("removed") << QByteArray("[H]\nx=1\n[T]\na=0\n") << QByteArray()
                                 << QByteArray("[H]\nx=1\n");
        QTest::newRow("no line end at the end")
            << QByteArray("[H]\nx=1") << QByteArray("[T]\n") << QByteArray("[H]\nx=1\n\n[T]\n");
    }
    void groupReplaced() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, group);
        QFETCH(QByteArray, result);
        QCOMPARE(IniGroup::replaced(file, QStringLiteral("T"), group), result);
    }

    void readFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "none.rst"
                                 << "Tariffs/none.rst: the file cannot be read: "
                                    "No such file or directory";
        QTest::newRow("a path") << "../Tolvaro.ini"
                                << "Tariffs/../Tolvaro.ini: not the name of a file in the folder";
        QTest::newRow("too large") << "large.rst"
                                   << "Tariffs/large.rst: the file is larger than 1048576 bytes";
        QTest::newRow("refused") << "bad.rst"
                                 << "Tariffs/bad.rst, line 2: \"13/01\" is a date that does "
                                    "not exist";
        QTest::newRow("read") << "good.rst"
                              << "";
    }
    void readFile() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        dir->write(QStringLiteral("Tariffs/large.rst"),
                   "default=(1,60)\n" + QByteArray(TariffChoice::FileReadLimit, '#'));
        dir->write(QStringLiteral("Tariffs/bad.rst"),
                   "default=(1,60)\non (13/01) between () use (1,60)\n");
        dir->write(QStringLiteral("Tariffs/good.rst"), "default=(1,60)\n");
        const RulesetRead read = TariffChoice::readFile(testFolders(), name);
        QCOMPARE(refusalText(read), message);
    }

    void listsAndImports() {
        dir->write(QStringLiteral("Tariffs/b.rst"), "name=Bee\ndefault=(1,60)\n");
        dir->write(QStringLiteral("Tariffs/b.rst~"), "default=(1,60)\n");
        dir->write(QStringLiteral("Tariffs/.hidden"), "default=(1,60)\n");
        dir->write(QStringLiteral("Tariffs/a.rst"), "nonsense\n");
        dir->write(QStringLiteral("outside.rst"), "name=Outside\ndefault=(2,60)\n");
        dir->write(QStringLiteral("broken.rst"), "default=(2,60\n");

        QString name;
        const std::optional<TariffChoice::ImportFailure> refused =
            TariffChoice::import(testFolders(), dir->file(QStringLiteral("broken.rst")), &name);
        QCOMPARE(name, QString());
        QVERIFY(refused.has_value());
        QCOMPARE(refused->kind, TariffChoice::ImportFailure::Kind::Refused);
        QCOMPARE(Texts::importFailure(*refused),
                 dir->file(QStringLiteral("broken.rst")) +
                     QStringLiteral(", line 1: a closing parenthesis is missing"));
        QVERIFY(
            !TariffChoice::import(testFolders(), dir->file(QStringLiteral("outside.rst")), &name)
                 .has_value());
        QCOMPARE(name, QStringLiteral("outside.rst"));
        QCOMPARE(dir->read(QStringLiteral("Tariffs/outside.rst")),
                 QByteArray("name=Outside\ndefault=(2,60)\n"));

        const QList<TariffChoice::Listed> listed = TariffChoice::list(testFolders());
        QStringList names;
        for (const TariffChoice::Listed& l : listed)
            names << l.fileName + u'=' + (l.read.ok() ? l.read.ruleset.name : QStringLiteral("?"));
        QCOMPARE(names, QStringList({"a.rst=?", "b.rst=Bee", "outside.rst=Outside"}));
    }

    // A file of the same name in the folder is refused, replaced or kept beside, as asked.
    void importOverAName() {
        const QByteArray old = "name=Old\ndefault=(1,60)\n";
        const QByteArray imported = "name=New\ndefault=(2,60)\n";
        dir->write(QStringLiteral("Tariffs/plan.rst"), old);
        dir->write(QStringLiteral("plan.rst"), imported);
        const QString source = dir->file(QStringLiteral("plan.rst"));
        QString name;
        const std::optional<TariffChoice::ImportFailure> refused =
            TariffChoice::import(testFolders(), source, &name);
        QVERIFY(refused.has_value());
        QCOMPARE(refused->kind, TariffChoice::ImportFailure::Kind::NameTaken);
        QCOMPARE(Texts::importFailure(*refused),
                 QStringLiteral("a file named plan.rst is in the folder already"));
        QCOMPARE(dir->read(QStringLiteral("Tariffs/plan.rst")), old);

        QVERIFY(
            !TariffChoice::import(testFolders(), source, &name, TariffChoice::ImportOver::KeepBoth)
                 .has_value());
        QCOMPARE(name, QStringLiteral("plan-2.rst"));
        QVERIFY(
            !TariffChoice::import(testFolders(), source, &name, TariffChoice::ImportOver::KeepBoth)
                 .has_value());
        QCOMPARE(name, QStringLiteral("plan-3.rst"));
        QCOMPARE(dir->read(QStringLiteral("Tariffs/plan.rst")), old);
        QCOMPARE(dir->read(QStringLiteral("Tariffs/plan-3.rst")), imported);

        QVERIFY(
            !TariffChoice::import(testFolders(), source, &name, TariffChoice::ImportOver::Replace)
                 .has_value());
        QCOMPARE(name, QStringLiteral("plan.rst"));
        QCOMPARE(dir->read(QStringLiteral("Tariffs/plan.rst")), imported);
    }
};

QTEST_GUILESS_MAIN(TestTariffChoice)
#include "tst_tariffchoice.moc"
