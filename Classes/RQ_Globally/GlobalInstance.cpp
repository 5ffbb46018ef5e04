/*
 * Makes the lottery record on first use, gives it up on request, and turns card types 1 to 6 into
 * pointers into the record's arrays.
 */
#include "RQ_Globally/GlobalInstance.h"

#include <cassert>

GlobalInstance* g_pGlobalInstance = nullptr;

GlobalInstance* GlobalInstance::getInstance() {
  if (!g_pGlobalInstance) g_pGlobalInstance = new GlobalInstance();
  return g_pGlobalInstance;
}

void GlobalInstance::destroyInstance() {
  assert(g_pGlobalInstance && "the lottery record was never made");
  if (!g_pGlobalInstance) return;
  g_pGlobalInstance->release();
  g_pGlobalInstance = nullptr;
}

int* GlobalInstance::ownBetsOf(int cardType) {
  // Type 1 gives slot 0 and type 6 gives slot 5, while 0 and 7 give null.
  return cardType >= 1 && cardType <= kCardTypes ? &ownBets[cardType - 1] : nullptr;
}

int* GlobalInstance::notBetOf(int cardType) {
  return cardType >= 1 && cardType <= kCardTypes ? &notBet[cardType - 1] : nullptr;
}
