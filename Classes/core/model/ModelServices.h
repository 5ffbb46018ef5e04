#pragma once

#include <string>

/// Values the hall services and the PPL room keep here between their screens.
struct ModelServices {
  int forbiddenCard = 0;     // "forbidden_card"
  int changeCard = 0;        // "change_card"
  int doubleCard = 0;        // "double_card"
  int playerCardList = 0;    // whose player card opens: list kind 1 to 3
  int playerCardIndex = -1;  // its entry; -1 the logged-in player
  bool profileOpen = false;
  int transferLogOrigin = 0;  // 1 when the red-packet page opened the transfer log
  std::string exchangeConsignee;
  std::string exchangePhone;
  std::string exchangeQQ;
  std::string exchangeAddress;
  std::string exchangeEmail;
  int exchangeAddressState = 0;
  int exchangeGoodsId = 0;
  bool exchangeDone = false;
  bool exchangePending = false;
  bool mailListLoaded = false;
  bool postLoginChainUp = false;  // a pop-up of the post-login chain is showing
};
