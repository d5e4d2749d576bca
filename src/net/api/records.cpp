/*
 * Turns the text of a backend reply into a typed record. `decodeReply` parses the JSON and hands
 * it to the record's `read`, which calls `field` for each member; `field` in turn picks the `read`
 * for that member's type, down to lists of records. A value of the wrong shape throws from
 * `misfit` and ends the whole decoding, so no half-filled record comes back.
 */
#include "net/api/records.hpp"

#include <stdexcept>

#include "platform/json.hpp"
#include "platform/text.hpp"

namespace Myapi {
namespace {

using platform::Json;

[[noreturn]] void misfit(const char* wanted) { throw std::runtime_error(std::string("the reply lacks ") + wanted); }

// Servers are loose about quotes, so numbers and texts each pass for the other.
void read(const Json& value, std::string& text) {
  if (value.is_structured()) misfit("a text");
  // Null leaves the text as it was; the number 7 becomes "7".
  if (!value.is_null()) text = value.is_string() ? value.get<std::string>() : value.dump();
}

void read(const Json& value, int& number) {
  std::string text;
  read(value, text);
  // A whole number sent as 12.0 keeps its fraction as text; cutting it lets the value pass as 12.
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  const auto parsed = platform::parseNumber<int>(text);
  if (!parsed) misfit("a whole number");
  number = *parsed;
}

// Declared ahead of `field`, whose calls would not find a later overload in this unnamed
// namespace.
template <class Record>
void read(const Json& value, std::optional<std::vector<Record>>& list);

void field(const Json& object, const char* lowerCaseName, auto& target) {
  if (!object.is_object()) misfit("an object");
  // An exact name wins over one in another case; with neither, the target stays untouched.
  // `lowerCaseName` must be in lower case, or the second pass can never match.
  if (const auto exact = object.find(lowerCaseName); exact != object.end()) return read(*exact, target);
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (platform::lowerCase(member.key()) == lowerCaseName) return read(*member, target);
  }
}

void read(const Json& object, Info& info) {
  field(object, "userid", info.userid);
  field(object, "name", info.name);
  field(object, "platform", info.platform);
  field(object, "country", info.country);
  field(object, "number_steps", info.number_steps);
  field(object, "time_completed", info.time_completed);
  field(object, "point", info.point);
  field(object, "top", info.top);
}

void read(const Json& object, PlayerData& page) {
  field(object, "data", page.data);
  field(object, "status", page.status);
}

void read(const Json& object, Login& login) {
  field(object, "mess", login.mess);
  field(object, "status", login.status);
}

void read(const Json& object, GiftCodeRewardOb& reward) {
  field(object, "amount", reward.amount);
  field(object, "type", reward.type);
}

void read(const Json& object, GiftCodeOb& gift) {
  field(object, "message", gift.message);
  field(object, "rewards", gift.rewards);
  field(object, "status", gift.status);
}

template <class Record>
void read(const Json& value, std::optional<std::vector<Record>>& list) {
  if (value.is_null()) return;
  if (!value.is_array()) misfit("a list");
  // Made before the loop, so [] gives an empty list where null gives none.
  list.emplace();
  for (const Json& entry : value) {
    if (!entry.is_null()) read(entry, list->emplace_back());
  }
}

}  // namespace

template <class Record>
std::optional<Record> decodeReply(const std::string& text) {
  if (platform::trimmed(text).empty()) return std::nullopt;
  const Json value = platform::parseJson(text);
  if (value.is_null()) return std::nullopt;
  Record record;
  read(value, record);
  return record;
}

// The template's body is visible only here, so a further record type needs its own line here as
// well as a `read`.
template std::optional<PlayerData> decodeReply(const std::string&);
template std::optional<Login> decodeReply(const std::string&);
template std::optional<GiftCodeOb> decodeReply(const std::string&);

}  // namespace Myapi
