// The About box: the program's name and version, and a launcher for a system-information tool.
#pragma once

#include <QWidget>

class frmAbout : public QWidget {
    Q_OBJECT
public:
    // Shows the one About box, modeless, loading it afresh when it is not open and bringing
    // it to the front when it is.
    static void ShowAbout();
};
