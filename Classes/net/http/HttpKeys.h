#pragma once

#include <string>

/// The two keys that the client shares with the API server, from the deployment file. Never logged or sent.
namespace http_keys {

/// 32 lowercase hexadecimal characters: the key of the session signature.
std::string signKey();
/// The key of the legacy signature, joined from its two 16-character halves.
std::string legacyKey();

}  // namespace http_keys
