package cn.pelunar.jni;

/** Web pages that the library opens, full screen or in a rectangle, and pay pages. */
public final class ViewPage {
  private ViewPage() {}
}
