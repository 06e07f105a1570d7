/*
 * Turns a person's sheet into the pictures that its rigs name. `orders` maps each picture name to
 * a rig and perhaps a piece, and is built once; `cutPerson` takes the orders of the sheet's
 * character type, and `paint` fills a small `<svg>` with `use` links into the person's own sheet
 * or the shared one. `standAlone` then follows those links and brings in the drawings and styles
 * behind them.
 */
#include "tools/bake/People.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "looks/Rig.h"
#include "looks/Skeleton.h"

namespace wardrun::bake {
namespace {

constexpr const char* kSharedSheet = "body.svg";

// In the order of `Anatomy`, `View` and `Mood`.
constexpr const char* kDrawingNames[] = {
    "hips",     "torso", "rear-hair", "skull",   "hair", "eyelids", "ear",  "trim",
    "left-hip", "neck",  "upper-arm", "forearm", "hand", "thigh",   "shin", "foot"};
constexpr const char* kPostures[] = {"standing",  "standing", "standing",    "sitting",
                                     "reclining", "lying",    "cross-legged"};
constexpr const char* kMoodNames[] = {"calm", "sad", "angry"};

// One picture to cut. A root has no piece.
struct Order {
  CharacterType type;
  // Points at what `rigOf` gives and is kept in a static table, so the rigs must stay in place
  // until the program ends.
  const ViewRig* rig;
  const Piece* piece = nullptr;
  Mood mood = Mood::kNormal;
};

// A picture that several pieces share is cut for the first.
const std::map<std::string, Order>& orders() {
  static const auto all = [] {
    std::map<std::string, Order> byName;
    for (CharacterType type : kCharacterTypes) {
      for (const ViewRig& rig : rigOf(type)) {
        // `try_emplace` leaves an existing entry alone, so the order of these loops decides which
        // rig and piece a shared name gets.
        byName.try_emplace(rig.rootPicture, Order{type, &rig});
        for (const Piece& piece : rig.pieces) {
          if (!piece.layers.empty()) byName.try_emplace(piece.picture, Order{type, &rig, &piece});
        }
        for (Mood mood : {Mood::kSad, Mood::kAngry}) {
          const std::string name = moodPicture(type, rig, mood);
          if (!name.empty())
            byName.try_emplace(name, Order{type, &rig, rig.find(Slot::kFace), mood});
        }
      }
    }
    return byName;
  }();
  return all;
}

// At a joint only the piece behind has an outline, so that no line crosses an elbow or a knee.
std::string jointClasses(const ViewRig& rig, const Piece& piece) {
  if (!isLimb(piece.anatomy)) return {};
  // A limb with z -1 whose child has a picture and z 0 gets " under-parent under-child". The
  // leading spaces let `paint` append the result to its other classes as it is.
  std::string classes = piece.z < 0 ? " under-parent" : "";
  const auto child = std::ranges::find(rig.pieces, piece.slot, &Piece::parent);
  if (child == rig.pieces.end()) return classes;
  return classes + (child->picture.empty() ? " whole" : child->z >= 0 ? " under-child" : "");
}

std::string sideOf(View view) {
  return view == View::kBack ? "back" : isInProfile(view) ? "side" : "front";
}

// The person's own drawing if there is one, and one for that side before one for all sides.
std::string linkTo(Anatomy anatomy, View view, const Drawing& person, const Drawing& shared) {
  const std::string name = kDrawingNames[static_cast<size_t>(anatomy)];
  const std::string side = sideOf(view) + '-';
  // For hair in profile this tries #side-hair and #hair in the person's sheet, then
  // body.svg#side-hair and body.svg#hair.
  for (const Drawing* sheet : {&person, &shared}) {
    for (const std::string& id : {side + name, name}) {
      if (sheet->elementsById.contains(id))
        return (sheet == &shared ? kSharedSheet : "") + ('#' + id);
    }
  }
  throw BakeError(person.file, "has no drawing \"" + side + name + '"');
}

void paint(pugi::xml_node picture, const Order& order, const Drawing& person,
           const Drawing& shared) {
  const Piece& piece = *order.piece;
  const View view = order.rig->view;
  // The box counts y upwards and SVG counts it downwards. With box.x -10 and a top of 40, the
  // point -10, 40 lands on 0, 0 and the point 0, 0 on 10, 40.
  const Transform m = Transform{.d = -1, .tx = -piece.box.x, .ty = piece.box.top()} * piece.bone;
  std::ostringstream matrix;
  matrix << "matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty
         << ')';
  std::ostringstream classes;
  classes << person.document.child("svg").attribute("class").value() << ' ' << sideOf(view) << ' '
          << kPostures[static_cast<size_t>(view)] << ' '
          << kMoodNames[static_cast<size_t>(order.mood)] << jointClasses(*order.rig, piece);

  pugi::xml_node group = picture.append_child("g");
  group.append_attribute("transform") = matrix.str().c_str();
  group.append_attribute("class") = classes.str().c_str();
  for (Anatomy layer : piece.layers) {
    pugi::xml_node use = group.append_child("use");
    use.append_attribute("href") = linkTo(layer, view, person, shared).c_str();
    // `expandSymbol` lays out a symbol without a viewBox to this height. No width is given, so it
    // takes the picture's.
    use.append_attribute("height") = piece.length;
  }
}

}  // namespace

std::vector<Picture> cutPerson(const fs::path& sheet, Drawings& drawings) {
  const Drawing& person = drawings.open(sheet);
  const int type = person.document.child("svg").attribute("data-character").as_int();
  std::vector<Picture> pictures;
  // A missing or non-numeric attribute reads as 0, so such a sheet leaves before the shared one is
  // opened.
  if (type == 0) return pictures;

  const Drawing& shared = drawings.open(linkedFile(sheet, kSharedSheet));
  for (const auto& [name, order] : orders()) {
    if (order.type != static_cast<CharacterType>(type)) continue;
    const Size size =
        order.piece ? Size{order.piece->box.width, order.piece->box.height} : order.rig->rootSize;
    pugi::xml_document document;
    pugi::xml_node picture = document.append_child("svg");
    picture.append_attribute("width") = size.width;
    picture.append_attribute("height") = size.height;
    // A root order has no piece, so its picture stays an empty `<svg>` of the rig's root size.
    if (order.piece) paint(picture, order, person, shared);
    pictures.push_back(
        {name, sheet, size.width, size.height, standAlone(picture, person, drawings)});
  }
  return pictures;
}

}  // namespace wardrun::bake
