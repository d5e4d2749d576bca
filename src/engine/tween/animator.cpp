/*
 * Plays key-framed clips on an animator's object and its descendants. The first play of a state
 * binds its tracks to slots, one for each pair of object and channel, and turns the keys into
 * absolute values. Slots are shared by all states and are not removed, which lets tracks name them
 * by index and lets a change of state fade from whatever pose is present. Each frame moves the
 * time on, writes the pose, reports the events passed and then follows `next`.
 */
#include "engine/tween/animator.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/time.hpp"
#include "engine/ui/widget.hpp"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

/// One channel of one object. Whatever the channel, its value is four numbers, so that all blend alike.
struct Slot {
  Ref<Object> object;
  Channel channel;
  // `rest` is the value found when the slot was made, the base for relative keys; `fadeFrom` is
  // the value at the last change of state.
  Vec4 rest{0}, fadeFrom{0};

  // The object must be alive here, whereas write accepts one that is gone.
  Vec4 read() const {
    switch (channel) {
      case Channel::Position: return {object->localPosition, 0};
      case Channel::Scale: return {object->localScale, 0};
      case Channel::Alpha: return Vec4(object->widget() ? object->widget()->alpha : 1);
      case Channel::Rotation: break;
    }
    return pack(object->localRotation);
  }

  void write(Vec4 value) const {
    Object* target = object.get();
    if (!target) return;
    switch (channel) {
      case Channel::Position: target->localPosition = value; break;
      case Channel::Scale: target->localScale = value; break;
      // Straight-line blends shorten a quaternion, so it is brought back to unit length here.
      case Channel::Rotation: target->localRotation = glm::normalize(unpack(value)); break;
      case Channel::Alpha:
        if (target->widget()) target->widget()->alpha = value.x;
    }
  }

  // With a rest position of (1, 2, 3), a key of (0, 1, 0) gives (1, 3, 3); with a rest scale of 2,
  // a key of 1.5 gives 3. Alpha keys are taken as they are, without regard to rest.
  Vec4 absolute(Vec3 key) const {
    switch (channel) {
      case Channel::Position: return rest + Vec4(key, 0);
      case Channel::Scale: return rest * Vec4(key, 0);
      case Channel::Alpha: return Vec4(key.x);
      case Channel::Rotation: break;
    }
    return pack(unpack(rest) * euler(key));
  }

  Vec4 blend(Vec4 from, Vec4 to, float t) const {
    if (channel != Channel::Rotation) return glm::mix(from, to, t);
    // Between close rotations a straight line is as good as an arc, and far cheaper.
    return glm::dot(from, to) > 0.85f ? glm::mix(from, to, t)
                                      : pack(glm::slerp(glm::normalize(unpack(from)), glm::normalize(unpack(to)), t));
  }

  static Vec4 pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
  // The constructor takes w first, while the packed vector keeps it last.
  static Quat unpack(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
};

struct BoundTrack {
  const AnimationClip::Track* track;
  // One absolute value per key, at the same index as in the track.
  std::vector<Vec4> values;

  // Holds the first value before the first key and the last value from the last key on. With keys
  // at 0, 1 and 3, time 2 lies halfway between the last two and uses the ease of the key at 3. The
  // next key is strictly later than `time` and the one before it is not, so the divisor is above
  // zero even when keys share a time.
  Vec4 sample(const Slot& slot, float time) const {
    const auto& keys = track->keys;
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key::time) - keys.begin();
    if (next == 0) return values.front();
    if (next == keys.size()) return values.back();
    const float t = (time - keys[next - 1].time) / (keys[next].time - keys[next - 1].time);
    return slot.blend(values[next - 1], values[next], eased(keys[next].ease, t));
  }
};

struct State {
  ClipPtr clip;
  bool bound = false;
  std::map<std::size_t, BoundTrack> tracks;  ///< By slot.
};

}  // namespace

struct Animator::Playback {
  std::map<std::string, State, std::less<>> states;
  std::map<std::string, std::string, std::less<>> triggers;
  std::vector<Slot> slots;

  // Points into `states`; map nodes stay in place when others are added.
  State* current = nullptr;
  bool playing = false;
  int changes = 0;  ///< Tells when an event's handler has changed the state.
  float time = 0, fadeLength = 0, faded = 0;

  std::size_t slotFor(Object& target, Channel channel) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].object == &target && slots[i].channel == channel) return i;
    }
    Slot& slot = slots.emplace_back(Slot{target, channel});
    slot.rest = slot.read();
    return slots.size() - 1;
  }

  // Works once per state. A target that is not found now is skipped and not looked for again
  // unless the clip is replaced. If two tracks name the same object and channel, the later one
  // wins.
  void bind(State& state, Object& root) {
    if (std::exchange(state.bound, true)) return;
    for (const AnimationClip::Track& track : state.clip->tracks) {
      Object* target = track.target.empty() ? &root : root.find(track.target);
      if (!target || track.keys.empty()) continue;
      const std::size_t slot = slotFor(*target, track.channel);
      BoundTrack& bound = state.tracks[slot] = {&track};
      for (const AnimationClip::Key& key : track.keys) bound.values.push_back(slots[slot].absolute(key.value));
    }
  }

  /// Only a change of state touches what the clip does not move.
  void pose(bool changing) {
    if (!changing) {
      for (const auto& [slot, track] : current->tracks) slots[slot].write(track.sample(slots[slot], time));
      return;
    }
    // No fade length means full weight and no division by zero; 0.05 seconds into a fade of 0.2
    // gives 0.25.
    const float weight = faded < fadeLength ? faded / fadeLength : 1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const auto track = current->tracks.find(i);
      // A slot that this clip does not move heads back to rest.
      const Vec4 wanted = track == current->tracks.end() ? slots[i].rest : track->second.sample(slots[i], time);
      slots[i].write(weight < 1 ? slots[i].blend(slots[i].fadeFrom, wanted, weight) : wanted);
    }
  }
};

