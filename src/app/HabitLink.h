#pragma once

#include <QUrl>
#include <QUuid>

// Reads the app's habit links ("brevant://habit/<id>"), which arrive from anywhere.
class HabitLink {
  public:
    // The habit's id for exactly that form of link; a null id for anything else.
    static QUuid habitId(const QUrl& url);
};
