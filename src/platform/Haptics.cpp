/*
 * Keeps one Haptics instance shared by C++ and QML; play records each feedback, keeping the newest
 * 100, and emits it.
 */
#include "Haptics.h"

#include <QJSEngine>
#include <QQmlEngine>

Haptics& Haptics::shared()
{
    static Haptics* instance = [] {
        auto* haptics = new Haptics;
        // Keeps the QML engine from deleting the shared instance.
        QJSEngine::setObjectOwnership(haptics, QJSEngine::CppOwnership);
        return haptics;
    }();
    return *instance;
}

void Haptics::play(Feedback feedback)
{
    m_played << feedback;
    if (m_played.size() > 100)
        m_played.removeFirst();
    emit feedbackPlayed(feedback);
}
