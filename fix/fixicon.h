// The fix tool's icon: a black tick mark on a transparent background, at 16 and 32 px.
#pragma once

#include <QIcon>

QIcon fixIcon();
