// A character's sprites: a tree of parts for each view that its type has. The character's node
// owns them; a look only knows where they are and how they rest.
#pragma once

#include <array>

#include "engine/Sprite.h"
#include "looks/Rig.h"

namespace wardrun {

class Look {
 public:
  struct Part {
    Sprite* sprite = nullptr;
    Vec2 restPosition;  // in its parent
    int builtZ = 0;
  };

  // Adds the root of every view to `owner`, all of them visible. With `speedTrail`, each root
  // carries the fast doctor's particles.
  Look(Node& owner, CharacterType type, bool speedTrail = false);

  CharacterType type() const { return type_; }
  bool has(View view) const { return root(view) != nullptr; }

  // These are null for a view or a slot that the type lacks.
  Sprite* root(View view) const { return of(view).root; }
  Sprite* glow(View view) const { return of(view).glow; }
  Sprite* sprite(View view, Slot slot) const { return part(view, slot).sprite; }
  const Part& part(View view, Slot slot) const { return of(view).parts[static_cast<size_t>(slot)]; }

  // One of a view's boxes, in the owner's space and whatever the root is doing.
  Rect restBox(View view, Rect ViewRig::*box) const;

  // Swaps the face of every view that has a picture for `mood`. Staff have none, nor have the back
  // and sleeping views, and the cross-legged view only ever turns angry.
  void showMood(Mood mood);

 private:
  struct Sprites {
    Sprite* root = nullptr;
    Sprite* glow = nullptr;
    std::array<Part, kSlotCount> parts;
  };

  const Sprites& of(View view) const { return views_[static_cast<size_t>(view)]; }

  CharacterType type_;
  std::array<Sprites, kViews.size()> views_;
};

}  // namespace wardrun
