// The fix tool's one window: it resets the meter's crash-protection file, the Crash.qvx the
// meter uses (beside the programs, or in the user's data folder), to the idle marker -7.
#pragma once

#include "files/meterstore.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

class FixWindow : public QWidget {
    Q_OBJECT
public:
    // Resets the Crash.qvx of the given meter files.
    explicit FixWindow(MeterStore& files, QWidget* parent = nullptr);

    // The two ways the tool talks to the outside world besides the file. The real ones show
    // a critical message box and leave the event loop; a test replaces them by recorders.
    std::function<void(const QString& text, const QString& title)> showError;
    std::function<void(int code)> endProgram;

    static const QString BeginCaption;
    static const QString OkCaption;
    static const QString InstructionText;
    static const QString SuccessText;
    static const QString PendingText; // in its place when a change cut short waits
    // One of the texts above in the user's language.
    static QString shown(const QString& english);

private slots:
    void on_Command1_clicked();
    void on_Command2_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Replaces Crash.qvx with the idle marker atomically; on failure shows the error and
    // returns false.
    bool writeIdleMarker();
    MeterStore& meterFiles;
    // Controls, in creation order, each named as its member.
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
};
