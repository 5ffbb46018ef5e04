#pragma once

// The host's Java classes that the library calls, by their JNI class paths.
inline constexpr const char* kMiscHelper = "cn/pelunar/jni/MiscHelper";
inline constexpr const char* kViewPage = "cn/pelunar/jni/ViewPage";
inline constexpr const char* kPlPay = "com/vandu/romix/PlPay";
