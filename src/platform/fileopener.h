// A text file shown in the desktop's application for text files, as the user asked for it.
#pragma once

#include <QString>

namespace FileOpener {

// Starts the desktop's opener for the file, without a shell and without waiting; its failures
// are told in a box with the title given, naming the file as "the WHAT PATH" (the log, the
// tariff file).
void openTextFile(const QString& path, const QString& what, const QString& title);

} // namespace FileOpener
