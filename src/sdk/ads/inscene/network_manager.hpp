#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/stored.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {

/// What the managers of billboards and of audio ads share: networks known by number, the order in which they take
/// turns, and the player's consent, which all of them hear.
template <class Network>
class NetworkManager : public engine::Component {
 public:
  std::vector<engine::Ref<Network>> listAdRes;  ///< Set by the scene.
  /// Each number with the first network of the scene that bears it.
  std::vector<std::pair<int, engine::Ref<Network>>> listAdUse;
  std::vector<int> ListTypeAdUse;  ///< The rotation. A number may come more than once.

  /// Null for a number that no living network has.
  Network* network(int type) const {
    const auto found = std::ranges::find(listAdUse, type, [](const auto& entry) { return entry.first; });
    return found == listAdUse.end() ? nullptr : found->second.get();
  }

  void onShowCmp(int state, const std::string& des) {
    constexpr std::size_t kLongestNonAnswer = 5;
    constexpr engine::Stored<std::string> kConsentText{"mem_iab_tcv2"};

    if (state == GameAdsHelperBridge::kConsentFormShown) {
      tellAll(&Network::onShowCmpNative);
    } else if (state == GameAdsHelperBridge::kConsentAnswered && platform::characterCount(des) > kLongestNonAnswer) {
      kConsentText.set(des);
      tellAll(&Network::onCMPOK, des);
    }
  }

 protected:
  /// Makes the first manager the `Instance` and registers its networks. A later one destroys itself: false.
  template <class Self>
  bool takeOffice(Self& self) {
    if (Self::Instance && Self::Instance != &self) {
      object().destroy();
      return false;
    }
    Self::Instance = self;
    for (const auto& listed : listAdRes) {
      if (listed && !network(listed->typeNumber())) listAdUse.emplace_back(listed->typeNumber(), listed);
    }
    return true;
  }

  void wakeNetworks() {
    tellAll(&Network::onAwake);
    GameAdsHelperBridge::CBRequestGDPR().add(owned(&NetworkManager::onShowCmp));
    object().keepAcrossScenes();
  }

  /// From numbers joined by ",". With none given, every network takes a turn.
  void buildRotation(const std::string& datalist) {
    const std::vector<std::string> pieces = rule_text::splitNonEmpty(datalist, ',');
    if (pieces.empty()) addRes2Use();
    for (const std::string& piece : pieces) {
      const std::optional<int> type = platform::parseNumber(piece);
      if (type && network(*type)) ListTypeAdUse.push_back(*type);
    }
  }

  template <class Operation, class... Args>
  void tellAll(Operation operation, const Args&... args) {
    for (const auto& [type, registered] : listAdUse) {
      if (registered) (*registered.*operation)(args...);
    }
  }

 private:
  void addRes2Use() {
    for (const auto& [type, registered] : listAdUse) ListTypeAdUse.push_back(type);
  }
};

/// The entry of a list that is not empty whose turn it is. The turn passes on, round the end.
template <class List>
auto& takeTurn(List& list, int& turn) {
  const int count = static_cast<int>(list.size());
  const int taken = turn >= 0 && turn < count ? turn : 0;
  turn = (taken + 1) % count;
  return list[taken];
}

}  // namespace zuvizi::sdk
