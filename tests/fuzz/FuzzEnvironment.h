#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a private, throw-away data and config home, the app's name
// and an application object, set up once per process.
class FuzzEnvironment {
  public:
    static void prepare();
    // A fresh file name in the throw-away directory, never used before in this process.
    static QString freshPath(const QString& suffix);
    static QString text(const uint8_t* data, size_t size);
    static QByteArray bytes(const uint8_t* data, size_t size);
    static bool writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // Removes the file and everything named after it ("<path>-wal", "<path>.damaged-…").
    static void removeWithCompanions(const QString& path);
    // Runs what the code under test queued for the event loop, so nothing piles up.
    static void settle();
};
