#pragma once

// What the motivation tab's header asks of the tab: the birth-date picker, a new reason, the
// reordering of the reasons.
class MotivationHeaderDelegate {
public:
    virtual ~MotivationHeaderDelegate() = default;
    virtual void showBirthDatePicker() = 0;
    virtual void addReason() = 0;
    virtual void reorderReasons() = 0;
};
