// The About box: its texts on each load, one box at a time, the keys that close it, and the
// launcher of the system-information program against fake programs on PATH.
#include "about/aboutbox.h"
#include "platform/platform.h"
#include "support/uisupport.h"
#include "window/openwindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Writes an executable script that records its name and arguments in started-<name>, beside
// itself. It runs with an otherwise empty PATH, so it uses shell built-ins only.
void writeRecordingFake(const QString& dir, const QString& name) {
    QFile f(dir + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > \"${0%/*}/started-${0##*/}\"\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Whether a process runs whose command line names a file in the directory: one of the fakes.
bool anyRunningFrom(const QString& dir) {
    const QByteArray prefix = QFile::encodeName(dir) + '/';
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")});
    for (const QString& pid : pids) {
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(prefix))
            return true;
    }
    return false;
}

// An executable whose interpreter does not exist: found on PATH, but it cannot be started.
void writeBrokenFake(const QString& dir, const QString& name) {
    QFile f(dir + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/nonexistent/interpreter\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A recording script without the execute bit: not a program.
void writePlainFile(const QString& dir, const QString& name) {
    writeRecordingFake(dir, name);
    QVERIFY(
        QFile::setPermissions(dir + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner));
}

void closeOpenBox(OpenWindows& windows) {
    if (AboutBox* box = windows.about())
        box->close();
    SOON_VERIFY(windows.about() == nullptr);
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    TempProgramDir program; // the About box keeps no files: any folder does
    TestServices services;  // the boxes' services, unless a test hands its own
    OpenWindows windows{program.files(), services};
private slots:
    void cleanup() { closeOpenBox(windows); }

    void versionIsFilledOnEveryLoad() {
        AboutBox created(services);
        QCOMPARE(control<QLabel>(created, "lblVersion")->text(),
                 QStringLiteral("Version 2.5 (Freeware)"));

        for (int opening = 0; opening < 2; ++opening) {
            AboutBox* box = windows.showAbout();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("About Tolvaro"));
            QCOMPARE(control<QLabel>(*box, "lblTitle")->text(), QStringLiteral("Tolvaro"));
            QCOMPARE(control<QLabel>(*box, "lblVersion")->text(), QStringLiteral("Version %1.%2.%3")
                                                                      .arg(TOLVARO_VERSION_MAJOR)
                                                                      .arg(TOLVARO_VERSION_MINOR)
                                                                      .arg(TOLVARO_VERSION_PATCH));
            QCOMPARE(control<QLabel>(*box, "lblVersion")->text(), QStringLiteral("Version 2.5.0"));
            control<QPushButton>(*box, "cmdOK")->click();
            SOON_VERIFY(windows.about() == nullptr);
        }
    }

    // The fixed texts, each whole within its label: the licence line names the licence the
    // program is under.
    void fixedTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("contact") << "Label1"
                                 << "Contact: tolvaro@example.org";
        QTest::newRow("maker") << "lblDescription"
                               << "By the Tolvaro developers.";
        QTest::newRow("licence")
            << "lblDisclaimer"
            << "Tolvaro is owned by the Tolvaro developers. It is free software under the GNU "
               "General Public License, version 3 or later. No warranty.";
    }

    void fixedTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        AboutBox* box = windows.showAbout();
        QLabel* label = control<QLabel>(*box, qPrintable(name));
        QCOMPARE(label->text(), text);
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(QPoint(), label->size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                 qPrintable(QStringLiteral("needs %1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
    }

    void onlyOneBoxAtATime() {
        AboutBox* first = windows.showAbout();
        first->lower();
        windows.showAbout();
        QCOMPARE(windows.about(), first);
        int boxes = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            boxes += qobject_cast<AboutBox*>(w) && w->isVisible();
        QCOMPARE(boxes, 1);
    }

    void fixedDialogOfTheGivenSize() {
        AboutBox* box = windows.showAbout();
        QCOMPARE(box->size(), QSize(331, 228));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    }

    // Under a dark colour scheme every text still reads: the box keeps the face its fixed
    // colours were chosen for, and each text colour comes with it.
    void textsReadableUnderDarkScheme() {
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(darkPalette());
        AboutBox box(services);
        const QColor face = box.palette().color(QPalette::Window);
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue; // the icon
            const QColor text = label->palette().color(QPalette::WindowText);
            const double ratio = contrastRatio(text, face);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                  .arg(label->text(), text.name(), face.name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
        QApplication::setPalette(desktop);
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("icon") << "picIcon"
                              << "Tolvaro icon";
        QTest::newRow("OK") << "cmdOK"
                            << "OK";
        QTest::newRow("system information") << "cmdSysInfo"
                                            << "System information";
        QTest::newRow("title") << "lblTitle"
                               << "Tolvaro";
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        AboutBox box(services);
        box.showVersion();
        auto* widget = box.findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), name);
    }

    void keysPressOk_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void keysPressOk() {
        QFETCH(int, key);
        AboutBox* box = windows.showAbout();
        control<QPushButton>(*box, "cmdOK")->setFocus();
        QTest::keyClick(control<QPushButton>(*box, "cmdOK"), Qt::Key(key));
        SOON_VERIFY(windows.about() == nullptr);
    }

    void escapeClosesWithSysInfoFocused() {
        AboutBox* box = windows.showAbout();
        control<QPushButton>(*box, "cmdSysInfo")->setFocus();
        QTest::keyClick(control<QPushButton>(*box, "cmdSysInfo"), Qt::Key_Escape);
        SOON_VERIFY(windows.about() == nullptr);
    }

    void startSysInfo_data() {
        QTest::addColumn<QStringList>("recording"); // executable fakes that record their start
        QTest::addColumn<QStringList>("broken");    // executables that cannot be started
        QTest::addColumn<QStringList>("plain");     // files without the execute bit
        QTest::addColumn<QStringList>("started");   // name and arguments, empty: nothing
        QTest::addColumn<bool>("message");

        const QString hardinfo = QStringLiteral("hardinfo");
        const QString kinfocenter = QStringLiteral("kinfocenter");
        const QString gnome = QStringLiteral("gnome-control-center");
        QTest::newRow("only GNOME Settings") << QStringList{gnome} << QStringList{} << QStringList{}
                                             << QStringList{gnome, "info-overview"} << false;
        QTest::newRow("first on the list wins")
            << QStringList{gnome, kinfocenter, hardinfo} << QStringList{} << QStringList{}
            << QStringList{hardinfo} << false;
        QTest::newRow("second when the first is missing")
            << QStringList{gnome, kinfocenter} << QStringList{} << QStringList{}
            << QStringList{kinfocenter} << false;
        QTest::newRow("not executable is not found")
            << QStringList{gnome} << QStringList{} << QStringList{hardinfo}
            << QStringList{gnome, "info-overview"} << false;
        QTest::newRow("none on PATH")
            << QStringList{} << QStringList{} << QStringList{} << QStringList{} << true;
        QTest::newRow("none executable") << QStringList{} << QStringList{}
                                         << QStringList{hardinfo, gnome} << QStringList{} << true;
        QTest::newRow("first found fails to start")
            << QStringList{gnome} << QStringList{kinfocenter} << QStringList{} << QStringList{}
            << true;
    }
    void startSysInfo() {
        QFETCH(QStringList, recording);
        QFETCH(QStringList, broken);
        QFETCH(QStringList, plain);
        QFETCH(QStringList, started);
        QFETCH(bool, message);

        QTemporaryDir bin;
        for (const QString& name : recording)
            writeRecordingFake(bin.path(), name);
        for (const QString& name : broken)
            writeBrokenFake(bin.path(), name);
        for (const QString& name : plain)
            writePlainFile(bin.path(), name);

        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        TestServices boxes;
        OpenWindows opened(program.files(), boxes);
        opened.showAbout();
        control<QPushButton>(*opened.about(), "cmdSysInfo")->click();
        qputenv("PATH", oldPath);

        if (message) {
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown[0].text, Unavailable);
            QCOMPARE(boxes.shown[0].buttons, Platform::Buttons::Ok);
            QCOMPARE(boxes.shown[0].icon, Platform::Icon::None);
            QCOMPARE(boxes.shown[0].title, QStringLiteral("Tolvaro"));
        } else {
            QCOMPARE(boxes.shown.size(), 0);
        }

        QStringList expectedRecords;
        if (!started.isEmpty()) {
            const QString record = bin.filePath(QStringLiteral("started-") + started[0]);
            SOON_VERIFY(QFile::exists(record));
            QFile f(record);
            SOON_VERIFY(f.size() > 0); // the fake may still be writing
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts), started);
            expectedRecords << QStringLiteral("started-") + started[0];
        }
        // Every program the click started has left its record once none of them runs.
        SOON_VERIFY(!anyRunningFrom(bin.path()));
        QCOMPARE(QDir(bin.path()).entryList({QStringLiteral("started-*")}, QDir::Files),
                 expectedRecords);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
