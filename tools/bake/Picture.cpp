/*
 * Makes a self-contained SVG document out of each marked element of a sheet. `Cutter` copies the
 * element, and `adopt` walks the copy, fixing lengths, renaming ids and noting classes. Links met
 * on the way go through `find` and `require` into a queue, which `copyTargets` empties into
 * `<defs>`; copied targets may queue more. The classes noted then decide which style rules
 * `usedStyle` takes along. `cutPictures` puts a person's part pictures before the marked ones.
 */
#include "tools/bake/Picture.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "tools/bake/People.h"

namespace wardrun::bake {
namespace {

constexpr auto kNowhere = std::string::npos;
// Bounds the recursion of `adopt`. Plain nested elements count as well as expanded symbols, so a
// drawing nested deeper than this is refused too.
constexpr int kMaxNesting = 200;
// The message in `designSize` spells this number out, so change both together.
constexpr double kMaxDesignSize = 4096;

// What percentages are parts of.
struct Viewport {
  double width = 0;
  double height = 0;
};

// An element together with the drawing that holds it, because its links and ids count from that
// drawing and not from the one that referred to it.
struct Target {
  const Drawing* drawing;
  pugi::xml_node element;
};

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

pugi::xml_attribute hrefOf(pugi::xml_node element) {
  const pugi::xml_attribute href = element.attribute("href");
  return href ? href : element.attribute("xlink:href");
}

// `append_attribute` does not look for an attribute of the same name, so without the removal the
// element could carry two, which is not well-formed XML.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

// The size that percentages inside `element` refer to. A viewBox of "0,0,200,100" gives 200 by 100
// whatever the width and height say; without a readable one they count, and a missing one is taken
// from `outside`.
Viewport viewportInside(pugi::xml_node element, Viewport outside) {
  if (!isOneOf(element.name(), {"svg", "symbol", "pattern"})) return outside;
  std::string viewBox = element.attribute("viewBox").value();
  std::ranges::replace(viewBox, ',', ' ');
  double corner = 0;
  Viewport inside;
  if (std::istringstream(viewBox) >> corner >> corner >> inside.width >> inside.height)
    return inside;
  return {element.attribute("width").as_double(outside.width),
          element.attribute("height").as_double(outside.height)};
}

// Turns percentages into numbers, and takes `data-trim` off the width and the height.
void resolveLengths(pugi::xml_node shape, Viewport viewport) {
  // Gradients are left out on purpose: a percentage there may refer to the painted shape's box,
  // not to the viewport.
  if (!isOneOf(shape.name(), {"rect", "ellipse", "circle", "line", "text", "use", "svg"})) return;
  for (pugi::xml_attribute length : shape.attributes()) {
    if (!std::string_view(length.value()).ends_with('%')) continue;
    const double part = length.as_double() / 100;
    if (isOneOf(length.name(), {"x", "cx", "rx", "x1", "x2", "width"})) {
      length = part * viewport.width;
    } else if (isOneOf(length.name(), {"y", "cy", "ry", "y1", "y2", "height"})) {
      length = part * viewport.height;
    }
  }
  // Runs after the percentages are resolved. In a viewport 200 wide, a width of 50% with
  // `data-trim` "4 2" becomes 100 and then 96, and the height loses 2. A single number trims just
  // the width.
  std::istringstream trims(shape.attribute("data-trim").value());
  for (const char* side : {"width", "height"}) {
    pugi::xml_attribute length = shape.attribute(side);
    if (double trim = 0; trims >> trim) length = std::max(0.0, length.as_double() - trim);
  }
}

// Builds one picture's document, by copying the picture and then whatever the copy refers to.
class Cutter {
 public:
  Cutter(const Drawing& sheet, Drawings& drawings) : sheet_(sheet), drawings_(drawings) {}

  std::string cut(pugi::xml_node picture) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("width") = picture.attribute("width").as_double();
    root.append_attribute("height") = picture.attribute("height").as_double();
    pugi::xml_node style = root.append_child("style");
    defs_ = root.append_child("defs");
    viewport_ = viewportInside(picture, {});

