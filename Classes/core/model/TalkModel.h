#pragma once

#include <string>

/// One quick-chat phrase.
struct TalkModel {
  int id = 0;  // its place in the phrase table, from 1
  std::string text;
  int count = 0;  // how often the player used it
};
