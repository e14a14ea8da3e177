#pragma once

#include <functional>
#include <memory>

class ObjectContext;
class PersistentContainer;

// Owns the app's one store in the shared container: builds it on first use (moving a store
// left at the old per-application place), hands out the main and background contexts, and
// saves the main context.
class CoreDataStack {
public:
    static CoreDataStack& shared();
    // Releases the instance so the next use builds it again (tests change the directories).
    static void resetSharedForTesting();
    // For the widget program: the store is opened read-only, never created, moved or
    // migrated here (the app does that), and reopen() drops everything read so far so the
    // next use reads the store as it is now. Objects handed out before are gone after it.
    static void setReadOnly(bool readOnly);
    static void reopen();

    PersistentContainer& persistentContainer();
    ObjectContext& context();
    // A second context for work beside the screens. Its objects are for the moment: it lets
    // them go once control returns to the event loop, so hand on ids, not objects.
    ObjectContext& backgroundContext();
    void releaseBackgroundContext();

    // Who asked for a save: a screen, for a user's action, or the app itself as it leaves the
    // foreground.
    enum class SaveOrigin { user, app };

    // Saves the main context. No changes: nothing happens and `completion` is not called.
    // Success asks the widget to reload; failure logs, rolls the context back and reports false.
    // A user's save while the privacy lock is on fails the same way, so that what was changed
    // behind the lock is dropped rather than written by the app's own save later; so does
    // every save once the store was found damaged.
    void saveContext(const std::function<void(bool)>& completion = {}, SaveOrigin origin = SaveOrigin::user);

    // True when the store failed to open; the app then runs on an empty, unsaveable store.
    bool storeFailedToLoad();

    ~CoreDataStack();

private:
    CoreDataStack() = default;
    std::unique_ptr<PersistentContainer> makeContainer();
    static void watchForDamage(ObjectContext& context);

    std::unique_ptr<PersistentContainer> m_container;
    std::unique_ptr<ObjectContext> m_context;
    std::unique_ptr<ObjectContext> m_backgroundContext;
};
