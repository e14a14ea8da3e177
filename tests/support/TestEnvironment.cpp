/*
 * Points the XDG data and config homes at a temporary directory, fixes the application name and
 * resets the app's shared singletons, so each test starts like a fresh launch. The store paths
 * follow from AppGroup. The destructor resets the singletons again and restores the clock.
 */
#include "TestEnvironment.h"

#include "AppGroup.h"
#include "Clock.h"
#include "Console.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "PreferenceStore.h"
#include "UserNotificationCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

TestEnvironment::TestEnvironment() : m_dir(std::make_unique<QTemporaryDir>())
{
    // Set before relaunch(), so anything that looks up its paths afterwards lands under the
    // temporary directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    // The application name is part of the standard paths, so it is fixed before anything resolves
    // them.
    if (QCoreApplication::applicationName() != QLatin1String("brevant"))
        QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    relaunch();
    Clock::reset();
    CrashReporter::clearRecent();
    Console::clear();
}

TestEnvironment::~TestEnvironment()
{
    relaunch();
    Clock::reset();
}

void TestEnvironment::relaunch()
{
    CoreDataStack::resetSharedForTesting();
    PreferenceStore::resetForTesting();
    UserNotificationCenter::resetForTesting();
}

QString TestEnvironment::dataHome() const
{
    return m_dir->path() + QStringLiteral("/data");
}

QString TestEnvironment::configHome() const
{
    return m_dir->path() + QStringLiteral("/config");
}

QString TestEnvironment::containerPath() const
{
    return AppGroup::containerPath();
}

QString TestEnvironment::legacyStorePath() const
{
    // The legacy store sits in AppGroup's legacy data path; the current one sits in its container.
    return AppGroup::legacyDataPath() + QStringLiteral("/Brevant.sqlite");
}

QString TestEnvironment::storePath() const
{
    return containerPath() + QStringLiteral("/Brevant.sqlite");
}
