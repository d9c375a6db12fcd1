// The program's modules: the parts that only one use of the program needs (its window, the
// balance check) and that bring libraries of their own, loaded for that use alone so that the
// other commands neither map those libraries nor pay for them at start. A module stands beside
// the program, else in the private library folder of an install by the file-system hierarchy.
#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace ProgramModule {

// The folders a module is looked for in, in this order.
QStringList places();

struct Entry {
    QFunctionPointer function = nullptr; // null when the module cannot give it
    QString error; // why a module that is there gives no entry; empty when it is in no place
};

// The entry point `symbol` of the module file `name`, from the first place that holds it. The
// module stays loaded to the end of the run.
Entry entry(const QString& name, const char* symbol);

} // namespace ProgramModule
