#pragma once

#include <functional>
#include <optional>
#include <string>

/// The decisions of the profile screens, apart from their pictures.
namespace profile {

/// A toast that stops a save.
struct Refusal {
  const char* text;
  int seconds;
};

/// How the texts are measured and looked through: the platform's length, the sensitive-word file, the built-in
/// chat filter.
struct TextChecks {
  std::function<int(const std::string&)> length;
  std::function<bool(const std::string&)> sensitive;
  std::function<bool(const std::string&)> shielded;
};

/// The first thing wrong with a nickname and a signature, spaces and line breaks already taken out.
std::optional<Refusal> editRefusal(const std::string& nickname, const std::string& signature, const TextChecks& checks);

/// The texts of the profile page's win rate: "<rate>%(<games won, games lost>)", the second part written with the
/// texts-file format, whose first two "%s" take the numbers.
std::string winRateText(int won, int played, const std::string& winFailFormat);

}  // namespace profile
