/*
 * Parses an SVG file when it is first opened, then walks its tree to index ids and collect style
 * rules, following imports into other files. Faults are thrown as a BakeError with the file they
 * were found in. The indexed nodes belong to the drawing's own document, so they hold as long as
 * the Drawings object does.
 */
#include "tools/bake/Drawings.h"

#include <algorithm>

namespace wardrun::bake {
namespace {

constexpr auto kNowhere = std::string::npos;
// Ends imports that go in a circle: the sheet's own style is depth 0, and depth 9 is an error.
constexpr int kMaxImportDepth = 8;

std::string withoutComments(std::string css) {
  for (size_t start = css.find("/*"); start != kNowhere; start = css.find("/*", start)) {
    const size_t end = css.find("*/", start + 2);
    css.erase(start, end == kNowhere ? kNowhere : end + 2 - start);
  }
  return css;
}

fs::path importedFile(std::string_view statement, const fs::path& from) {
  // Takes what lies between the outermost marks: url(../palette.css) gives ../palette.css. Quotes
  // left inside the brackets are stripped by linkedFile. Without any marks both searches give
  // npos, which counts as equal.
  const size_t start = statement.find_first_of("(\"'");
  const size_t end = statement.find_last_of(")\"'");
  if (start == end) throw BakeError(from, "cannot read " + std::string(statement));
  return linkedFile(from, statement.substr(start + 1, end - start - 1));
}

void addRules(std::vector<StyleRule>& rules, const std::string& text, const fs::path& file,
              int depth = 0) {
  if (depth > kMaxImportDepth) throw BakeError(file, "imports itself");
  // Must outlive the loop, whose views point into it.
  const std::string css = withoutComments(text);
  for (std::string_view rest = unquoted(css); !rest.empty();) {
    const bool imports = rest.starts_with("@import");
    const size_t end = rest.find(imports ? ';' : '}');
    const size_t brace = rest.find('{');
    // A missing brace is npos, greater than any end, so a stray "}" is caught too.
    if (end == kNowhere || (!imports && brace > end)) {
      throw BakeError(file, "malformed style at: " + std::string(rest.substr(0, 60)));
    }
    if (imports) {
      const fs::path imported = importedFile(rest.substr(0, end), file);
      // Imported rules go in where the import stands, ahead of the rules after it, and keep their
      // own file for links.
      addRules(rules, readFile(imported), imported, depth + 1);
    } else {
      rules.push_back({std::string(rest.substr(0, brace)),
                       std::string(rest.substr(brace + 1, end - brace - 1)), file});
    }
    rest = unquoted(rest.substr(end + 1));
  }
}

void indexElements(Drawing& drawing, pugi::xml_node element) {
  const std::string id = element.attribute("id").value();
  // emplace() refuses an id that is already there, which is how duplicates are found.
  if (!id.empty() && !drawing.elementsById.emplace(id, element).second) {
    throw BakeError(drawing.file, "two elements have the id \"" + id + '"');
  }
  const bool isStyle = std::string_view(element.name()) == "style";
  for (pugi::xml_node child : element) {
    if (isStyle) {
      addRules(drawing.rules, child.value(), drawing.file);
    } else {
      indexElements(drawing, child);
    }
  }
}

void load(Drawing& drawing) {
  const std::string text = readFile(drawing.file);
  // Blanks between two tspans are part of the text.
  const auto parsed = drawing.document.load_buffer(text.data(), text.size(),
                                                   pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    // The line is one more than the line breaks before the fault.
    const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
    throw BakeError(drawing.file, "line " + std::to_string(line) + ": " + parsed.description());
  }
  if (!drawing.document.child("svg")) throw BakeError(drawing.file, "is not an SVG file");
  indexElements(drawing, drawing.document.child("svg"));
}

}  // namespace

const Drawing& Drawings::open(const fs::path& file) {
  // The key is absolute and normal, so "art/theme/../palette.css" and "art/palette.css" share an
  // entry. Map entries do not move, so references given out earlier stay valid as more files are
  // opened.
  const auto [entry, isNew] = drawings_.try_emplace(fs::absolute(file).lexically_normal());
  if (isNew) {
    entry->second.file = entry->first;
    load(entry->second);
  }
  return entry->second;
}

fs::path linkedFile(const fs::path& from, std::string_view link) {
  // Relative to the folder of the linking file: "../palette.css" in art/theme/a.svg is
  // art/palette.css.
  fs::path file = (from.parent_path() / unquoted(link)).lexically_normal();
  if (!fs::is_regular_file(file)) {
    throw BakeError(from, "refers to " + std::string(link) + ", which does not exist");
  }
  return file;
}

std::string_view unquoted(std::string_view text) {
  constexpr std::string_view kPadding = " \t\r\n\"'";
  const size_t start = text.find_first_not_of(kPadding);
  // Nothing but padding gives an empty view, which ends the loop in addRules.
  if (start == kNowhere) return {};
  return text.substr(start, text.find_last_not_of(kPadding) + 1 - start);
}

}  // namespace wardrun::bake
