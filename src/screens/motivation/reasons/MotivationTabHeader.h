#pragma once

#include "WholeSecondTimer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MotivationHeaderDelegate;

// The motivation tab's header: the age counter card (whole years, and the seconds since the
// last birthday, ticking on every second of the clock) or, before a birth date is known, the
// picture that asks for one; the life-is-short message; the add and reorder buttons; and the
// room the empty list takes below them.
class MotivationTabHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the motivation tab")
    Q_PROPERTY(bool hasBirthDate READ hasBirthDate NOTIFY birthDateChanged)
    Q_PROPERTY(QString ageCounterYears READ ageCounterYears NOTIFY ageCounterChanged)
    // The same age as a number, for the "year"/"years" forms.
    Q_PROPERTY(int ageYears READ ageYears NOTIFY ageCounterChanged)
    Q_PROPERTY(QString ageCounterSeconds READ ageCounterSeconds NOTIFY ageCounterChanged)
    Q_PROPERTY(QString lifeIsShortMessage READ lifeIsShortMessage CONSTANT)
    Q_PROPERTY(int emptyViewHeight READ emptyViewHeight NOTIFY emptyViewHeightChanged)

public:
    static constexpr int emptyAreaHeight = 278;

    explicit MotivationTabHeader(QObject* parent = nullptr);

    void setDelegate(MotivationHeaderDelegate* delegate) { m_delegate = delegate; }
    // Reads the birth date again: shows the counters and starts the ticks, or the picture.
    void updateAgeCounter();
    // Fills the counters from the clock.
    void refresh();
    void stop();
    bool isTicking() const { return m_timer.isActive(); }
    void setShowEmptyView(bool show);

    bool hasBirthDate() const { return m_hasBirthDate; }
    QString ageCounterYears() const { return m_years; }
    int ageYears() const { return m_yearCount; }
    QString ageCounterSeconds() const { return m_seconds; }
    QString lifeIsShortMessage() const;
    int emptyViewHeight() const { return m_emptyViewHeight; }

    Q_INVOKABLE void onAgeCounterCardTapped();
    Q_INVOKABLE void onAddButtonPressed();
    Q_INVOKABLE void onEditButtonPressed();

signals:
    void birthDateChanged();
    void ageCounterChanged();
    void emptyViewHeightChanged();

private:
    MotivationHeaderDelegate* m_delegate = nullptr;
    WholeSecondTimer m_timer;
    QDateTime m_birthDate;
    bool m_hasBirthDate = false;
    QString m_years, m_seconds;
    int m_yearCount = 0;
    int m_emptyViewHeight = 0;
};
