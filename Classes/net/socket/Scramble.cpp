#include "net/socket/Scramble.h"

// The build passes the value in from the deployment file; see Classes/CMakeLists.txt.
#ifndef CARDHALL_SCRAMBLE
#error "CARDHALL_SCRAMBLE comes from the deployment file's scramble"
#endif

uint8_t scrambleByte() { return CARDHALL_SCRAMBLE; }

void xorfunc(std::string& text) {
  const auto key = static_cast<char>(scrambleByte());
  for (char& byte : text) byte ^= key;
}
