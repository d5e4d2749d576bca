#pragma once

#include <string>
#include <string_view>

// Gzip for texts, one byte to a character.
namespace game::ZipUtils {

std::string Zip(std::string_view text);
/// Throws when the data is damaged or cut short.
std::string UnZip(std::string_view zipped);

}  // namespace game::ZipUtils
