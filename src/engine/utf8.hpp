#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A byte that is no UTF-8 reads as the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
