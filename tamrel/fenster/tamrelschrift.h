#pragma once

#include <QFont>

// The fixed-pitch font of the preparation program's status line, lists and printed texts:
// "Courier New" where the system has it (on Debian, fonts-liberation's Liberation Mono stands
// in for it under that name), else the system's fixed-pitch font.
QFont festbreitenSchrift(int punkte);
