// The key-value store that keeps settings and the save across launches. It is read from memory and
// backed by SQLite. All writes of one frame commit as one transaction, so a killed process loses
// at most that frame and never half of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Store {
public:
    using Value = std::variant<std::string, int, bool>;

    // A key that is absent, or holds another type, gives the fallback.
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::optional<Value> find(std::string_view key) const;

    void setText(std::string_view key, std::string text);
    void setInt(std::string_view key, int number);
    void setBool(std::string_view key, bool flag);

    // Has this frame's commit synced to disk as well.
    void flush();
};

Store& store();

} // namespace engine
