#include "files/inigroup.h"

#include <QList>

namespace IniGroup {

QByteArray replaced(const QByteArray& file, const QString& name, const QByteArray& groupText) {
    const QByteArray heading = '[' + name.toUtf8() + ']';
    QByteArray out;
    bool inGroup = false;
    bool placed = false;
    const QList<QByteArray> lines = file.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the end of the last line
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == heading;
            if (inGroup && !placed) {
                out += groupText;
                placed = true;
            }
        }
        if (!inGroup)
            out += line + '\n';
    }
    if (!placed && !groupText.isEmpty()) {
        if (!out.isEmpty() && !out.endsWith("\n\n"))
            out += '\n';
        out += groupText;
    }
    return out;
}

} // namespace IniGroup
