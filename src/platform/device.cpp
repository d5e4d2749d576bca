/*
 * Judges an address by its text alone: a known scheme, something after it, and no control
 * characters.
 */
#include "platform/device.hpp"

#include <algorithm>

namespace platform {

bool isOpenableUrl(std::string_view url) {
  constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};
  const auto beginsWith = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
  // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and hence as control
  // characters.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
  return std::ranges::any_of(kSchemes, beginsWith) && std::ranges::none_of(url, isControl);
}

}  // namespace platform
