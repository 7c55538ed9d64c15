/*
 * Puts a cipher between callers and the store: numbers become decimal text and are encrypted on
 * writing, then decrypted and parsed on reading. The number readers go through `find`, so their
 * fallback stands in for an absent value alone, not for a stored 0.
 */
#include "Classes/rules/StoredValue.h"

#include "Classes/OruAes256.h"
#include "Classes/OruUtils.h"

std::optional<std::string> EncipheredValue::find() const
{
    std::string text = getText();
    if (text.empty())
        return std::nullopt;
    return text;
}

std::string EncipheredValue::getText() const
{
    const std::string stored = engine::store().getText(key);
    // A missing key ends here, without a call to the cipher.
    return stored.empty() ? std::string() : OruAes256::Decrypt(stored);
}

std::optional<int> EncipheredValue::findInt() const
{
    const auto text = find();
    return text ? std::optional(OruUtils::toInt(*text)) : std::nullopt;
}

int EncipheredValue::getInt(int fallback) const
{
    return findInt().value_or(fallback);
}

std::int64_t EncipheredValue::getInt64(std::int64_t fallback) const
{
    const auto text = find();
    return text ? OruUtils::toInt64(*text) : fallback;
}

void EncipheredValue::setText(std::string_view text) const
{
    engine::store().setText(key, OruAes256::Encrypt(text));
}

void EncipheredValue::setInt(std::int64_t number) const
{
    setText(std::to_string(number));
}
