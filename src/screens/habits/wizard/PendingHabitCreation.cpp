/*
 * Defers a habit's creation. schedule posts habitCreated at once, then the single-shot timer or
 * the application's aboutToQuit, whichever comes first, runs createNow. The object is parented to
 * the application, so it outlives the wizard, and it deletes itself after emitting finished.
 */
#include "PendingHabitCreation.h"

#include "AlertController.h"
#include "Habit.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "Haptics.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "ViewController.h"

#include <QCoreApplication>

PendingHabitCreation::PendingHabitCreation(std::shared_ptr<HabitTemplate> habitTemplate,
                                           ViewController* errorPresenter)
    : QObject(QCoreApplication::instance()), m_template(std::move(habitTemplate)), m_errorPresenter(errorPresenter)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMsecs);
    connect(&m_timer, &QTimer::timeout, this, &PendingHabitCreation::createNow);
    // Quitting inside the delay still creates the habit. Because createNow empties the template,
    // the timer and the quit signal cannot both create it.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PendingHabitCreation::createNow);
}

PendingHabitCreation* PendingHabitCreation::schedule(std::shared_ptr<HabitTemplate> habitTemplate,
                                                     ViewController* errorPresenter)
{
    auto* pending = new PendingHabitCreation(std::move(habitTemplate), errorPresenter);
    NotificationCenter::defaultCenter().post(NotificationCenter::habitCreated);
    pending->m_timer.start();
    return pending;
}

void PendingHabitCreation::createNow()
{
    if (!m_template)
        return;
    m_timer.stop();
    // Taken out before creating, so isPending turns false and any later call returns early.
    const std::shared_ptr<HabitTemplate> habitTemplate = std::move(m_template);
    m_template.reset();
    Habit* habit = HabitCreation::create(habitTemplate.get());
    // A failed save has rolled the habit and its children back: nothing half-made stays.
    const bool saved = habit->isAlive();
    // The alert is skipped when the presenter is gone (the QPointer is null) or leaving; finished
    // still reports the failure.
    if (!saved && m_errorPresenter && !m_errorPresenter->isLeaving()) {
        auto* alert = new AlertController(Localization::text("error.habit.create.title"),
                                          Localization::text("error.habit.create.description"),
                                          AlertController::alertStyle);
        alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle);
        Haptics::shared().play(Haptics::error);
        m_errorPresenter->present(alert);
    }
    emit finished(saved);
    deleteLater();
}
