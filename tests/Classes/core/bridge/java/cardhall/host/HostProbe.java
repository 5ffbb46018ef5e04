package cardhall.host;

import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.StringReader;
import java.lang.reflect.InvocationTargetException;
import java.nio.file.Files;
import javax.imageio.ImageIO;
import javax.swing.SwingUtilities;
import javax.swing.text.ElementIterator;
import javax.swing.text.View;
import javax.swing.text.ViewFactory;
import javax.swing.text.html.HTMLDocument;
import javax.swing.text.html.HTMLEditorKit;

/** Reaches into the host's own classes for its tests. */
public final class HostProbe {
  private HostProbe() {}

  /** Stores a picture of that size, made here, as the avatar of the user; gives what the chooser would report. */
  public static int storeAvatar(int width, int height, int userId) throws IOException {
    File picture = File.createTempFile("avatar-", ".jpg");
    try {
      ImageIO.write(new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB), "jpg", picture);
      return Dialogs.storeAvatar(picture, userId);
    } finally {
      picture.delete();
    }
  }

  public static int storeAvatarFromText(int userId) throws IOException {
    File text = File.createTempFile("avatar-", ".png");
    try {
      Files.writeString(text.toPath(), "not a picture");
      return Dialogs.storeAvatar(text, userId);
    } finally {
      text.delete();
    }
  }

  /** The text of the page shown, read on the event thread; null when none is shown. */
  public static String shownPageText() throws InterruptedException, InvocationTargetException {
    String[] text = new String[1];
    SwingUtilities.invokeAndWait(() -> text[0] = WebPages.shownText());
    return text[0];
  }

  /**
   * How many views that would make objects or load frames the page view's kit builds for that HTML; with stock set,
   * the standard kit's count, to show that the HTML has such elements.
   */
  public static int reachingViews(String html, boolean stock) throws Exception {
    HTMLEditorKit kit = stock ? new HTMLEditorKit() : new WebPages.SafeKit();
    HTMLDocument document = (HTMLDocument) kit.createDefaultDocument();
    kit.read(new StringReader(html), document, 0);
    ViewFactory factory = kit.getViewFactory();
    int count = 0;
    for (ElementIterator walk = new ElementIterator(document); walk.next() != null;) {
      View view = factory.create(walk.current());
      String name = view == null ? "" : view.getClass().getSimpleName();
      if (name.equals("ObjectView") || name.equals("FrameView") || name.equals("FrameSetView"))
        ++count;
    }
    return count;
  }

  public static String onScreen(float x, float y, float width, float height) {
    Rectangle area = GameWindow.toScreen(x, y, width, height);
    return area.x + "," + area.y + "," + area.width + "," + area.height;
  }
}
