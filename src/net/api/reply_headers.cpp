/*
 * Turns what an HTTP reply carries into plain values: the body into UTF-8 text, a date into
 * milliseconds. Neither path reports why it failed: a body that cannot be converted comes back as
 * it arrived, and a date that does not fit comes back as nothing.
 */
#include "net/api/reply_headers.hpp"

#include <fmt/format.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>

#include "platform/clock.hpp"
#include "platform/text.hpp"

namespace Myapi {
namespace {

constexpr std::string_view kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Lower-cases the type first, so the mark and the name match in either case: `text/html;
// charset="Shift_JIS"; a=b` gives `shift_jis`. Empty when no name follows.
std::string charsetOf(const std::string& contentType) {
  const std::string type = platform::lowerCase(contentType);
  constexpr std::string_view kMark = "charset=";
  const auto mark = type.find(kMark);
  if (mark == type.npos) return {};
  std::string name = type.substr(mark + kMark.size());
  std::erase(name, '"');
  return name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_"));
}

std::string formatHttpDate(const platform::DateTime& time) {
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[time.dayOfWeek], time.day,
                     kMonths[time.month - 1], time.year, time.hour, time.minute, time.second);
}

}  // namespace

std::string bodyAsUtf8(const platform::HttpReply& reply) {
  const std::string charset = charsetOf(reply.contentType);
  if (charset.empty() || charset == "utf-8") return reply.body;
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return reply.body;

  // One UTF-8 character takes at most four bytes, hence the factor. `iconv` lowers both counts as
  // it goes: 10 bytes that become 12 leave `outLeft` at 28, and 40 - 28 = 12 are kept. Input left
  // over means that it stopped early, so the half-made text is dropped.
  std::string source = reply.body, converted(source.size() * 4, '\0');
  char *in = source.data(), *out = converted.data();
  std::size_t inLeft = source.size(), outLeft = converted.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  return inLeft == 0 ? converted.substr(0, converted.size() - outLeft) : source;
}

std::optional<std::int64_t> parseHttpDate(const std::string& text) {
  platform::DateTime time;
  char month[4] = {};
  std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d", &time.day, month, &time.year, &time.hour, &time.minute,
              &time.second);
  // `Jun` is at index 5 and gives 6. An unknown or unread name is found at the end and gives 13,
  // which must not reach `toMillis`.
  time.month = static_cast<int>(std::ranges::find(kMonths, std::string_view(month)) - kMonths) + 1;
  if (time.month > std::ssize(kMonths)) return std::nullopt;

  // Only a date in the exact form, and on the calendar, is written back as it came.
  const std::int64_t millis = time.toMillis();
  return formatHttpDate(platform::DateTime::fromMillis(millis)) == text ? std::optional(millis) : std::nullopt;
}

}  // namespace Myapi
