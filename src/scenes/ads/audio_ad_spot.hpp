#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

namespace scenes {

/// Moves the rectangle that an audio ad's icon follows so that, while an ad plays, the icon covers nothing that a
/// finger could work: no button or field of any screen or dialog, and no tube that takes taps. It stays where it is
/// while that is clear; else it takes the first clear one of `spots`, or where none is, the one that covers least.
/// Between ads it goes back to the first.
class AudioAdSpot : public engine::Component {
 public:
  std::vector<engine::ui::Placement> spots;  ///< Set by the builder, in the order of preference.

  void onLateFrame() override;

 private:
  std::size_t at_ = 0;
};

}  // namespace scenes
