#include "storage/SettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaylo {

namespace {

constexpr auto kInt = "int";
constexpr auto kBool = "bool";
constexpr auto kDateTime = "dateTime";
constexpr auto kTextList = "textList";

// The type name travels with the value because JSON has a single number kind: without it the int 5
// and a moment 5 ms after the epoch would read back alike.
QJsonObject encode(const SettingsStore::Value &v)
{
    QJsonObject o;
    if (const int *i = std::get_if<int>(&v)) {
        o["type"] = kInt;
        o["value"] = *i;
    } else if (const bool *b = std::get_if<bool>(&v)) {
        o["type"] = kBool;
        o["value"] = *b;
    } else if (const QDateTime *t = std::get_if<QDateTime>(&v)) {
        // Milliseconds since the epoch: exact, and free of time-zone text.
        o["type"] = kDateTime;
        o["value"] = double(t->toMSecsSinceEpoch());
    } else if (const QStringList *l = std::get_if<QStringList>(&v)) {
        o["type"] = kTextList;
        o["value"] = QJsonArray::fromStringList(*l);
    }
    return o;
}

std::optional<SettingsStore::Value> decode(const QJsonValue &jv)
{
    if (!jv.isObject())
        return std::nullopt;
    const QJsonObject o = jv.toObject();
    const QString type = o["type"].toString();
    const QJsonValue value = o["value"];
    // A whole number within an int; a date-time within the years Qt counts days of. A value
    // outside its type's range is not that type's value.
    if (type == kInt && value.isDouble()) {
        const double d = value.toDouble();
        if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())) ||
            d != std::floor(d))
            return std::nullopt;
        return SettingsStore::Value(int(d));
    }
    if (type == kBool && value.isBool())
        return SettingsStore::Value(value.toBool());
    if (type == kDateTime && value.isDouble()) {
        // Far outside any calendar (1e300) it is a date-time no day can be counted from: an
        // invalid one, which the set-up reads as no start moment at all.
        const double ms = value.toDouble();
        constexpr double kLimit = 253402300799999.0;   // the last millisecond of the year 9999
        if (!(ms >= -kLimit && ms <= kLimit))
            return SettingsStore::Value(QDateTime());
        return SettingsStore::Value(QDateTime::fromMSecsSinceEpoch(qint64(ms)));
    }
    if (type == kTextList && value.isArray()) {
        QStringList list;
        for (const QJsonValue &e : value.toArray()) {
            if (!e.isString())
                return std::nullopt;
            list << e.toString();
        }
        return SettingsStore::Value(list);
    }
    return std::nullopt;
}

} // namespace

SettingsStore::SettingsStore(QString file, Check check) : m_file(std::move(file)), m_check(std::move(check))
{
    // A flush cut short by a crash leaves its unfinished temporary copy ("brenlow.json.AbC123");
    // the store is the only writer, so at opening any such copy is left over.
    const QFileInfo info(m_file);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const auto leftovers = info.dir().entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        QFile::remove(info.dir().filePath(name));

    QFile f(m_file);
    if (!f.exists())
        return;
    m_existed = true;
    std::optional<std::map<QString, Value>> values;
    // Read only when it is a regular file, and without waiting on it: a FIFO put in its place
    // would otherwise hold start-up for ever. Anything else is damaged.
    const int fd = ::open(QFile::encodeName(m_file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        values = parse(f.readAll(), m_check);
    else if (fd >= 0)
        ::close(fd);
    f.close();
    const bool ok = values.has_value();
    if (ok)
        m_values = std::move(*values);
    if (!ok) {
        m_values.clear();
        m_damaged = true;
        // Keep what was there for a person to look at; never overwrite it.
        const QString aside = m_file + QStringLiteral(".damaged-") +
                              QString::number(QDateTime::currentMSecsSinceEpoch());
        QFile::rename(m_file, aside);
    }
}

std::optional<SettingsStore::Values> SettingsStore::parse(const QByteArray &bytes, const Check &check)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject() || !doc.object()["values"].isObject())
        return std::nullopt;
    const QJsonObject values = doc.object()["values"].toObject();
    std::map<QString, Value> out;
    for (auto it = values.begin(); it != values.end(); ++it) {
        auto v = decode(it.value());
        if (!v)
            return std::nullopt;
        out[it.key()] = *v;
    }
    if (check && !check(out))
        return std::nullopt;
    return out;
}

QByteArray SettingsStore::serialized() const
{
    QJsonObject values;
    for (const auto &[key, value] : m_values)
        values[key] = encode(value);
    QJsonObject root;
    root["store"] = QStringLiteral("brenlow");
    root["version"] = 1;
    root["values"] = values;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SettingsStore::replaceWith(const QByteArray &bytes)
{
    auto values = parse(bytes, m_check);
    if (!values)
        return false;
    m_values = std::move(*values);
    return true;
}

bool SettingsStore::contains(const QString &key) const
{
    return m_values.count(key) != 0;
}

template <typename T>
static std::optional<T> typed(const std::map<QString, SettingsStore::Value> &m, const QString &key)
{
    auto it = m.find(key);
    if (it == m.end())
        return std::nullopt;
    if (const T *v = std::get_if<T>(&it->second))
        return *v;
    return std::nullopt;
}

std::optional<int> SettingsStore::intValue(const QString &key) const { return typed<int>(m_values, key); }
std::optional<bool> SettingsStore::boolValue(const QString &key) const { return typed<bool>(m_values, key); }
std::optional<QDateTime> SettingsStore::dateTimeValue(const QString &key) const
{
    return typed<QDateTime>(m_values, key);
}
std::optional<QStringList> SettingsStore::stringListValue(const QString &key) const
{
    return typed<QStringList>(m_values, key);
}

void SettingsStore::flush()
{
    // Must come before serialized(): the bytes are then those of the moment after the wait. If the
    // hook throws, nothing has been written.
    if (m_beforeFlush)
        m_beforeFlush();
    const QByteArray bytes = serialized();

    QSaveFile f(m_file);
    if (!f.open(QIODevice::WriteOnly))
        throw StorageError("settings could not be saved: " + f.errorString().toStdString());
    // Narrowed to the owner while the temporary file is still empty; commit() then renames that
    // file over the old one.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A small content sits in the file's buffer until commit(), which does not notice a short
    // write on the way out and would put a torn file in place: push it out here and check.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // Drops the temporary file, so the old content stays in place.
        f.cancelWriting();
        throw StorageError("settings could not be saved: " + f.errorString().toStdString());
    }
    if (!f.commit())
        throw StorageError("settings could not be saved: " + f.errorString().toStdString());
    // The file now holds a sound store.
    m_existed = true;
    m_damaged = false;
}

} // namespace vaylo
