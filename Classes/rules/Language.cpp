/*
 * Translates Korean keys through the table and language code held by the single Language instance,
 * which LoadAllText fills before texts can be found.
 */
#include "Classes/rules/Language.h"

void Language::LoadAllText()
{
    DataFiles::Translations& table = getInstance()->table_;
    if (table.empty())
        table = DataFiles::readTranslations();
}

void Language::SetLanguageCode(std::string_view code)
{
    getInstance()->code_ = code;
}

std::string Language::Trans(std::string_view korean)
{
    const Language& language = *getInstance();
    const auto entry = language.table_.find(korean);
    if (entry == language.table_.end())
        return "NONE_TEXT";
    const LanguageInfo& text = entry->second;
    if (language.code_ == "ja")
        return text.japanese;
    // A code other than "ja" or "ko" gives empty text.
    return language.code_ == "ko" ? text.korean : "";
}
