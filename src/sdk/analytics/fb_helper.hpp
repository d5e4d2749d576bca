#pragma once

#include "engine/scene/component.hpp"

namespace zuvizi::sdk {

/// The place of the social network's SDK, which this build leaves out: its operations take anything and do nothing.
class FBHelper : public engine::Component {
 public:
  static inline engine::Ref<FBHelper> Instance;

  void FacebookGameRequest(const auto&...) {}
  void shareLink(const auto&...) {}
  void shareFeed(const auto&...) {}
  void shareScreenShoot(const auto&...) {}
  void _shareLink(const auto&...) {}
  void _shareFeed(const auto&...) {}
  void _sharescreenshoot(const auto&...) {}
  void loginWithReadPermissions(const auto&...) {}
  void loginWithPublishAction2Step(const auto&...) {}
  void logEvent(const auto&...) {}

  /// The first one outlives every scene; a later one destroys its object.
  void onCreate() override;
};

}  // namespace zuvizi::sdk
