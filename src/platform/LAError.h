#pragma once

#include <QString>

// Why a device-owner authentication did not succeed, by the platform's error codes.
struct LAError {
    enum Code {
        authenticationFailed,
        userCancel,
        userFallback,
        systemCancel,
        passcodeNotSet,
        biometryNotAvailable,
        biometryNotEnrolled,
        biometryLockout,
        notInteractive,
    };
    Code code = authenticationFailed;
};