    adopt(root.append_copy(picture), sheet_, viewport_, 0);
    copyTargets();
    // Must follow the first `copyTargets`, since `mayMatch` goes by the classes noted in the
    // picture and in what it refers to.
    style.text() = usedStyle().c_str();
    copyTargets();  // the gradients that the style rules name

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  // Makes a fresh copy of an element of `source` fit into this document.
  void adopt(pugi::xml_node element, const Drawing& source, Viewport viewport, int depth) {
    if (depth > kMaxNesting) throw BakeError(source.file, "a symbol uses itself");
    // Rules come in through `usedStyle`, which leaves out those that cannot match; the copied text
    // would bring them back.
    if (std::string_view(element.name()) == "style") element.remove_children();
    // x and y are the picture's place on the sheet. In its own document it starts at the origin.
    if (element.attribute("data-file")) {
      element.remove_attribute("x");
      element.remove_attribute("y");
    }
    resolveLengths(element, viewport);
    adoptAttributes(element, source);

    const Drawing* childSource = &source;
    // Comes after `resolveLengths`, because an element's own percentages refer to the viewport
    // around it and its children's to the one it opens.
    viewport = viewportInside(element, viewport);
    if (const std::string link = hrefOf(element).value(); link.find('#') != kNowhere) {
      const Target target = find(link, source.file);
      element.remove_attribute(hrefOf(element));
      if (std::string_view(target.element.name()) == "symbol" &&
          !target.element.attribute("viewBox")) {
        viewport = expandSymbol(element, target.element, viewport);
        // The children now include a copy from the target's file, so their links and ids must be
        // read from there.
        childSource = target.drawing;
      } else {
        setAttribute(element, "href", '#' + require(target));
      }
    }
    for (pugi::xml_node child : element) {
      if (child.type() == pugi::node_element) adopt(child, *childSource, viewport, depth + 1);
    }
  }

  void adoptAttributes(pugi::xml_node element, const Drawing& source) {
    for (pugi::xml_attribute attribute = element.first_attribute(), next; attribute;
         attribute = next) {
      // Taken first, because removing an attribute ends its list position.
      next = attribute.next_attribute();
      const std::string_view name = attribute.name();
      if (name.starts_with("inkscape:") || name.starts_with("sodipodi:")) {
        element.remove_attribute(attribute);
      } else if (name == "id") {
        attribute = localId(source, attribute.value()).c_str();
        presentIds_.insert(attribute.value());
      } else if (name == "class") {
        std::istringstream names(attribute.value());
        for (std::string each; names >> each;) classes_.insert(each);
      } else if (std::string_view(attribute.value()).find("url(") != kNowhere) {
        attribute = withLocalUrls(attribute.value(), source.file).c_str();
      }
    }
  }

  // A symbol without a viewBox is laid out anew for each size, so its `use` becomes a group that
  // holds a copy of it. Gives that size.
  static Viewport expandSymbol(pugi::xml_node use, pugi::xml_node symbol, Viewport outside) {
    std::ostringstream transform;
    // SVG places a `use` by its transform and then by x and y. A `<g>` ignores x and y, so they
    // have to become a translation.
    transform << use.attribute("transform").value() << " translate("
              << use.attribute("x").as_double() << ' ' << use.attribute("y").as_double() << ')';
    setAttribute(use, "transform", std::string(unquoted(transform.str())));
    use.set_name("g");
    pugi::xml_node content = use.append_copy(symbol);
    content.set_name("g");
    // The same symbol may be expanded several times, which would repeat its id.
    content.remove_attribute("id");
    return {use.attribute("width").as_double(outside.width),
            use.attribute("height").as_double(outside.height)};
  }

  Target find(std::string_view link, const fs::path& from) {
    const size_t hash = link.find('#');
    // The link must hold a '#', which the callers check. Nothing before it means the file that the
    // link stands in.
    const Drawing& drawing =
        drawings_.open(hash == 0 ? from : linkedFile(from, link.substr(0, hash)));
    const auto found = drawing.elementsById.find(std::string(link.substr(hash + 1)));
    if (found == drawing.elementsById.end()) {
      throw BakeError(from, "refers to " + std::string(link) + ", which does not exist");
    }
    // Drawings are told apart by address, so `Drawings` must give the same object for the same
    // file and keep it in place. A lender's position here becomes part of its ids, so the list may
    // grow but not be reordered.
    if (&drawing != &sheet_ && std::ranges::count(lenders_, &drawing) == 0) {
      lenders_.push_back(&drawing);
    }
    return {&drawing, found->second};
  }

  // Ids from other files get a prefix, so that they cannot clash with the sheet's own.
  std::string localId(const Drawing& source, const std::string& id) const {
    // An id "dots" from the first lender becomes "_0_dots" and from the second "_1_dots". `find`
    // must have listed the lender before this is called.
    if (&source == &sheet_) return id;
    return '_' + std::to_string(std::ranges::find(lenders_, &source) - lenders_.begin()) + '_' + id;
  }

  std::string localId(const Target& target) const {
    return localId(*target.drawing, target.element.attribute("id").value());
  }

  // Sees to it that `target` ends up in the document, and gives its id there.
  std::string require(const Target& target) {
    wanted_.push_back(target);
    return localId(target);
  }

