#include "window/appicon.h"

QIcon AppIcon() {
    return QIcon();
}
