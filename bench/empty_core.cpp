// The floor of bench_status: a program that loads Qt Core (and, with it, ICU, GLib and the
// rest of its libraries) and does nothing; no program on Qt Core starts quicker.
#include <QtGlobal>

int main() {
    return qVersion() == nullptr; // a call into Qt Core, so that the library is loaded
}
