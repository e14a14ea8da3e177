/*
 * Builds the feedback mail's text from the device type, system version and app version, and packs
 * an address, subject and body into a mailto URL.
 */
#include "FeedbackMail.h"

#include "UIDevice.h"

#include <QGuiApplication>

namespace {
const QString unknown = QStringLiteral("uknown");
}

QString FeedbackMail::body()
{
    const QString version = QCoreApplication::applicationVersion();
    return QStringLiteral("Device Info: \n ") + UIDevice::type().rawValue + QLatin1Char(' ')
        + UIDevice::systemVersion() + QStringLiteral(" \n App Version: ")
        + (version.isEmpty() ? unknown : version);
}

QString FeedbackMail::subject()
{
    // The display name falls back to the executable's name when none is set.
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? unknown : name;
}

QUrl FeedbackMail::mailtoLink(const QString& address, const QString& subject, const QString& body)
{
    // The address keeps its @ as is; every other reserved character, newlines included, is
    // percent-encoded before strict parsing.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject="
        + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}
