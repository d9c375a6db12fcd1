// How the commands write: whole, flushed, and a failure to write told on standard error under
// the name the program was started by.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace Cli {

// The name the program was started by ("tolvaro" when installed), for its messages: the C
// library keeps the last part of argv[0].
QString commandName();

// Writes the bytes whole and flushes them. False when the stream does not take them (a full
// device, a closed pipe); for standard output that is told on standard error.
bool writeOut(std::FILE* stream, const QByteArray& bytes);
// The text and a line end.
bool printLine(std::FILE* stream, const QString& text);
// One message on standard error, after the command's name.
void printError(const QString& text);

} // namespace Cli
