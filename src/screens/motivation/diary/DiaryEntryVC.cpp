#include "DiaryEntryVC.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DateFormats.h"
#include "DiaryEntry.h"
#include "DurationFormatter.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"
#include "ResetGoalPreparation.h"

#include <QPointer>

#include <algorithm>

namespace {
const QStringList intentionNames = {QString(), QStringLiteral("reset"), QStringLiteral("create"),
                                    QStringLiteral("edit")};
}

DiaryEntryVC::DiaryEntryVC(QObject* parent) : EditorViewController({}, parent) {}

QString DiaryEntryVC::intention() const
{
    return intentionNames.value(int(m_intention));
}

void DiaryEntryVC::setIntention(const QString& intention)
{
    const qsizetype index = intentionNames.indexOf(intention);
    m_intention = index > 0 ? Intention(index) : Intention::none;
    emit entryChanged();
}

void DiaryEntryVC::setEntryDate(const QDateTime& date)
{
    m_entryDate = date;
    emit entryChanged();
}

void DiaryEntryVC::setEntryId(const QUuid& id)
{
    m_entryId = id;
    emit entryChanged();
}

QDateTime DiaryEntryVC::earliestDate() const
{
    return habit() ? habit()->lastUseDateOnCreation() : QDateTime();
}

QDateTime DiaryEntryVC::clampedDate(const QDateTime& date) const
{
    // A day picked on the habit's first day plus the current time can lie before the last use,
    // and a moment chosen a while ago can lie after now by the time it is saved.
    QDateTime clamped = std::min(date.isValid() ? date : Clock::now(), Clock::now());
    const QDateTime earliest = earliestDate();
    return earliest.isValid() ? std::max(clamped, earliest) : clamped;
}

void DiaryEntryVC::viewDidLoad()
{
    // An editor that does not open over another's unsaved changes must not add its own.
    const bool refused = isAnotherEditorEditing(this);
    EditorViewController::viewDidLoad();
    if (!refused)
        setupData();
    switch (m_intention) {
    case Intention::reset: setTitle(Localization::text("title.diary.entry.reset")); break;
    case Intention::create: setTitle(Localization::text("title.diary.entry.create")); break;
    default: setTitle(Localization::text("title.diary.entry.edit")); break;
    }
    m_segment = habit() && habit()->preferredSpendingType() != 0 ? time : money;
    updateUI();
}

void DiaryEntryVC::setupData()
{
    switch (m_intention) {
    case Intention::none:
        qFatal("Should provide intention for this controller");
        return;
    case Intention::edit:
        m_entry = DiaryEntry::getDiaryEntry(m_entryId);
        if (!m_entry) {
            // Deleted elsewhere while its row was tapped: there is nothing left to edit.
            CrashReporter::log(QStringLiteral("DiaryEntryVC: no entry to edit"));
            QMetaObject::invokeMethod(this, [this] { cancel(); }, Qt::QueuedConnection);
            return;
        }
        m_date = m_entry->date();
        m_note = m_openedNote = m_entry->note();
        emit typedChangesChanged();
        m_isReset = m_wasReset = m_entry->isReset();
        m_spentMoney = m_entry->spentMoney();
        m_spentTime = m_entry->spentTime();
        return;
    case Intention::reset:
    case Intention::create:
        // The new entry joins the context only when it is saved: the context is also saved
        // when the app goes to the background, which must not store a half-made entry.
        m_isReset = m_intention == Intention::reset;
        m_date = clampedDate(m_entryDate);
        return;
    }
}

QString DiaryEntryVC::buttonDateTitle() const
{
    return m_date.isValid() ? DateFormats::string(m_date, DateFormats::Template::LongWithTime)
                            : QString();
}

QString DiaryEntryVC::buttonSpentTitle() const
{
    return m_segment == time ? DurationFormatter::timeAmountFull(m_spentTime)
                             : MoneyManager::currencyString(m_spentMoney);
}

void DiaryEntryVC::updateUI()
{
    emit entryChanged();
    emit resetViewsShown(m_isReset);
}

void DiaryEntryVC::setDate(const QDateTime& date)
{
    m_date = clampedDate(date);
    updateUI();
}

