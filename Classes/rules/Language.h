// The language table. The code writes every text in Korean and shows what "Data/trans.txt" has
// for it in the edition's language.
#pragma once

#include "Classes/rules/DataFiles.h"
#include "Classes/rules/SingleInstance.h"

#include <string>
#include <string_view>

class Language : public SingleInstance<Language> {
public:
    static void LoadAllText();                          // does nothing once the table is filled
    static void SetLanguageCode(std::string_view code); // "ja" from the start, or "ko"

    // "NONE_TEXT" for a key that the table lacks. A format keeps its directives, for the caller.
    static std::string Trans(std::string_view korean);

private:
    std::string code_ = "ja";
    DataFiles::Translations table_;
};
