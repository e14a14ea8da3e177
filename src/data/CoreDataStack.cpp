/*
 * Builds the app's single store lazily and guards its saves. The file-scope instance is made on
 * the first shared() call. resetSharedForTesting, setReadOnly and reopen destroy it, so the
 * container and contexts are built again on next use with the current readOnlyStore flag. In the
 * writer, makeContainer lets the container's default location load when a store is still there and
 * then moves it to the shared container. Both contexts are connected to StoreHealth, so a damage
 * report makes saveContext refuse every save until StoreHealth is reset.
 */
#include "CoreDataStack.h"

#include "AppGroup.h"
#include "Console.h"
#include "CrashReporter.h"
#include "LockState.h"
#include "ObjectContext.h"
#include "PersistentContainer.h"
#include "StoreHealth.h"
#include "WidgetCenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
std::unique_ptr<CoreDataStack> instance;
// Read only by makeContainer; a change takes effect only through setReadOnly, which drops the
// instance.
bool readOnlyStore = false;

const QString modelName = QStringLiteral("Brevant");
const QString storeFileName = QStringLiteral("Brevant.sqlite");

// Compares paths as absolute file URLs, so a relative and an absolute spelling of one file compare
// equal.
QString absoluteUrl(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

// Removes the old store once its copy is safely in place.
void deleteOldStore(const QString& path)
{
    QFile file(path);
    // When the main file cannot be removed, its -wal and -shm are kept as well, so the old file is
    // not left without its log.
    if (!file.remove()) {
        Console::print(file.errorString());
        return;
    }
    for (const char* companion : {"-wal", "-shm"})
        QFile::remove(path + QLatin1String(companion));
    Console::print(QStringLiteral("✅ Successfully deleted old database."));
}
} // namespace

CoreDataStack& CoreDataStack::shared()
{
    if (!instance)
        instance.reset(new CoreDataStack);
    return *instance;
}

void CoreDataStack::resetSharedForTesting()
{
    instance.reset();
    // Health is reset too, so damage found in the previous store does not block saves to the next
    // one.
    StoreHealth::shared().reset();
}

void CoreDataStack::setReadOnly(bool readOnly)
{
    readOnlyStore = readOnly;
    // Dropped so that a container already opened in the other mode is not reused.
    instance.reset();
}

void CoreDataStack::reopen()
{
    instance.reset();
    StoreHealth::shared().reset();
}

CoreDataStack::~CoreDataStack() = default;

PersistentContainer& CoreDataStack::persistentContainer()
{
    if (!m_container)
        m_container = makeContainer();
    return *m_container;
}

std::unique_ptr<PersistentContainer> CoreDataStack::makeContainer()
{
    auto container = std::make_unique<PersistentContainer>(modelName);
    const QString containerPath = AppGroup::containerPath();
    // Without the shared folder there is nowhere for the store; qFatal ends the program.
    if (containerPath.isEmpty())
        qFatal("Shared file container could not be created.");
    const QString newStore = containerPath + QLatin1Char('/') + storeFileName;
    if (readOnlyStore) {
        // A missing or not yet migrated store is an ordinary state for a reader: the app
        // is not installed yet or about to migrate, so it is not logged as a failure.
        container->setReadOnly(true);
        container->storeDescriptions() = {PersistentContainer::StoreDescription{newStore}};
        container->loadPersistentStores([](const auto&, const auto&) {});
        return container;
    }

    // The container's first default description is taken as the old location.
    QString oldStore = container->storeDescriptions().first().path;
    if (!QFileInfo::exists(oldStore))
        oldStore.clear();
    if (!oldStore.isEmpty() && QFileInfo::exists(newStore) &&
        absoluteUrl(oldStore) != absoluteUrl(newStore)) {
        // The move already happened once and the old file could not be deleted then; the store
        // in the container is the one in use, so the old copy is left alone and never reopened.
        CrashReporter::log(QStringLiteral("Old store left at %1: the App Group already holds the store.")
                               .arg(oldStore));
        oldStore.clear();
    }
    // With nothing to move, the store loads straight from the new path; otherwise the default
    // description stays, so the old store loads and is then migrated.
    if (oldStore.isEmpty())
        container->storeDescriptions() = {PersistentContainer::StoreDescription{newStore}};

    // The lambda captures oldStore and container by reference, so it relies on being called before
    // makeContainer returns.
    container->loadPersistentStores([&](const PersistentContainer::StoreDescription&,
                                        const std::optional<Error>& error) {
        // A load error is logged and reported but does not end the callback; the isLoaded test
        // below decides whether a migration follows.
        if (error) {
            CrashReporter::log(QStringLiteral("!!! Critical error ") + error->logText());
            CrashReporter::record(*error);
            StoreHealth::shared().report(*error);
        }
        if (oldStore.isEmpty() || absoluteUrl(oldStore) == absoluteUrl(newStore))
            return;
        // Migrates only when the loaded store is the old file: storePath equal to oldStore goes
        // on; a failed load or any other path returns.
        if (!container->isLoaded() || container->storePath() != oldStore)
            return;
        Error migrationError;
        if (!container->migrateStore(oldStore, newStore, &migrationError)) {
            const QString line = QStringLiteral("❌ Failed to migrate Core Data store: ") +
                                 migrationError.description;
            Console::print(line);
            CrashReporter::log(line);
            return;
        }
        const QString line = QStringLiteral("✅ Successfully migrated Core Data store to App Group.");
        Console::print(line);
        CrashReporter::log(line);
        // Deleted only after migrateStore has reported success.
        deleteOldStore(oldStore);
    });
    return container;
}

