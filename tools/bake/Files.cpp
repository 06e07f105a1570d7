/*
 * Reads and writes whole files byte for byte, with failures thrown as a BakeError that names the
 * file.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace wardrun::bake {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void writeFile(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary);
  // Flushed here, since an error on closing in the destructor would go unnoticed.
  if (!(out << content).flush()) throw BakeError(file, "cannot be written");
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  // A missing folder counts as empty.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting makes runs repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace wardrun::bake
