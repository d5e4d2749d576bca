/*
 * Reports the use of an empty handle by throwing a logic_error that names the pointer type.
 */
#include "engine/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void throwEmptyRef(const std::type_info& pointerType) {
  // The demangled name is malloc'd, hence free; if null, the raw name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  throw std::logic_error(std::string("used an empty handle to ") + (name ? name.get() : pointerType.name()));
}

}  // namespace engine
