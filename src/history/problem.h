// What went wrong with the history database, as a value: which failure, the file, and the data
// the words for it need (the SQL driver's own message, the schema versions, another program's
// tables). The store raises it inside a StoreError; the texts room says it in words.
#pragma once

#include "platform/platform.h"

#include <QString>
#include <QStringList>

namespace History {

struct Problem {
    enum class Kind {
        NoSuchFile,       // opened for reading, and not there
        OtherVersion,     // opened for reading, of a schema this program does not read
        NotADatabase,     // not an SQLite database
        AnotherProgram,   // a database, but not this program's history (tables)
        NewerVersion,     // of a newer schema (version) than this program knows
        Busy,             // another program holds its write lock
        CannotBeOpened,   // the driver could not open it
        CannotBeUsed,     // a setting of the connection failed
        CannotBeMigrated, // a step of the migration failed
        CannotBeWritten,
        CannotBeRead,
    };
    Kind kind = Kind::CannotBeRead;
    QString path = {};          // the database file, as the program names it
    QString driverMessage = {}; // the SQL driver's own words for what failed, where it had any
    // Refused before anything was written: the file is left exactly as it was found.
    bool leftAsItIs = false;
    int version = 0;         // NewerVersion: the file's schema
    QStringList tables = {}; // AnotherProgram: the tables the file holds (none, or another's)
};

// A failure of the history database: a path/file access error (75) whose problem the texts
// room words. Its description names the number's text and the file alone, for a report that
// has no words for the problem at hand.
class StoreError : public Platform::RuntimeError {
public:
    explicit StoreError(Problem what);
    Problem problem;
};

} // namespace History
