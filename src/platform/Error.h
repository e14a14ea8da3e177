#pragma once

#include <QString>
#include <QVariantMap>

// A failure as the rest of the app reports it: a description plus details for the log.
struct Error {
    QString domain;
    int code = 0;
    QString description;
    QVariantMap userInfo;

    // "{key = value; key = value}", keys sorted, for log lines.
    QString userInfoDescription() const;
    // "<description>, <user info>", the tail of every failure line in the log.
    // "Error Domain=<domain> Code=<code> "<description>" UserInfo=<user info>".
    QString fullDescription() const;
    QString logText() const { return description + QStringLiteral(", ") + userInfoDescription(); }
};
