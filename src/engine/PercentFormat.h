#pragma once

#include <QString>

#include <optional>

// A progress fraction as a whole percentage in the locale's notation, rounded towards zero
// so a goal never reads 100 % before it is reached (0.999 reads 99 %).
QString percentString(double fraction);

// The whole percentage percentString shows for the fraction, worked out without formatting
// or allocating, so a card refreshed every second rebuilds its text only when this changes;
// none for what is negative or not a finite number of a sensible size.
std::optional<qint64> shownPercent(double fraction);
