// The About box: the program's name and version, and a launcher for a system-information tool.
#pragma once

#include <QWidget>

namespace Platform {
class Services;
}
class QFrame;
class QLabel;
class QPushButton;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    // Creates the window and its controls with their creation texts; its box goes through the
    // given services.
    explicit AboutBox(Platform::Services& services, QWidget* parent = nullptr);

    // Fills caption, title and version; runs each time the box is loaded.
    void showVersion();

    // Finds the first system-information program on PATH and starts it detached; when there
    // is none, or it does not start, says so in a message box.
    void startSysInfo();

private:
    Platform::Services& services;
    // Controls, in creation order.
    QLabel* picIcon = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1[2] = {nullptr, nullptr}; // [1] grey hairline over [0] white 2-px line

    void createIconAndButtons();
    void createTexts();
    void createSeparator();

private slots:
    void on_cmdOK_clicked();
    void on_cmdSysInfo_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
