// Whole-file reading and writing, and the error that stops a bake.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace wardrun::bake {

namespace fs = std::filesystem;

class BakeError : public std::runtime_error {
 public:
  BakeError(const fs::path& file, const std::string& why)
      : std::runtime_error(file.string() + ": " + why) {}
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, const std::string& content);

// Every file below `folder` but hidden ones, sorted. A folder that does not exist has none.
std::vector<fs::path> filesUnder(const fs::path& folder);

}  // namespace wardrun::bake
