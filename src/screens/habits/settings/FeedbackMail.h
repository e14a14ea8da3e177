#pragma once

#include <QString>
#include <QUrl>

// The feedback mail: what it says about the machine and the app, and the mail link that
// hands it to the desktop's mail program.
class FeedbackMail {
public:
    static QString body();
    static QString subject();
    // "mailto:" with the address, the subject and the body; each part encoded on its own, so
    // an "&" in a machine's name cannot cut the body short.
    static QUrl mailtoLink(const QString& address, const QString& subject, const QString& body);
};
