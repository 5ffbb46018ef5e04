package cardhall.host;

import java.io.File;
import java.util.ArrayList;
import java.util.List;

/** The command line of the host. Options take their value as the next argument or after "=". */
final class Options {
  static final String USAGE = "usage: cardhall [--home DIR] [--server HOST:PORT] [--library FILE]\n"
      + "  --home DIR          where the game keeps its files (default: ~/.cardhall)\n"
      + "  --server HOST:PORT  the server to play on\n"
      + "  --library FILE      the native library (default: libcardhall.so on java.library.path)";

  File home = new File(System.getProperty("user.home"), ".cardhall");
  String server;
  File library;
  boolean help;

  static Options parse(String[] args) {
    Options options = new Options();
    for (int i = 0; i < args.length; ++i) {
      String name = args[i];
      String value = null;
      int equals = name.indexOf('=');
      if (name.startsWith("--") && equals > 0) {
        value = name.substring(equals + 1);
        name = name.substring(0, equals);
      }
      if (name.equals("--help") || name.equals("-h")) {
        options.help = true;
        continue;
      }
      if (!name.equals("--home") && !name.equals("--server") && !name.equals("--library")) {
        throw new IllegalArgumentException("unknown option " + name);
      }
      if (value == null) {
        if (i + 1 >= args.length)
          throw new IllegalArgumentException(name + " needs a value");
        value = args[++i];
      }
      if (value.isEmpty())
        throw new IllegalArgumentException(name + " needs a value");
      switch (name) {
        case "--home" -> options.home = new File(value).getAbsoluteFile();
        case "--server" -> options.server = checkServer(value);
        default -> options.library = new File(value);
      }
    }
    return options;
  }

  /** What the engine is told: each option and its value. */
  String[] engineArgs() {
    List<String> args = new ArrayList<>();
    args.add("--home");
    args.add(home.getPath());
    if (server != null) {
      args.add("--server");
      args.add(server);
    }
    return args.toArray(new String[0]);
  }

  private static String checkServer(String value) {
    int colon = value.lastIndexOf(':');
    if (colon <= 0) throw new IllegalArgumentException("--server wants HOST:PORT, not " + value);
    int port;
    try {
      port = Integer.parseInt(value.substring(colon + 1));
    } catch (NumberFormatException e) {
      port = 0;
    }
    if (port < 1 || port > 65535) throw new IllegalArgumentException("--server wants a port from 1 to 65535");
    return value;
  }
}
