package cardhall.host;

import java.io.File;

/**
 * Where downloaded pictures live: avatars in "avatar" and activity pictures in "webImg" below the home folder, each
 * under the name it has in the server's folder of the same name.
 */
public final class Pictures {
  private Pictures() {}

  public static final String NO_FILE = "noFile";

  public static String avatarName(int id) {
    return id + ".png";
  }

  public static File avatar(int id) {
    return Home.file("avatar", avatarName(id));
  }

  /** An avatar by the picture name the server gave it; null when the name is not a plain file name. */
  public static File avatar(String name) {
    return Home.file("avatar", name);
  }

  public static String webPictureName(int id) {
    return id + ".png";
  }

  public static File webPicture(int id) {
    return Home.file("webImg", webPictureName(id));
  }

  /** The file's path when it is there, else "noFile". */
  public static String ifThere(File file) {
    return file != null && file.isFile() ? file.getPath() : NO_FILE;
  }

  /** Where to store it, or "noFile" when there is no place for it. */
  public static String place(File file) {
    return file != null ? file.getPath() : NO_FILE;
  }
}
