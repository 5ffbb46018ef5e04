package cn.pelunar.jni;

import cardhall.host.Payment;
import cardhall.host.WebPages;

/**
 * Web pages that the library opens, in a rectangle of its 1280 x 720 design space (origin at the lower left), over
 * its whole window or in a window of their own; and pay pages, which the desktop does not have.
 */
public final class ViewPage {
  private ViewPage() {}

  public static void showWebUrl(String url) {
    WebPages.showOverWindow(url);
  }

  public static void showWebUrlBySize(String url, float x, float y, float width, float height) {
    WebPages.showIn(url, x, y, width, height);
  }

  public static void removeWebPage() {
    WebPages.remove();
  }

  public static void showUrl(String url) {
    WebPages.showInOwnWindow(url);
  }

  public static void showWebActUrl(String url) {
    WebPages.showOverWindow(url);
  }

  public static void showPayPage(String url) {
    Payment.refuse();
  }
}
