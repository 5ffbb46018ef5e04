#pragma once

#include <atomic>
#include <cstdint>

/// Plain device state and platform results that the Java side sets from its own threads through the native
/// methods; screens and the model poll them on the main thread. Each is written by one native method only.
struct MiscValue {
  static inline std::atomic<std::int32_t> wifi{0};
  static inline std::atomic<std::int32_t> mobile{0};
  static inline std::atomic<std::int32_t> battery{0};
  static inline std::atomic<std::int32_t> hour{0};
  static inline std::atomic<std::int32_t> min{0};
  /// The avatar chooser's result: the profile screen sets 0 before it opens the chooser; 2 is a new picture.
  static inline std::atomic<std::int32_t> avatar{0};
  static inline std::atomic<std::int32_t> exitGame{0};
  /// A charge's result: 0 or -1 while none has come, 1 success, anything else failure.
  static inline std::atomic<std::int32_t> czIndex{0};
};
