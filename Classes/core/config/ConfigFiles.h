#pragma once

/// The build's string files and the keys that the program reads from them.
namespace core::config {
inline constexpr const char* kGameConfig = "game_config.xml";
inline constexpr const char* kPayTags = "ptag.xml";  // channel name -> pay tag

inline constexpr const char* kChannel = "channel";
inline constexpr const char* kSubChannel = "channel_sub";
inline constexpr const char* kChannelName = "channel_name";
inline constexpr const char* kLogDebug = "log_debug";
inline constexpr const char* kPayDebug = "pay_debug";
inline constexpr const char* kHallKind = "hall_ui_type";
inline constexpr const char* kOutsideLogin = "third_login";
inline constexpr const char* kOutsideLogout = "third_logout";
inline constexpr const char* kRealCertifVar = "real_certif_var";
inline constexpr const char* kReviewSwitch = "ios_check_open";
inline constexpr const char* kFunctionSwitch = "function_switch";
inline constexpr const char* kInnerVersionName = "inner_version_name";
inline constexpr const char* kInnerVersionCode = "inner_version_code";
}  // namespace core::config
