#include "cli/output.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace Cli {

QString commandName() {
    const QString name = QString::fromLocal8Bit(program_invocation_short_name);
    return name.isEmpty() ? QStringLiteral("Tolvaro") : name;
}

bool writeOut(std::FILE* stream, const QByteArray& bytes) {
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        std::fflush(stream) == 0;
    if (!written && stream == stdout) {
        const int saved = errno;
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n",
                     commandName().toLocal8Bit().constData(), std::strerror(saved));
    }
    return written;
}

bool printLine(std::FILE* stream, const QString& text) {
    return writeOut(stream, (text + QLatin1Char('\n')).toLocal8Bit());
}

void printError(const QString& text) {
    printLine(stderr, commandName() + QStringLiteral(": ") + text);
}

} // namespace Cli
