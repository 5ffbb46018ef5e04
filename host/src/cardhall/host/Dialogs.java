package cardhall.host;

import cn.pelunar.jni.MiscHelper;
import java.awt.GraphicsEnvironment;
import java.awt.Image;
import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;
import javax.swing.JDialog;
import javax.swing.JFileChooser;
import javax.swing.JOptionPane;
import javax.swing.SwingUtilities;
import javax.swing.filechooser.FileNameExtensionFilter;

/** The quit dialog and the avatar chooser. Both run on the event thread and report back through native methods. */
public final class Dialogs {
  private Dialogs() {}

  /** What the avatar chooser reports; the game uploads the picture on CHOSEN only. */
  public static final int AVATAR_CANCELLED = 1;
  public static final int AVATAR_CHOSEN = 2;
  public static final int AVATAR_UNREADABLE = 3;

  /** Avatars are kept small: the server and the players' tables show them at a few dozen points. */
  static final int AVATAR_SIZE = 256;

  private static boolean asking;
  private static boolean choosing;

  /** Asks whether to quit; yes ends the game. A second back key while it is open asks nothing more. */
  public static void confirmQuit(String text) {
    if (GraphicsEnvironment.isHeadless())
      return;
    SwingUtilities.invokeLater(() -> {
      if (asking)
        return;
      asking = true;
      Object[] choices = {"退出", "取消"};
      JOptionPane pane =
          new JOptionPane(text, JOptionPane.QUESTION_MESSAGE, JOptionPane.YES_NO_OPTION, null, choices, choices[1]);
      JDialog dialog = pane.createDialog("退出游戏");
      dialog.setAlwaysOnTop(true);
      centre(dialog);
      dialog.setVisible(true);
      dialog.dispose();
      asking = false;
      if (choices[0].equals(pane.getValue())) {
        MiscHelper.nativeExitGame(1);
        GameWindow.close();
      }
    });
  }

  /** Lets the player pick a picture, which is stored, made small, at the avatar path of that user. */
  public static void chooseAvatar(int userId) {
    if (GraphicsEnvironment.isHeadless()) {
      SwingUtilities.invokeLater(() -> MiscHelper.nativeSetAvatar(AVATAR_CANCELLED));
      return;
    }
    SwingUtilities.invokeLater(() -> {
      if (choosing)
        return;
      choosing = true;
      JFileChooser chooser = new JFileChooser();
      chooser.setDialogTitle("选择头像");
      chooser.setFileFilter(new FileNameExtensionFilter("图片", "png", "jpg", "jpeg", "gif", "bmp"));
      int answer = chooser.showOpenDialog(null);
      choosing = false;
      if (answer != JFileChooser.APPROVE_OPTION) {
        MiscHelper.nativeSetAvatar(AVATAR_CANCELLED);
        return;
      }
      File chosen = chooser.getSelectedFile();
      new Thread(() -> MiscHelper.nativeSetAvatar(storeAvatar(chosen, userId)), "avatar").start();
    });
  }

  /** Stores the picture as a PNG of at most AVATAR_SIZE points a side; gives what the chooser reports. */
  static int storeAvatar(File chosen, int userId) {
    try {
      BufferedImage picture = ImageIO.read(chosen);
      if (picture == null) {
        Toast.show("无法读取这张图片，请换一张", 0);
        return AVATAR_UNREADABLE;
      }
      double scale = Math.min(1.0, AVATAR_SIZE / (double) Math.max(picture.getWidth(), picture.getHeight()));
      int width = Math.max(1, (int) Math.round(picture.getWidth() * scale));
      int height = Math.max(1, (int) Math.round(picture.getHeight() * scale));
      BufferedImage small = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
      small.getGraphics().drawImage(picture.getScaledInstance(width, height, Image.SCALE_SMOOTH), 0, 0, null);
      ByteArrayOutputStream png = new ByteArrayOutputStream();
      ImageIO.write(small, "png", png);
      return Home.write(Pictures.avatar(userId), png.toByteArray()) ? AVATAR_CHOSEN : AVATAR_UNREADABLE;
    } catch (IOException e) {
      Toast.show("无法读取这张图片，请换一张", 0);
      return AVATAR_UNREADABLE;
    }
  }

  static void centre(java.awt.Window window) {
    Rectangle game = GameWindow.bounds();
    window.setLocation(game.x + (game.width - window.getWidth()) / 2, game.y + (game.height - window.getHeight()) / 2);
  }
}
