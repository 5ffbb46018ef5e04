package cardhall.check;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.util.concurrent.atomic.AtomicInteger;

/** A web server on the loopback for the page view's tests: it answers every path with one page. */
public final class PageServer {
  private PageServer() {}

  private static HttpServer server;
  private static volatile String page = "";
  private static final AtomicInteger requests = new AtomicInteger();

  /** Serves the page from now on; gives the port. */
  public static synchronized int serve(String html) throws IOException {
    page = html;
    requests.set(0);
    if (server == null) {
      server = HttpServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
      server.createContext("/", exchange -> {
        requests.incrementAndGet();
        byte[] body = page.getBytes(StandardCharsets.UTF_8);
        exchange.getResponseHeaders().set("Content-Type", "text/html; charset=utf-8");
        exchange.sendResponseHeaders(200, body.length);
        try (OutputStream out = exchange.getResponseBody()) {
          out.write(body);
        }
      });
      server.start();
    }
    return server.getAddress().getPort();
  }

  public static int requests() {
    return requests.get();
  }
}
