/*
 * Runs one device-owner check through the LAContextProtocol it owns. authenticate asks
 * canEvaluatePolicy first, then evaluatePolicy, and sends each outcome through onMainThread. A
 * success text or NoEvaluate goes to the completion, and any other failure goes only to
 * CrashReporter, as the line from logText.
 */
#include "PasscodeManager.h"

#include "CrashReporter.h"
#include "Localization.h"

#include <QCoreApplication>

namespace {
// The context may answer on any thread; everything after it happens on the window's.
void onMainThread(std::function<void()> work)
{
    // Posted as a queued call to the application object, so the work runs on its thread from the
    // event loop, even when it is already there.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}
} // namespace

PasscodeManager::PasscodeManager(std::unique_ptr<LAContextProtocol> context)
    : m_context(std::move(context))
{
}

void PasscodeManager::authenticate(Completion completion)
{
    constexpr auto policy = LAContextProtocol::Policy::deviceOwnerAuthentication;
    if (!m_context->canEvaluatePolicy(policy)) {
        // Reported without asking the owner, so the caller can show why the lock cannot work.
        onMainThread([completion] { completion(BioError::NoEvaluate); });
        return;
    }
    m_context->evaluatePolicy(
        policy, Localization::text("passlock.reason"),
        [completion](bool success, std::optional<LAError> error) {
            if (success) {
                onMainThread([completion] { completion(QStringLiteral("Success")); });
                return;
            }
            // Built on the answering thread, so only the finished text crosses to the window's
            // thread.
            const QString line = logText(error);
            onMainThread([line] { CrashReporter::log(line); });
        });
}

QString PasscodeManager::logText(const std::optional<LAError>& error)
{
    if (!error)
        return QStringLiteral("Device-owner authentication may not be configured");
    switch (error->code) {
    case LAError::authenticationFailed:
        return QStringLiteral("There was a problem verifying your identity.");
    case LAError::userCancel:
        return QStringLiteral("You pressed cancel.");
    case LAError::userFallback:
        return QStringLiteral("You pressed password.");
    case LAError::biometryNotAvailable:
        return QStringLiteral("Device-owner authentication is not available.");
    case LAError::biometryNotEnrolled:
        return QStringLiteral("Device-owner authentication is not set up.");
    case LAError::biometryLockout:
        return QStringLiteral("Device-owner authentication is locked.");
    default:
        // Unknown codes share the text used for a missing error.
        return QStringLiteral("Device-owner authentication may not be configured");
    }
}
