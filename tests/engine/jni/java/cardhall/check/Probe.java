package cardhall.check;

/** Static methods for the Java bridge's tests to call: each shows one thing crossing the bridge. */
public final class Probe {
  private Probe() {}

  private static int touches;

  public static String echo(String text) {
    return text;
  }

  /** Counts UTF-16 units, so that a character beyond the basic plane shows as the two it takes in Java. */
  public static int units(String text) {
    return text.length();
  }

  /** Made on the Java side, to test that direction apart from the other: "牌局 🃏". */
  public static String madeInJava() {
    return "\u724C\u5C40 \uD83C\uDCCF";
  }

  public static String none() {
    return null;
  }

  public static long mix(int i, long l, boolean z, double d, float f) {
    return i + l + (z ? 1000 : 0) + (long) (d * 10) + (long) (f * 100);
  }

  public static boolean flip(boolean z) {
    return !z;
  }

  public static double half(double d) {
    return d / 2;
  }

  public static int sum(byte[] bytes) {
    int total = 0;
    for (byte b : bytes) total += b & 0xFF;
    return total;
  }

  public static void touch() {
    ++touches;
  }

  public static int touches() {
    return touches;
  }

  public static int fail() {
    throw new IllegalStateException("thrown on purpose");
  }

  public static boolean onDaemonThread() {
    return Thread.currentThread().isDaemon();
  }
}
