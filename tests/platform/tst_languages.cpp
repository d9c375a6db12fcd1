// The language the program speaks, chosen from the environment as gettext programs choose it,
// and the translation found for it in the program's folders.
#include "platform/languages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void wanted_data() {
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{};
        QTest::newRow("LANG alone") << ""
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8" << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "fr_FR.UTF-8"
                                                 << "de_DE.UTF-8" << QStringList{"fr_FR"};
        QTest::newRow("LC_ALL before both") << ""
                                            << "pl_PL.UTF-8"
                                            << "fr_FR"
                                            << "de_DE" << QStringList{"pl_PL"};
        QTest::newRow("LANGUAGE, a list in order")
            << "pt_BR:es:de"
            << ""
            << ""
            << "fr_FR.UTF-8" << QStringList{"pt_BR", "es", "de"};
        QTest::newRow("LANGUAGE left aside in the C locale") << "de"
                                                             << ""
                                                             << "C"
                                                             << "de_DE.UTF-8" << QStringList{};
        QTest::newRow("LC_ALL=C.UTF-8 is the C locale too") << "de"
                                                            << "C.UTF-8"
                                                            << ""
                                                            << "" << QStringList{};
        QTest::newRow("POSIX") << ""
                               << ""
                               << ""
                               << "POSIX" << QStringList{};
        QTest::newRow("English ends the list") << "en:de"
                                               << ""
                                               << ""
                                               << "de_DE.UTF-8" << QStringList{};
        QTest::newRow("English after another language") << "uk:en_GB:ru"
                                                        << ""
                                                        << ""
                                                        << "uk_UA.UTF-8" << QStringList{"uk"};
        QTest::newRow("an encoding and a modifier left off")
            << ""
            << ""
            << ""
            << "sr_RS.UTF-8@latin" << QStringList{"sr_RS"};
        QTest::newRow("empty entries skipped") << "::ar::"
                                               << ""
                                               << ""
                                               << "ar_EG.UTF-8" << QStringList{"ar"};
    }
    void wanted() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QTEST(Languages::wanted(language, lcAll, lcMessages, lang), "wanted");
    }

    // The first wanted language with a translation, as given or without its country.
    void chosen_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("as given") << QStringList{"pt_BR"} << "pt_BR";
        QTest::newRow("without the country") << QStringList{"de_AT"} << "de";
        QTest::newRow("the next one that has one") << QStringList{"xx", "sw", "de"} << "de";
        QTest::newRow("none has one") << QStringList{"xx", "sw"} << "";
        QTest::newRow("English") << QStringList{} << "";
    }
    void chosen() {
        QFETCH(QStringList, wanted);
        QTemporaryDir first, second;
        for (const char* name : {"tolvaro_pt_BR.qm", "tolvaro_zz.qm"}) {
            QFile file(first.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile file(second.filePath(QStringLiteral("tolvaro_de.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QTEST(Languages::chosen(wanted, {first.path(), second.path()}), "chosen");
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
