// Every window in one language, chosen as the program chooses it (LANGUAGE, which ctest sets
// for each run: the pseudo-translation and each real one): each text is translated (under the
// pseudo-translation every text stands in brackets, so one without escaped translation), each
// shows whole in its control, and the windows mirror for a language written from right to
// left. The files, the CSV and the JSON stay byte for byte as under English.
#include "about/aboutbox.h"
#include "cli/meterstatus.h"
#include "dialog/settingsdialog.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "fixwindow.h"
#include "history/csvexport.h"
#include "history/historystore.h"
#include "history/options.h"
#include "historyview/historywindow.h"
#include "platform/languages.h"
#include "support/meterprobe.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "tariff/tariff.h"
#include "tariff/tariffchoice.h"
#include "tariffview/carriertariffsdialog.h"
#include "tariffview/tariffwindow.h"
#include "texts/historytexts.h"
#include "ui/windowing.h"
#include "window/mainwindow.h"
#include "window/meterquestions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

const QString Language = qEnvironmentVariable("LANGUAGE");
bool pseudo() {
    return Language == u"pseudo";
}

// A text for people that a translation must have touched: under the pseudo-translation it
// stands in brackets. The program's name, numbers, money and times are no words of a language.
bool escaped(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    if (!pseudo() || !text.contains(word))
        return false;
    if (text == u"Tolvaro")
        return false;
    return !text.contains(u'[');
}

QString where(const QWidget* window, const QObject* control, const QString& what) {
    return QStringLiteral("%1 / %2 (%3), language %4: %5")
        .arg(window->objectName(), control->objectName(),
             QString::fromLatin1(control->metaObject()->className()), Language, what);
}

// Controls whose text is data: the month a page shows, in the locale's words.
bool showsData(const QObject* control) {
    return control->objectName() == u"monthLabel";
}

// OK and Cancel of a button box: Qt's own translations give their texts.
bool isStandardButton(QAbstractButton* button) {
    auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
    return box && box->standardButton(button) != QDialogButtonBox::NoButton;
}

// The static texts of a window: its title, and each control's caption and tooltip.
struct Text {
    const QObject* control;
    QString text;
};
QList<Text> textsOf(QWidget* window, bool titleIsData) {
    QList<Text> texts;
    if (!titleIsData)
        texts << Text{window, window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || qobject_cast<QLineEdit*>(w) || showsData(w))
            continue; // a field shows data
        texts << Text{w, w->toolTip()};
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !isStandardButton(b))
            texts << Text{w, b->text()};
        else if (auto* l = qobject_cast<QLabel*>(w))
            texts << Text{w, l->text()};
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << Text{w, g->title()};
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << Text{w, tabs->tabText(i)};
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int c = 0; c < view->model()->columnCount(); ++c)
                texts << Text{w, view->model()->headerData(c, Qt::Horizontal).toString()};
    }
    return texts;
}

// The problems of a window: texts that escaped translation, texts wider than their controls,
// controls that stand out of the control they are in.
QStringList problemsOf(QWidget* window, bool titleIsData) {
    QStringList problems;
    for (const Text& t : textsOf(window, titleIsData))
        if (escaped(t.text))
            problems << where(window, t.control,
                              QStringLiteral("not translated: \"%1\"").arg(t.text));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        if (const qreal factor = Windowing::widthFactor(w); factor > 1.001)
            problems << where(window, w,
                              QStringLiteral("its text needs %1 times its width %2")
                                  .arg(factor, 0, 'f', 2)
                                  .arg(w->width()));
        // A control the window places itself lies wholly inside the one it is in.
        const QWidget* parent = w->parentWidget();
        const auto named = [](const QObject* o) {
            return !o->objectName().isEmpty() && !o->objectName().startsWith(u"qt_");
        };
        if (named(w) && named(parent) && !parent->layout() &&
            !parent->rect().contains(w->geometry()))
            problems << where(window, w,
                              QStringLiteral("stands out of %1").arg(parent->objectName()));
    }
    return problems;
}

