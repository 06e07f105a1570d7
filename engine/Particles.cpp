/*
 * Emits an effect's particles tick by tick and draws them. A particle stores only its seed,
 * number, age, lifetime and birthplace; `draw` asks the effect for the rest. The birthplace and
 * the space chosen in `draw` belong together: their product must lead from the system's own space
 * at birth to the screen.
 */
#include "engine/Particles.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/ParticleEffect.h"
#include "engine/Random.h"
#include "engine/Texture.h"

namespace wardrun {
namespace {

// Scales the picture to the look's size, so 64 units shown at 16 give 0.25, and shifts it so that
// its centre, not its corner, lies at the look's position.
Transform placement(const ParticleLook& look, Size picture) {
  const float sine = std::sin(toRadians(look.rotation));
  const float cosine = std::cos(toRadians(look.rotation));
  const Vec2 scale{look.size.x / picture.width, look.size.y / picture.height};
  Transform transform{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
  const Vec2 corner = look.position - transform.apply(picture.centre());
  transform.tx = corner.x;
  transform.ty = corner.y;
  return transform;
}

Color dimmed(Color color, const ParticleLook& look) {
  // `look` keeps both shares within 0 and 1, so the product fits a byte.
  const auto part = [](int value, float share) { return static_cast<std::uint8_t>(value * share); };
  return {part(color.r, look.brightness), part(color.g, look.brightness),
          part(color.b, look.brightness), part(color.a, look.opacity)};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view name)
    // No two systems look alike, and none draws on the game's own chance.
    : name_(name), effect_(particleEffect(name)), random_(nextDecorationSeed()) {
  for (const std::string& picture : effect_.pictures) pictures_.push_back(texture(picture));
  // Better a burst a few frames late than a frame that waits for it.
  appearWhole();
  scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
  // Ageing comes before emitting, so new particles start at age 0.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

  elapsed_ += seconds;
  const bool emitting = effect_.duration < 0 || elapsed_ < effect_.duration;
  // Counts the total due since the start, so fractions carry over between ticks. With burst 5,
  // rate 10 and duration 2, 7 are out after 0.25 seconds, and 25 in the end.
  const double due = effect_.burst + effect_.rate * (emitting ? elapsed_ : effect_.duration);
  while (emitted_ + 1 <= due) emit();

  // Tested after emitting, or a pure burst would be removed on its first tick, before it had any
  // particles.
  if (!emitting && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit() {
  Transform birthplace;
  if (effect_.position == ParticlePosition::kRelative) birthplace = toParent();
  if (effect_.position == ParticlePosition::kFree) birthplace = toScreen();
  particles_.push_back({.number = emitted_++,
                        .seed = random_.next(),
                        .age = 0,
                        .lifetime = random_.between(effect_.life.low, effect_.life.high),
                        .birthplace = birthplace});
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toScreen) {
  Transform space;
  if (effect_.position == ParticlePosition::kGrouped) space = toScreen;
  if (effect_.position == ParticlePosition::kRelative && parent()) space = parent()->toScreen();

  for (const Particle& each : particles_) {
    // The seed picks the picture, so a particle keeps it for life.
    const Texture& picture = *pictures_[each.seed % pictures_.size()];
    if (picture.empty()) continue;
    const ParticleLook look = effect_.look(each.seed, each.number, each.age, each.lifetime);
    canvas.drawPicture(picture, space * each.birthplace * placement(look, picture.size()),
                       dimmed(color(), look));
  }
}

}  // namespace wardrun
