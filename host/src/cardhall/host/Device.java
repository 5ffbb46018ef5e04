package cardhall.host;

import java.io.File;
import java.util.UUID;
import java.util.regex.Pattern;

/** What the game learns about the machine: a stable id of its own and a few plain facts of the system. */
public final class Device {
  private Device() {}

  /** The desktop build's channel; the game's own configuration names the same one. */
  public static final String CHANNEL_ID = "CARDHALL_DESKTOP";
  public static final String SUB_CHANNEL_ID = "0";
  public static final String CHANNEL_NAME = "desktop";

  private static final String ID_FILE = ".device-id";
  private static final Pattern ID_FORM = Pattern.compile("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
  private static String id;
  private static File idFolder;

  /**
   * A random id made on the first run and kept in the home folder, so that the server sees the same device each
   * time. Nothing of the machine goes into it.
   */
  public static synchronized String id() {
    File folder = Home.folder();
    if (id != null && folder.equals(idFolder))
      return id;
    File file = Home.file(ID_FILE);
    String stored = Home.read(file).trim();
    if (!ID_FORM.matcher(stored).matches()) {
      stored = UUID.randomUUID().toString();
      Home.write(file, stored);
    }
    id = stored;
    idFolder = folder;
    return id;
  }

  public static String system() {
    return System.getProperty("os.name", "") + " " + System.getProperty("os.version", "");
  }

  public static String architecture() {
    return System.getProperty("os.arch", "");
  }
}
