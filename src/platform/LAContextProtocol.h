#pragma once

#include "LAError.h"

#include <QString>

#include <functional>
#include <optional>

// What the privacy lock needs of the platform's authentication context, so that tests can
// stand in for it.
class LAContextProtocol {
public:
    enum class Policy {
        // The owner's own secret (here: the account password); what the lock uses.
        deviceOwnerAuthentication,
        deviceOwnerAuthenticationWithBiometrics,
    };
    using Reply = std::function<void(bool success, std::optional<LAError> error)>;

    virtual ~LAContextProtocol() = default;
    virtual bool canEvaluatePolicy(Policy policy, LAError* error = nullptr) = 0;
    // Runs the authentication; `reply` may come on any thread, at most once.
    virtual void evaluatePolicy(Policy policy, const QString& localizedReason, Reply reply) = 0;
};
