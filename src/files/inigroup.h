// One group of an INI file replaced, the rest of the file kept as it stands: Tolvaro.conf holds
// the options of several parts of the program, each of which rewrites only its own group.
#pragma once

#include <QByteArray>
#include <QString>

namespace IniGroup {

// The file's bytes with the group "[name]" (its heading and every line up to the next heading)
// replaced by groupText, which holds the heading itself; groupText is added at the end when the
// file has no such group, and an empty groupText removes it.
QByteArray replaced(const QByteArray& file, const QString& name, const QByteArray& groupText);

} // namespace IniGroup
