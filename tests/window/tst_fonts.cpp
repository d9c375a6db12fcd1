// The windows' fonts and captions on whatever fonts the machine has: ctest runs this with all
// of this machine's fonts, with Liberation alone (a minimal install, whose generic sans-serif
// is Liberation Mono), with DejaVu alone (no metric twin of Arial), and at scale 1 and 2.
// TOLVARO_FONTS says which ("all", "liberation", "dejavu").
#include "about/aboutbox.h"
#include "dialog/settingsdialog.h"
#include "history/historystore.h"
#include "history/options.h"
#include "historyview/historywindow.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "texts/historytexts.h"
#include "ui/platformui.h"
#include "ui/windowing.h"
#include "window/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

// Every window, made afresh in the current style and font, on the given settings record; the
// main window with the meter and history it shows.
struct Windows {
    std::vector<std::unique_ptr<QWidget>> owned;
    std::optional<WindowFixture> program;
    std::vector<QWidget*> all;
    auto begin() const { return all.begin(); }
    auto end() const { return all.end(); }
};
std::unique_ptr<Windows> makeWindows(History::Store& history, Settings& settings,
                                     HistoryOptions::Reader& options,
                                     Platform::Services& services) {
    auto windows = std::make_unique<Windows>();
    auto dialog = std::make_unique<SettingsDialog>(settings, meterFiles(), services);
    dialog->loadControls();
    dialog->show();
    windows->all.push_back(windows->owned.emplace_back(std::move(dialog)).get());
    windows->all.push_back(windows->owned.emplace_back(std::make_unique<AboutBox>(services)).get());
    MainWindow& form = windows->program.emplace(settings, services).form;
    windows->all.push_back(&form);
    form.show(); // the main window sets its fonts as it shows
    windows->all.push_back(windows->owned
                               .emplace_back(std::make_unique<HistoryWindow>(
                                   history, settings, options, meterFiles(), services))
                               .get());
    return windows;
}

// Which button's caption overflows the room its style leaves inside it, in which font.
QString captionProblem(const QPushButton* button) {
    if (Windowing::captionFits(button))
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 px in a %4 px button (%5 %6 pt)")
        .arg(button->objectName(), button->text())
        .arg(button->fontMetrics().horizontalAdvance(button->text()))
        .arg(button->width())
        .arg(QFontInfo(button->font()).family())
        .arg(button->font().pointSizeF());
}

QString textOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return {};
}

// The width a control's text takes: a caption's with the indicator before it; a field's own.
int neededWidth(const QWidget* w) {
    const QStyle* style = w->style();
    const int text = w->fontMetrics().horizontalAdvance(textOf(w));
    if (qobject_cast<const QRadioButton*>(w))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) + text;
    if (qobject_cast<const QCheckBox*>(w))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + text;
    if (qobject_cast<const QLabel*>(w))
        return text;
    return w->width();
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

    Settings settings;                             // the record the windows read
    std::optional<HistoryOptions::Reader> options; // the program's, which the windows read

    QString fonts = qEnvironmentVariable("TOLVARO_FONTS", QStringLiteral("all"));
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> boxes;
    std::unique_ptr<History::Store> history;

