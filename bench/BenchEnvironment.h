#pragma once

#include "CoreDataStack.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A throw-away data and config directory and the app object, so benchmarks never touch the
// user's data.
class BenchEnvironment {
public:
    BenchEnvironment(int& argc, char** argv)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/config")));
        m_app = std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("brevant-bench"));
    }

    // Runs the registered benchmarks, then closes the store while its directory still exists.
    static int run(int& argc, char** argv)
    {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        CoreDataStack::resetSharedForTesting();
        return 0;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QCoreApplication> m_app;
};
