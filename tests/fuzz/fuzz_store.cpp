/*
 * Writes fuzz bytes to a fresh store path and loads a container over them. If the container does
 * not load, the file must be unchanged byte for byte. If it loads, a context fetches every entity
 * kind and queries each habit's reset summary, latest reset date and diary entries. It then adds a
 * diary entry to the first habit, renames that habit and saves, rolling back if the save fails.
 * Posted events are drained before and after the container goes out of scope, and the file and its
 * companions are removed.
 */
#include "DiaryEntry.h"
#include "FuzzEnvironment.h"
#include "Habit.h"
#include "ObjectContext.h"
#include "PersistentContainer.h"

#include <cstdlib>

// Any file where the store should be: the container opens it or refuses it, a store it
// refused is left byte for byte as it was, and a context over one it opened loads, sums up
// and saves without harm.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray original = FuzzEnvironment::bytes(data, size);
    // A new name for each input, so no earlier file or companion affects this one.
    const QString path = FuzzEnvironment::freshPath(QStringLiteral(".sqlite"));
    FuzzEnvironment::writeFile(path, original);
    {
        PersistentContainer container(QStringLiteral("Fuzz"));
        // A single description for the fuzzed path replaces whatever descriptions the container
        // held.
        container.storeDescriptions() = {PersistentContainer::StoreDescription{path}};
        container.loadPersistentStores(
            [](const PersistentContainer::StoreDescription&, const std::optional<Error>&) {});
        if (!container.isLoaded()) {
            if (FuzzEnvironment::readFile(path) != original)
                std::abort();
        } else {
            std::unique_ptr<ObjectContext> context = container.newContext();
            Error error;
            // Covers each kind from 0 to entityKindCount − 1 by casting the int to EntityKind.
            for (int kind = 0; kind < entityKindCount; ++kind) {
                context->canFetch(EntityKind(kind), &error);
                context->objects(EntityKind(kind));
            }
            const auto habits = context->all<Habit>();
            for (Habit* habit : habits) {
                context->resetSummary(*habit);
                context->latestResetDate(*habit);
                habit->diaryEntries();
            }
            // Only when at least one habit was read, so front() is never called on an empty list.
            if (!habits.empty()) {
                DiaryEntry* entry = context->insert<DiaryEntry>();
                entry->setHabit(habits.front());
                entry->setHabitId(habits.front()->id());
                entry->setNote(QStringLiteral("fuzz"));
                habits.front()->setName(QStringLiteral("fuzzed"));
            }
            // If the save fails, the rollback discards the inserted entry and the rename.
            if (!context->save(&error))
                context->rollback();
            // Drains events posted during the save while the context and container still exist.
            FuzzEnvironment::settle();
        }
    }
    // Runs again after the container is destroyed, so deletions queued by its teardown happen
    // before the files are removed.
    FuzzEnvironment::settle();
    FuzzEnvironment::removeWithCompanions(path);
    return 0;
}
