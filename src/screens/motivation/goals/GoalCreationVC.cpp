/*
 * Edits one personal goal: the date wheels are built when the view loads, their minimum is kept a
 * minute past the clock on every turn and again at save, and both distance labels are rebuilt from
 * the picked moment. On save, applyChanges inserts a personal Goal whose duration is the seconds
 * from the abstinence start to that moment; didSave then announces it and reschedules the habit's
 * reminders.
 */
#include "GoalCreationVC.h"

#include "AttributedText.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DateFormats.h"
#include "DateWheelPicker.h"
#include "DurationFormatter.h"
#include "Goal.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"

namespace {
// Figures in a family whose digits share one width.
QFont labelFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

QDateTime aMinuteFromNow()
{
    return Clock::now().addSecs(60);
}
} // namespace

GoalCreationVC::GoalCreationVC(QObject* parent)
    : EditorViewController({}, parent), m_textFont(labelFont(12)), m_numbersFont(labelFont(28))
{
}

QObject* GoalCreationVC::datePickerObject() const
{
    return m_picker;
}

void GoalCreationVC::viewDidLoad()
{
    EditorViewController::viewDidLoad();
    setTitle(Localization::text("title.goal.creation"));
    // The picker exists only from here on; until the view loads it is null, which applyChanges
    // checks.
    m_picker = new DateWheelPicker(aMinuteFromNow(), true, {}, this);
    m_picker->setMinimum(aMinuteFromNow());
    connect(m_picker, &DateWheelPicker::valueChanged, this, &GoalCreationVC::onDatePickerChange);
    updateLabels();
}

void GoalCreationVC::onDatePickerChange()
{
    // The earliest goal stays a minute ahead, however long the wheels are turned.
    m_picker->setMinimum(aMinuteFromNow());
    updateLabels();
}

void GoalCreationVC::updateLabels()
{
    const QDateTime target = m_picker->value();
    const QDateTime now = Clock::now();
    // Without a habit the reset label measures from now, so both labels show the same span.
    const QDateTime start = habit() ? HabitTiming::abstinenceStartDate(*habit()) : now;
    m_fromNow = DurationFormatter::counterShort(now, target, false);
    m_fromReset = DurationFormatter::counterShort(start, target, false);
    // The rich-text labels and the plain ones come from the same two strings, so they always
    // agree.
    m_fromNowHtml = AttributedText::attributed(m_fromNow, m_textFont, m_numbersFont);
    m_fromResetHtml = AttributedText::attributed(m_fromReset, m_textFont, m_numbersFont);
    emit labelsChanged();
}

bool GoalCreationVC::applyChanges()
{
    Habit* owner = habit();
    if (!owner || !m_picker)
        return false;
    // A goal saved after the wheels stood still for a while is still ahead.
    m_picker->setMinimum(aMinuteFromNow());
    const QDateTime target = m_picker->value();
    // Stored in seconds from the abstinence start, not from now: started 3 days ago with a target
    // one day ahead gives 4 × 86400 = 345600 s, the scale GoalsVC compares with elapsed seconds.
    const double duration =
        double(HabitTiming::abstinenceStartDate(*owner).msecsTo(target)) / 1000.0;
    auto* goal = CoreDataStack::shared().context().insert<Goal>();
    // The goal's name is its target moment written as a numeric date with time.
    goal->setName(DateFormats::string(target, DateFormats::Template::NumericWithTime));
    goal->setHabitId(owner->id());
    goal->setForceCurrent(false);
    goal->setPersonal(true);
    goal->setHexColor(QStringLiteral("4B7BEC"));
    goal->setDuration(duration);
    goal->setHabit(owner);
    return true;
}

void GoalCreationVC::didSave()
{
    CrashReporter::log(QStringLiteral("GoalCreationVC: onSaveButtonPressed()"));
    // GoalsVC listens for this and reloads its lists if its view is loaded.
    NotificationCenter::defaultCenter().post("personalGoalAdded");
    GoalNotifications::scheduleNotifications(habit());
}
