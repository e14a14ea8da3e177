#pragma once

#include <QLocale>
#include <QString>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <utility>
#include <vector>

// Bridges between Qt and ICU: strings, the current locale, and per-locale formatter caches.
namespace IcuSupport {
inline QString toQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

inline icu::UnicodeString toUnicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

// The app's current locale (QLocale's default) as ICU knows it; C and POSIX are en_US.
icu::Locale locale(const QLocale& qlocale = QLocale());

// Off only in benchmarks, to measure what building formatters on every call would cost.
void setCachingEnabled(bool enabled);
bool isCachingEnabled();

// The system's time zone changed (a laptop that travels): ICU's default zone is read again
// and every cached formatter, which keeps the zone it was built with, is built anew.
void systemTimeZoneChanged();
// Counts those changes; a cache older than it drops what it holds.
unsigned generation();

// Formatters built once per key (locale, and for money the currency) and kept. The last key
// is checked first, so the per-second refresh costs one comparison.
template <class Key, class Value> class Cache {
public:
    template <class Make> Value& get(const Key& key, Make make)
    {
        if (!isCachingEnabled()) {
            m_uncached = make();
            return *m_uncached;
        }
        if (m_generation != generation()) {
            m_entries.clear();
            m_last = 0;
            m_generation = generation();
        }
        if (m_last < m_entries.size() && m_entries[m_last].first == key)
            return *m_entries[m_last].second;
        for (m_last = 0; m_last < m_entries.size(); ++m_last)
            if (m_entries[m_last].first == key)
                return *m_entries[m_last].second;
        m_entries.emplace_back(key, make());
        return *m_entries[m_last].second;
    }

private:
    // A list, not a map: there are a handful of keys at most.
    std::vector<std::pair<Key, std::unique_ptr<Value>>> m_entries;
    size_t m_last = 0;
    unsigned m_generation = 0;
    std::unique_ptr<Value> m_uncached;
};
} // namespace IcuSupport
