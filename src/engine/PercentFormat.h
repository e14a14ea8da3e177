#pragma once

#include <QString>

// A progress fraction as a whole percentage in the locale's notation, rounded towards zero
// so a goal never reads 100 % before it is reached (0.999 reads 99 %).
QString percentString(double fraction);
