// wardrun-bake: turns the art sheets into the game's pictures. See art/README.md.
#include <cstdlib>
#include <iostream>
#include <span>

#include "tools/bake/Bakery.h"
#include "tools/bake/CastSheet.h"
#include "tools/bake/Montage.h"
#include "tools/bake/Preview.h"

namespace wardrun::bake {
namespace {

constexpr const char* kUsage = R"(usage: wardrun-bake ART FILES OUT [NAME=FILE]...
       wardrun-bake --preview SHEET PNG [SCALE]
       wardrun-bake --cast FOLDER PNG [SCALE]
       wardrun-bake --montage LAYOUT PNG

The first form fills the folder OUT with the pictures of the sheets under ART, the files under
FILES, and each FILE under its NAME. The second draws one sheet's pictures with their names, the
third every view of the characters whose sheets are in FOLDER, and the fourth lays screenshots out
as the file LAYOUT says (see Montage.cpp).
)";

// Gives 2 for wrong arguments, which sets them apart from the 1 that `main` returns on an error.
int usage() {
  std::cerr << kUsage;
  return 2;
}

// Serves both modes that share the signature of `writePreview`. `arguments` starts after the
// mode's name, and `run` has made sure of the first two.
int preview(decltype(writePreview) write, std::span<const std::string> arguments) {
  // `atof` gives 0 for text that is no number, which the next line refuses; "2x" counts as 2.
  const double scale = arguments.size() > 2 ? std::atof(arguments[2].c_str()) : 1;
  if (arguments.size() > 3 || !(scale > 0)) return usage();
  write(arguments[0], arguments[1], scale);
  return 0;
}

int gather(std::span<const std::string> arguments) {
  if (!fs::is_directory(arguments[0])) throw BakeError(arguments[0], "is not a folder");
  Bakery bakery(arguments[2]);
  for (const fs::path& file : filesUnder(arguments[0])) {
    if (file.extension() == ".svg") bakery.addSheet(file);
  }
  // Files from subfolders are added under their bare names, without the folder.
  for (const fs::path& file : filesUnder(arguments[1])) bakery.addCopy(file.filename(), file);
  for (const std::string& copy : arguments.subspan(3)) {
    // Splits at the first '=', so "a.png=x=y.png" adds the file x=y.png as a.png.
    const size_t equals = copy.find('=');
    if (equals == std::string::npos) return usage();
    bakery.addCopy(copy.substr(0, equals), copy.substr(equals + 1));
  }
  const size_t made = bakery.bake();
  std::cout << "Resources made: " << made << '\n';
  return 0;
}

int run(std::span<const std::string> arguments) {
  if (arguments.size() == 3 && arguments[0] == "--montage") {
    writeMontage(arguments[1], arguments[2]);
    return 0;
  }
  // `preview` and `gather` index their arguments unchecked and rely on this test.
  if (arguments.size() < 3) return usage();
  if (arguments[0] == "--preview") return preview(writePreview, arguments.subspan(1));
  if (arguments[0] == "--cast") return preview(writeCastSheet, arguments.subspan(1));
  return gather(arguments);
}

}  // namespace
}  // namespace wardrun::bake

int main(int argc, char** argv) {
  try {
    // The vector is a temporary that lives until `run` returns, so the spans into it must not be
    // kept longer.
    return wardrun::bake::run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "wardrun-bake: " << error.what() << '\n';
    return 1;
  }
}
