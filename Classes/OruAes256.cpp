/*
 * Passes each text to the activity by method name. The key is read from the current settings at
 * every call; text deciphers only under the key that enciphered it.
 */
#include "Classes/OruAes256.h"

#include "Classes/Activity.h"
#include "Classes/Settings.h"

std::string OruAes256::Encrypt(std::string_view text)
{
    return Activity::askText("Encrypt", {text, Settings::current().cipherKey});
}

std::string OruAes256::Decrypt(std::string_view text)
{
    return Activity::askText("Decrypt", {text, Settings::current().cipherKey});
}

std::string OruAes256::URLEncode(std::string_view text)
{
    return Activity::askText("URLEncode", {text});
}
