/*
 * Cuts the SVG sheets under a folder into pictures by name, then draws the characters' rigs from
 * them on one cairo surface. For each figure, paintFigure sets the place and size, paintTree walks
 * the pieces from parent to child, and paint draws a single picture. Lengths are in design units,
 * which the canvas scale turns into pixels.
 */
#include "tools/bake/CastSheet.h"

#include <algorithm>

#include "looks/Rig.h"
#include "tools/bake/Raster.h"

namespace wardrun::bake {
namespace {

// Each view's middle, then the sad and the angry figure's.
constexpr double kColumns[] = {50, 140, 230, 320, 450, 610, 760, 860, 950};
constexpr double kWidth = 1000;
constexpr double kRowHeight = 176;
// Room below the last row's ground line.
constexpr double kMargin = 12;

struct Painter {
  cairo_t* canvas;
  const std::map<std::string, Picture>& pictures;
  double scale;

  // Takes the rig by value, since it swaps the face and sorts the pieces. The column must be an
  // index into kColumns.
  void paintFigure(CharacterType type, ViewRig rig, Mood mood, size_t column, double ground) const {
    for (Piece& piece : rig.pieces) {
      if (piece.slot == Slot::kFace && mood != Mood::kNormal)
        piece.picture = moodPicture(type, rig, mood);
    }
    // Stable, so pieces of equal z keep the rig's order.
    std::ranges::stable_sort(rig.pieces, {}, &Piece::z);
    cairo_save(canvas);
    // Cairo applies these from the last to the first: the root's middle moves to x 0, the figure
    // is scaled about that point, then set on its column and ground line.
    cairo_translate(canvas, kColumns[column], ground);
    cairo_scale(canvas, scaleOf(type), scaleOf(type));
    cairo_translate(canvas, -rig.rootSize.width / 2, 0);
    for (const Piece& piece : rig.pieces) {
      // Starts from the pieces without a parent; paintTree reaches the others.
      if (!piece.parent) paintTree(rig, piece);
    }
    cairo_restore(canvas);
  }

  void paintTree(const ViewRig& rig, const Piece& piece) const {
    // Children with a negative z go under their parent, the rest over it.
    const auto paintChildren = [&](bool behind) {
      for (const Piece& child : rig.pieces) {
        if (child.parent && child.parent == piece.slot && (child.z < 0) == behind)
          paintTree(rig, child);
      }
    };
    paintChildren(true);
    // A hidden piece is skipped, but its children are still painted. No transform is added on the
    // way down, so boxes are in the whole figure's coordinates.
    if (!piece.hidden && !piece.picture.empty())
      paint(pictures.at(piece.picture), piece.box.centre());
    paintChildren(false);
  }

  void paint(const Picture& picture, Vec2 centre) const {
    // Renders at twice the sheet's resolution, then shrinks. At scale 1.5 the fineness is 3, so a
    // picture 20 wide has 60 pixels and covers 30 on the sheet.
    const double fineness = 2 * scale;
    cairo_save(canvas);
    // Rigs measure y upwards from the ground and cairo downwards, hence the minus; the result is
    // the picture's top left corner.
    cairo_translate(canvas, centre.x - picture.width / 2, -centre.y - picture.height / 2);
    cairo_scale(canvas, 1 / fineness, 1 / fineness);
    cairo_set_source_surface(canvas, render(picture, fineness).get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
  }
};

}  // namespace

void writeCastSheet(const fs::path& folder, const fs::path& file, double scale) {
  Drawings drawings;
  std::map<std::string, Picture> pictures;
  for (const fs::path& sheet : filesUnder(folder)) {
    if (sheet.extension() != ".svg") continue;
    for (const Picture& picture : cutPictures(sheet, drawings)) pictures[picture.name] = picture;
  }

  const Surface surface =
      makeSurface(kWidth * scale, (kCharacterTypes.size() * kRowHeight + kMargin) * scale);
  const Canvas canvas = makeCanvas(surface);
  cairo_set_source_rgb(canvas.get(), 0.87, 0.95, 0.93);
  cairo_paint(canvas.get());
  cairo_scale(canvas.get(), scale, scale);

  const Painter painter{canvas.get(), pictures, scale};
  double ground = 0;
  for (CharacterType type : kCharacterTypes) {
    ground += kRowHeight;
    const std::vector<ViewRig>& views = rigOf(type);
    for (const ViewRig& rig : views) {
      painter.paintFigure(type, rig, Mood::kNormal, static_cast<size_t>(rig.view), ground);
    }
    if (!isPatient(type)) continue;
    // The moods reuse the first view and take the two columns after the views, so kColumns needs
    // kViews.size() + 2 entries.
    painter.paintFigure(type, views.front(), Mood::kSad, kViews.size(), ground);
    painter.paintFigure(type, views.front(), Mood::kAngry, kViews.size() + 1, ground);
  }
  writePng(surface, file);
}

}  // namespace wardrun::bake
