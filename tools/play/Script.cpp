/*
 * Reads a script line by line, splits each into a command and its arguments, looks the command up
 * in a table and runs it on the driver. A command hands back a JSON object or throws CommandError,
 * and runScript() writes either as one line of JSON. The driver and the global game state persist
 * between lines, so a command acts on what the earlier ones left behind.
 */
#include "tools/play/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "engine/Resources.h"
#include "frame/SplashScreen.h"
#include "hospital/LevelSetup.h"
#include "minigames/MiniGame.h"
#include "minigames/general/CloseUp.h"
#include "tools/play/CharacterCommand.h"
#include "tools/play/Command.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/Look.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

// Turns a Driver method that takes seconds into a table entry; with the method as a template
// argument, each gets its own plain function, which fits Command::run.
template <void (Driver::*Act)(double)>
Json forSeconds(Driver& driver, const Arguments& arguments) {
  (driver.*Act)(arguments.seconds(0));
  return Json::object();
}

template <void (Driver::*Act)(Vec2)>
Json atPoint(Driver& driver, const Arguments& arguments) {
  (driver.*Act)(arguments.point(0));
  return Json::object();
}

Json back(Driver& driver, const Arguments& /*arguments*/) {
  driver.back();
  return Json::object();
}

Json get(Driver& /*driver*/, const Arguments& arguments) {
  const std::optional<Store::Value> value = store().find(arguments.text(0));
  // A key that is not in the store answers null instead of an error.
  return {{"value", value ? std::visit([](const auto& v) { return Json(v); }, *value) : Json()}};
}

// Reads an unquoted value: true becomes a bool, 3 an int, 3.0 a float, and 3000000000 is refused
// because it exceeds an int. Text that is not JSON parses to a discarded value, fails each test
// and ends in the error.
Store::Value parseValue(const std::string& text) {
  const Json value = Json::parse(text, nullptr, false);
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_float()) return value.get<float>();
  // Unsigned numbers are tested as unsigned: read as int64_t, 18446744073709551615 would turn into
  // -1 and pass.
  if (value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                 : value.is_number() && std::in_range<int>(value.get<int64_t>())) {
    return value.get<int>();
  }
  throw CommandError(fmt::format("not an int, a float, a bool or a string: {}", text));
}

Json set(Driver& /*driver*/, const Arguments& arguments) {
  const std::string& text = arguments.text(1);
  // Quotes choose the type: "12" is stored as a string, 12 as an int. A value that is refused
  // throws before the store changes.
  store().set(arguments.text(0), arguments.isQuoted(1) ? Store::Value(text) : parseValue(text));
  store().commit();
  return Json::object();
}

Json describe(const Node& node) {
  Json picture;
  if (const auto* image = dynamic_cast<const Sprite*>(&node); image && !image->picture().empty()) {
    picture = image->picture();
  }
  const auto* words = dynamic_cast<const Label*>(&node);
  const Rect box = node.screenBox();
  return {{"class", className(node)},  {"tag", node.tag()},
          {"picture", picture},        {"text", words ? Json(words->text()) : Json()},
          {"opacity", node.opacity()}, {"box", {box.x, box.y, box.width, box.height}}};
}

Json tree(Driver& /*driver*/, const Arguments& /*arguments*/) {
  Json nodes = Json::array();
  for (const Node* node : shownNodes()) nodes.push_back(describe(*node));
  return {{"nodes", nodes}};
}

Json shot(Driver& driver, const Arguments& arguments) {
  if (!driver.shot(arguments.text(0))) {
    throw CommandError(fmt::format("cannot write {}", arguments.text(0)));
  }
  return Json::object();
}

Json level(Driver& driver, const Arguments& arguments) {
  const int hospital = arguments.integer(0, kGeneral, kSurgery);
  const int number = arguments.integer(1, 1, kLevelCount);
  const int powerUp = arguments.count() > 2 ? arguments.integer(2, kNoPowerUp, kPowerUpCount) : 0;
  openLevelIntro(driver, hospital, number, static_cast<PowerUpId>(powerUp));
  // Read after the intro is open, since opening it is what sets the level up.
  return {{"patients", PatientActivity},
          {"coinTarget", LevelCoinTarget},
          {"seconds", LevelTotalSeconds},
          {"goal", LevelGoalSelected}};
}

