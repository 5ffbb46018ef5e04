package cardhall.host;

import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.util.ArrayList;
import java.util.List;
import javax.swing.SwingUtilities;

/**
 * The game's window as the host's own windows need it. The engine owns the window; it tells this class where the
 * window's drawing area lies on the screen whenever it is shown, moved or resized. Until it has, the window is taken
 * to be 1280 x 720 in the middle of the screen, where it opens.
 */
public final class GameWindow {
  private GameWindow() {}

  public static final int DESIGN_WIDTH = 1280;
  public static final int DESIGN_HEIGHT = 720;

  // Kept as plain numbers: the engine places the window before its first frame, and making a Rectangle there would
  // start the whole windowing toolkit, which nothing needs until a window of the host's own opens.
  private static boolean placed;
  private static int placedX;
  private static int placedY;
  private static int placedWidth;
  private static int placedHeight;
  private static final List<Runnable> listeners = new ArrayList<>();

  /** Called by the engine, in screen coordinates. Windows placed over the game follow on the event thread. */
  public static void place(int x, int y, int width, int height) {
    List<Runnable> toTell;
    synchronized (GameWindow.class) {
      placed = true;
      placedX = x;
      placedY = y;
      placedWidth = Math.max(width, 1);
      placedHeight = Math.max(height, 1);
      toTell = new ArrayList<>(listeners);
    }
    for (Runnable listener : toTell) SwingUtilities.invokeLater(listener);
  }

  /** Runs on the event thread each time the window is placed anew. */
  public static synchronized void onPlaced(Runnable listener) {
    listeners.add(listener);
  }

  public static synchronized Rectangle bounds() {
    if (placed)
      return new Rectangle(placedX, placedY, placedWidth, placedHeight);
    Rectangle screen = new Rectangle(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    if (!GraphicsEnvironment.isHeadless()) {
      screen = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
    }
    return new Rectangle(screen.x + (screen.width - DESIGN_WIDTH) / 2, screen.y + (screen.height - DESIGN_HEIGHT) / 2,
        DESIGN_WIDTH, DESIGN_HEIGHT);
  }

  /**
   * A rectangle of the design space on the screen. Design points have their origin at the lower left, as in the
   * game's scenes, and the window stretches them to its whole area.
   */
  public static Rectangle toScreen(float x, float y, float width, float height) {
    Rectangle window = bounds();
    double sx = window.width / (double) DESIGN_WIDTH;
    double sy = window.height / (double) DESIGN_HEIGHT;
    int left = window.x + (int) Math.round(x * sx);
    int top = window.y + (int) Math.round((DESIGN_HEIGHT - y - height) * sy);
    int right = window.x + (int) Math.round((x + width) * sx);
    int bottom = window.y + (int) Math.round((DESIGN_HEIGHT - y) * sy);
    return new Rectangle(left, top, Math.max(right - left, 1), Math.max(bottom - top, 1));
  }

  /** Ends the game as closing its window does. */
  public static native void close();

  /** Whether a text field of the game holds the keyboard. Only for the library's own calls, on its thread. */
  public static native boolean hasTextFocus();
}
