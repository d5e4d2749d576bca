#pragma once

#include "engine/scene/object.hpp"

namespace game {

class Tube;

/// The course of the stream that runs from a tube's lip, where its object is. The scene draws it.
class PourStream : public engine::Component {
 public:
  engine::Color color = engine::kWhite;
  float lifeTime = 0.82f;  ///< The longer its drops live, the more slowly they fall.
  engine::Ref<Tube> target;

  /// Shows it, running into `into` for this long.
  void play(Tube& into, float seconds);

  bool isPlaying() const { return running() && elapsed_ < duration_; }
  /// How strongly it runs, from 1 down to 0.
  float flow() const;
  /// How far its two ends have fallen, as shares of the whole way.
  float head() const;
  float tail() const;

  void onFrame() override;

 private:
  float fallen(float seconds) const;

  float elapsed_ = 0, duration_ = 0;
};

}  // namespace game
