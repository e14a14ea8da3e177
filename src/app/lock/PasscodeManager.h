#pragma once

#include "BioError.h"
#include "LAContextProtocol.h"

#include <QString>

#include <functional>
#include <memory>
#include <variant>

// One unlock attempt of the privacy lock: asks the authentication context for the device
// owner and reports success on the window's thread. Failures other than "cannot evaluate" are
// logged and not reported, so the cover simply stays.
class PasscodeManager {
public:
    // Success carries a text, failure its error.
    using Result = std::variant<QString, BioError>;
    using Completion = std::function<void(const Result& result)>;

    explicit PasscodeManager(std::unique_ptr<LAContextProtocol> context);

    LAContextProtocol& context() const { return *m_context; }
    void authenticate(Completion completion);

    // The diagnostic line for a failed evaluation; names no sensor this platform lacks.
    static QString logText(const std::optional<LAError>& error);

private:
    std::unique_ptr<LAContextProtocol> m_context;
};
