#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/random.hpp"
#include "platform/json.hpp"

namespace test::fuzz {

/// Spoils good inputs. An equal seed gives equal damage.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  /// One of 0 to `count` - 1.
  std::size_t below(std::size_t count) { return count == 0 ? 0 : random_.next() % count; }
  bool oneIn(std::size_t count) { return below(count) == 0; }
  /// From 1 to `most`, each order of magnitude as likely as another.
  std::size_t amount(std::size_t most);
  const auto& pick(const auto& list) { return list[below(std::size(list))]; }

  /// Works on the structure of a text that is JSON, and now and then on its bytes.
  std::string spoilText(std::string text);
  /// Changes a few places of the value. Most keep their type, so that a strict reader gets past them.
  void spoil(platform::Json& value);
  /// A value that is most often of the same type, and at the edge of it.
  platform::Json extremeLike(const platform::Json& value);

 private:
  void spoilBytes(std::string& text);
  void spoilList(platform::Json& list);
  std::int64_t extremeInteger();
  platform::Json anyValue();

  engine::RandomStream random_;
};

}  // namespace test::fuzz
