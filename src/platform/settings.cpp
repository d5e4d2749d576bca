/*
 * Turns a JSON object into a flat map of texts, which the readers then interpret, each with its
 * own fallback.
 */
#include "platform/settings.hpp"

#include "platform/fatal_error.hpp"
#include "platform/files.hpp"
#include "platform/json.hpp"

namespace platform {

Settings Settings::load(const std::filesystem::path& file) {
  Settings settings;
  std::error_code error;
  // A failed check is not taken for a missing file: it goes on to the read, which throws if it
  // fails too.
  if (!std::filesystem::exists(file, error) && !error) return settings;

  const auto text = readFile(file);
  if (!text) throw FatalError("cannot read " + file.string());
  const Json object = parseJson(*text);
  if (!object.is_object()) throw FatalError(file.string() + " is not a JSON object");

  for (const auto& [key, value] : object.items()) {
    // A null is skipped, so its key reads as the caller's default. The number 5 is kept as "5".
    if (!value.is_null()) settings.set(key, value.is_string() ? value.get<std::string>() : dumpJson(value));
  }
  return settings;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

// JSON true and the text "true" are stored alike, so both match. Other spellings, such as "yes",
// give the fallback.
bool Settings::flag(std::string_view key, bool fallback) const {
  const std::string value = text(key);
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  return fallback;
}

void Settings::set(std::string key, std::string value) { values_.insert_or_assign(std::move(key), std::move(value)); }

}  // namespace platform
