#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh, private data and config directory for each test, with every shared singleton
// (store, preferences, clock, logs) reset so no test sees another's state.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString dataHome() const;
    QString configHome() const;
    QString containerPath() const;
    QString legacyStorePath() const;
    QString storePath() const;

    // Drops the store and preference objects as if the app were started again.
    static void relaunch();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
