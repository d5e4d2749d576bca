/*
 * Builds POST requests for the three kinds of body: URL-encoded text, JSON and multipart. All but
 * the empty text form end in `post`, which pairs the body with its content type. `formPost` picks
 * the encoding by whether there are files, and turns each field into one part before the parts are
 * joined. Files are read whole into memory while the request is built.
 */
#include "net/api/request_forms.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/files.hpp"

namespace Myapi {
namespace {

using platform::HttpRequest;

constexpr const char* kFormType = "application/x-www-form-urlencoded";

HttpRequest post(const std::string& url, std::string body, std::string contentType) {
  return {.method = "POST", .url = url, .body = std::move(body), .headers = {{"Content-Type", std::move(contentType)}}};
}

/// The server's own dialect: lower-case digits, and parentheses and stars left as they are.
std::string formEncode(std::string_view text) {
  // The space is in this list, so it becomes `%20` and not a plus sign. Bytes beyond ASCII are
  // escaped one by one: `é` in UTF-8 gives `%c3%a9`. The unsigned cast above keeps such bytes from
  // counting as negative.
  constexpr std::string_view kEscaped = R"( @&;:<>=?"'/\!#%+$,{}|^[]`)";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool escaped = byte < 0x20 || byte > 0x7e || kEscaped.find(c) != kEscaped.npos;
    encoded += escaped ? fmt::format("%{:02x}", byte) : std::string(1, c);
  }
  return encoded;
}

/// A name that cannot break out of its header line.
std::string quotedName(std::string_view name) {
  std::string safe;
  for (const char c : name) safe += c == '"' || c == '\r' || c == '\n' ? formEncode({&c, 1}) : std::string(1, c);
  return '"' + safe + '"';
}

HttpRequest multipartPost(const std::string& url, const std::vector<std::string>& parts) {
  std::string boundary;
  const auto holdsBoundary = [&](const std::string& part) { return part.find(boundary) != part.npos; };
  // The empty boundary is found in any part, so the first round always sets number 0. The number
  // then rises until no part contains the boundary. This needs at least one part, which `formPost`
  // ensures by coming here only with files.
  for (int n = 0; std::ranges::any_of(parts, holdsBoundary); ++n) boundary = fmt::format("pourhouse-form-{:08x}", n);

  std::string body;
  for (const std::string& part : parts) body += fmt::format("--{}\r\n{}\r\n", boundary, part);
  return post(url, body + "--" + boundary + "--\r\n", "multipart/form-data; boundary=" + boundary);
}

}  // namespace

HttpRequest textFormPost(const std::string& url, std::string_view text) {
  // The text is encoded as a single value, so its own separators are escaped too: `a=b` is sent as
  // `a%3db`.
  return text.empty() ? HttpRequest{.method = "POST", .url = url} : post(url, formEncode(text), kFormType);
}

HttpRequest jsonPost(const std::string& url, const Bytes& bytes) {
  return post(url, std::string(bytes.begin(), bytes.end()), "application/json");
}

std::optional<HttpRequest> formPost(const std::string& url, const FormFields& fields, const FormFields& files) {
  std::vector<std::string> parts;
  if (files.empty()) {
    for (const auto& [name, value] : fields) parts.push_back(formEncode(name) + "=" + formEncode(value));
    return post(url, fmt::to_string(fmt::join(parts, "&")), kFormType);
  }

  for (const auto& [name, value] : fields) {
    // The value goes in unencoded, since the boundary is chosen not to occur in it. Only the name
    // is escaped.
    parts.push_back(fmt::format("Content-Disposition: form-data; name={}\r\n\r\n{}", quotedName(name), value));
  }
  for (const auto& [name, path] : files) {
    const auto content = platform::readFile(path);
    if (!content) return std::nullopt;
    // Only the last component of the path is sent: `/tmp/a/b.png` is named `b.png`.
    parts.push_back(fmt::format(
        "Content-Disposition: form-data; name={}; filename={}\r\nContent-Type: application/octet-stream\r\n\r\n{}",
        quotedName(name), quotedName(std::filesystem::path(path).filename().string()), *content));
  }
  return multipartPost(url, parts);
}

}  // namespace Myapi
