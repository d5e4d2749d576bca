#pragma once

#include <functional>
#include <span>

#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/remote_values.hpp"

namespace zuvizi::sdk {

/// One parse of the remote configuration's ad blocks. Without an ad facade it still converts every value and writes the
/// stored keys. It throws at the first value that does not convert, and what it has written until then stays.
class AdsParse {
 public:
  /// A member of a block's entry, and what becomes of its value.
  struct Row {
    const char* name;
    std::function<void(ObjectAdsCf&, const remote::Json&)> apply;
  };

  /// All blocks in their order; then the facade puts its changed configuration into force.
  void run();

 private:
  /// A block whose entries are named "default" or by country codes.
  struct RegionalBlock {
    const char* key;
    const char* logPrefix;
    std::span<const Row> rows;
    std::span<const Row> defaultOnlyRows;
    bool needsCountry = false;  ///< Otherwise every entry matches while the country is unknown.
  };

  void applyRegional(const RegionalBlock& block);
  void applyUnitIds();
  void applyPlacements();
  ObjectAdsCf& config() { return AdsHelper::Instance ? AdsHelper::Instance->currConfig : unusedConfig_; }

  ObjectAdsCf unusedConfig_;
  bool changed_ = false;
};

}  // namespace zuvizi::sdk
