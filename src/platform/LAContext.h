#pragma once

#include "LAContextProtocol.h"
#include "PamAuthenticator.h"

#include <QObject>

#include <memory>

// The platform's device-owner authentication: the logged-in user's password, asked in the
// app's own dialog and checked by PAM with the app's service. A context serves one attempt.
class LAContext : public QObject, public LAContextProtocol {
    Q_OBJECT
public:
    // Wrong passwords allowed in one attempt before it fails, as a phone's sheet allows.
    static constexpr int maxTries = 3;

    explicit LAContext(QObject* parent = nullptr);
    // Closes its dialog and drops a check still running; the reply is then never called.
    ~LAContext() override;

    bool canEvaluatePolicy(Policy policy, LAError* error = nullptr) override;
    void evaluatePolicy(Policy policy, const QString& localizedReason, Reply reply) override;

    // A new context for one attempt; tests put a stand-in in its place.
    using Factory = std::function<std::unique_ptr<LAContextProtocol>()>;
    static std::unique_ptr<LAContextProtocol> make();
    static void setFactory(Factory factory);
    // Whether the privacy lock can work on this machine for this user (the settings ask it
    // before the lock is switched on).
    static bool canEvaluateDeviceOwnerPolicy();

    PamAuthenticator& authenticator() { return m_pam; }
    // The account whose password is asked: the logged-in user unless a test names another.
    void setUser(const QString& user) { m_user = user; }

private:
    void submit(QByteArray& secret);
    void checked(PamAuthenticator::Outcome outcome);
    void finish(bool success, std::optional<LAError> error);

    PamAuthenticator m_pam;
    Reply m_reply;
    QString m_user;
    int m_failures = 0;
};
