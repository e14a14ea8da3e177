#pragma once

#include <QDateTime>
#include <QSettings>

#include <memory>
#include <optional>

// A key-value preference store in an INI file: the app's standard store or the suite shared
// with the widget program. Reads follow the platform's conventions: an absent Bool or Int
// reads as false or 0, a Date only when a date is stored, a String as none.
class PreferenceStore {
public:
    static PreferenceStore& standard();
    static PreferenceStore& suite();
    // Drops both stores so the next use reopens them (tests change the directories).
    static void resetForTesting();
    // From now on both stores are opened for reading only (the widget program, which must
    // leave the app's files as they are): their files are neither created nor tightened, and
    // every change is refused.
    static void setReadOnly(bool readOnly);

    enum class Access { ReadWrite, ReadOnly };
    explicit PreferenceStore(const QString& filePath, Access access = Access::ReadWrite);

    bool boolValue(const QString& key) const;
    int intValue(const QString& key) const;
    std::optional<QDateTime> dateValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;

    // Every key the file holds (none when it is damaged).
    QStringList keys() const;
    // Every key and value, as value() reads them.
    QVariantMap values() const;
    // Makes `values` the whole content and writes the file; false when it could not be written.
    bool replaceAll(const QVariantMap& values);

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes pending changes; false when they could not be written (they stay in memory).
    bool sync();
    // Reads the file again where another program changed it (a read-only store follows the
    // app's changes so); pending changes of a store that writes are written first.
    void reread();

    QString filePath() const;
    // False when the file could not be read or parsed: it then reads as defaults, and only a
    // change the user makes may replace it.
    bool isUsable() const { return m_usable; }

private:
    // Before the first write of this process: a file the rewrite would not keep byte for byte
    // (unreadable lines, keys or values it cannot hold) is copied aside first, and a damaged
    // one starts clean. False when the copy failed: then nothing is written.
    bool prepareToWrite();
    // What the rewrite would make of the file as it was read.
    QByteArray rewrittenBytes() const;
    // Whether `key` already holds `value` (read back in its kind).
    bool holds(const QString& key, const QVariant& value) const;

    std::unique_ptr<QSettings> m_settings;
    bool m_usable = true;
    bool m_damagedAtOpen = false;
    bool m_checkedBeforeWrite = false;
    bool m_writable = true;
};
