package cardhall.host;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.MalformedURLException;
import java.net.URL;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.util.Locale;

/** Fetches web pages for the page view: http and https only, also across redirects, with time-outs and a size cap. */
final class PageLoader {
  private PageLoader() {}

  static final int CONNECT_MILLIS = 10_000;
  static final int READ_MILLIS = 15_000;
  static final int MAX_BYTES = 4 << 20;
  static final int MAX_REDIRECTS = 5;

  /** A fetched page: its address after redirects, and its text as HTML or plain text; or what went wrong. */
  static final class Page {
    URL url;
    String text = "";
    boolean html;
    String failure;
  }

  /** The address, when it is an http or https one with a host; null for anything else. */
  static URL web(String address) {
    if (address == null)
      return null;
    try {
      URL url = new URL(address.trim());
      String scheme = url.getProtocol().toLowerCase(Locale.ROOT);
      if (!scheme.equals("http") && !scheme.equals("https"))
        return null;
      if (url.getHost() == null || url.getHost().isEmpty())
        return null;
      return url;
    } catch (MalformedURLException e) {
      return null;
    }
  }

  /** GET, or POST with a form body when one is given. Blocks: call it off the event thread. */
  static Page fetch(URL url, String formBody) {
    Page page = new Page();
    page.url = url;
    try {
      for (int hop = 0;; ++hop) {
        HttpURLConnection connection = (HttpURLConnection) page.url.openConnection();
        connection.setConnectTimeout(CONNECT_MILLIS);
        connection.setReadTimeout(READ_MILLIS);
        connection.setInstanceFollowRedirects(false);
        if (formBody != null) {
          connection.setRequestMethod("POST");
          connection.setDoOutput(true);
          connection.setRequestProperty("Content-Type", "application/x-www-form-urlencoded");
          try (OutputStream out = connection.getOutputStream()) {
            out.write(formBody.getBytes(StandardCharsets.UTF_8));
          }
        }
        int status = connection.getResponseCode();
        if (status >= 300 && status < 400 && connection.getHeaderField("Location") != null) {
          URL next = web(new URL(page.url, connection.getHeaderField("Location")).toString());
          connection.disconnect();
          if (next == null || hop >= MAX_REDIRECTS) {
            page.failure = "页面跳转到了无法打开的地址";
            return page;
          }
          page.url = next;
          formBody = null;
          continue;
        }
        if (status != HttpURLConnection.HTTP_OK) {
          page.failure = "页面加载失败（" + status + "）";
          connection.disconnect();
          return page;
        }
        String type = connection.getContentType() == null ? "text/html" : connection.getContentType();
        byte[] body = readCapped(connection.getInputStream());
        connection.disconnect();
        if (body == null) {
          page.failure = "页面太大，无法显示";
          return page;
        }
        String lower = type.toLowerCase(Locale.ROOT);
        if (!lower.startsWith("text/")) {
          page.failure = "无法显示这种内容";
          return page;
        }
        page.html = lower.startsWith("text/html");
        page.text = new String(body, charsetOf(type));
        return page;
      }
    } catch (IOException | ClassCastException e) {
      page.failure = "页面加载失败，请检查网络";
      return page;
    }
  }

  private static byte[] readCapped(InputStream in) throws IOException {
    try (in) {
      ByteArrayOutputStream out = new ByteArrayOutputStream();
      byte[] buffer = new byte[16384];
      for (int n; (n = in.read(buffer)) > 0;) {
        out.write(buffer, 0, n);
        if (out.size() > MAX_BYTES)
          return null;
      }
      return out.toByteArray();
    }
  }

  /** The charset that the content type names; pages here are Chinese, so UTF-8 when it names none it knows. */
  static Charset charsetOf(String contentType) {
    for (String part : contentType.split(";")) {
      String item = part.trim();
      if (item.toLowerCase(Locale.ROOT).startsWith("charset=")) {
        try {
          return Charset.forName(item.substring(8).replace("\"", "").trim());
        } catch (IllegalArgumentException e) {
          break;
        }
      }
    }
    return StandardCharsets.UTF_8;
  }
}
