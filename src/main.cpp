#include "window/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaro"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    Form1 form;
    form.Form_Load();
    return app.exec();
}
