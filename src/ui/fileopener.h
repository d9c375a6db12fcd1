// A text file shown in the desktop's application for text files, as the user asked for it.
#pragma once

#include <QString>

namespace Platform {
class Services;
}

namespace FileOpener {

// Starts the desktop's opener for the file, without a shell and without waiting; its failures
// are told in a box with the title given, naming the file as "the WHAT PATH" (the log, the
// tariff file). The services show the box; they outlive the opener.
void openTextFile(Platform::Services& services, const QString& path, const QString& what,
                  const QString& title);

} // namespace FileOpener
