#pragma once

// A sanitized build runs several times slower, so that work held to a frame's time budget spreads over more frames.
#if defined(__SANITIZE_ADDRESS__)
#define CARDHALL_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARDHALL_SLOW_BUILD 1
#endif
#endif

namespace test {

#ifdef CARDHALL_SLOW_BUILD
inline constexpr bool kSlowBuild = true;
#else
inline constexpr bool kSlowBuild = false;
#endif

}  // namespace test
