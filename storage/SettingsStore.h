#pragma once

// The settings store "brenlow": the current diary's set-up and two app-wide facts.
// Each value keeps its type (integer, boolean, date-time to the millisecond, list of texts)
// and reads back exactly as written. flush() is atomic: the file holds the old or the new content.

#include "storage/StorageError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace vaylo {

class SettingsStore {
public:
    using Value = std::variant<int, bool, QDateTime, QStringList>;
    using Values = std::map<QString, Value>;
    // Whether values read from a file are sound for what keeps them there (the app's set-up:
    // storedSetup::sound); nothing: any values of the four types are.
    using Check = std::function<bool(const Values &)>;

    // Reads the file when it exists and is a regular file. A file that cannot be read as a store,
    // or whose values fail `check`, is moved aside (kept, never deleted) and the store starts
    // empty; damaged() then tells so.
    explicit SettingsStore(QString file, Check check = {});

    bool contains(const QString &key) const;
    // Each returns nullopt when the key is absent or holds another type.
    std::optional<int> intValue(const QString &key) const;
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<QDateTime> dateTimeValue(const QString &key) const;
    std::optional<QStringList> stringListValue(const QString &key) const;

    void setInt(const QString &key, int value) { m_values[key] = value; }
    void setBool(const QString &key, bool value) { m_values[key] = value; }
    void setDateTime(const QString &key, const QDateTime &value) { m_values[key] = value; }
    void setStringList(const QString &key, const QStringList &value) { m_values[key] = value; }
    void clear() { m_values.clear(); }

    // Writes the content to the file at once. Throws StorageError when it could not be written;
    // the file then still holds what the last successful flush wrote.
    void flush();
    // Runs before every flush (the app waits there for a backup being copied, so that a backup
    // never holds settings of another moment than its rows).
    void setBeforeFlush(std::function<void()> hook) { m_beforeFlush = std::move(hook); }

    // The content as the file holds it, and content read back from such bytes (a backup's copy).
    QByteArray serialized() const;
    // Replaces the content with `bytes` (not yet flushed). False, with nothing changed, when the
    // bytes are not a store's content or fail the store's check.
    bool replaceWith(const QByteArray &bytes);

    QString file() const { return m_file; }
    bool damaged() const { return m_damaged; }
    // Whether a file was there when the store was opened (damaged or not).
    bool existed() const { return m_existed; }
    const std::map<QString, Value> &values() const { return m_values; }

    // The values of such bytes, or nullopt when they are not a store's content or fail `check`.
    static std::optional<Values> parse(const QByteArray &bytes, const Check &check = {});

private:
    QString m_file;
    Check m_check;
    std::map<QString, Value> m_values;
    bool m_damaged = false;
    bool m_existed = false;
    std::function<void()> m_beforeFlush;
};

} // namespace vaylo
