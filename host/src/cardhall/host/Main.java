package cardhall.host;

import java.io.File;

/**
 * Starts the card hall. The process belongs to this class: it reads the options, loads the native library and hands
 * its own thread to the engine, which runs the frame loop there until the game ends.
 */
public final class Main {
  private Main() {}

  public static void main(String[] args) {
    System.exit(run(args));
  }

  /** The process's exit code: the engine's, or 1 when the library cannot be loaded, 2 for bad options. */
  static int run(String[] args) {
    Options options;
    try {
      options = Options.parse(args);
    } catch (IllegalArgumentException e) {
      System.err.println("cardhall: " + e.getMessage());
      System.err.println(Options.USAGE);
      return 2;
    }
    if (options.help) {
      System.out.println(Options.USAGE);
      return 0;
    }
    File home = options.home;
    if (!home.isDirectory() && !home.mkdirs()) {
      System.err.println("cardhall: cannot make the home folder " + home);
      return 1;
    }
    Home.use(home.getPath());
    try {
      if (options.library != null) {
        System.load(options.library.getAbsolutePath());
      } else {
        System.loadLibrary("cardhall");
      }
    } catch (UnsatisfiedLinkError e) {
      System.err.println("cardhall: cannot load the native library: " + e.getMessage());
      return 1;
    }
    return runEngine(options.engineArgs());
  }

  /** Runs the engine on this thread until it ends; gives the exit code. */
  private static native int runEngine(String[] args);
}
