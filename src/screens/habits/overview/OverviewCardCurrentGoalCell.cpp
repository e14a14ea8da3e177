#include "OverviewCardCurrentGoalCell.h"

#include "Affirmation.h"
#include "AttributedText.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "KTTextSwitcher.h"
#include "NamedColors.h"
#include "PercentFormat.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// Figures in a family whose digits share one width, so a ticking counter does not jitter.
QFont counterFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

constexpr int affirmationEveryTicks = 5;
constexpr double affirmationSlideSeconds = 0.6;
} // namespace

OverviewCardCurrentGoalCell::OverviewCardCurrentGoalCell(QObject* parent)
    : QObject(parent), m_timer(this), m_textFont(counterFont(12)), m_numbersFont(counterFont(28))
{
    connect(&m_timer, &WholeSecondTimer::timeout, this, &OverviewCardCurrentGoalCell::refresh);
}

QObject* OverviewCardCurrentGoalCell::textSwitcherObject() const
{
    return m_textSwitcher;
}

QString OverviewCardCurrentGoalCell::shownGoalName(const Goal& goal)
{
    const QString name = goal.name();
    if (!goal.isPersonal())
        return name;
    // Ten characters as the reader counts them: an emoji or accented letter is one.
    constexpr int shown = 10;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (graphemes.toNextBoundary() != -1) {
        if (++count == shown)
            return name.left(graphemes.position());
    }
    return name;
}

void OverviewCardCurrentGoalCell::setup(Habit* habit)
{
    m_timer.stop();
    m_habit = habit;
    if (!habit)
        return;
    m_color = NamedColors::shared().color(habit->namedColor());
    emit habitChanged();
    // Another habit, or the same one edited: every text is made again.
    m_abstinance = DurationFormatter::LiveCounter(true);
    m_remaining = DurationFormatter::LiveCounter(true);
    m_shownPercent.reset();
    // The affirmations change only with the habit, and the overview sets its cards up again
    // after every change, so the ticks need not read them.
    refreshAffirmations();
    refresh();
    m_timer.start();
}

void OverviewCardCurrentGoalCell::refresh()
{
    // A habit deleted meanwhile: the card stops; the overview goes away with it.
    if (!m_habit || !m_habit->isAlive() || m_habit->isDeleted()) {
        m_timer.stop();
        m_habit = nullptr;
        return;
    }
    const Goal* goal = HabitTiming::currentGoal(*m_habit);
    refreshGoalLabel(goal);
    const double elapsed = HabitTiming::elapsedSeconds(*m_habit);
    // Once every goal is reached the current goal is behind: the ring stays full and nothing
    // is left, rather than a time left below zero.
    const double remaining = goal ? std::max(0.0, goal->duration() - elapsed) : 0.0;
    const double progress =
        goal && remaining <= 0 ? 100.0 : HabitTiming::currentGoalProgress(*m_habit) * 100.0;
    if (progress != m_progressRing) {
        m_progressRing = progress;
        emit progressRingChanged();
    }
    if (const std::optional<qint64> shown = shownPercent(progress / 100.0); !shown || shown != m_shownPercent) {
        m_shownPercent = shown;
        m_percentText = percentString(progress / 100.0);
        emit percentTextChanged();
    }
    if (m_abstinance.update(elapsed, true)) {
        m_abstinanceHtml = AttributedText::attributed(m_abstinance.text(), m_textFont, m_numbersFont);
        emit abstinanceTimeCounterChanged();
    }
    if (m_remaining.update(remaining, true)) {
        m_remainingHtml = AttributedText::attributed(m_remaining.text(), m_textFont, m_numbersFont);
        emit remainingTimeCounterChanged();
    }
    if (++m_secondsCounter % affirmationEveryTicks == 0 && m_textSwitcher)
        m_textSwitcher->next();
}

void OverviewCardCurrentGoalCell::refreshGoalLabel(const Goal* goal)
{
    QString label = goal ? shownGoalName(*goal) : QString();
    if (label == m_goalLabel)
        return;
    m_goalLabel = std::move(label);
    emit currentGoalLabelChanged();
}

void OverviewCardCurrentGoalCell::refreshAffirmations()
{
    std::vector<Affirmation*> affirmations = m_habit->affirmations();
    std::stable_sort(affirmations.begin(), affirmations.end(),
                     [](const Affirmation* a, const Affirmation* b) {
                         return a->position() < b->position();
                     });
    QStringList texts;
    texts.reserve(qsizetype(affirmations.size()));
    for (const Affirmation* affirmation : affirmations)
        texts.append(affirmation->text());
    if (m_textSwitcher) {
        if (m_textSwitcher->arrData() != texts)
            m_textSwitcher->setArrData(texts);
        return;
    }
    m_textSwitcher = new KTTextSwitcher(texts, KTTextSwitcher::ScrollDirection::horizontal, this);
    m_textSwitcher->setAutoScroll(false);
    m_textSwitcher->setDuration(affirmationSlideSeconds);
    emit textSwitcherChanged();
}

void OverviewCardCurrentGoalCell::onActionButtonPressed()
{
    if (actionCardListenerGoals)
        actionCardListenerGoals();
}

void OverviewCardCurrentGoalCell::onProgressRingPressed()
{
    if (actionProgressBarClicked)
        actionProgressBarClicked();
}
