#include "corrector.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fix"));
    Corrector window;
    window.show();
    return app.exec();
}
