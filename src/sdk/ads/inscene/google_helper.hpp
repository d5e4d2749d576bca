#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace zuvizi::sdk {

struct GooglePlacementId {
  std::vector<std::string> ids;
};

/// The immersive in-scene network.
class GoogleHelper : public engine::Component {
 public:
  static inline engine::Ref<GoogleHelper> Instance;

  std::vector<GooglePlacementId> listIds;

  /// Groups are joined by "#", and a group's ids by ";".
  void initListIds(const std::string& slist);

  void onCreate() override { Instance = this; }
};

}  // namespace zuvizi::sdk