// The window's problems, its title left out where it shows the meter's bill.
// With SCREENSHOT_DIR set, the window as it is drawn, in LANG-NAME.png there: the pictures of
// docs/ are taken so.
void saveShot(QWidget* window, const char* name) {
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->grab().save(
        QStringLiteral("%1/%2-%3.png").arg(folder, Language, QLatin1String(name))));
}

void verifyWindow(QWidget* window, bool titleIsData = false) {
    const QStringList problems = problemsOf(window, titleIsData);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    Settings settings;
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> boxes;

private slots:
    void initTestCase() {
        // The build's translations, chosen from the environment as the program chooses them.
        const QStringList folders{qEnvironmentVariable("TOLVARO_PROGRAM_DIR") +
                                  QStringLiteral("/translations")};
        const QString language = Languages::chosen(Languages::wanted(), folders);
        QCOMPARE(language, Language);
        QVERIFY(Languages::install(*qApp, language, folders));
        QCOMPARE(Languages::current(), Language);
        const bool rightToLeft = Language == u"ar" || Language == u"fa";
        QCOMPARE(QGuiApplication::layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        dir = std::make_unique<TempProgramDir>();
        dir->writeDefaultSettings();
        dir->writeMeterFiles();
        boxes = std::make_unique<TestServices>();
        SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks());
    }
    void cleanupTestCase() {
        boxes.reset();
        dir.reset();
    }

    // The main window, in both states of its buttons, and the tray menu; its width over the
    // English layout goes to the log, for the figures.
    void mainWindow() {
        WindowFixture f(settings, *boxes);
        MainWindow& form = f.form;
        form.show();
        qInfo("main window %s: %d x %d (English 234 x 140)", qPrintable(Language), form.width(),
              form.height());
        QCOMPARE(form.height(), MainWindow::ClientHeight);
        QVERIFY(form.width() >= MainWindow::ClientWidth);
        verifyWindow(&form);
        saveShot(&form, "main");
        MeterProbe::setConnected(f.meter, true);
        QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);
        QVERIFY(f.meter.sessionRunning());
        verifyWindow(&form, true);
        QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);

        auto* menu = control<QMenu>(form, "mPopupSys");
        QCOMPARE(menu->layoutDirection(), QGuiApplication::layoutDirection());
        for (const QAction* action : menu->actions())
            QVERIFY2(!escaped(action->text()), qPrintable(where(&form, menu, action->text())));
        if (QGuiApplication::isRightToLeft())
            QVERIFY2(control<QPushButton>(form, "btnSettings")->x() >
                         control<QPushButton>(form, "btnStart")->x(),
                     "the main window is not mirrored");
    }

    void settingsDialog() {
        SettingsDialog dialog(settings, meterFiles(), *boxes);
        dialog.loadControls();
        dialog.show();
        qInfo("settings dialog %s: %d x %d (English 480 x 214)", qPrintable(Language),
              dialog.width(), dialog.height());
        QCOMPARE(dialog.height(), 214);
        verifyWindow(&dialog);
        saveShot(&dialog, "settings");
        if (QGuiApplication::isRightToLeft())
            QVERIFY2(control<QGroupBox>(dialog, "Frame1")->x() >
                         control<QGroupBox>(dialog, "Frame3")->x(),
                     "the settings dialog is not mirrored");
    }

    void aboutBox() {
        AboutBox about(*boxes);
        about.show();
        verifyWindow(&about);
    }

    void historyAndTariffs() {
        History::Store store(historyPath());
        HistoryOptions::Reader options(dir->folders(), *boxes, historyWords);
        HistoryWindow history(store, settings, options, meterFiles(), *boxes);
        history.show();
        verifyWindow(&history);
        TariffWindow tariffs(options, *boxes);
        tariffs.show();
        verifyWindow(&tariffs);
        saveShot(&tariffs, "tariffs");
    }

    // The operators and roaming dialog with a row and its schedule turned on.
    void carrierDialog() {
        dir->write(QStringLiteral("Tolvaro.conf"),
                   "[Carrier]\nUssd\\26201=*100#\nSms\\26201=Guthaben\n"
                   "CheckAfterSession=true\nCheckHours=6\n");
        CarrierTariffsDialog dialog(dir->folders());
        dialog.show();
        verifyWindow(&dialog);
        saveShot(&dialog, "carrier");
        QFile::remove(dir->path() + QStringLiteral("/Tolvaro.conf"));
    }

    void fixWindow() {
        FixWindow fix(meterFiles());
        fix.show();
        verifyWindow(&fix);
        QTest::mouseClick(control<QPushButton>(fix, "Command1"), Qt::LeftButton);
        verifyWindow(&fix);
    }

    // The meter's questions and reports, each a message box of its own.
    void meterBoxes_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("start while offline") << int(Meter::Request::StartWhileOffline);
        QTest::newRow("stop while online") << int(Meter::Request::StopWhileOnline);
        QTest::newRow("unusable tariff") << int(Meter::Request::UnusableTariff);
        QTest::newRow("unreadable tariff") << int(Meter::Request::UnreadableTariff);
        QTest::newRow("connection failed") << int(Meter::Request::ConnectionFailed);
    }
    void meterBoxes() {
        QFETCH(int, kind);
        Meter::Request request;
        request.kind = Meter::Request::Kind(kind);
        const MeterQuestions::Box box = MeterQuestions::boxFor(request);
        QVERIFY2(!escaped(box.text), qPrintable(box.text));
        QVERIFY2(!escaped(box.title), qPrintable(box.title));
    }

    // A session metered under the translation writes the files, the CSV and the JSON as it does
    // in English: run once translated, once with the translations taken out, the bytes match.
    void fixedFormatsUnchanged() {
        const auto session = [this] {
            TempProgramDir files;
            files.writeDefaultSettings();
            files.writeMeterFiles();
            TestServices clock(boxes.get());
            QDateTime at(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
            qint64 ms = 0;
            clock.wallClock = [&] { return at.addMSecs(ms); };
            clock.monotonic = [&] { return ms; };
            SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks());
            QByteArray bytes;
            {
                WindowFixture f(settings, clock);
                f.form.show();
                MeterProbe::setConnected(f.meter, true);
                QTest::mouseClick(control<QPushButton>(f.form, "btnStart"), Qt::LeftButton);
                for (int second = 0; second < 3; ++second) {
                    ms += 1000;
                    f.meter.tick();
                }
                bytes += files.read(QStringLiteral("Crash.qvx"));
                MeterStatus::Status status;
                if (MeterStatus::read(files.files(), clock, &status).ok())
                    bytes += MeterStatus::json(status);
                MeterProbe::setConnected(f.meter, false);
                QTest::mouseClick(control<QPushButton>(f.form, "btnStart"), Qt::LeftButton);
                if (History::Store* store = f.app.history().store())
                    bytes += History::csvBytes(*store);
            }
            for (const char* name : {"Crash.qvx", "Total.txt", "Log.txt"})
                bytes += files.read(QString::fromLatin1(name));
            // Which tariff meters which connection, as the Tariffs window saves it.
            TariffChoice::Choice choice;
            choice.defaultFile = QStringLiteral("day.rst");
            choice.connections.insert(QStringLiteral("ppp0"), QStringLiteral("night.rst"));
            if (TariffChoice::save(files.folders(), choice).ok()) {
                QFile saved(TariffChoice::choicePath(files.folders()));
                if (saved.open(QIODevice::ReadOnly))
                    bytes += saved.readAll();
            }
            return bytes;
        };
        const QByteArray translated = session();
        QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
        for (QTranslator* translator : translators)
            QCoreApplication::removeTranslator(translator);
        const QByteArray english = session();
        for (QTranslator* translator : translators)
            QCoreApplication::installTranslator(translator);
        QVERIFY(english.contains("Bill: "));
        QVERIFY(english.contains("\"bill_text\""));
        QVERIFY(english.contains("ppp0"));
        QCOMPARE(translated, english);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
