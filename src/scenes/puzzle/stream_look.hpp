#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace game {
class PourStream;
}

namespace scenes {

/// Draws a stream as a ribbon that curls over the lip and ends on the surface of the liquid that it runs into.
class StreamLook : public engine::Component {
 public:
  engine::Ref<game::PourStream> stream;
  engine::Ref<engine::MeshRenderer> ribbon;

  void onLateFrame() override;
};

}  // namespace scenes
