// The program's start-up, main window and meter on a program directory, driven through
// sessions, stops, log resets and settings saves for the soak test, which kills it with
// SIGKILL at random moments. Only the message boxes are scripted: every question is answered
// Yes, and each box shown is reported on stdout ("BOX title"), so that the soak test sees a
// start-up that found damage. "READY" follows the start-up; the actions begin when a line
// arrives on stdin, and end of input ends the program.
#include "dialog/settingsdialog.h"
#include "files/locations.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "support/mainwindowprobe.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Answers every box Yes (or Ok), saying its title.
class AnswerEveryBox : public Platform::Services {
public:
    Platform::Answer messageBox(const QString&, const QString& title, Platform::Buttons buttons,
                                Platform::Icon) override {
        say(QStringLiteral("BOX ") + title);
        return buttons == Platform::Buttons::YesNo ? Platform::Answer::Yes : Platform::Answer::Ok;
    }
};

// A session of a fraction of a second mostly, of one tick now and then.
int sessionMs(QRandomGenerator& random) {
    return random.bounded(8) == 0 ? 1000 + random.bounded(300) : random.bounded(300);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: soak_child PROGRAM_DIR SEED\n");
        return 2;
    }
    MeterStore files(Locations::forProgramDir(QString::fromLocal8Bit(argv[1])));
    AnswerEveryBox boxes;
    QRandomGenerator random(quint32(std::stoul(argv[2])));

    Settings settings; // start-up reads the file into it
    WindowFixture f(files, settings, boxes);
    MainWindow& form = f.form;
    f.startUp();
    say(QStringLiteral("READY"));
    std::string line;
    if (!std::getline(std::cin, line))
        ::_exit(0);

    for (;;) {
        form.on_btnHelp_clicked(); // a quick start: no question
        // A session of a random length (the time passing is the point), later a random pause.
        QTest::qWait(sessionMs(random));
        form.on_btnHelp_clicked(); // its stop
        const int choice = random.bounded(100);
        if (choice < 12) {
            MainWindowProbe::openWindows(form).showSettings(settings);
            MainWindowProbe::openWindows(form)
                .settings()
                ->on_Command2_clicked(); // Reset Log, confirmed
        } else if (choice < 20) {
            SettingsDialog* dialog = MainWindowProbe::openWindows(form).showSettings(settings);
            const bool rupees = settings.CurrencySymbol == QLatin1String("Rs.");
            control<QLineEdit>(*dialog, "CurrencyBox")
                ->setText(rupees ? QStringLiteral("EUR") : QStringLiteral("Rs."));
            dialog->on_OKButton_clicked();
        }
        QTest::qWait(random.bounded(20));
    }
}