Json playLevel(Driver& driver, const Arguments& arguments) {
  const std::optional<LevelOutcome> outcome =
      autoplay(driver, arguments.count() > 0 ? std::optional(arguments.seconds(0)) : std::nullopt);
  if (!outcome) throw CommandError("there is no level to play, or it did not end");
  // Stopped by the requested time with the level still running, so there is no win or star count
  // to report yet.
  if (!outcome->over) {
    return {{"served", outcome->served},
            {"patients", outcome->patients},
            {"seconds", outcome->seconds}};
  }
  return {{"won", outcome->won},
          {"stars", outcome->stars},
          {"served", outcome->served},
          {"patients", outcome->patients},
          {"seconds", outcome->seconds}};
}

Json minigame(Driver& driver, const Arguments& arguments) {
  const auto cards = miniGameCards();
  const auto card = std::ranges::find(cards, arguments.text(0), &MiniGameCard::className);
  if (card == cards.end()) throw CommandError(fmt::format("no mini-game {}", arguments.text(0)));
  SelectedCharacter = arguments.count() > 1 ? arguments.integer(1, 1, kCloseUpTypes) : 1;
  // A scene that is about to leave would take the game with it.
  driver.waitUntil([] { return !director().isChangingScene() && !shown<SplashScreen>(); }, 5);
  // The highest z there is puts the mini-game above the scene's other children.
  director().runningScene()->add(card->create(*card).z(std::numeric_limits<int>::max()));
  return Json::object();
}

struct Command {
  std::string_view name;
  std::size_t leastArguments;
  std::size_t mostArguments;
  Json (*run)(Driver&, const Arguments&);
};

// clang-format off
constexpr Command kCommands[] = {
    {"wait",      1, 1, forSeconds<&Driver::wait>},
    {"tap",       2, 2, atPoint<&Driver::tap>},
    {"down",      2, 2, atPoint<&Driver::down>},
    {"move",      2, 2, atPoint<&Driver::move>},
    {"up",        2, 2, atPoint<&Driver::up>},
    {"back",      0, 0, back},
    {"away",      1, 1, forSeconds<&Driver::away>},
    {"get",       1, 1, get},
    {"set",       2, 2, set},
    {"tree",      0, 0, tree},
    {"shot",      1, 1, shot},
    {"level",     2, 3, level},
    {"minigame",  1, 2, minigame},
    {"monkey",    1, 1, forSeconds<&Driver::monkey>},
    {"autoplay",  0, 1, playLevel},
    {"character", 2, 3, showCharacter},
};
// clang-format on

Json runCommand(Driver& driver, const Arguments& arguments) {
  const auto* command = std::ranges::find(kCommands, arguments.command(), &Command::name);
  if (command == std::end(kCommands)) {
    throw CommandError(fmt::format("unknown command: {}", arguments.command()));
  }
  // Checked here for the whole table, so a command may read its required arguments unasked and
  // needs count() just for the optional ones.
  if (arguments.count() < command->leastArguments || arguments.count() > command->mostArguments) {
    throw CommandError(fmt::format("wrong number of arguments for {}", command->name));
  }
  return command->run(driver, arguments);
}

}  // namespace

bool runScript(Driver& driver, std::istream& script, std::ostream& answers) {
  bool succeeded = true;
  for (std::string line; std::getline(script, line);) {
    Json answer;
    try {
      const Arguments arguments(line);
      // A line without a command gets no answer at all.
      if (arguments.command().empty()) continue;
      answer = runCommand(driver, arguments);
    } catch (const CommandError& error) {
      answer = {{"error", error.what()}};
      succeeded = false;
    }
    // An indent of -1 keeps the answer on one line, the replace handler substitutes invalid UTF-8
    // where dump() would otherwise throw, and endl flushes so that a waiting reader gets the
    // answer at once.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  // takeBadResources() comes first so that it runs even when a command has failed.
  return takeBadResources().empty() && succeeded;
}

}  // namespace wardrun
