/*
 * Turns one text line into a call on the player and a JSON reply. The line is split into a name
 * and its arguments, the name is looked up in a table, and the handler found there checks its
 * arguments before it calls the player. Handlers report bad input by throwing, and a single catch
 * at the end turns that into a reply with `ok` false, so a failed command does not end the
 * session. Arguments are passed as views into the caller's line, which must outlive the call.
 */
#include "tools/drive/Commands.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Failure.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace drive {

namespace {

/// The words of a command after its name, and the rest of the line as it stands.
struct Arguments {
  // Each word is a view into the same characters as `rest`, not a copy. `until` relies on this
  // when it subtracts their pointers.
  std::vector<std::string_view> words;
  std::string_view rest;
};

using Command = std::function<Json::Value(harness::Player&, const Arguments&)>;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Runs of spaces count as one separator, and empty or blank text gives no words.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && isSpace(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    // `end` equals `at` only when trailing space ran to the end of the text; without the test that
    // would add an empty word.
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// Reads the whole word or nothing: "2.5" gives 2.5, while "2.5s" stops early and gives nullopt.
// from_chars also takes "inf" and "nan", hence the isfinite test, and it refuses a leading "+".
std::optional<double> number(std::string_view word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Seconds: a finite number, not below 0.
double seconds(std::string_view word, const char* usage) {
  auto value = number(word);
  if (!value || *value < 0) throw harness::Failure(usage);
  return *value;
}

// The base of each successful reply; commands with results add their keys to it.
Json::Value done() {
  Json::Value reply(Json::objectValue);
  reply["ok"] = true;
  return reply;
}

Json::Value treeOf(const harness::Player& player) {
  Json::Value reply = done();
  // Set to an array at once, so that an empty tree answers [] and not a missing key.
  Json::Value& nodes = reply["nodes"] = Json::Value(Json::arrayValue);
  for (const auto& view : player.tree()) {
    Json::Value node(Json::objectValue);
    node["name"] = view.name;
    node["text"] = view.text;
    node["picture"] = view.picture;
    Json::Value& box = node["box"] = Json::Value(Json::objectValue);
    box["x"] = view.box.origin.x;
    box["y"] = view.box.origin.y;
    box["width"] = view.box.size.width;
    box["height"] = view.box.size.height;
    node["touchable"] = view.touchable;
    // append copies the node here, so `box`, a reference into it, has to be filled before.
    nodes.append(node);
  }
  return reply;
}

Json::Value statsOf(const harness::Player& player) {
  const harness::Stats stats = player.stats();
  Json::Value reply = done();
  reply["scene"] = stats.scene;
  // An absent value is sent as JSON null, so the key is there either way and 0 stays distinct from
  // unknown.
  reply["gold"] = stats.gold ? Json::Value(Json::Int64(*stats.gold)) : Json::Value();
  reply["server_gold"] = stats.serverGold ? Json::Value(Json::Int64(*stats.serverGold)) : Json::Value();
  reply["uid"] = stats.uid ? Json::Value(*stats.uid) : Json::Value();
  reply["live_nodes"] = Json::UInt64(stats.liveNodes);
  reply["draw_calls"] = Json::UInt64(stats.drawCalls);
  Json::Value& missing = reply["missing"] = Json::Value(Json::arrayValue);
  for (const auto& entry : stats.missing) missing.append(entry);
  return reply;
}

Json::Value screens() {
  Json::Value reply = done();
  Json::Value& names = reply["names"] = Json::Value(Json::arrayValue);
  for (const auto& entry : harness::screenTable()) names.append(entry.name);
  return reply;
}

Json::Value until(harness::Player& player, const Arguments& args) {
  constexpr const char* kUsage = "until wants WHAT [SECONDS]";
  if (args.words.empty()) throw harness::Failure(kUsage);
  // A last word that is a number is the time allowed; WHAT is what comes before it.
  if (args.words.size() >= 2) {
    // "until Shop open 2.5" waits for "Shop open" with a limit of 2.5. A single word is WHAT even
    // if it is a number, and with a negative last word the whole text is WHAT.
    if (auto limit = number(args.words.back()); limit && *limit >= 0) {
      // The offset of the last word within `rest` cuts the text just before it, which keeps the
      // spacing inside WHAT as typed.
      std::string_view what =
          args.rest.substr(0, static_cast<std::size_t>(args.words.back().data() - args.rest.data()));
      player.until(trimmed(what), *limit);
      return done();
    }
  }
  player.until(args.rest);
  return done();
}

Json::Value tap(harness::Player& player, const Arguments& args) {
  // One word goes to the player as text, even if it reads as a number; two must both be numbers.
  if (args.words.size() == 1) {
    player.tap(args.words[0]);
    return done();
  }
  auto x = args.words.size() == 2 ? number(args.words[0]) : std::nullopt;
  auto y = args.words.size() == 2 ? number(args.words[1]) : std::nullopt;
  if (!x || !y) throw harness::Failure("tap wants A/B/C or X Y");
  player.tap(static_cast<float>(*x), static_cast<float>(*y));
  return done();
}

Json::Value drag(harness::Player& player, const Arguments& args) {
  std::vector<float> points;
  for (auto word : args.words) {
    if (auto value = number(word)) points.push_back(static_cast<float>(*value));
  }
  // Both counts are needed, as words that aren't numbers were skipped above: "1 2 x 3 4" has four
  // points but five words, and "1 2 x 4" four words but three points.
  if (args.words.size() != 4 || points.size() != 4) throw harness::Failure("drag wants X Y X Y");
  player.drag(points[0], points[1], points[2], points[3]);
  return done();
}

Json::Value rounds(harness::Player& player, const Arguments& args) {
  auto count = args.words.size() == 1 ? number(args.words[0]) : std::nullopt;
  // Whole values in any notation pass, such as "1e3" for 1000, while "2.5" fails. The upper bound
  // of 1000000 keeps the cast to int in range.
  if (!count || *count < 1 || *count != std::floor(*count) || *count > 1e6)
    throw harness::Failure("rounds wants N, 1 or more");
  player.rounds(static_cast<int>(*count));
  return done();
}

/// One word, or none for commands that take none.
std::string_view single(const Arguments& args, const char* usage) {
  if (args.words.size() != 1) throw harness::Failure(usage);
  return args.words[0];
}

void none(const Arguments& args, const char* name) {
  if (!args.words.empty()) throw harness::Failure(std::string(name) + " takes nothing");
}

const std::map<std::string, Command, std::less<>>& commands() {
  // Built on the first call and kept. std::less<> lets `find` take a string_view without making a
  // string.
  static const std::map<std::string, Command, std::less<>> table = {
      {"run",
       [](harness::Player& p, const Arguments& a) {
         p.run(seconds(single(a, "run wants SECONDS"), "run wants SECONDS"));
         return done();
       }},
      {"until", until},
      {"tap", tap},
      {"drag", drag},
      {"type",
       [](harness::Player& p, const Arguments& a) {
         if (a.rest.empty()) throw harness::Failure("type wants TEXT");
         // Passes `rest` and not the words, so that spaces inside the text survive; those at its
         // ends are already trimmed.
         p.type(a.rest);
         return done();
       }},
      {"back",
       [](harness::Player& p, const Arguments& a) {
         none(a, "back");
         p.back();
         return done();
       }},
      {"background",
       [](harness::Player& p, const Arguments& a) {
         p.background(seconds(single(a, "background wants SECONDS"), "background wants SECONDS"));
         return done();
       }},
      {"tree",
       [](harness::Player& p, const Arguments& a) {
         none(a, "tree");
         return treeOf(p);
       }},
      {"shot",
       [](harness::Player& p, const Arguments& a) {
         if (a.rest.empty()) throw harness::Failure("shot wants FILE");
         p.shot(std::string(a.rest));
         return done();
       }},
      {"screens",
       [](harness::Player&, const Arguments& a) {
         none(a, "screens");
         return screens();
       }},
      {"open",
       [](harness::Player& p, const Arguments& a) {
         p.open(single(a, "open wants NAME"));
         return done();
       }},
      {"rounds", rounds},
      {"monkey",
       [](harness::Player& p, const Arguments& a) {
         p.monkey(seconds(single(a, "monkey wants SECONDS"), "monkey wants SECONDS"));
         return done();
       }},
      {"cut",
       [](harness::Player& p, const Arguments& a) {
         none(a, "cut");
         p.cut();
         return done();
       }},
      {"stats",
       [](harness::Player& p, const Arguments& a) {
         none(a, "stats");
         return statsOf(p);
       }},
  };
  return table;
}

// The map is ordered, so the names come out alphabetically.
std::string commandNames() {
  std::string text;
  for (const auto& [name, command] : commands()) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// A blank line yields an empty name, which is answered as an unknown command.
Json::Value answer(harness::Player& player, std::string_view line) {
  line = trimmed(line);
  std::size_t end = 0;
  while (end < line.size() && !isSpace(line[end])) ++end;
  const std::string_view name = line.substr(0, end);
  Arguments args;
  args.rest = trimmed(line.substr(end));
  args.words = wordsOf(args.rest);
  // Covers the lookup as well as the handler, so an unknown name and a failed command are answered
  // in the same form.
  try {
    auto found = commands().find(name);
    if (found == commands().end()) {
      throw harness::Failure("unknown command \"" + std::string(name) + "\"; the commands are " + commandNames());
    }
    return found->second(player, args);
  } catch (const std::exception& failure) {
    Json::Value reply(Json::objectValue);
    reply["ok"] = false;
    reply["error"] = failure.what();
    return reply;
  }
}

}  // namespace drive
