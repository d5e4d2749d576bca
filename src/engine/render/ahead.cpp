/*
 * Keeps one list of wishes per world, where a new wish replaces an earlier one for the same object
 * and moves it to the end.
 */
#include "engine/render/ahead.hpp"

#include <algorithm>

#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

struct Wish {
  Ref<const Object> object;
  double until;
};
struct Wishes : std::vector<Wish> {};

}  // namespace

void prepareToShow(const Object& object, double seconds) {
  Wishes& wishes = perWorld<Wishes>();
  std::erase_if(wishes, [&](const Wish& wish) { return wish.object.get() == &object; });
  wishes.push_back({object, Time::unscaledNow() + seconds});
}

std::vector<const Object*> objectsToShowSoon() {
  Wishes& wishes = perWorld<Wishes>();
  const double now = Time::unscaledNow();
  // Expired wishes and those whose object is gone are dropped first, so the pointers collected
  // below are not null. They are valid only while their objects live.
  std::erase_if(wishes, [now](const Wish& wish) { return !wish.object || now >= wish.until; });
  std::vector<const Object*> objects;
  for (const Wish& wish : wishes) objects.push_back(wish.object.get());
  return objects;
}

}  // namespace engine