void DiaryEntryVC::onDateButtonPressed()
{
    QPointer<DiaryEntryVC> guard(this);
    ActionSheet::showDateTimePicker(this, Localization::text("title.alert.lasttime.picker"),
                                    Localization::text("button.save"), m_date, earliestDate(),
                                    Clock::now(), [guard](const QDateTime& chosen) {
                                        if (guard)
                                            guard->setDate(chosen);
                                    });
}

void DiaryEntryVC::onResetTimerSwithced(bool on)
{
    m_isReset = on;
    Haptics::shared().play(Haptics::light);
    updateUI();
}

void DiaryEntryVC::onSpendingTypeChange(int segment)
{
    if (segment != money && segment != time)
        qFatal("Imposible to have other than 1 or 0. SegmentIndex = %d", segment);
    Haptics::shared().play(Haptics::light);
    m_segment = segment;
    updateUI();
}

void DiaryEntryVC::onSpentButtonPressed()
{
    QPointer<DiaryEntryVC> guard(this);
    const QString title = Localization::text("label.habit.reset.spendings");
    switch (m_segment) {
    case time:
        ActionSheet::showTimeIntervalPicker(this, title, Localization::text("button.save"),
                                            m_spentTime, [guard](double seconds) {
                                                if (!guard)
                                                    return;
                                                guard->m_spentTime = seconds;
                                                guard->updateUI();
                                            });
        return;
    case money: {
        auto* dialog = new TextInputDialog(
            title, QString(), Localization::text("button.cancel"), Localization::text("button.save"),
            TextValidationRule::regularExpression(MoneyManager::moneyInputRule()),
            [amount = m_spentMoney, tint = habitColor().name()](TextInputDialog& field) {
                AlertDialog::configureMoneyField(field, amount);
                field.setTintColor(tint);
                AlertDialog::selectAllText(field);
            },
            [guard](const TextInputResult& result) {
                if (!guard)
                    return;
                // Text the rule passes but the reader refuses keeps the amount there was.
                if (result.kind == TextInputResult::Kind::ok)
                    if (const auto amount = MoneyManager::doubleFromString(result.text))
                        guard->m_spentMoney = *amount;
                guard->updateUI();
            });
        Haptics::shared().play(Haptics::light);
        present(AlertDialog::alert(dialog));
        return;
    }
    default:
        qFatal("Imposible to have other than 1 or 0. SegmentIndex = %d", m_segment);
    }
}

void DiaryEntryVC::textViewDidChange(const QString& text)
{
    m_note = text;
    emit typedChangesChanged();
}

bool DiaryEntryVC::applyChanges()
{
    if (m_intention == Intention::none)
        qFatal("Should provide intention for this controller");
    Habit* owner = habit();
    const bool isNew = m_intention != Intention::edit;
    if (isNew && m_entry && !m_entry->isAlive())
        m_entry = nullptr; // a failed save rolled the new entry back; it is made again
    if (isNew && !m_entry) {
        m_entry = CoreDataStack::shared().context().insert<DiaryEntry>();
        m_entry->setHabitId(habitId());
    }
    if (!owner || !m_entry || !m_entry->isAlive() || m_entry->isDeleted()) {
        AlertDialog::showGenericErrorIfFailed(this, false);
        return false;
    }
    m_entry->setDate(clampedDate(m_date));
    m_entry->setNote(m_note);
    m_entry->setReset(m_isReset);
    // A plain note carries no spending; only relapses cost something.
    m_entry->setSpentMoney(m_isReset ? m_spentMoney : 0);
    m_entry->setSpentTime(m_isReset ? m_spentTime : 0);
    m_deletedGoals.clear();
    // A relapse prepares the goal ladder once, when it becomes one; changing a recorded
    // relapse later must not take goals reached or pinned since.
    if (m_isReset && (isNew || !m_wasReset))
        m_deletedGoals = ResetGoalPreparation::prepareGoalsForReset(owner, *m_entry);
    if (isNew)
        m_entry->setHabit(owner);
    owner->setPreferredSpendingType(qint16(m_segment));
    m_resetsChanged = m_isReset || m_wasReset;
    return true;
}

void DiaryEntryVC::didSave()
{
    ResetGoalPreparation::withdrawReminders(m_deletedGoals);
    NotificationCenter::defaultCenter().post("habitUpdated");
    // The next goal is announced from the new start at once, not at the next launch.
    if (m_resetsChanged)
        GoalNotifications::scheduleNotifications(habit());
}
