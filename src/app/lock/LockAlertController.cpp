/*
 * Passes the title, message and alertStyle to AlertController and keeps the overlay level.
 */
#include "LockAlertController.h"

LockAlertController::LockAlertController(const QString& title, const QString& message,
                                         int overlayLevel, QObject* parent)
    : AlertController(title, message, alertStyle, parent), m_overlayLevel(overlayLevel)
{
}