Animator::Animator() : playback_(std::make_unique<Playback>()) {}

Animator::~Animator() = default;

void Animator::add(ClipPtr clip) {
  State& state = playback_->states[clip->name];
  if (state.clip == clip) return;
  // Also clears the binding. The state being played must be bound again at once, since pose reads
  // its tracks in the next frame.
  state = {std::move(clip)};
  if (&state == playback_->current) playback_->bind(state, object());
}

void Animator::add(AnimationClip clip) { add(std::make_shared<const AnimationClip>(std::move(clip))); }

void Animator::addTrigger(std::string trigger, std::string state) {
  playback_->triggers[std::move(trigger)] = std::move(state);
}

bool Animator::play(std::string_view state) { return crossFade(state, 0); }

bool Animator::crossFade(std::string_view state, float seconds) {
  Playback& playback = *playback_;
  const auto found = playback.states.find(state);
  if (found == playback.states.end()) return false;
  playback.bind(found->second, object());
  // Taken after bind, so new slots are included, and from the live pose, so a fade that is
  // interrupted goes on from where it stands.
  for (Slot& slot : playback.slots) {
    if (slot.object) slot.fadeFrom = slot.read();
  }
  playback.current = &found->second;
  playback.playing = true;
  playback.time = playback.faded = 0;
  playback.fadeLength = seconds;
  ++playback.changes;
  playback.pose(true);
  return true;
}

bool Animator::setTrigger(std::string_view trigger) {
  const auto found = playback_->triggers.find(trigger);
  return found != playback_->triggers.end() && crossFade(found->second, fadeSeconds);
}

void Animator::stop() {
  playback_->playing = false;
  // Counts as a change too, so a handler that stops the animator gets no further events from that
  // frame.
  ++playback_->changes;
}

void Animator::seek(float seconds) {
  if (!playback_->current) return;
  const AnimationClip& clip = *playback_->current->clip;
  // On a looping clip of length 2, seeking to 5 lands on 1; on one that does not loop it lands on
  // 2.
  playback_->time = clip.loop && clip.length > 0 ? std::fmod(seconds, clip.length) : std::min(seconds, clip.length);
  playback_->pose(playback_->faded < playback_->fadeLength);
}

bool Animator::isPlaying() const { return playback_->playing; }

std::string_view Animator::state() const {
  return playback_->current ? std::string_view(playback_->current->clip->name) : std::string_view();
}

float Animator::length(std::string_view state) const {
  const auto found = playback_->states.find(state);
  return found == playback_->states.end() ? 0 : found->second.clip->length;
}

void Animator::onEnable() {
  if (!defaultState.empty()) play(defaultState);
}

void Animator::onFrame() {
  Playback& playback = *playback_;
  if (!playback.playing) return;
  // A copy, which keeps the clip alive if an event handler replaces it while its events are being
  // walked.
  const ClipPtr clip = playback.current->clip;
  const float step = (unscaled ? Time::unscaledDelta() : Time::delta()) * speed;
  const float from = playback.time, to = from + step;
  const bool atEnd = to >= clip->length;

  // Read before the fade moves on, so the frame that completes it still writes all slots at full
  // weight.
  const bool fading = playback.faded < playback.fadeLength;
  // A clip that ends here gets no later frame to finish its fade, so the fade is completed now.
  playback.faded = atEnd && !clip->loop ? playback.fadeLength : playback.faded + step;
  playback.time = !atEnd ? to : clip->loop && clip->length > 0 ? std::fmod(to, clip->length) : clip->length;
  playback.playing = !atEnd || clip->loop;
  playback.pose(fading);

  const int changes = playback.changes;
  for (const AnimationClip::Event& event : clip->events) {
    // The window includes `from` but not `to`, so an event on the border fires once. On a looping
    // clip of length 1, going from 0.9 to 1.1 passes an event at 0.95, and one at 0.05 after the
    // wrap; one at 0.1 waits for the next frame.
    const bool passed = event.time >= from && (event.time < to || atEnd);
    const bool passedAfterWrap = atEnd && clip->loop && event.time < playback.time;
    if (passed || passedAfterWrap) onEvent(event.name);
    // The handler chose another state or stopped, so the remaining events and `next` no longer
    // apply.
    if (playback.changes != changes) return;
  }
  if (!playback.playing && !clip->next.empty()) crossFade(clip->next, fadeSeconds);
}

}  // namespace engine
