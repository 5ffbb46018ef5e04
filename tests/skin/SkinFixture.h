#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "skin/builder/Build.h"

// A throw-away skin folder and resource folder, with the repository's icon set.
class SkinFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("skin-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root_ / "src" / "common" / "templates");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  static std::filesystem::path repository() { return CARDHALL_SOURCE_DIR; }

  void write(const std::string& relative, const std::string& text) {
    auto path = root_ / "src" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  skin::BuildResult build(const std::filesystem::path& skin = {}) {
    skin::BuildOptions options;
    options.skin = skin.empty() ? root_ / "src" : skin;
    options.out = root_ / "out";
    options.icons = repository() / "node_modules/@iconify-json/noto/icons.json";
    options.program = repository() / "skin/CMakeLists.txt";  // stands in for the builder: older than any output
    options.jobs = 4;
    return skin::buildSkin(options);
  }

  std::filesystem::path out(const std::string& relative) const { return root_ / "out" / relative; }

  // A template small enough to read in a test: a rectangle of one colour, with an optional label.
  void writeBoxTemplate() {
    write("common/templates/box.svg",
          "<!-- params: fill label=\"\" -->\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\">\n"
          "  <rect width=\"{{w}}\" height=\"{{h / 2}}\" fill=\"{{fill}}\"/>\n"
          "  {{if label}}<text x=\"2\" y=\"20\" font-size=\"18\">{{label}}</text>{{end}}\n"
          "</svg>\n");
  }

  std::filesystem::path root_;
};
