/*
 * Reads particle effects from plists and computes a particle's look from its seed, number, age and
 * lifetime. `particleEffect` loads an effect on first use, checking every key and limit, and keeps
 * it. `look` stores nothing between calls: it replays the same random draws each time and uses
 * closed formulas for the motion, so any age can be asked for in any order. It relies on the
 * checks made at loading, such as a life above 0, by which it divides.
 */
#include "engine/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "engine/Plist.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace wardrun {
namespace {

constexpr float kMostParticles = 2000;  // alive at once
constexpr float kFadeOutShare = 0.3f;   // of a particle's life
constexpr float kThinnestTumble = 0.35f;

// clang-format off
constexpr std::pair<std::string_view, Range ParticleEffect::*> kRanges[] = {
    {"life",      &ParticleEffect::life},      {"x",      &ParticleEffect::x},
    {"y",         &ParticleEffect::y},         {"radius", &ParticleEffect::radius},
    {"angle",     &ParticleEffect::angle},     {"speed",  &ParticleEffect::speed},
    {"endRadius", &ParticleEffect::endRadius}, {"size",   &ParticleEffect::size},
    {"rotation",  &ParticleEffect::rotation},  {"spin",   &ParticleEffect::spin},
    {"tumble",    &ParticleEffect::tumble},    {"shade",  &ParticleEffect::shade},
};
constexpr std::pair<std::string_view, float ParticleEffect::*> kNumbers[] = {
    {"burst",    &ParticleEffect::burst},    {"rate",   &ParticleEffect::rate},
    {"duration", &ParticleEffect::duration}, {"drag",   &ParticleEffect::drag},
    {"gravity",  &ParticleEffect::gravity},  {"orbit",  &ParticleEffect::orbit},
    {"flatten",  &ParticleEffect::flatten},  {"fadeIn", &ParticleEffect::fadeIn},
    {"endScale", &ParticleEffect::endScale},
};
// clang-format on
constexpr std::pair<std::string_view, ParticlePosition> kPositions[] = {
    {"grouped", ParticlePosition::kGrouped},
    {"relative", ParticlePosition::kRelative},
    {"free", ParticlePosition::kFree},
};

// Null if the table lacks the name. A new plist key needs an entry in the table of its type, or
// `readKey` rejects each file that uses it.
template <class Table>
auto lookUp(const Table& table, std::string_view name) -> decltype(&table[0].second) {
  for (const auto& entry : table) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

// Leaves the field as it was if there is no value, and says whether there was one.
template <class T>
bool assign(T& field, const std::optional<T>& value) {
  if (value) field = *value;
  return value.has_value();
}

std::optional<Range> parseRange(std::string_view text) {
  // With its spaces, so that signs stay with the numbers: "-10 to 10" gives -10 and 10, and "5"
  // gives 5 for both ends. "2 to 1" is refused.
  constexpr std::string_view kTo = " to ";
  const std::size_t split = text.find(kTo);
  const auto low = parseNumber(text.substr(0, split));
  const auto high = split == text.npos ? low : parseNumber(text.substr(split + kTo.size()));
  if (!low || !high || *low > *high) return std::nullopt;
  return Range{*low, *high};
}

bool readKey(const Plist& plist, std::string_view key, ParticleEffect& effect) {
  const std::string text = plist.text(key);
  if (const auto* field = lookUp(kRanges, key)) return assign(effect.**field, parseRange(text));
  if (const auto* field = lookUp(kNumbers, key)) return assign(effect.**field, parseNumber(text));
  if (const auto* position = lookUp(kPositions, text); position && key == "position") {
    effect.position = *position;
    return true;
  }
  // The pictures are an array, which `readEffect` fetches itself. An unknown position also ends
  // here, and is refused.
  return key == "pictures";
}

ParticleEffect readEffect(std::string_view name) {
  // The default effect has no burst and no rate, so a system that uses it never needs a picture.
  const auto refuse = [name](std::string_view why) {
    reportBadResource(name, why);
    return ParticleEffect{};
  };

  const Plist plist = loadPlist(name);
  ParticleEffect effect;
  for (const std::string& key : plist.keys()) {
    if (!readKey(plist, key, effect)) return refuse("unknown key or bad value: " + key);
  }
  const auto pictures = plist.texts("pictures");
  effect.pictures.assign(pictures.begin(), pictures.end());

  if (effect.pictures.empty()) return refuse("it names no pictures");
  if (effect.life.low <= 0 || std::min({effect.burst, effect.rate, effect.drag}) < 0) {
    return refuse("life must be above 0, and burst, rate and drag at least 0");
  }
  // A burst of 100 and a rate of 50 with lives up to 2 seconds count as 200. Lives under a second
  // count as one, so a rate of 5000 is refused however short they are.
  if (effect.burst + effect.rate * std::max(effect.life.high, 1.f) > kMostParticles) {
    return refuse("it makes too many particles");
  }
  return effect;
}

// How far a speed of 1, and how far a pull of 1, carry a particle in `age` seconds.
struct Reach {
  float bySpeed;
  float byPull;
};

Reach reachAgainst(float drag, float age) {
  if (drag == 0) return {age, age * age / 2};
  // The speed decays as exp(-drag * t), and this is its integral; `expm1` stays exact for a small
  // drag. At drag 1 and age 1, the reaches are about 0.63 and 0.37, against 1 and 0.5 without
  // drag.
  const float bySpeed = -std::expm1(-drag * age) / drag;
  return {bySpeed, (age - bySpeed) / drag};
}

Vec2 direction(float degrees) {
  return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

ParticleLook ParticleEffect::look(std::uint32_t seed, int number, float age, float lifetime) const {
  // The draws must come in the same order at every age. One that depended on the age would shift
  // those after it, and the particle would jump between frames.
  RandomStream random(seed);
  const auto draw = [&random](Range range) { return random.between(range.low, range.high); };
  const float progress = age / lifetime;

  // Steps of the golden ratio leave neither clumps nor gaps, however few the particles are.
  const auto share = static_cast<float>(std::fmod(number * std::numbers::phi, 1));
  // For angles of 0 to 360, the particles 0 to 3 head at about 0, 222, 85 and 307 degrees.
  const float heading = std::lerp(angle.low, angle.high, share);

  const float first = draw(radius);
  const float last = endRadius.high > 0 ? draw(endRadius) : first;
  // Fast at first, then slower: three quarters of the way is done at half the life.
  const float glide = 1 - (1 - progress) * (1 - progress);
  const Vec2 circling = direction(heading + orbit * age) * std::lerp(first, last, glide);
  const Reach reach = reachAgainst(drag, age);

  ParticleLook look;
  look.position = {draw(x) + circling.x, draw(y) + circling.y * flatten - gravity * reach.byPull};
  look.position += direction(heading) * (draw(speed) * reach.bySpeed);

  // The square delays the change: with an `endScale` of 0, the side is still 75% at half the life.
  const float side = draw(size) * std::lerp(1.f, endScale, progress * progress);
  // The cosine of the flip angle narrows the width alone. At one flip a second the particle is
  // edge-on after a quarter second, where `kThinnestTumble` keeps it visible.
  const float facing = std::abs(direction(360 * draw(tumble) * age).x);
  look.size = {side * std::max(facing, kThinnestTumble), side};

  look.rotation = draw(rotation);
  look.rotation += draw(spin) * age;
  look.brightness = std::clamp(draw(shade), 0.f, 1.f);
  const float appeared = age < fadeIn ? age / fadeIn : 1;
  // Fading out starts at 70% of the life, and at 85% the opacity is down to half. The smaller of
  // the two fades wins.
  look.opacity = std::clamp(std::min(appeared, (1 - progress) / kFadeOutShare), 0.f, 1.f);
  return look;
}

const ParticleEffect& particleEffect(std::string_view name) {
  // Systems hold references to these entries, which a map keeps in place as it grows. Refused
  // effects are kept too, so they are reported once.
  static std::map<std::string, ParticleEffect, std::less<>> effects;
  const auto known = effects.find(name);
  if (known != effects.end()) return known->second;
  return effects.emplace(name, readEffect(name)).first->second;
}

}  // namespace wardrun