ObjectContext& CoreDataStack::context()
{
    if (!m_context) {
        m_context = persistentContainer().newContext();
        // Connected once, when the context is made, so it reports damage for as long as the
        // instance lives.
        watchForDamage(*m_context);
    }
    return *m_context;
}

ObjectContext& CoreDataStack::backgroundContext()
{
    if (!m_backgroundContext) {
        m_backgroundContext = persistentContainer().newContext();
        watchForDamage(*m_backgroundContext);
        // The launch lists the habits here once; kept, its copy of the store would stay in
        // memory for the whole session.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [context = m_backgroundContext.get()] {
                    // Releases only when this instance still holds the very context that queued
                    // the call; a reset or a newer context made in between is left alone.
                    if (instance && instance->m_backgroundContext.get() == context)
                        instance->releaseBackgroundContext();
                },
                Qt::QueuedConnection);
    }
    return *m_backgroundContext;
}

void CoreDataStack::releaseBackgroundContext()
{
    // The next backgroundContext() call makes a fresh context and queues another release.
    m_backgroundContext.reset();
}

void CoreDataStack::watchForDamage(ObjectContext& context)
{
    QObject::connect(&context, &ObjectContext::storeDamaged, &StoreHealth::shared(), &StoreHealth::report);
}

bool CoreDataStack::storeFailedToLoad()
{
    // Builds the container on first call if nothing has yet.
    return !persistentContainer().isLoaded();
}

void CoreDataStack::saveContext(const std::function<void(bool)>& completion, SaveOrigin origin)
{
    ObjectContext& main = context();
    // Processed first so that hasChanges also counts edits not yet folded into the context's
    // change set.
    main.processPendingChanges();
    if (!main.hasChanges())
        return;
    // A damaged store takes nothing more: what it still holds may be all a backup cannot give.
    if ((origin == SaveOrigin::user && !LockState::allowsUserAction("saving")) ||
        StoreHealth::shared().isDamaged()) {
        // Rolled back rather than kept: only user saves consult the lock, so a later app save
        // would otherwise write these changes.
        main.rollback();
        if (completion)
            completion(false);
        return;
    }
    Error error;
    const bool saved = main.save(&error);
    if (saved) {
        // Widgets reload only after a successful write.
        WidgetCenter::shared().reloadAllTimelines();
    } else {
        CrashReporter::log(QStringLiteral("Error saving context ") + error.logText());
        CrashReporter::record(error);
        Console::print(QStringLiteral("Field to save context!"));
        // Rolled back so the context matches the store again and the next save does not carry the
        // same failing changes.
        main.rollback();
    }
    if (completion)
        completion(saved);
}
