package cardhall.host;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/**
 * The player's home folder, where the game keeps its files. On the desktop it also stands for a phone's external
 * storage. Names given by the library are plain file names: anything that could point elsewhere is refused.
 */
public final class Home {
  private Home() {}

  private static volatile File folder = new File(System.getProperty("user.home"), ".cardhall");

  /** Set by the host at start, before the engine runs. */
  public static void use(String path) {
    folder = new File(path).getAbsoluteFile();
  }

  public static File folder() {
    return folder;
  }

  /** The file of that name in the home folder, or null when the name is not a plain file name. */
  public static File file(String name) {
    return file(folder, name);
  }

  /** The file of that name in a folder of the home folder, made when missing; null for a name that is not plain. */
  public static File file(String subfolder, String name) {
    File place = new File(folder, subfolder);
    if (!place.isDirectory() && !place.mkdirs())
      return null;
    return file(place, name);
  }

  private static File file(File place, String name) {
    if (name == null || name.isEmpty() || name.equals(".") || name.equals("..") || name.indexOf('/') >= 0
        || name.indexOf('\\') >= 0 || name.indexOf('\0') >= 0) {
      return null;
    }
    return new File(place, name);
  }

  /** The file's text, or "" when it is missing or cannot be read. */
  public static String read(File file) {
    if (file == null)
      return "";
    try {
      return new String(Files.readAllBytes(file.toPath()), StandardCharsets.UTF_8);
    } catch (IOException e) {
      return "";
    }
  }

  /** Replaces the file by write-then-rename, so that a kill leaves the old text or the new one; false on failure. */
  public static boolean write(File file, byte[] content) {
    if (file == null)
      return false;
    Path target = file.toPath();
    Path temporary = null;
    try {
      Files.createDirectories(target.getParent());
      temporary = Files.createTempFile(target.getParent(), ".write-", ".tmp");
      Files.write(temporary, content);
      Files.move(temporary, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
      return true;
    } catch (IOException e) {
      System.err.println("cardhall: cannot write " + file + ": " + e.getMessage());
      if (temporary != null)
        temporary.toFile().delete();
      return false;
    }
  }

  public static boolean write(File file, String text) {
    return write(file, text == null ? new byte[0] : text.getBytes(StandardCharsets.UTF_8));
  }

  /** Adds the text at the end of the file, making it when missing. */
  public static void append(File file, String text) {
    if (file == null || text == null)
      return;
    try {
      Files.write(
          file.toPath(), text.getBytes(StandardCharsets.UTF_8), StandardOpenOption.CREATE, StandardOpenOption.APPEND);
    } catch (IOException e) {
      System.err.println("cardhall: cannot write " + file + ": " + e.getMessage());
    }
  }
}
