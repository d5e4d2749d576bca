#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.hpp"

// The kinds of body that the backend takes.
namespace Myapi {

using Bytes = std::vector<std::uint8_t>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// An empty text gives no body and no content type.
platform::HttpRequest textFormPost(const std::string& url, std::string_view text);
platform::HttpRequest jsonPost(const std::string& url, const Bytes& bytes);
/// Multipart when it holds a file. Nothing when one of the files cannot be read.
std::optional<platform::HttpRequest> formPost(const std::string& url, const FormFields& fields,
                                              const FormFields& files);

}  // namespace Myapi
