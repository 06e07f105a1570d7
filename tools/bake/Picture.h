// Cuts a sheet into its pictures.
#pragma once

#include "tools/bake/Drawings.h"

namespace wardrun::bake {

struct Picture {
  std::string name;
  fs::path sheet;
  double width = 0;  // the design size
  double height = 0;
  // A document that holds all that the picture uses and nothing else. So it is quick to render, and
  // it changes only when the picture does.
  std::string svg;
};

// A `Picture::svg` for an `<svg>` element whose links count from `sheet`.
std::string standAlone(pugi::xml_node picture, const Drawing& sheet, Drawings& drawings);

// A file without pictures, such as the shared symbols, gives none.
std::vector<Picture> cutPictures(const fs::path& sheet, Drawings& drawings);

}  // namespace wardrun::bake