private slots:
    void initTestCase() {
        dir = std::make_unique<TempProgramDir>();
        boxes = std::make_unique<TestServices>();
        options.emplace(dir->folders(), *boxes, historyWords);
        dir->writeDefaultSettings();
        dir->writeMeterFiles();
        history = std::make_unique<History::Store>(historyPath());
        qInfo(
            "fonts: %s; the desktop's font resolves to %s", qPrintable(fonts),
            qPrintable(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family()));
    }
    void cleanupTestCase() {
        history.reset();
        boxes.reset();
        dir.reset();
    }

    // The named fonts fall back to their metric twin where it is installed, else to the
    // desktop's sans-serif, and no text is ever set in a monospaced face.
    void namedFontsFallBack_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("shown");
        const bool twins = fonts != u"dejavu";
        const QString sans =
            twins ? QStringLiteral("Liberation Sans") : QStringLiteral("DejaVu Sans");
        QTest::newRow("Arial") << "Arial" << sans;
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << sans;
        QTest::newRow("MS Serif") << "MS Serif"
                                  << (twins ? QStringLiteral("Liberation Serif") : sans);
    }
    void namedFontsFallBack() {
        QFETCH(QString, named);
        QFETCH(QString, shown);
        const auto windows = makeWindows(*history, settings, *options, *boxes);
        bool seen = false;
        for (QWidget* window : *windows)
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (textOf(w).isEmpty())
                    continue;
                const QFontInfo info(w->font());
                QVERIFY2(!info.fixedPitch(),
                         qPrintable(w->objectName() + QStringLiteral(" in ") + info.family()));
                if (w->font().family() == named) {
                    seen = true;
                    QCOMPARE(info.family(), shown);
                }
            }
        QVERIFY2(seen, "no window asks for this font");
    }

    // Message boxes take the application's font: on a machine whose default face is monospaced
    // it becomes a proportional one, the desktop's own face stays as it is.
    void messageBoxFont() {
        const QFont before = QApplication::font();
        const bool desktopProportional = !QFontInfo(before).fixedPitch();
        qInfo("the application's font resolves to %s", qPrintable(QFontInfo(before).family()));
        PlatformUi::useProportionalFont();
        const QFont chosen = QApplication::font();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tolvaro"),
                        QStringLiteral("Tolvaro is already running! You cannot run it twice."));
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QFontInfo shown(label->font());
        QApplication::setFont(before);
        QVERIFY2(!shown.fixedPitch(), qPrintable(shown.family()));
        if (desktopProportional)
            QCOMPARE(chosen, before);
    }

    // The settings dialog's fixed layout holds in whichever face stands in for Arial: each
    // field shows its whole text, and each caption lies within its frame without running
    // into the control beside it ("minutes" touching "seconds", "1.26" shown as ".26").
    void settingsLayoutHolds() {
        SettingsDialog dialog(settings, meterFiles(), *boxes);
        dialog.loadControls();
        dialog.show();
        QStringList problems;
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            const QMargins margins = field->textMargins();
            const int room = field->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                 .width() -
                             margins.left() - margins.right() - 4;
            const int needed = field->fontMetrics().horizontalAdvance(field->text());
            if (needed > room)
                problems << QStringLiteral("%1 \"%2\" needs %3 px in %4 px (%5)")
                                .arg(field->objectName(), field->text())
                                .arg(needed)
                                .arg(room)
                                .arg(QFontInfo(field->font()).family());
        }
        QList<QWidget*> parents = dialog.findChildren<QWidget*>();
        parents << &dialog;
        for (QWidget* parent : parents) {
            const QList<QWidget*> controls =
                parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QWidget* a = controls[i];
                if (textOf(a).isEmpty())
                    continue;
                if (!parent->rect().contains(a->geometry()))
                    problems << QStringLiteral("%1 reaches out of %2")
                                    .arg(a->objectName(), parent->objectName());
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    QWidget* b = controls[j];
                    if (textOf(b).isEmpty())
                        continue;
                    // Two controls of one row, each as wide as its text needs.
                    const int sharedHeight =
                        std::min(a->geometry().bottom(), b->geometry().bottom()) -
                        std::max(a->y(), b->y());
                    const QRect needA(a->pos(), QSize(neededWidth(a), a->height()));
                    const QRect needB(b->pos(), QSize(neededWidth(b), b->height()));
                    if (sharedHeight > std::min(a->height(), b->height()) / 2 &&
                        std::max(needA.left(), needB.left()) <=
                            std::min(needA.right(), needB.right()))
                        problems << QStringLiteral("%1 (%2 px from %3) runs into %4 (at %5)")
                                        .arg(a->objectName())
                                        .arg(needA.width())
                                        .arg(a->x())
                                        .arg(b->objectName())
                                        .arg(b->x());
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // Every button's caption lies inside the button, in every style Qt ships, with the usual
    // and with a large desktop font.
    void captionsFit_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<qreal>("points");
        for (const QString& style : QStyleFactory::keys())
            for (qreal points : {9.0, 14.0})
                QTest::addRow("%s, %g pt", qPrintable(style), points) << style << points;
    }
    void captionsFit() {
        QFETCH(QString, style);
        QFETCH(qreal, points);
        const QFont desktop = QApplication::font();
        QFont large = desktop;
        large.setPointSizeF(points);
        QApplication::setFont(large);
        QApplication::setStyle(style);
        const auto windows = makeWindows(*history, settings, *options, *boxes);
        QStringList problems;
        for (QWidget* window : *windows)
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (const QString problem = captionProblem(button); !problem.isEmpty())
                    problems << problem;
        QApplication::setFont(desktop);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A message wider than the screen (the offscreen screen is 800 pixels wide, 400 at scale
    // 2) wraps rather than running off its right edge: the box lies on the screen and no line
    // of its text is wider than the text's place. A short one keeps its line whole.
    void messageBoxFitsTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps"); // false: too short to need it
        const QString path = QStringLiteral("/home/someone-with-a-long-name/.local/share/Tolvaro/"
                                            "a-folder-made-long-on-purpose/History.sqlite");
        QTest::newRow("a short message") << QStringLiteral("Tolvaro is already running!") << false;
        QTest::newRow("a long sentence")
            << QStringLiteral("Tolvaro cannot start at login: the folder for the autostart "
                              "entry cannot be made, because something of the same name stands "
                              "there already and it is not a folder.")
            << true;
        QTest::newRow("a long path")
            << QStringLiteral("The history %1 cannot be used:\ndisk I/O error").arg(path) << true;
    }
    void messageBoxFitsTheScreen() {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        PlatformUi::Services desktop;
        QStringList problems;
        bool seen = false;
        QTimer poll; // until the box is shown, then a look at it and its answer
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            seen = true;
            const QRect screen = box->screen()->availableGeometry();
            if (!screen.contains(box->frameGeometry()))
                problems << QStringLiteral("the box %1 is not on the screen %2")
                                .arg(QDebug::toString(box->frameGeometry()),
                                     QDebug::toString(screen));
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QRect laidOut = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
            if (laidOut.width() > label->width())
                problems << QStringLiteral("a line is %1 pixels wide in a place of %2")
                                .arg(laidOut.width())
                                .arg(label->width());
            const int line = label->fontMetrics().horizontalAdvance(text);
            if (!wraps && label->width() < line)
                problems << QStringLiteral("the line of %1 pixels is broken in a place of %2")
                                .arg(line)
                                .arg(label->width());
            box->done(QMessageBox::Ok);
        });
        poll.start(10);
        desktop.messageBox(text, QStringLiteral("Tolvaro"), Platform::Buttons::Ok,
                           Platform::Icon::Critical);
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
