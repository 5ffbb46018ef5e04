#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "skin/builder/Expression.h"

namespace skin {

class Icons;

/// An SVG file with parameters. Its first comment declares them: `<!-- params: label top=#ffe27a -->`; one without a
/// default must be given. `w` and `h`, the picture's size, are always there. In the body, `{{expression}}` is replaced
/// by its value, `{{if expression}} ... {{else}} ... {{end}}` keeps one branch, `{{icon(name, x, y, size)}}` places an
/// icon and `{{part('name')}}` inserts the fragment `_name.svg` of the same folder.
struct Template {
  std::string name;
  std::string shown;  // file name in messages
  std::vector<std::pair<std::string, std::optional<std::string>>> parameters;
  std::string body;
  int bodyLine = 1;                           // line of the file where `body` begins
  std::vector<std::filesystem::path> inputs;  // the file and its fragments
  bool usesIcons = false;
};

/// Every template of the skin, by name (a file's stem). Names are shared by all areas, so they must not repeat.
class Templates {
 public:
  /// Loads `*.svg` from each `templates` folder below `skinRoot`.
  void load(const std::filesystem::path& skinRoot);
  const Template* find(const std::string& name) const;

  /// The SVG text of `tpl` for the given arguments. Throws SourceError naming the template's file and line.
  std::string instantiate(const Template& tpl, const Scope& arguments, Icons* icons) const;

 private:
  std::string expandBody(const std::string& body, const std::string& shown, int firstLine, const Scope& arguments,
                         Icons* icons, int& serial, int depth) const;

  std::map<std::string, Template> templates_;
  std::map<std::string, std::pair<std::string, std::string>> parts_;  // name -> (shown, text)
};

}  // namespace skin
