#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::cipher {

using Key = std::array<std::uint8_t, 32>;

/// AES-256-GCM with a fresh random nonce; the result is Base64 of nonce, cipher text and tag. The context text is
/// bound to the result, so that a value copied under another name does not open.
std::optional<std::string> seal(const Key& key, std::string_view plain, std::string_view context);
/// The plain text, or nothing when the text was not sealed with this key and context.
std::optional<std::string> open(const Key& key, std::string_view sealed, std::string_view context);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

/// Reads the key file, or makes one of mode 0600 with random bytes when there is none or it is damaged.
std::optional<Key> loadOrMakeKey(const std::string& path);

}  // namespace engine::cipher
