/*
 * Assembles a patient's portrait from separate pictures, stacked by z and, where z is equal, by
 * the order in which they are added. The rows of both tables follow the type number, so type 1
 * reads row 0. Pieces a patient lacks become empty sprites, which lets createCharacter treat all
 * patients alike. The finished layer is handed to the caller, who adds it to a board.
 */
#include "minigames/general/CloseUp.h"

#include <iterator>
#include <string>

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace wardrun {
namespace {

struct Piece {
  std::string_view name;  // empty for a piece that this patient lacks
  Vec2 position;
};

struct Portrait {
  // Designated initialisers must keep this order. A piece that a row leaves out has an empty name,
  // as hairBack has for the boys.
  Piece body, hairBack, eyeWhite, leftEye, rightEye, face, eyelash, blink, hair;
  // The eyes lie behind the face and show through it. They are in front of the body or behind it.
  int eyesZ = 0;
  // Must not be less than eyesZ, or the eyes would cover the face. Where both are 2, the face
  // still wins because it is added after the eyes.
  int faceZ = 1;
};

constexpr Portrait kPortraits[kCloseUpTypes] = {
    {.body = {"Boy", {572, 139}},
     .eyeWhite = {"BoyEyeWhite", {573, 362}},
     .leftEye = {"BoyEyeBallL", {533, 362}},
     .rightEye = {"BoyEyeBallR", {611, 362}},
     .face = {"BoyFace", {573, 348}},
     .blink = {"BoyEB", {575, 364}},
     .hair = {"BoyHair", {564, 429}}},
    {.body = {"Boy2", {574, 139}},
     .eyeWhite = {"Boy2_EyeWhitepart", {570, 359}},
     .leftEye = {"BoyEyeBallL", {528, 358}},
     .rightEye = {"BoyEyeBallR", {614, 358}},
     .face = {"Boy2_Face", {573, 363}},
     .blink = {"Boy2_EyeBlink", {571, 362}},
     .hair = {"Boy2_Hair", {572, 437}}},
    {.body = {"Girl2_Body", {552, 138}},
     .hairBack = {"Girl2_HairBack", {491, 290}},
     .eyeWhite = {"Girl2_EyeWhitePart", {564, 350}},
     .leftEye = {"Girl2_EyeBallL", {516, 350}},
     .rightEye = {"Girl2_EyeBallR", {615, 350}},
     .face = {"Girl2_Face", {565, 349}},
     .eyelash = {"Girl2_EyeLash", {565, 351}},
     .blink = {"Girl2_EyeBlink", {568, 349}},
     .hair = {"Girl2_Hair", {552, 350}},
     .eyesZ = 2,
     .faceZ = 2},
    {.body = {"Girl3_Body", {575, 139}},
     .eyeWhite = {"Girl3_eyeWhitePart", {584, 325}},
     .leftEye = {"Girl3_EyeBallL", {536, 325}},
     .rightEye = {"Girl3_EyeBallR", {631, 325}},
     .face = {"Girl3_Face", {580, 337}},
     .eyelash = {"Girl3_EyeLash", {584, 327}},
     .blink = {"Girl3_EyeBlink", {585, 325}},
     .hair = {"Girl3_Hair", {575, 335}}},
    {.body = {"KidBoy1_Body", {582, 137}},
     .eyeWhite = {"KidBoy1_EyeBack", {576, 322}},
     .leftEye = {"KidBoy1_EyeBallL", {530, 320}},
     .rightEye = {"KidBoy1_EyeBallR", {624, 320}},
     .face = {"KidBoy1_Face", {582, 333}},
     .blink = {"KidBoy1_EyeBlink", {578, 319}},
     .hair = {"KidBoy1_hair", {594, 417}},
     .eyesZ = 2,
     .faceZ = 2},
    {.body = {"KidBoy3_Body", {569, 139}},
     .eyeWhite = {"KidBoy3_EyeBack", {567, 324}},
     .leftEye = {"KidBoy3_EyeBallL", {519, 322}},
     .rightEye = {"KidBoy3_EyeBallR", {614, 322}},
     .face = {"KidBoy3_Face", {568, 340}},
     .blink = {"KidBoy3_EyeBlink", {568, 323}},
     .hair = {"KidBoy3_hair", {563, 415}},
     .eyesZ = 2,
     .faceZ = 2},
};

// Only the two men have any, and it shows only when asked for.
struct FaceHair {
  // All three pictures share the one position.
  std::string_view beard, beardStyle, mustache;
  Vec2 position;
};

constexpr FaceHair kFaceHair[] = {
    {"BoyBeardDef", "BoyBeardStyle", "BoyMustache", {568, 291}},
    {"Boy2_BeardDef", "Boy2_BeardStyle", "Boy2_BeardMustache", {565, 282}},
};

Build<Sprite> pictureOf(const Piece& piece) {
  // Returns a sprite without a picture rather than nothing, so callers can go on chaining anchor
  // and z calls.
  if (piece.name.empty()) return sprite();
  return sprite("PA_FS_" + std::string(piece.name) + ".png").at(piece.position);
}

}  // namespace

Build<Layer> createCharacter() {
  const Portrait& portrait = forPatient(kPortraits);
  Build<Layer> closeUp = layer().at(0, -88).scaled(0.95).z(1);
  closeUp->add(sprite("GH_PR_Chair.png").at(575, 141).anchored(0.5, 0));
  // Anchored at the middle of its lower edge, like the chair, so the positions in the table say
  // where the body's foot stands.
  closeUp->add(pictureOf(portrait.body).anchored(0.5, 0).z(1));
  closeUp->add(pictureOf(portrait.hairBack).z(1));
  // The white comes first, so that the eyeballs, which have the same z, are drawn over it.
  for (const Piece& piece : {portrait.eyeWhite, portrait.leftEye, portrait.rightEye}) {
    closeUp->add(pictureOf(piece).z(portrait.eyesZ));
  }
  closeUp->add(pictureOf(portrait.face).z(portrait.faceZ));
  closeUp->add(pictureOf(portrait.eyelash).z(10));
  Sprite* eyelids = closeUp->add(pictureOf(portrait.blink).hidden().z(10));
  // The lids start hidden, so the eyes stay open for 2 s, close for 0.1 s, and so on.
  eyelids->run(forever(delay(2), show(), delay(0.1), hide()));
  closeUp->add(pictureOf(portrait.hair).z(11));
  // kFaceHair has two rows, so types 1 and 2 pass and type 3 does not. Without this test, types
  // from 3 up would read past its end.
  if (SelectedCharacter <= static_cast<int>(std::size(kFaceHair))) {
    const FaceHair& hair = kFaceHair[SelectedCharacter - 1];
    // Adds the picture in any case and hides it unless its flag is set.
    const auto add = [&](std::string_view name, bool shown, int z) {
      closeUp->add(pictureOf({name, hair.position}).z(z))->setVisible(shown);
    };
    add(hair.beard, SelectedCharacterIsBeardDef, 11);
    add(hair.beardStyle, SelectedCharacterIsBeardStyle, 12);
    add(hair.mustache, SelectedCharacterIsMustach, 12);
  }
  return closeUp;
}

}  // namespace wardrun
