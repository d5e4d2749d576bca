#pragma once

#include <string>
#include <string_view>

namespace zuvizi::sdk {

struct CountryCodeUtil {
  /// The country whose flag stands for a language, in lower case.
  static std::string convertToCountryCode(std::string_view code);
  /// The language of the first locale of that country; "default" when there is none.
  static std::string getLanguageCodeFromCountryCode(std::string_view countryCode);
};

}  // namespace zuvizi::sdk
