package com.vandu.romix;

import cardhall.host.Accounts;
import cardhall.host.Payment;

/**
 * Payment, outside account login and logout, sharing and event reports, as the library asks for them. The desktop
 * has no payment channel and no outside account provider: it tells the player so and reports the failure, so that
 * the game does not wait for an answer that cannot come. It has no channel kit either, so reports go nowhere.
 */
public final class PlPay {
  private PlPay() {}

  public static void requestThirdLogin(int kind) {
    Accounts.login(kind);
  }

  public static void logout() {}

  public static void resetGame() {
    Accounts.switchAccount();
  }

  public static void reportEnterGame(String name, int userId, int vipLevel, int money) {}

  public static void reportCreateRole(String name, int userId, int vipLevel, int money) {}

  public static void reportExitGame(String name, int userId, int vipLevel, int money) {}

  public static void reportPayUserInfo(String userId, String name, int vipLevel) {}

  public static void reportRoleVipUpdate(String name, int a, int b, int c) {}

  public static void reportPaySuccRecord(int value) {}

  public static void requestThirdPay(
      String a, String b, float price, String c, String d, String e, String f, String g) {
    Payment.refuse();
  }

  public static void requestThirdPay(String text, float price) {
    Payment.refuse();
  }

  public static void requestSfAndWfPay(
      int mode, String a, String b, float price, String c, String d, String e, String f, String g) {
    Payment.refuse();
  }

  public static void requestPay(
      String a, float price, String b, String c, int n, String d, String e, int p, int q, int r) {
    Payment.refuse();
  }

  public static void requestWxPay(String a, String b, String c, String d, String e, String f, String g) {
    Payment.refuse();
  }

  public static void requestZFBPay(String text) {
    Payment.refuse();
  }

  public static void shareDeepLink(String link, String title, String text, String picture) {
    Accounts.share(link);
  }

  /** Nothing of the machine's other programs is looked at. */
  public static String getAllPackageName() {
    return "";
  }
}
