/*
 * Carries work between threads: the timers count the delay, and a list under a mutex gathers what
 * the main loop is to run. The ads mode is read from the settings at construction, and an unknown
 * name stops the start with an error.
 */
#include "platform/standin/hub.hpp"

#include <utility>

#include "platform/fatal_error.hpp"

namespace platform::standin {
namespace {

AdsMode adsModeOf(const Settings& settings) {
  if (const auto mode = parseAdsMode(settings.text("ads", "fill"))) return *mode;
  throw FatalError("the setting \"ads\" must be fill, nofill, refuse or showfail");
}

}  // namespace

std::optional<AdsMode> parseAdsMode(std::string_view name) {
  if (name == "fill") return AdsMode::Fill;
  if (name == "nofill") return AdsMode::NoFill;
  if (name == "refuse") return AdsMode::Refuse;
  if (name == "showfail") return AdsMode::ShowFail;
  return std::nullopt;
}

Hub::Hub(Clock& clock, Timers& timers, Device& device, Http& network, const Settings& settings, CallLog& calls)
    : clock(clock),
      device(device),
      settings(settings),
      calls(calls),
      adsMode(adsModeOf(settings)),
      http(network, device, calls),
      timers_(timers) {}

void Hub::later(double seconds, std::function<void()> work) { timers_.start(seconds * 1000, false, std::move(work)); }

void Hub::onMainThread(std::function<void()> work, double seconds) {
  // When the time is up, the timer's callback comes back here without a delay and queues the work,
  // so delayed work runs on the main thread as well.
  if (seconds > 0) return later(seconds, [this, work = std::move(work)] { onMainThread(work); });
  const std::lock_guard lock(mutex_);
  mainThreadWork_.push_back(std::move(work));
}

std::vector<std::function<void()>> Hub::takeMainThreadWork() {
  const std::lock_guard lock(mutex_);
  // Emptied under the lock but run outside it, so work may queue more, which then waits for the
  // next take.
  return std::exchange(mainThreadWork_, {});
}

}  // namespace platform::standin
