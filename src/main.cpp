#include "platform/platform.h"
#include "platform/platformui.h"
#include "window/form1.h"

#include <QApplication>

namespace {
// The last line of defence: a run-time error that escapes a handler reaches the default
// error report instead of unwinding through the event loop.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Platform::RuntimeError& error) {
            Platform::ReportRuntimeError(error);
        }
    }
};
} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Tolvaro"));
    Application::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    // Hiding the window to the tray must not end the program; only Form_Unload does.
    Application::setQuitOnLastWindowClosed(false);
    PlatformUi::Install();
    try {
        Form1 form;
        form.Form_Load();
        return app.exec();
    } catch (const Platform::RuntimeError& error) {
        Platform::ReportRuntimeError(error);
    }
}
