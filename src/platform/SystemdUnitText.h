#pragma once

#include <QString>

// Values as a systemd unit file must hold them: systemd expands `%` specifiers everywhere,
// and unquotes and unescapes command lines and environment assignments.
class SystemdUnitText {
  public:
    // The program of ExecStart= or a whole Environment= assignment: double-quoted, with
    // quotes, backslashes and control characters escaped and `%` doubled. (Neither expands
    // variables: `$` stays as it is.)
    static QString quoted(const QString& value);
    // A value systemd takes as written apart from its specifiers (paths in conditions).
    static QString specifiersEscaped(const QString& value);
    // True when systemd takes `value` as a program's path: on one line, as a condition's path
    // cannot escape line breaks, and without the quotes and backslashes it refuses in the
    // name of a program to start.
    static bool isProgramPath(const QString& value);
};
