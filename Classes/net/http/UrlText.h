#pragma once

#include <string>
#include <string_view>

/// Where a value is put straight into a URL, which decides the bytes that may not stand there as they are.
enum class UrlPlace {
  Whole,       // a complete URL from outside
  Path,        // a file name after a folder URL
  QueryValue,  // the value of one "&name=value" field
};

/// Escapes as %XX the bytes that are illegal in that place: controls, space, non-ASCII bytes, the characters a URL
/// never holds raw, a "%" that starts no escape, what would end the part early ("?" and "#" in a path, "&" and "#"
/// in a value) and, in a value, the "+" that a form decoder would read as a space. A well-formed value comes back
/// unchanged.
std::string escapeForUrl(std::string_view text, UrlPlace place);

/// A picture name from a server may only name a file inside the picture folder: relative, with no ".." step.
bool isSafePictureName(std::string_view name);
