#include "about/frmabout.h"

void frmAbout::ShowAbout() {}
