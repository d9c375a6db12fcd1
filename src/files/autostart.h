// Starting Tolvaro at login: an entry in the user's XDG autostart folder, which every desktop
// that follows the XDG autostart rules reads at login. The entry starts this program, with
// its window hidden in the tray.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QString>

namespace Autostart {

// $XDG_CONFIG_HOME/autostart/Tolvaro.desktop (~/.config when the variable is unset).
QString entryPath();
// Whether that file is there: Tolvaro starts at login.
bool enabled();
// Why the program at programPath cannot be started by an entry, or empty: a line break or
// another control character in its path would end or garble the entry's line.
QString programPathProblem(const QString& programPath);
// The entry for the program at programPath: Exec with its path, quoted and escaped for a
// desktop entry, and --minimized.
QByteArray entryBytes(const QString& programPath);
// Writes the entry for the running program, or removes it. Fails, with the reason, when the
// file cannot be written or removed, or the program's path has a problem.
Result setEnabled(bool enabled);

} // namespace Autostart
