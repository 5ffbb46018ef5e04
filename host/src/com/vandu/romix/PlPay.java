package com.vandu.romix;

/** Payment, outside account login and logout, sharing and event reports, as the library asks for them. */
public final class PlPay {
  private PlPay() {}
}
