/*
 * Encrypts and authenticates text with AES-256-GCM and carries it as base64 of the nonce, the
 * ciphertext and the tag, in that order. The constructor sets the key once in a context, and each
 * call then changes only the nonce and the direction. Both directions share that context, so calls
 * on one object must not overlap. When setup fails the context is empty, and both directions
 * return nothing.
 */
#include "desktop/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <vector>

namespace desktop {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kKeySize = 32;
constexpr int kTagSize = 16;
constexpr std::size_t kLongestText = 1U << 30; // OpenSSL counts in ints
constexpr int kDecipher = 0;
constexpr int kEncipher = 1;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toBase64(const Bytes& bytes)
{
    // Every 3 bytes, or a part of them, become 4 characters: 28 bytes give 40. The encoder also
    // writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bufferOf(text), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

// Empty when the text is not base64.
Bytes fromBase64(std::string_view text)
{
    Bytes bytes((text.size() + 3) / 4 * 3);
    const int size = EVP_DecodeBlock(bytes.data(), bytesOf(text), static_cast<int>(text.size()));
    // The decoder counts padding as bytes: "QQ==" gives 3, less 2 is 1. Its -1 for bad input ends
    // up as 0.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(std::max(size - padding, 0));
    return bytes;
}

} // namespace

void Cipher::FreeContext::operator()(EVP_CIPHER_CTX* context) const
{
    EVP_CIPHER_CTX_free(context);
}

Cipher::Cipher(std::string_view key) : key_(key), context_(EVP_CIPHER_CTX_new())
{
    // The size is checked before OpenSSL reads the key, since it takes 32 bytes whatever the
    // length of the view.
    const bool ready =
        context_ && key.size() == kKeySize && RAND_bytes(nonce_.data(), kNonceSize) == 1 &&
        EVP_EncryptInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), nullptr) == 1;
    if (!ready)
        context_.reset();
}

std::optional<std::string> Cipher::encrypt(std::string_view plain)
{
    if (!context_ || plain.size() > kLongestText)
        return std::nullopt;
    // GCM breaks down if a nonce is used twice with one key, so it moves on before each message,
    // even one that then fails.
    advanceNonce();
    const int size = static_cast<int>(plain.size());
    Bytes sealed(kNonceSize + size + kTagSize);
    unsigned char* const body = std::copy(nonce_.begin(), nonce_.end(), sealed.data());
    unsigned char* const tag = body + size;

    EVP_CIPHER_CTX* const context = context_.get();
    int written = 0;
    // The tag exists only after the final step, which writes no bytes of its own in GCM.
    if (EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, nonce_.data(), kEncipher) != 1 ||
        EVP_CipherUpdate(context, body, &written, bytesOf(plain), size) != 1 ||
        EVP_CipherFinal_ex(context, tag, &written) != 1 ||
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kTagSize, tag) != 1)
        return std::nullopt;
    return toBase64(sealed);
}

std::optional<std::string> Cipher::decrypt(std::string_view sealed)
{
    if (!context_ || sealed.size() > kLongestText)
        return std::nullopt;
    Bytes bytes = fromBase64(sealed);
    // Negative for input too short to hold a nonce and a tag, including text that did not decode.
    // Zero is a valid empty message.
    const int size = static_cast<int>(bytes.size()) - kNonceSize - kTagSize;
    if (size < 0)
        return std::nullopt;
    unsigned char* const body = bytes.data() + kNonceSize;
    unsigned char* const tag = body + size;

    std::string plain(size, '\0');
    EVP_CIPHER_CTX* const context = context_.get();
    int written = 0;
    // The final step checks the tag, so it must be set before, and the text deciphered until then
    // is returned only if it matches.
    if (EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, bytes.data(), kDecipher) != 1 ||
        EVP_CipherUpdate(context, bufferOf(plain), &written, body, size) != 1 ||
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kTagSize, tag) != 1 ||
        EVP_CipherFinal_ex(context, bufferOf(plain) + size, &written) != 1)
        return std::nullopt;
    return plain;
}

void Cipher::advanceNonce()
{
    // Counts with the lowest byte first, carrying on while a byte wraps to zero: FF 00 becomes 00
    // 01.
    for (unsigned char& byte : nonce_) {
        if (++byte != 0)
            return;
    }
}

} // namespace desktop
