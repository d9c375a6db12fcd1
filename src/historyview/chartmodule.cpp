#include "historyview/chartmodule.h"

#include "chart/costchart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace ChartModule {

// Looked for anew for every window, which costs a few stat calls: a module put in place while
// the program runs is then found. One that is loaded stays loaded, and Qt gives its one
// instance again.
CostChartMaker* load(QString& why) {
    const QString name = QStringLiteral(TOLVARO_CHART_MODULE);
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList places{programDir,
                       QDir::cleanPath(programDir + QStringLiteral("/../lib/tolvaro/plugins"))};
    places += QCoreApplication::libraryPaths();
    for (const QString& place : places) {
        const QString file = QDir(place).filePath(name);
        if (!QFileInfo(file).isFile())
            continue;
        QPluginLoader loader(file);
        if (auto* maker = qobject_cast<CostChartMaker*>(loader.instance()))
            return maker;
        if (!loader.isLoaded())
            why = loader.errorString();
        else // a plugin, but no maker of these charts: another one, or an older program's
            why = QCoreApplication::translate(
                      "ChartModule", "%1 is not the chart module of this version of Tolvaro.")
                      .arg(file);
        return nullptr;
    }
    places.removeDuplicates();
    why = QCoreApplication::translate("ChartModule", "%1 is in none of %2.")
              .arg(name, places.join(QStringLiteral(", ")));
    return nullptr;
}

} // namespace ChartModule
