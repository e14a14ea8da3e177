#pragma once

// Why an unlock attempt did not get as far as asking the owner.
enum class BioError {
    General,
    // The device-owner policy cannot be evaluated here (no password, no way to check it).
    NoEvaluate,
};
