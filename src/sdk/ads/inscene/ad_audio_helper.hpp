#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace zuvizi::sdk {

/// Rotation texts use the numbers.
enum class AdAudioType { Odeeo, Audiomob };

/// The manager of the audio ads.
class AdAudioHelper : public engine::Component {
 public:
  static inline engine::Ref<AdAudioHelper> Instance;

  std::vector<AdAudioType> registeredTypes;  ///< In the scene's order.
  std::vector<AdAudioType> rotation;
  int idxShow = 0;
  int CfCountShowAudioMob = 3;  ///< The AudioMob plays allowed in one run.

  /// Rebuilds the rotation from numbers joined by ",". With none given, every network takes a turn.
  void initListAdAu(const std::string& datalist);

  void onCreate() override {
    if (!Instance) Instance = this;
  }
};

}  // namespace zuvizi::sdk
