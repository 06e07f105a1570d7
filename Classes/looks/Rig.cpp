/*
 * Fits the drafts of all types once and hands out the resulting rigs, along with lookups of a
 * piece by slot and of a face by mood.
 */
#include "looks/Rig.h"

#include <algorithm>
#include <map>

#include "looks/Cast.h"
#include "looks/Fitting.h"

namespace wardrun {

const Piece* ViewRig::find(Slot slot) const {
  const auto found = std::ranges::find(pieces, std::optional(slot), &Piece::slot);
  return found == pieces.end() ? nullptr : &*found;
}

const std::vector<ViewRig>& rigOf(CharacterType type) {
  // The first call pays for every type; later ones return references that stay valid, as the map
  // is never changed again.
  static const auto rigs = [] {
    std::map<CharacterType, std::vector<ViewRig>> all;
    for (CharacterType each : kCharacterTypes) {
      for (const Draft& draft : draftsOf(each)) all[each].push_back(fitted(draft));
    }
    return all;
  }();
  return rigs.at(type);
}

std::string moodPicture(CharacterType type, const ViewRig& rig, Mood mood) {
  if (!isPatient(type) || rig.view == View::kBack || rig.view == View::kSleeping) return {};
  if (rig.view == View::kCross) return mood == Mood::kAngry ? rig.prefix + "_FaceAngry.png" : "";
  // Indexed by Mood, so the order must match that enum.
  constexpr const char* kEndings[] = {"_Face.png", "_Face_Sad.png", "_Face_Angry.png"};
  return rig.prefix + kEndings[static_cast<size_t>(mood)];
}

}  // namespace wardrun
