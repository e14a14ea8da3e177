/*
 * Fills one row from a reason, emitting changed only when its localized number or text differs.
 */
#include "ReasonCell.h"

#include "Reason.h"

#include <QLocale>

void ReasonCell::setup(const Reason& reason)
{
    QString text = reason.text();
    QString number = QLocale().toString(int(reason.position()));
    if (text == m_text && number == m_number)
        return;
    m_text = std::move(text);
    m_number = std::move(number);
    emit changed();
}
