package cardhall.host;

import cn.pelunar.jni.MiscHelper;
import java.awt.BorderLayout;
import java.awt.GraphicsEnvironment;
import java.awt.Insets;
import java.awt.Rectangle;
import java.awt.event.KeyEvent;
import java.io.IOException;
import java.io.StringReader;
import java.net.URL;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JEditorPane;
import javax.swing.JFrame;
import javax.swing.JPanel;
import javax.swing.JScrollPane;
import javax.swing.KeyStroke;
import javax.swing.SwingUtilities;
import javax.swing.event.HyperlinkEvent;
import javax.swing.text.BadLocationException;
import javax.swing.text.BoxView;
import javax.swing.text.Document;
import javax.swing.text.EditorKit;
import javax.swing.text.StyleConstants;
import javax.swing.text.StyledEditorKit;
import javax.swing.text.View;
import javax.swing.text.ViewFactory;
import javax.swing.text.html.FormSubmitEvent;
import javax.swing.text.html.HTML;
import javax.swing.text.html.HTMLDocument;
import javax.swing.text.html.HTMLEditorKit;
import javax.swing.text.html.InlineView;

/**
 * Web pages over the game window: in a rectangle of the design space, over the whole window, or in a window of
 * their own. One page at a time. Pages are fetched off the event thread; once one has loaded, or failed to, the game
 * is told with notice 4, which takes its busy indicator away.
 */
public final class WebPages {
  private WebPages() {}

  /** The notice that closes the game's busy indicator. */
  public static final int NOTICE_PAGE_LOADED = 4;

  private enum Place { RECTANGLE, WINDOW_AREA, OWN_WINDOW }

  private static final ExecutorService loaders = Executors.newCachedThreadPool(task -> {
    Thread thread = new Thread(task, "web page");
    thread.setDaemon(true);
    return thread;
  });

  // The page shown, on the event thread only. Each new page or removal bumps the generation, so that a page that
  // finishes loading after it was replaced is dropped.
  private static java.awt.Window shown;
  private static JEditorPane pane;
  private static Document document;
  private static boolean showing;
  private static Place place;
  private static float[] rectangle;
  private static int generation;

  static {
    GameWindow.onPlaced(WebPages::follow);
  }

  public static void showIn(String url, float x, float y, float width, float height) {
    show(url, Place.RECTANGLE, new float[] {x, y, width, height});
  }

  public static void showOverWindow(String url) {
    show(url, Place.WINDOW_AREA, null);
  }

  public static void showInOwnWindow(String url) {
    show(url, Place.OWN_WINDOW, null);
  }

  public static void remove() {
    SwingUtilities.invokeLater(WebPages::close);
  }

  private static void show(String address, Place where, float[] area) {
    URL url = PageLoader.web(address);
    if (url == null) {
      Toast.show("只能打开 http 或 https 网页", 0);
      MiscHelper.noticeThirdOp(NOTICE_PAGE_LOADED);
      return;
    }
    SwingUtilities.invokeLater(() -> {
      close();
      place = where;
      rectangle = area;
      showing = true;
      // Without a display there is nothing to show the page in; it is still fetched and read.
      if (!GraphicsEnvironment.isHeadless()) {
        pane = newPane();
        open();
      }
      load(url, null);
    });
  }

  private static JEditorPane newPane() {
    JEditorPane view = new JEditorPane();
    view.setEditable(false);
    // The page's own background reaches the edge of the area, with no strip of the pane's around it.
    view.setMargin(new Insets(0, 0, 0, 0));
    view.addHyperlinkListener(event -> {
      if (event.getEventType() != HyperlinkEvent.EventType.ACTIVATED)
        return;
      if (event instanceof FormSubmitEvent form) {
        follow(form.getURL(), form.getMethod() == FormSubmitEvent.MethodType.POST, form.getData());
      } else {
        follow(event.getURL(), false, null);
      }
    });
    return view;
  }

  private static void follow(URL target, boolean post, String data) {
    if (target == null)
      return;
    String address = target.toString();
    if (!post && data != null)
      address += (address.contains("?") ? "&" : "?") + data;
    URL url = PageLoader.web(address);
    if (url == null) {
      Toast.show("只能打开 http 或 https 网页", 0);
      return;
    }
    load(url, post ? (data == null ? "" : data) : null);
  }

