package cardhall.bench;

/**
 * The least a Java program does to show a frame: the JVM starts, loads a small native library, and that opens an
 * SDL window with an OpenGL ES 2.0 context, clears it and shows it. The floor that the game's launch is measured by.
 */
public final class BareWindow {
  private BareWindow() {}

  public static void main(String[] args) {
    System.loadLibrary("cardhall-bare-window");
    System.exit(showFrame());
  }

  /** Opens the window and shows one cleared frame; 0, or 1 when no window can be opened. */
  private static native int showFrame();
}
