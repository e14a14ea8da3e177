#pragma once

#include <QString>

// Where the user has no systemd user manager: an XDG autostart entry that runs the delivery
// once at login, so what came due while the machine was off is shown then.
class WakeAutostart {
  public:
    static QString fileName();
    // $XDG_CONFIG_HOME/autostart/<fileName>
    static QString path();
    static QString text(const QString& program);
    // Writes the entry (private to the user); false when it could not be written.
    static bool write(const QString& program);
    static void remove();

    // An argument as a desktop entry's Exec line needs it: quoted, with its reserved
    // characters escaped, `%` doubled so it is no field code.
    static QString quotedArgument(const QString& argument);
    // A string value of a desktop entry, with its escapes.
    static QString escapedValue(const QString& value);
};
