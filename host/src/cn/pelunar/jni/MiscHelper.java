package cn.pelunar.jni;

/**
 * The utility methods that the library calls by name (device data, files, toasts, dialogs, channel ids, time), and
 * the native methods through which the host reports device state and outside results to it. The native methods
 * may be called from any thread.
 */
public final class MiscHelper {
  private MiscHelper() {}

  public static native void nativeSetWifi(int state);

  public static native void nativeSetSignal(int level);

  public static native void nativeSetBattery(int level);

  public static native void nativeSetTime(int hour, int minute);

  public static native void nativeSetAvatar(int result);

  public static native void nativeExitGame(int value);

  public static native void nativesetCZResult(int result);

  public static native void nativeResetLogin();

  public static native void nativeLoginSucc(String token);

  public static native void nativeSetLoginType(int type);

  public static native void nativeThirdInfo(String token);

  public static native void noticeThirdOp(int operation);

  public static native void nativeReportPayResult(int code);

  public static native void nativeCheckWxApp();

  public static native void nativeInitDeepLink(String json);
}
