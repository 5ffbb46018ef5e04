package cardhall.host;

import cn.pelunar.jni.MiscHelper;
import javax.swing.SwingUtilities;

/** The desktop takes no real payment: every pay request is answered with a message and a failure. */
public final class Payment {
  private Payment() {}

  /** Any pay result but 200 is a failure to the game. */
  public static final int PAY_FAILED = 0;
  /** A charge result other than 0, -1 (none yet) and 1 (success). */
  public static final int CHARGE_FAILED = 2;

  public static void refuse() {
    Toast.show("桌面版不支持真实支付，本次购买没有完成", 1);
    SwingUtilities.invokeLater(() -> {
      MiscHelper.nativeReportPayResult(PAY_FAILED);
      MiscHelper.nativesetCZResult(CHARGE_FAILED);
    });
  }
}
