/*
 * Drives the tab header's age counter. updateAgeCounter reads the stored birth date, updates
 * hasBirthDate, and starts the whole-second timer, whose ticks call refresh. refresh recomputes
 * the age from the clock and signals only when the shown text changes. The three button handlers
 * pass on to whatever delegate the tab has set.
 */
#include "MotivationTabHeader.h"

#include "AgeCounter.h"
#include "Clock.h"
#include "DurationFormatter.h"
#include "Localization.h"
#include "MotivationHeaderDelegate.h"
#include "Preferences.h"

#include <QLocale>

MotivationTabHeader::MotivationTabHeader(QObject* parent) : QObject(parent), m_timer(this)
{
    connect(&m_timer, &WholeSecondTimer::timeout, this, &MotivationTabHeader::refresh);
}

QString MotivationTabHeader::lifeIsShortMessage() const
{
    return Localization::text("motivation.label.life.is.short");
}

void MotivationTabHeader::updateAgeCounter()
{
    const std::optional<QDateTime> birthDate = Preferences::userBirthDate();
    // A missing preference becomes an invalid QDateTime, so a missing date and an invalid one both
    // mean no birth date.
    m_birthDate = birthDate.value_or(QDateTime());
    const bool has = m_birthDate.isValid();
    if (has != m_hasBirthDate) {
        m_hasBirthDate = has;
        emit birthDateChanged();
    }
    // The timer is stopped first so a removed date leaves nothing ticking. refresh runs once
    // before start so the counter shows at once rather than a second later.
    m_timer.stop();
    if (!has)
        return;
    refresh();
    m_timer.start();
}

void MotivationTabHeader::refresh()
{
    if (!m_hasBirthDate)
        return;
    // Counted afresh from the clock on every tick, so a clock set back or forward shows the
    // right age at once.
    const AgeCounter::Age age = AgeCounter::age(m_birthDate, Clock::now());
    QString years = QLocale().toString(age.years);
    QString seconds = DurationFormatter::secondsShort(double(age.seconds));
    // The formatted strings are compared, so a tick that leaves both texts the same emits nothing
    // and QML redraws nothing.
    if (years == m_years && seconds == m_seconds)
        return;
    m_years = std::move(years);
    m_yearCount = age.years;
    m_seconds = std::move(seconds);
    emit ageCounterChanged();
}

void MotivationTabHeader::stop()
{
    m_timer.stop();
}

void MotivationTabHeader::setShowEmptyView(bool show)
{
    const int height = show ? emptyAreaHeight : 0;
    // Either emptyAreaHeight or zero; setting the same value again emits no signal.
    if (height == m_emptyViewHeight)
        return;
    m_emptyViewHeight = height;
    emit emptyViewHeightChanged();
}

void MotivationTabHeader::onAgeCounterCardTapped()
{
    // The delegate may be null, before setDelegate or once the tab's destructor clears it; a tap
    // then does nothing.
    if (m_delegate)
        m_delegate->showBirthDatePicker();
}

void MotivationTabHeader::onAddButtonPressed()
{
    if (m_delegate)
        m_delegate->addReason();
}

void MotivationTabHeader::onEditButtonPressed()
{
    if (m_delegate)
        m_delegate->reorderReasons();
}
