/*
 * Lets a test move the game on by frames and look at what it did. Calls are gathered from the
 * sandbox into one list, which outlives that sandbox and grows until it is forgotten.
 */
#include "support/observer.hpp"

#include <fmt/format.h>

#include "platform/files.hpp"

namespace test {

void Observer::setRemoteConfig(const Json& values) {
  platform::writeFile(data / "remote_config.json", platform::dumpJson(values));
}

void Observer::run(double seconds) {
  for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool Observer::runUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and once more after the last, so no time at all
  // still gives it one chance.
  for (int left = framesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    frame();
  }
  return true;
}

std::vector<Call> Observer::calls(std::string_view to, std::string_view method) {
  collectCalls();
  std::vector<Call> found;
  for (const Call& call : calls_) {
    // An empty name matches any.
    if ((to.empty() || call.to == to) && (method.empty() || call.method == method)) found.push_back(call);
  }
  return found;
}

std::vector<std::string> Observer::events() {
  std::vector<std::string> names;
  for (const Call& call : calls("analytics", "logEvent")) names.push_back(call.args.at(0));
  return names;
}

void Observer::forgetCalls() {
  // Calls still waiting in the sandbox are fetched first, or they would turn up after the
  // clearing.
  collectCalls();
  calls_.clear();
}

void Observer::retireSandbox() {
  collectCalls();
  caughtErrors_ += sandbox().runtime.world().errorCount();
}

std::string Observer::complaint() const {
  // Errors enter this count only through `retireSandbox`, so ask after it.
  if (caughtErrors_ == expectedErrors) return {};
  std::vector<std::string> errors = log.lines(platform::LogLevel::Exception);
  // At most ten are shown; the minimum keeps `resize` from padding a shorter list.
  errors.resize(std::min<std::size_t>(errors.size(), 10));
  return fmt::format("the loop caught {} errors, not {}:\n{}", caughtErrors_, expectedErrors, fmt::join(errors, "\n"));
}

void Observer::collectCalls() {
  for (Call& call : sandbox().calls.take()) calls_.push_back(std::move(call));
}

}  // namespace test
