package cardhall.host;

import cn.pelunar.jni.MiscHelper;
import java.awt.GraphicsEnvironment;
import java.awt.Toolkit;
import java.awt.datatransfer.StringSelection;
import javax.swing.SwingUtilities;

/**
 * Outside accounts and sharing, which the desktop does not have. The player is told, and a login that was asked for
 * is reported as ended, so that nothing waits for it.
 */
public final class Accounts {
  private Accounts() {}

  /** Asked for after the player switched accounts in the game, to switch the outside one too. */
  public static final int AFTER_SWITCH = -1;
  /** The outside Wi-Fi login; its end is reported by the notice of the same number. */
  public static final int WIFI_LOGIN = 105;

  public static void login(int kind) {
    if (kind == AFTER_SWITCH)
      return;
    if (kind == WIFI_LOGIN) {
      Toast.show("桌面版不支持 Wi-Fi 一键登录", 1);
      SwingUtilities.invokeLater(() -> MiscHelper.noticeThirdOp(WIFI_LOGIN));
      return;
    }
    Toast.show("桌面版不支持第三方账号登录，请用游客或账号登录", 1);
    SwingUtilities.invokeLater(MiscHelper::nativeResetLogin);
  }

  public static void switchAccount() {
    Toast.show("桌面版请在“账号安全”里切换账号", 1);
  }

  /** The desktop's way to share: the link goes to the clipboard, for the player to paste where he likes. */
  public static void share(String link) {
    if (GraphicsEnvironment.isHeadless() || link == null || link.isEmpty()) {
      Toast.show("桌面版无法直接分享", 0);
      return;
    }
    SwingUtilities.invokeLater(() -> {
      Toolkit.getDefaultToolkit().getSystemClipboard().setContents(new StringSelection(link), null);
      Toast.show("邀请链接已复制，可以粘贴给好友", 1);
    });
  }
}
