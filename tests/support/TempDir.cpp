/*
 * Gets a unique folder from mkdtemp and clears it away without throwing.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace wardrun {

TempDir::TempDir() {
  // mkdtemp overwrites the six X in place, so path_ is set from the string afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "wardrun-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = path_ / name;
  // The temporary stream closes here, before the caller gets the path.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace wardrun
