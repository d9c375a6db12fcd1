#include "corrector.h"
#include "fixicon.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fix"));
    QApplication::setWindowIcon(FixIcon()); // its error box too
    Corrector window;
    window.show();
    return app.exec();
}
