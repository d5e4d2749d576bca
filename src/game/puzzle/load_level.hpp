#pragma once

#include "engine/scene/component.hpp"
#include "platform/http.hpp"

namespace game {

/// Downloads a newer set of level files into the data folder, when the store says that there is one.
class LoadLevel : public engine::Component {
 public:
  void onStart() override;

 private:
  void store(const platform::HttpReply& reply);
};

}  // namespace game
