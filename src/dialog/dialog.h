// The settings dialog: edits the settings record, views and resets the log.
#pragma once

#include <QWidget>

class Dialog : public QWidget {
    Q_OBJECT
public:
    // Shows the one dialog, modeless and without owner, creating and loading it when it does
    // not exist, bringing it to the front when it does.
    static void ShowDialog();
};
