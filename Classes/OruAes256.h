// Enciphering under the "cipherKey" setting, and URL encoding, both carried out by the activity.
// Whatever fails gives the empty text, which the readers of a save take for an absent value.
#pragma once

#include <string>
#include <string_view>

class OruAes256 {
public:
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
    static std::string URLEncode(std::string_view text);
};
