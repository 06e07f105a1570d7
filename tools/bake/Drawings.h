// The SVG files of a bake, each parsed once, with their ids and style rules at hand.
#pragma once

#include <map>
#include <pugixml.hpp>

#include "tools/bake/Files.h"

namespace wardrun::bake {

struct StyleRule {
  std::string selector;
  std::string declarations;
  fs::path file;  // what a url() in the declarations is relative to
};

struct Drawing {
  fs::path file;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> elementsById;
  std::vector<StyleRule> rules;  // imported ones included, in cascade order
};

class Drawings {
 public:
  const Drawing& open(const fs::path& file);

 private:
  std::map<fs::path, Drawing> drawings_;
};

// What a link such as `'../palette.css'` in `from` points to.
fs::path linkedFile(const fs::path& from, std::string_view link);

// `text` without the blanks and quotes round it.
std::string_view unquoted(std::string_view text);

}  // namespace wardrun::bake
