// Fills a fresh data and config directory with a returning user's store for the start-up
// benchmark (scripts/bench-startup.sh), written through the app's own store.
//
//   bench_seed_store <data home> <config home> <habits> <diary entries per habit>
#include "CoreDataStack.h"
#include "Localization.h"
#include "StoreSeeder.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <data home> <config home> <habits> <entries>\n", argv[0]);
        return 2;
    }
    qputenv("XDG_DATA_HOME", argv[1]);
    qputenv("XDG_CONFIG_HOME", argv[2]);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    Localization::configure(QLocale(QStringLiteral("en_US")));
    StoreSeeder::seed(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt(),
                      QDateTime::currentDateTimeUtc());
    StoreSeeder::settlePreferences();
    CoreDataStack::resetSharedForTesting();
    return 0;
}
