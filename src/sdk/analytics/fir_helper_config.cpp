/*
 * Fetches the remote configuration, hands it to the parsers one after another, and answers single
 * lookups from it. startFetch leads to fetchRemote, which activates the values after a successful
 * fetch, and activation leads to parserConfig. That sets the shared isFetchConfig flag; until then
 * the FirConfigGet overloads return the caller's fallback.
 */
#include "engine/engine.hpp"
#include "platform/fatal_error.hpp"
#include "sdk/analytics/ads_parse.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/fir_parser_other_config.hpp"

namespace zuvizi::sdk {
namespace {

using platform::RemoteConfig;

RemoteConfig& remoteConfig() { return engine::sdk<RemoteConfig>(); }

// The status number is the index into the names, so their order has to follow the enumeration's.
const char* lastFetchStatusName() {
  constexpr const char* kNames[] = {"Success", "Failure", "Pending"};
  return kNames[static_cast<int>(remoteConfig().lastFetchStatus())];
}

}  // namespace

void FIRhelper::startFetch() {
  remoteConfig().fetch(0, owned([this](bool completed) {
                         completed ? fetchRemote() : engine::log("didaz: fir FetchAsync Retrieval hasn't finished");
                       }));
}

void FIRhelper::fetchRemote() {
  engine::log("didaz: fir fetchRemote");
  if (remoteConfig().lastFetchStatus() != RemoteConfig::FetchStatus::Success) {
    return engine::log("didaz: fir FetchAsync was unsuccessful LastFetchStatus:{}", lastFetchStatusName());
  }
  remoteConfig().activate(owned([this] {
    engine::log("didaz: fir Remote data loaded and ready for use");
    parserConfig();
    engine::log("didaz: fir fetchRemote 2={}", lastFetchStatusName());
  }));
  engine::log("didaz: fir fetchRemote1");
}

void FIRhelper::parserConfig() {
  engine::log("didaz: fir parserConfig0");
  // Set before the parsers run, so that a FirConfigGet call made during parsing already reads
  // remote values. It stays set when a parser throws.
  shared().isFetchConfig = true;
  try {
    AdsParse().run();
    parserPromo();
    parserUpdateGame();
    parserMoregame();
    parserCfGame();
    FIRParserOtherConfig::parserInGameConfig();
    // Reached only when no parser has thrown: an exception skips the parsers after it and this
    // callback, but what was stored before it stays.
    shared().CBGetconfig();
    engine::log("didaz: fir parserConfig1");
  } catch (const platform::FatalError&) {
    throw;
  } catch (const std::exception& error) {
    engine::log("didaz: fir ex={}", error.what());
  }
}

std::string FIRhelper::FirConfigGet(const std::string& key, const std::string& fallback) {
  const std::string value = shared().isFetchConfig ? remote::text(key) : "";
  return value.empty() ? fallback : value;
}

// The fallback covers an empty value only. Text that is present but is not an integer throws from
// parseInteger.
std::int64_t FIRhelper::FirConfigGet(const std::string& key, std::int64_t fallback) {
  const std::string value = FirConfigGet(key, "");
  return value.empty() ? fallback : remote::parseInteger(value);
}

double FIRhelper::FirConfigGet(const std::string& key, double fallback) {
  const std::string value = FirConfigGet(key, "");
  return value.empty() ? fallback : remote::parseNumber(value);
}

}  // namespace zuvizi::sdk
