package cardhall.check;

import cardhall.host.GameWindow;
import cn.pelunar.jni.MiscHelper;

/** Makes the host's reports to the library as the host does: from a Java thread that is not the game's. */
public final class Reports {
  private Reports() {}

  /** Every native method once, in this order, on a new thread; returns when it is done. */
  public static void everyOneFromAnotherThread() throws InterruptedException {
    run(() -> {
      MiscHelper.nativeSetWifi(1);
      MiscHelper.nativeSetSignal(3);
      MiscHelper.nativeSetBattery(87);
      MiscHelper.nativeSetTime(21, 5);
      MiscHelper.nativeSetAvatar(2);
      MiscHelper.nativeExitGame(1);
      MiscHelper.nativesetCZResult(-1);
      MiscHelper.nativeResetLogin();
      MiscHelper.nativeLoginSucc("\u4EE4\u724C \uD83C\uDCCF");
      MiscHelper.nativeSetLoginType(2);
      MiscHelper.nativeThirdInfo(null);
      MiscHelper.noticeThirdOp(4);
      MiscHelper.noticeThirdOp(5);
      MiscHelper.nativeReportPayResult(0);
      MiscHelper.nativeCheckWxApp();
      MiscHelper.nativeInitDeepLink("{\"zjhc\":\"\uD83D\uDE00\"}");
    });
  }

  public static void closeFromAnotherThread() throws InterruptedException {
    run(GameWindow::close);
  }

  private static void run(Runnable work) throws InterruptedException {
    Thread thread = new Thread(work, "host reports");
    thread.start();
    thread.join();
  }
}
