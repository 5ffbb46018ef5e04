#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "skin/builder/Source.h"

namespace Json {
class Value;
}

namespace skin {

struct Scope;

/// Whether a picture path (or, with `frame`, a sheet frame name) is something the skin builds.
using PictureCheck = std::function<bool(const std::string& name, bool frame)>;

struct CompiledLayout {
  std::string path;  // output path
  std::string json;
  std::vector<std::filesystem::path> inputs;
  Line origin;
};

/// Layout sources: a widget a line, `TYPE name key=value ...`, children indented below their parent. A file begins
/// with `layout OUTPUT.json [size=1280x720]`, or with `piece NAME param=default ...` for a shared piece that
/// `use NAME param=value ... key=value` puts in place; lines indented below a `use` become children of the piece's
/// root, and keys that are not parameters override the root's own members.
class Layouts {
 public:
  /// Reads one `.layout` file. Throws SourceError.
  void read(const std::filesystem::path& file, const std::string& shown);

  /// Compiles every layout; throws SourceError naming the line of a fault.
  std::vector<CompiledLayout> compile(const PictureCheck& pictureExists) const;

 private:
  struct Node {
    Line line;
    std::vector<Word> words;
    std::vector<Node> children;
  };
  struct Source {
    std::filesystem::path file;
    Line header;
    std::vector<Word> headerWords;
    Node root;
  };

  /// What the layout being compiled needs on the way down: the picture check, and its result to note inputs in.
  struct Compiling {
    const PictureCheck& pictureExists;
    CompiledLayout& result;
  };
  CompiledLayout compileLayout(const Source& layout, const PictureCheck& pictureExists) const;
  Json::Value widget(const Compiling& compiling, const Node& node, const Scope& scope, int depth) const;
  Json::Value usePiece(const Compiling& compiling, const Node& node, const Scope& scope, int depth) const;
  Json::Value ownWidget(const Compiling& compiling, const Node& node, const Scope& scope) const;

  std::vector<Source> layouts_;
  std::map<std::string, Source> pieces_;
};

}  // namespace skin
