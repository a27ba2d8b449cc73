#pragma once

#include "storage/SettingsStore.h"

#include <map>
#include <type_traits>
#include <variant>

namespace vaylo {

// The content of the settings store as it was before a group of writes, so that a group the
// diary database then refuses can be taken back and the store never claims more than was stored.
class StoreSnapshot {
public:
    explicit StoreSnapshot(SettingsStore &store) : m_store(store), m_values(store.values()) {}

    // Puts the earlier content back (in memory; flush to write it).
    void restore() const
    {
        m_store.clear();
        for (const auto &[key, value] : m_values) {
            std::visit(
                [&, &k = key](const auto &v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>)
                        m_store.setInt(k, v);
                    else if constexpr (std::is_same_v<T, bool>)
                        m_store.setBool(k, v);
                    else if constexpr (std::is_same_v<T, QDateTime>)
                        m_store.setDateTime(k, v);
                    else
                        m_store.setStringList(k, v);
                },
                value);
        }
    }

private:
    SettingsStore &m_store;
    std::map<QString, SettingsStore::Value> m_values;
};

} // namespace vaylo
