package cardhall.host;

import java.awt.Color;
import java.awt.Font;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import javax.swing.BorderFactory;
import javax.swing.JLabel;
import javax.swing.JWindow;
import javax.swing.SwingUtilities;
import javax.swing.Timer;

/**
 * A short message over the lower part of the game window that goes by itself. It never takes the focus, so the game
 * keeps the keyboard. A new message replaces the one shown.
 */
public final class Toast {
  private Toast() {}

  private static JWindow shown;
  private static Timer timer;

  /** Durations as a phone gives them: 0 short, 1 long; larger values are seconds. */
  static int millis(int duration) {
    if (duration <= 0)
      return 2000;
    if (duration == 1)
      return 3500;
    return Math.min(duration, 10) * 1000;
  }

  public static void show(String text, int duration) {
    if (text == null || text.isEmpty())
      return;
    if (GraphicsEnvironment.isHeadless()) {
      System.err.println("cardhall: " + text);
      return;
    }
    SwingUtilities.invokeLater(() -> open(text, millis(duration)));
  }

  private static void open(String text, int millis) {
    hide();
    JLabel label = new JLabel(text);
    label.setFont(new Font(Font.DIALOG, Font.PLAIN, 18));
    label.setForeground(Color.WHITE);
    label.setBorder(BorderFactory.createEmptyBorder(10, 20, 10, 20));
    JWindow window = new JWindow();
    window.setFocusableWindowState(false);
    window.setAlwaysOnTop(true);
    window.getContentPane().setBackground(new Color(0x20, 0x20, 0x20));
    window.getContentPane().add(label);
    window.pack();
    Rectangle game = GameWindow.bounds();
    window.setLocation(game.x + (game.width - window.getWidth()) / 2, game.y + game.height * 3 / 4);
    window.setVisible(true);
    shown = window;
    timer = new Timer(millis, event -> hide());
    timer.setRepeats(false);
    timer.start();
  }

  private static void hide() {
    if (timer != null)
      timer.stop();
    if (shown != null)
      shown.dispose();
    shown = null;
    timer = null;
  }
}
