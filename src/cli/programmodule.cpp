#include "cli/programmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ProgramModule {

QStringList places() {
    const QString programDir =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/../lib/tolvaro/plugins"))};
}

Entry entry(const QString& name, const char* symbol) {
    for (const QString& place : places()) {
        const QString file = QDir(place).filePath(name);
        if (!QFileInfo(file).isFile())
            continue;
        QLibrary module(file); // not unloaded when this object goes
        if (const QFunctionPointer function = module.resolve(symbol))
            return {function, {}};
        return {nullptr, module.errorString()};
    }
    return {};
}

} // namespace ProgramModule
