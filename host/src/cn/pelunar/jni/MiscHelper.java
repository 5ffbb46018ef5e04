package cn.pelunar.jni;

import cardhall.host.Device;
import cardhall.host.Dialogs;
import cardhall.host.GameWindow;
import cardhall.host.Home;
import cardhall.host.Pictures;
import cardhall.host.Toast;
import java.awt.Desktop;
import java.awt.GraphicsEnvironment;
import java.awt.Toolkit;
import java.io.File;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.net.URI;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.Collections;
import javax.swing.SwingUtilities;

/**
 * The utility methods that the library calls by name (device data, files, toasts, dialogs, channel ids, time), and
 * the native methods through which the host reports device state and outside results to it. The library calls on
 * its main thread and waits, so every method here returns at once and leaves windows to the event thread. The
 * native methods may be called from any thread.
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

  // Identity.

  public static String getChannelId() {
    return Device.CHANNEL_ID;
  }

  public static String getSubChannelId() {
    return Device.SUB_CHANNEL_ID;
  }

  public static String getChannelName() {
    return Device.CHANNEL_NAME;
  }

  /** Form encoding of the UTF-8 bytes: letters, digits and ".-*_" stay, a space becomes "+", the rest "%XX". */
  public static String encodeUrlData(String text) {
    return text == null ? "" : URLEncoder.encode(text, StandardCharsets.UTF_8);
  }

  public static String getUnixTime() {
    return Long.toString(System.currentTimeMillis());
  }

  public static String getUUID() {
    return Device.id();
  }

  public static String getBuildDisplay() {
    return Device.system();
  }

  public static String getBuildProduct() {
    return "cardhall";
  }

  public static String getBuildModel() {
    return "desktop";
  }

  public static String getBuildDevice() {
    return "desktop";
  }

  public static String getBuildBrand() {
    return System.getProperty("os.name", "");
  }

  public static String getBuildHost() {
    return "desktop";
  }

  public static String getBuildBoard() {
    return Device.architecture();
  }

  public static String getBuildHardWare() {
    return Device.architecture();
  }

  /** A desktop has no battery to read: -1, which the game takes for "no value". */
  public static int getBatteryTemp() {
    return -1;
  }

  /** Characters, each one counting one, whatever its width or its length in UTF-16. */
  public static int getStringValueLength(byte[] text) {
    if (text == null)
      return 0;
    String decoded = new String(text, StandardCharsets.UTF_8);
    return decoded.codePointCount(0, decoded.length());
  }

  /** Nothing of the machine's other programs is looked at. */
  public static int checkHasInstallApp(String packageName) {
    return 0;
  }

  public static int getAppInterMetaInt(String name) {
    return 0;
  }

  public static String getAppInterMetaStr(String name) {
    return "";
  }

  public static int getVerCode() {
    return 1;
  }

  public static String getVerName() {
    return "1.0.0";
  }

  /** The folder that the host's program lies in. */
  public static String getPackage() {
    try {
      File jar = new File(MiscHelper.class.getProtectionDomain().getCodeSource().getLocation().toURI());
      return jar.getParent() == null ? "" : jar.getParent();
    } catch (Exception e) {
      return "";
    }
  }

  /** Characters from start, at most length of them; positions outside the text are cut to it. */
  public static String subStringValue(String text, int start, int length) {
    if (text == null)
      return "";
    int count = text.codePointCount(0, text.length());
    int from = Math.max(0, Math.min(start, count));
    int to = Math.max(from, (int) Math.min((long) from + Math.max(length, 0), count));
    return text.substring(text.offsetByCodePoints(0, from), text.offsetByCodePoints(0, to));
  }

  // A desktop has no phone: these are null, as a phone without them gives.

  public static String getSimSerialNumber() {
    return null;
  }

  public static String getPhoneIMSI() {
    return null;
  }

  public static String getPhoneIMEI() {
    return null;
  }

  public static String getPhoneMAC() {
    return null;
  }

  public static String getPhoneDeviceType() {
    return Device.system();
  }

  public static int getPhoneSpType() {
    return 0;
  }

  public static void sendSMS(String number, String text) {
    Toast.show("桌面版无法发送短信", 0);
  }

  // Device state.

  public static void setVibrate() {
    if (!GraphicsEnvironment.isHeadless())
      SwingUtilities.invokeLater(() -> Toolkit.getDefaultToolkit().beep());
  }

  /** Tells the player when no network is up; the game itself finds out by its requests failing. */
  public static void checkNetWork() {
    Thread check = new Thread(() -> {
      if (!networkUp())
        Toast.show("网络未连接，请检查网络设置", 1);
    }, "network check");
    check.setDaemon(true);
    check.start();
  }

  private static boolean networkUp() {
    try {
      for (NetworkInterface face : Collections.list(NetworkInterface.getNetworkInterfaces())) {
        if (face.isUp() && !face.isLoopback())
          return true;
      }
    } catch (SocketException e) {
      return true;
    }
    return false;
  }

  /** A desktop's network costs nothing by the byte, as Wi-Fi is taken to: pictures are fetched fresh. */
  public static int isWiFiActive() {
    return 1;
  }

  public static int isIMEOpen() {
    return GameWindow.hasTextFocus() ? 1 : 0;
  }

  public static void showMemory() {
    Runtime runtime = Runtime.getRuntime();
    System.err.println("cardhall: Java memory " + (runtime.totalMemory() - runtime.freeMemory()) / 1024 + " KB used of "
        + runtime.maxMemory() / 1024 + " KB");
  }

  public static void gc() {
    System.gc();
  }

  // Dialogs and toasts.

  public static void alertDialog(String text, int code) {
    Dialogs.confirmQuit(text);
  }

  public static void showToast(String text, int duration) {
    Toast.show(text, duration);
  }

  public static void showAvatarDialog(int userId) {
    Dialogs.chooseAvatar(userId);
  }

  public static void toExitGame() {
    GameWindow.close();
  }

  /** In the system's browser; http and https only. */
  public static void openURL(String url) {
    URI address = webAddress(url);
    if (address == null) {
      Toast.show("只能打开 http 或 https 网页", 0);
      return;
    }
    if (GraphicsEnvironment.isHeadless() || !Desktop.isDesktopSupported()) {
      System.err.println("cardhall: no browser to open " + address);
      return;
    }
    Thread opener = new Thread(() -> {
      try {
        Desktop.getDesktop().browse(address);
      } catch (Exception e) {
        Toast.show("无法打开浏览器", 0);
      }
    }, "browser");
    opener.setDaemon(true);
    opener.start();
  }

  public static void openDownload(String url, String name) {
    openURL(url);
  }

  private static URI webAddress(String url) {
    try {
      URI address = new URI(url == null ? "" : url.trim());
      String scheme = address.getScheme() == null ? "" : address.getScheme().toLowerCase(java.util.Locale.ROOT);
      if ((scheme.equals("http") || scheme.equals("https")) && address.getHost() != null)
        return address;
    } catch (Exception e) {
      // not an address
    }
    return null;
  }

  public static void shareToWX(String text, int kind, String a, String b) {
    Toast.show("桌面版无法分享到微信", 0);
  }

  // Files: external storage is the home folder.

  public static void saveFileToSDCard(String name, String content) {
    Home.write(Home.file(name), content);
  }

  public static void saveFileToSd(String name, String content) {
    Home.write(Home.file(name), content);
  }

  public static String getContentFromSdr(String name) {
    return Home.read(Home.file(name));
  }

  public static String getContentFromSDCard(String name) {
    return Home.read(Home.file(name));
  }

  /** Mode 0 adds the text at the end of the file; any other mode replaces the file by it. */
  public static void saveFileToLog(String name, String text, int mode) {
    if (mode == 0) {
      Home.append(Home.file(name), text);
    } else {
      Home.write(Home.file(name), text);
    }
  }

  public static String getAvatarFile(int index) {
    return Pictures.ifThere(Pictures.avatar(index));
  }

  public static String geAvatarPath(int index) {
    return Pictures.place(Pictures.avatar(index));
  }

  public static String geAvatarShortPath(int index) {
    return Pictures.avatarName(index);
  }

  /** An avatar picture by the name it has on the server: its path when it was fetched before, else "noFile". */
  public static String getFilePath(String name) {
    return Pictures.ifThere(Pictures.avatar(name));
  }

  public static String getWebImgFile(int id) {
    return Pictures.ifThere(Pictures.webPicture(id));
  }

  public static String getWebImgPath(int id) {
    return Pictures.place(Pictures.webPicture(id));
  }

  public static String getWebImgShortPath(int id) {
    return Pictures.webPictureName(id);
  }
}
