// The application icon: a white clock face with black hour marks and hands and a red second
// hand, on a transparent background.
#pragma once

#include <QIcon>

QIcon AppIcon();