  void copyTargets() {
    while (!wanted_.empty()) {
      // Taken by value and popped before the copying, because `adopt` may push to the same vector.
      const Target target = wanted_.back();
      wanted_.pop_back();
      // A target can be queued more than once, or already be part of the picture. Skipping ids
      // that are present also ends the loop when two targets refer to each other.
      if (presentIds_.contains(localId(target))) continue;
      adopt(defs_.append_copy(target.element), *target.drawing, viewport_, 0);
    }
  }

  std::string withLocalUrls(std::string text, const fs::path& from) {
    constexpr std::string_view kUrl = "url(";
    for (size_t at = text.find(kUrl); at != kNowhere; at = text.find(kUrl, at)) {
      at += kUrl.size();
      const size_t length = text.find(')', at) - at;
      const std::string link(unquoted(std::string_view(text).substr(at, length)));
      // With pat.svg as the first lender, "url(pat.svg#dots)" becomes "url(#_0_dots)". A link
      // without a '#' stays as it is.
      if (link.find('#') != kNowhere) text.replace(at, length, '#' + require(find(link, from)));
    }
    return text;
  }

  // False if the selector names classes and none of them occurs in the picture.
  bool mayMatch(const std::string& selector) const {
    std::istringstream alternatives(selector);
    for (std::string each; std::getline(alternatives, each, ',');) {
      const size_t dot = each.find('.');
      if (dot == kNowhere) return true;
      const auto start = each.begin() + dot + 1;
      const auto end = std::find_if(start, each.end(), [](unsigned char c) {
        return !std::isalnum(c) && c != '-' && c != '_';
      });
      // Looks up just the first class of each alternative. With "angry" noted, ".sad .brow,
      // .angry" fails on "sad" and passes on "angry". An alternative without a class has already
      // passed above.
      if (classes_.contains({start, end})) return true;
    }
    return false;
  }

  // The sheet's own rules come last, and so win over those of the files that it borrows from.
  std::string usedStyle() {
    // A copy, because `withLocalUrls` below can add to `lenders_` through `find` while the loop
    // runs.
    std::vector<const Drawing*> sources = lenders_;
    sources.push_back(&sheet_);
    std::string css;
    for (const Drawing* source : sources) {
      for (const StyleRule& rule : source->rules) {
        if (!mayMatch(rule.selector)) continue;
        css += rule.selector + '{' + withLocalUrls(rule.declarations, rule.file) + '}';
      }
    }
    return css;
  }

  const Drawing& sheet_;
  Drawings& drawings_;
  Viewport viewport_;
  // A handle into the document that `cut` holds, so it is of use only during that call.
  pugi::xml_node defs_;
  std::vector<const Drawing*> lenders_;
  std::vector<Target> wanted_;
  std::set<std::string> presentIds_;
  std::set<std::string> classes_;
};

double designSize(pugi::xml_node picture, const char* side, const fs::path& sheet) {
  std::istringstream text(picture.attribute(side).value());
  double size = 0;
  // Reading "24" reaches the end of the text, while "24px" stops at the unit and is refused.
  if (!(text >> size) || !text.eof() || size < 1 || size > kMaxDesignSize) {
    throw BakeError(sheet, std::string(picture.attribute("data-file").value()) + " needs a " +
                               side + " from 1 to 4096, without a unit");
  }
  return size;
}

}  // namespace

std::string standAlone(pugi::xml_node picture, const Drawing& sheet, Drawings& drawings) {
  return Cutter(sheet, drawings).cut(picture);
}

std::vector<Picture> cutPictures(const fs::path& sheet, Drawings& drawings) {
  const Drawing& drawing = drawings.open(sheet);
  std::vector<Picture> pictures = cutPerson(sheet, drawings);
  // Looks at every depth, so that a mark in the wrong place is reported and not passed over.
  for (const pugi::xpath_node& found : drawing.document.select_nodes("//*[@data-file]")) {
    const pugi::xml_node element = found.node();
    const std::string name = element.attribute("data-file").value();
    if (std::string_view(element.name()) != "svg" ||
        element.parent() != drawing.document.child("svg")) {
      throw BakeError(sheet, name + " must be an <svg> directly inside the sheet");
    }
    // Refuses "parts/arm.png" for its folder and "arm" for its missing extension.
    if (fs::path(name).has_parent_path() || !fs::path(name).has_extension()) {
      throw BakeError(sheet, '"' + name + "\" is not a plain file name");
    }
    pictures.push_back({name, sheet, designSize(element, "width", sheet),
                        designSize(element, "height", sheet),
                        standAlone(element, drawing, drawings)});
  }
  return pictures;
}

}  // namespace wardrun::bake
