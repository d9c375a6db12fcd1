#include "app/windowmodule.h"

#include "app/windowstart.h"

int tolvaroRunWindow(int* argc, char** argv, bool minimized) {
    return WindowStart::run(*argc, argv, minimized);
}
