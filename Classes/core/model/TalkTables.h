#pragma once

#include <span>
#include <string_view>

/// The quick-chat phrase tables of the games, in their order; a phrase's id is its place from 1.
namespace core::talk {
std::span<const std::string_view> chatText();          // ZJH: 0-14 male voices, 15-29 female
std::span<const std::string_view> pplChatText();       // PPL
std::span<const std::string_view> pdkChatText();       // PDK
std::span<const std::string_view> nnChatText();        // NiuNiu
std::span<const std::string_view> brzjhChatText();     // hundred-player bull
std::span<const std::string_view> rbChatText();        // dragon-tiger
std::span<const std::string_view> tongBiNNChatText();  // red-black
}  // namespace core::talk
