/*
 * Runs one password check per context. evaluatePolicy stores the reply and opens the shared
 * AuthenticationDialog. Each secret the user submits goes to PAM, either starting a check or
 * answering its current prompt, and PAM's outcome arrives in checked. checked re-asks after a
 * wrong password up to maxTries, or else closes the dialog and calls finish, which hands the
 * result to the stored reply at most once. The constructor forwards PAM's messages and prompts to
 * the dialog, and make returns a context from the installed factory when one is set, otherwise a
 * real LAContext.
 */
#include "LAContext.h"

#include "AuthenticationDialog.h"
#include "Localization.h"

namespace {
LAContext::Factory& factory()
{
    // Empty until setFactory installs a maker.
    static LAContext::Factory instance;
    return instance;
}
} // namespace

LAContext::LAContext(QObject* parent) : QObject(parent), m_user(PamAuthenticator::currentUser())
{
    connect(&m_pam, &PamAuthenticator::message, this, [](const QString& text, bool isError) {
        AuthenticationDialog::shared().setNotice(text, isError);
    });
    connect(&m_pam, &PamAuthenticator::promptRequested, this, [](const QString& prompt, bool echo) {
        AuthenticationDialog::shared().ask(prompt, echo);
    });
    connect(&m_pam, &PamAuthenticator::finished, this, &LAContext::checked);
}

LAContext::~LAContext()
{
    // The reply is dropped before cancelling, so nothing the cancellation sets off can still call
    // it.
    m_reply = {};
    m_pam.cancel();
    AuthenticationDialog::shared().close(this);
}

std::unique_ptr<LAContextProtocol> LAContext::make()
{
    if (factory())
        return factory()();
    return std::make_unique<LAContext>();
}

void LAContext::setFactory(Factory maker) { factory() = std::move(maker); }

bool LAContext::canEvaluateDeviceOwnerPolicy()
{
    // Goes through make, so when a factory is installed its context answers instead of a real one.
    return make()->canEvaluatePolicy(Policy::deviceOwnerAuthentication);
}

bool LAContext::canEvaluatePolicy(Policy policy, LAError* error)
{
    // This platform has no biometric sensor; the owner's password is the only way.
    if (policy == Policy::deviceOwnerAuthenticationWithBiometrics) {
        if (error)
            error->code = LAError::biometryNotAvailable;
        return false;
    }
    // A user PAM cannot authenticate is reported as having no passcode set.
    if (!m_pam.canAuthenticate(m_user)) {
        if (error)
            error->code = LAError::passcodeNotSet;
        return false;
    }
    return true;
}

void LAContext::evaluatePolicy(Policy policy, const QString& localizedReason, Reply reply)
{
    if (m_reply) {
        // One attempt per context: a second request is refused at once.
        reply(false, LAError {LAError::notInteractive});
        return;
    }
    LAError error;
    if (!canEvaluatePolicy(policy, &error)) {
        reply(false, error);
        return;
    }
    m_reply = std::move(reply);
    m_failures = 0;
    AuthenticationDialog::shared().open(
        this, localizedReason, Localization::text("passlock.dialog.password").arg(m_user),
        [this](QByteArray& secret) { submit(secret); },
        [this] {
            // If PAM reports this cancellation as cancelled, checked ignores it, so userCancel is
            // the only reply.
            m_pam.cancel();
            finish(false, LAError {LAError::userCancel});
        });
}

void LAContext::submit(QByteArray& secret)
{
    // While PAM is running, the secret answers its current prompt; otherwise it starts a fresh
    // check, as after a wrong password.
    if (m_pam.isRunning())
        m_pam.answer(secret);
    else
        m_pam.start(m_user, secret);
}

void LAContext::checked(PamAuthenticator::Outcome outcome)
{
    AuthenticationDialog& dialog = AuthenticationDialog::shared();
    switch (outcome) {
    case PamAuthenticator::Outcome::success:
        dialog.close(this);
        finish(true, std::nullopt);
        return;
    case PamAuthenticator::Outcome::failed:
        // With maxTries at 3, the first and second wrong passwords re-ask with a notice, and the
        // third ends the attempt with authenticationFailed.
        if (++m_failures < maxTries) {
            dialog.ask(Localization::text("passlock.dialog.password").arg(m_user), false);
            dialog.setNotice(Localization::text("passlock.dialog.wrong"), true);
            return;
        }
        dialog.close(this);
        finish(false, LAError {LAError::authenticationFailed});
        return;
    // locked maps to biometryLockout and unavailable to biometryNotAvailable.
    case PamAuthenticator::Outcome::locked:
        dialog.close(this);
        finish(false, LAError {LAError::biometryLockout});
        return;
    case PamAuthenticator::Outcome::unavailable:
        dialog.close(this);
        finish(false, LAError {LAError::biometryNotAvailable});
        return;
    // Nothing to do here: the dialog's cancel handler has already replied with userCancel, or the
    // destructor has dropped the reply.
    case PamAuthenticator::Outcome::cancelled:
        return;
    }
}

void LAContext::finish(bool success, std::optional<LAError> error)
{
    if (!m_reply)
        return;
    // The reply is cleared before it runs, so a later finish cannot call it again and a new
    // evaluatePolicy started from inside the reply is not refused.
    const Reply reply = std::exchange(m_reply, {});
    reply(success, error);
}
