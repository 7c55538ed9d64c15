// The two kinds of value in the key-value store. Each knows its key and reads or writes the store
// on every call; StoreKeys.h lists them all.
#pragma once

#include "engine/Store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A player's value, kept as enciphered text. One that is missing or can't be deciphered is absent.
struct EncipheredValue {
    std::string_view key;

    std::optional<std::string> find() const; // never the empty text
    std::string getText() const;             // empty when absent
    // Text that is no number reads as 0.
    std::optional<int> findInt() const;
    int getInt(int fallback = 0) const;
    std::int64_t getInt64(std::int64_t fallback = 0) const;

    void setText(std::string_view text) const;
    void setInt(std::int64_t number) const;
};

// Flags and settings, kept as they are, each with the value that it has until it is first set.
struct PlainFlag {
    std::string_view key;
    bool fallback = false;

    bool get() const { return engine::store().getBool(key, fallback); }
    void set(bool flag) const { engine::store().setBool(key, flag); }
};

struct PlainInt {
    std::string_view key;
    int fallback = 0;

    int get() const { return engine::store().getInt(key, fallback); }
    void set(int number) const { engine::store().setInt(key, number); }
};

struct PlainText {
    std::string_view key;
    std::string_view fallback{};

    std::string get() const { return engine::store().getText(key, fallback); }
    void set(std::string_view text) const { engine::store().setText(key, std::string(text)); }
};
