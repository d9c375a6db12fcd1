// Built into the test programs that make History windows. They do not live beside the chart
// module as the program does: they look for it in the build's program directory as well.
#include <QCoreApplication>

namespace {

void findBuiltChartModule() {
    QCoreApplication::addLibraryPath(QStringLiteral(TOLVARO_BUILT_CHART_DIR));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(findBuiltChartModule)
