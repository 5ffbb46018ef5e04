/*
 * Layers given settings over the game's configuration file. The present file is read through the
 * search paths, a new document is built with the given entries ahead of copies of the old ones,
 * and its folder then goes to the front of those paths. The read has to come before the path
 * change.
 */
#include "tests/support/ConfigOverlay.h"

#include <tinyxml2.h>

#include "engine/platform/FileUtils.h"
#include "tests/support/Failure.h"

namespace harness {

namespace {
constexpr const char* kFile = "game_config.xml";
}

void overlayGameConfig(const std::filesystem::path& folder,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
  auto& files = engine::FileUtils::shared();
  const std::string built = files.exists(kFile) ? files.readText(kFile) : std::string();
  tinyxml2::XMLDocument original;
  // A missing or empty file is no error: the overlay then holds just the given entries under a
  // "config" root.
  if (!built.empty() &&
      (original.Parse(built.data(), built.size()) != tinyxml2::XML_SUCCESS || !original.RootElement())) {
    throw Failure(std::string("--config: the built ") + kFile + " is not plain XML, so its entries cannot be kept");
  }

  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  const char* rootName = original.RootElement() ? original.RootElement()->Name() : "config";
  tinyxml2::XMLElement* root = document.NewElement(rootName);
  document.InsertEndChild(root);
  for (const auto& [key, value] : entries) {
    tinyxml2::XMLElement* entry = document.NewElement("i");
    entry->SetAttribute("k", key.c_str());
    entry->SetAttribute("v", value.c_str());
    root->InsertEndChild(entry);
  }
  if (original.RootElement()) {
    for (const auto* child = original.RootElement()->FirstChild(); child; child = child->NextSibling()) {
      // A tinyxml2 node belongs to the document that made it, so each child is cloned into the new
      // one rather than moved.
      root->InsertEndChild(child->DeepClone(&document));
    }
  }

  std::filesystem::create_directories(folder);
  const std::string path = (folder / kFile).string();
  if (document.SaveFile(path.c_str()) != tinyxml2::XML_SUCCESS) throw Failure("--config: cannot write " + path);
  std::vector<std::string> paths = files.searchPaths();
  paths.insert(paths.begin(), folder.string());
  files.setSearchPaths(std::move(paths));
}

}  // namespace harness
