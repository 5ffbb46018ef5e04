// The native methods of the host's cn.pelunar.jni.MiscHelper. The JVM finds them by these names, so they are
// exported whatever the library's default visibility. They run on the Java side's threads: each one only copies
// its arguments and hands them on (HostReports.h).

#include <jni.h>

#include "core/bridge/HostReports.h"
#include "engine/jni/JniBridge.h"

extern "C" {

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeSetWifi(JNIEnv*, jclass, jint state) {
  bridge::reportWifi(state);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeSetSignal(JNIEnv*, jclass, jint level) {
  bridge::reportSignal(level);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeSetBattery(JNIEnv*, jclass, jint level) {
  bridge::reportBattery(level);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeSetTime(JNIEnv*, jclass, jint hour, jint minute) {
  bridge::reportTime(hour, minute);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeSetAvatar(JNIEnv*, jclass, jint result) {
  bridge::reportAvatar(result);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeExitGame(JNIEnv*, jclass, jint value) {
  bridge::reportExitGame(value);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativesetCZResult(JNIEnv*, jclass, jint result) {
  bridge::reportChargeResult(result);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeResetLogin(JNIEnv*, jclass) { bridge::reportResetLogin(); }

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeLoginSucc(JNIEnv* env, jclass, jstring token) {
  bridge::reportLoginSucceeded(engine::javaString(env, token));
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeSetLoginType(JNIEnv*, jclass, jint type) {
  bridge::reportLoginType(type);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeThirdInfo(JNIEnv* env, jclass, jstring token) {
  bridge::reportThirdInfo(engine::javaString(env, token));
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_noticeThirdOp(JNIEnv*, jclass, jint operation) {
  bridge::reportNotice(operation);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeReportPayResult(JNIEnv*, jclass, jint code) {
  bridge::reportPayResult(code);
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeCheckWxApp(JNIEnv*, jclass) {
  bridge::reportChatAppInstalled();
}

JNIEXPORT void JNICALL Java_cn_pelunar_jni_MiscHelper_nativeInitDeepLink(JNIEnv* env, jclass, jstring json) {
  bridge::reportDeepLink(engine::javaString(env, json));
}

}  // extern "C"
