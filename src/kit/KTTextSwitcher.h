#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Shows one text of a list at a time and slides to the next one, by itself in a loop or one
// step per next(), stopping at the end or wrapping around. The QML view (TextSwitcherView)
// draws the two labels and animates each slide this object announces.
class KTTextSwitcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screens")
    Q_PROPERTY(QString centerText READ currentText NOTIFY textsChanged)
    Q_PROPERTY(QString nextText READ nextText NOTIFY textsChanged)
    Q_PROPERTY(bool vertical READ isVertical CONSTANT)
    Q_PROPERTY(bool sliding READ isSliding NOTIFY slidingChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY timingChanged)

public:
    enum class ScrollDirection { horizontal, vertical };

    KTTextSwitcher(const QStringList& texts, ScrollDirection direction, QObject* parent = nullptr);

    bool isScrolling() const { return m_isScrolling; }
    bool isAutoScroll() const { return m_isAutoScroll; }
    void setAutoScroll(bool value) { m_isAutoScroll = value; }
    bool isInfiniteScrolling() const { return m_isInfiniteScrolling; }
    void setInfiniteScrolling(bool value) { m_isInfiniteScrolling = value; }
    QStringList arrData() const { return m_texts; }
    // Replaces the texts; what is shown stays until the next slide.
    void setArrData(const QStringList& texts) { m_texts = texts; }
    int indexSwitcher() const { return m_index; }
    double duration() const { return m_duration; }
    void setDuration(double seconds);
    double delay() const { return m_delay; }
    void setDelay(double seconds) { m_delay = seconds; }
    ScrollDirection scrollDirection() const { return m_direction; }
    bool isVertical() const { return m_direction == ScrollDirection::vertical; }
    bool isSliding() const { return m_sliding; }

    QString currentText() const { return m_center; }
    QString nextText() const { return m_next; }

    std::function<void()> tapAction;
    std::function<void()> finishScrollAction;
    std::function<void()> didChangeItemAction;

    Q_INVOKABLE void stop();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void next();
    void slideAgain();
    Q_INVOKABLE void handleTap();
    void notifyFinish();
    void notifyItemChanged();

signals:
    void textsChanged();
    void slidingChanged();
    void timingChanged();
    // A slide starts now and lasts `duration`; the view moves the labels.
    void slideStarted();
    // The labels go back to their places, without animation.
    void positionsReset();

private:
    void slide();
    void completeSlide(bool finished);

    QStringList m_texts;
    ScrollDirection m_direction;
    QString m_center, m_next;
    int m_index = 0;
    double m_duration = 1.0;
    double m_delay = 1.0;
    bool m_isScrolling = false;
    bool m_isAutoScroll = true;
    bool m_isInfiniteScrolling = true;
    bool m_sliding = false;
    QTimer m_delayTimer;
    QTimer m_slideTimer;
};
