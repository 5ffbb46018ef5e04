#pragma once

#include <map>
#include <string>

#include "core/config/singleton.h"

/// The values of the build's string files ("game_config.xml", "ptag.xml"), by file and key. Entries are only ever
/// added, so a value read once keeps its text and its pointer for the life of the process. Main thread only;
/// reached through `singleton<string_res>::instance()`.
///
/// A file is XML: from the root's first child named `i` on, each child element is one entry, key in `k`, value in
/// `v`. It may be enciphered: "vdxml", then the XML with each byte XOR-ed with the repeating string-file key.
class string_res {
 public:
  /// Loads a resource file into the store under `name`, adding only keys that are not there yet. A missing file
  /// changes nothing and counts as loaded; a malformed one is refused whole.
  bool add_file(const char* name);
  /// Null when the file was never loaded, the key is missing or its value is empty.
  const char* get_string(const char* file, const char* key) const;
  void clear();

  /// XORs `length` bytes in place with the repeating `key`.
  static void deEncryptData(unsigned char** buffer, const char* key, int length);

 private:
  std::map<std::string, std::map<std::string, std::string>> files_;
};

/// The file starts with the cipher's signature and holds at least one byte after it.
bool isEncryptedData(const unsigned char* data, int length);
