// A node that emits the particles of an effect. How they move, and whether they follow the node,
// is all in the effect's plist; the node's tint colours them. It removes itself once it has stopped
// emitting and the last particle is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Random.h"

namespace wardrun {

struct ParticleEffect;
class Texture;

class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(std::string_view name);

  const std::string& name() const { return name_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

 protected:
  void update(float seconds) override;
  void draw(Canvas& canvas, const Transform& toScreen) override;

 private:
  struct Particle {
    int number;
    std::uint32_t seed;
    float age;
    float lifetime;
    Transform birthplace;  // the system's own space at birth, in the space that it stays fixed to
  };

  void emit();

  std::string name_;
  const ParticleEffect& effect_;
  std::vector<std::shared_ptr<Texture>> pictures_;
  RandomStream random_;
  std::vector<Particle> particles_;
  double elapsed_ = 0;
  int emitted_ = 0;
};

// `add(particles("Stars.plist").at(centre()).z(10))`
inline Build<ParticleSystem> particles(std::string_view name) {
  return make<ParticleSystem>(name);
}

}  // namespace wardrun
