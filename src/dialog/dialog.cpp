#include "dialog/dialog.h"

void Dialog::ShowDialog() {}