  private static void open() {
    JScrollPane scroll = new JScrollPane(pane);
    scroll.setBorder(BorderFactory.createEmptyBorder());
    java.awt.Window window;
    if (place == Place.OWN_WINDOW) {
      JFrame frame = new JFrame("网页");
      frame.setDefaultCloseOperation(JFrame.DISPOSE_ON_CLOSE);
      frame.getContentPane().add(scroll);
      window = frame;
    } else {
      JDialog dialog = new JDialog((JFrame) null, false);
      dialog.setUndecorated(true);
      dialog.setAlwaysOnTop(true);
      JPanel content = new JPanel(new BorderLayout());
      content.add(scroll, BorderLayout.CENTER);
      if (place == Place.WINDOW_AREA)
        content.add(closeBar(), BorderLayout.NORTH);
      dialog.setContentPane(content);
      window = dialog;
    }
    shown = window;
    follow();
    window.setVisible(true);
  }

  // A page over the whole window hides everything of the game, its own way back included.
  private static JComponent closeBar() {
    JButton button = new JButton("关闭");
    button.addActionListener(event -> close());
    JPanel bar = new JPanel(new BorderLayout());
    bar.add(button, BorderLayout.EAST);
    bar.registerKeyboardAction(
        event -> close(), KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0), JComponent.WHEN_IN_FOCUSED_WINDOW);
    return bar;
  }

  /** Puts the shown page where it belongs over the game window, which may have moved. */
  private static void follow() {
    if (shown == null)
      return;
    Rectangle game = GameWindow.bounds();
    switch (place) {
      case RECTANGLE -> shown.setBounds(GameWindow.toScreen(rectangle[0], rectangle[1], rectangle[2], rectangle[3]));
      case WINDOW_AREA -> shown.setBounds(game);
      case OWN_WINDOW -> {
        if (!shown.isVisible()) {
          shown.setSize(game.width * 4 / 5, game.height * 4 / 5);
          Dialogs.centre(shown);
        }
      }
    }
  }

  private static void close() {
    ++generation;
    if (shown != null) shown.dispose();
    shown = null;
    pane = null;
    document = null;
    showing = false;
  }

  private static void load(URL url, String formBody) {
    int loading = generation;
    loaders.execute(() -> {
      PageLoader.Page page = PageLoader.fetch(url, formBody);
      SwingUtilities.invokeLater(() -> {
        if (loading != generation || !showing) return;
        display(page);
        MiscHelper.noticeThirdOp(NOTICE_PAGE_LOADED);
      });
    });
  }

  private static void display(PageLoader.Page page) {
    EditorKit kit;
    Document made;
    try {
      if (page.failure != null || !page.html) {
        kit = new StyledEditorKit();
        made = kit.createDefaultDocument();
        made.insertString(0, page.failure != null ? page.failure : page.text, null);
    }
    else {
      SafeKit html = new SafeKit();
      html.setAutoFormSubmission(false);
      HTMLDocument document = (HTMLDocument) html.createDefaultDocument();
      document.setBase(page.url);
      document.putProperty("IgnoreCharsetDirective", Boolean.TRUE);
      html.read(new StringReader(page.text), document, 0);
      kit = html;
      made = document;
    }
  }
  catch (IOException | BadLocationException e) {
    page.failure = "页面无法显示";
    display(page);
    return;
  }
  document = made;
  if (pane == null)
    return;
  pane.setEditorKit(kit);
  pane.setDocument(made);
  if (page.url.getRef() != null)
    pane.scrollToReference(page.url.getRef());
}

/** The text of the page shown, for the host's tests; null when none is. */
static String shownText() {
  if (document == null)
    return null;
  try {
    return document.getText(0, document.getLength());
  } catch (BadLocationException e) {
    return null;
  }
}

/**
 * The HTML pane without what a page could use to reach beyond itself: an object tag makes the pane create any
 * class by name, and frames load their own addresses without the checks above. Both are left out.
 */
static final class SafeKit extends HTMLEditorKit {
  private static final long serialVersionUID = 1L;

  @Override
  public ViewFactory getViewFactory() {
    ViewFactory standard = super.getViewFactory();
    return element -> {
      Object name = element.getAttributes().getAttribute(StyleConstants.NameAttribute);
      if (name == HTML.Tag.FRAMESET)
        return new BoxView(element, View.Y_AXIS);
      if (name == HTML.Tag.OBJECT || name == HTML.Tag.APPLET || name == HTML.Tag.FRAME) {
        return new InlineView(element);
      }
      return standard.create(element);
    };
  }
}
}
