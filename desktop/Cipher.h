// AES-256-GCM as text: the base64 of nonce, enciphered bytes and tag. The game deciphers its
// counters on every read, so the key schedule is made once and kept. For one thread at a time.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace desktop {

class Cipher {
public:
    // The key is its 32 characters as they stand; under any other length everything fails.
    explicit Cipher(std::string_view key);

    const std::string& key() const { return key_; }

    std::optional<std::string> encrypt(std::string_view plain);
    // Nothing for a text that is damaged or was written under another key.
    std::optional<std::string> decrypt(std::string_view sealed);

private:
    static constexpr int kNonceSize = 12;

    struct FreeContext {
        void operator()(evp_cipher_ctx_st* context) const;
    };

    void advanceNonce();

    std::string key_;
    std::unique_ptr<evp_cipher_ctx_st, FreeContext> context_; // null when the set-up failed
    // Counts up from a random start, which is as unique as a fresh draw and far cheaper.
    std::array<unsigned char, kNonceSize> nonce_{};
};

} // namespace desktop
