#pragma once

#include <optional>

#include "sdk/ads/core/ad_rules.hpp"

namespace zuvizi::sdk {

/// The networks of one format: a rotating list, whose members take turns at going first, and then a fallback list.
struct Waterfall {
  const NetworkList& rotating;
  const NetworkList& fallback;

  bool empty() const { return rotating.empty() && fallback.empty(); }

  /// The rotating list from `rotation` on, once around, and then the fallback list. An index outside the rotating list
  /// is first set to 0.
  NetworkList order(int& rotation) const;

  /// Offers each id of that order until one is taken, and moves the rotation past every rotating id that was offered.
  template <class Offer>
  bool show(int& rotation, Offer offer) const {
    const int turns = static_cast<int>(rotating.size());
    int offered = 0;
    for (const int id : order(rotation)) {
      if (offered++ < turns) rotation = (rotation + 1) % turns;
      if (offer(id)) return true;
    }
    return false;
  }
};

/// Sets an index that is outside its list back to 0.
void fitRotation(int& rotation, const NetworkList& list);

/// How far a load has come through a waterfall. The lists may change between its steps.
class LoadWalk {
 public:
  void begin(const Waterfall& waterfall, int rotation);
  /// The next id to try; nothing once both lists are used up.
  std::optional<int> next(const Waterfall& waterfall);
  /// Where a walk that went on from the last rotating id tried would start.
  int rotation() const { return rotation_; }

 private:
  void enterFallback(const Waterfall& waterfall);

  int rotation_ = 0, fallbackPosition_ = 0, tries_ = 0;
  bool inFallback_ = false;
};

}  // namespace zuvizi::sdk
