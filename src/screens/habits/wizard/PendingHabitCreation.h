#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class HabitTemplate;
class ViewController;

// A habit the wizard has finished: announced at once ("habitCreated") and created half a
// second later, when the wizard has gone, so the list fades the new card in. Quitting in that
// half second creates it at once; a store that refuses it tells the user.
class PendingHabitCreation : public QObject {
    Q_OBJECT

public:
    static constexpr int delayMsecs = 500;

    // `errorPresenter` shows the alert when the store refuses the habit.
    static PendingHabitCreation* schedule(std::shared_ptr<HabitTemplate> habitTemplate,
                                          ViewController* errorPresenter);
    bool isPending() const { return bool(m_template); }

signals:
    // The creation ran; `saved` is false when the store refused it.
    void finished(bool saved);

private:
    PendingHabitCreation(std::shared_ptr<HabitTemplate> habitTemplate, ViewController* errorPresenter);
    void createNow();

    std::shared_ptr<HabitTemplate> m_template;
    QPointer<ViewController> m_errorPresenter;
    QTimer m_timer;
};
