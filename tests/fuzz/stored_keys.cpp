/*
 * Turns JSON objects into stored preferences, plays the game on them, and makes spoilt variants.
 * Samples start as plain saves; addKeysThatAreRead plays them to learn which keys are asked for,
 * and wraps each with that list. spoilStoredKeys takes such a wrapped sample and gives back a
 * plain save, the form that storeKeys and playStoredKeys accept.
 */
#include "fuzz/stored_keys.hpp"

#include "fuzz/mutator.hpp"
#include "fuzz/visit.hpp"

namespace test::fuzz {
namespace {

constexpr std::string_view kRoomRoute = "buttonDeco refresh# nextBtn btnUpgrade _ClaimLv1 back_deco_view";
constexpr std::string_view kLevelRoutes[] = {
    "Tube0 Tube1 Tube3 btn_BackStep btn_AddTube",
    "shopBtn btnGetRandom packs# btnTabDeco btnGetRandom btnBack",
    "menuBtn btnHouse BtnGetMoney# BtnUpgrade#2 BtnUpgrade#1 BtnUpgrade BtnClose BtnTip BtnBack",
    "back _classic skipBtn",
};
constexpr int kRandomTaps = 10;
// 24 * 60 * 60.
constexpr double kSecondsPerDay = 86'400;

}  // namespace

void storeKeys(const std::string& input, Visit& visit) {
  const Json keys = platform::parseJson(input);
  platform::desktop::SqlitePreferences store(visit.data / "prefs.db");
  for (const auto& [key, value] : keys.items()) {
    if (value.is_string()) {
      // Strings in the input are percent-encoded, so the JSON can carry bytes that would not be
      // valid text.
      store.set(key, platform::percentDecode(value.get<std::string>()));
    } else if (value.is_number_float()) {
      // Asked before is_number, which is true of floats too and would store them as integers.
      store.set(key, value.get<double>());
    } else if (value.is_number()) {
      store.set(key, value.get<std::int64_t>());
    } else {
      // Null, booleans, lists and objects are stored as their JSON text.
      store.set(key, platform::dumpJson(value));
    }
  }
  store.commit();
}

void addKeysThatAreRead(std::vector<std::string>& samples) {
  Json keys = Json::object();
  for (const std::string& save : samples) {
    // Declared before the visit, whose callback refers to it, so that it outlives the visit.
    std::set<std::string, std::less<>> asked;
    Visit visit;
    visit.options.onKeyRead = [&asked](std::string_view key) {
      if (!asked.contains(key)) asked.emplace(key);
    };
    playStoredKeys(save, visit);
    for (const std::string& key : asked) {
      // Creates the entry as null. It stays null if no sample's store holds the key, which marks a
      // key that is read but was never written.
      Json& known = keys[key];
      if (const auto* value = visit.prefs().find(key)) std::visit([&](const auto& held) { known = held; }, *value);
    }
  }
  // A second loop, because each save gets the keys found by all of them and the first loop needs
  // the saves still unwrapped.
  for (std::string& save : samples) save = platform::dumpJson({{"save", platform::parseJson(save)}, {"keys", keys}});
}

std::string spoilStoredKeys(const std::string& sample, Mutator& mutator) {
  Json parts = platform::parseJson(sample);
  // Chosen once per input: at 1 every key is changed, at 16 about one in sixteen.
  const std::size_t sparseness = mutator.amount(16);
  for (const auto& [key, value] : parts["keys"].items()) {
    // Of a key that was never written the type is not known; most are integers.
    const Json model = !value.is_null() ? value : mutator.oneIn(4) ? Json("1,2;3") : Json(0);
    // Also adds keys that the save lacked. The loop runs over "keys" while this writes to "save",
    // so its iterators stay valid.
    if (mutator.oneIn(sparseness)) parts["save"][key] = mutator.extremeLike(model);
  }
  return platform::dumpJson(parts["save"]);
}

void playStoredKeys(const std::string& input, Visit& visit) {
  // The store has to be filled and committed before the visit arrives.
  storeKeys(input, visit);
  visit.arrive();
  visit.follow(kRoomRoute);
  visit.passLevel();
  for (const std::string_view route : kLevelRoutes) {
    visit.follow(route);
    visit.reachLevel();
  }
  visit.playDaily();
  visit.wander(kRandomTaps);
  visit.setPaused(true);
  // The clock moves on by a day while the game is paused, so it resumes on another date.
  visit.clock().jump(kSecondsPerDay);
  visit.setPaused(false);
  visit.reachLevel();
}

}  // namespace test::fuzz
