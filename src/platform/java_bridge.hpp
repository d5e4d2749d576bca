#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// An argument or result. The empty alternative is void and null.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

/// An unknown class or method, or an error raised on the Java side.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An object on the Java side, released with its last reference.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual JavaValue call(const std::string& method, const JavaArgs& args = {}) = 0;
};

/// The road to the Android plug-ins. Calls are made on the main thread; listeners and messages arrive on another.
class JavaBridge {
 public:
  using Handler = std::function<void(const std::string& method, const JavaArgs& args)>;
  /// Keeps a handler registered. Dropping it waits for a running call of the handler, and none follows.
  using Registration = std::shared_ptr<void>;

  struct Listener {
    JavaRef object;  ///< To pass to the plug-in.
    Registration registration;
  };

  virtual ~JavaBridge() = default;

  virtual JavaRef activity() = 0;
  virtual JavaRef construct(const std::string& className, const JavaArgs& args = {}) = 0;
  virtual JavaValue callStatic(const std::string& className, const std::string& method, const JavaArgs& args = {}) = 0;
  virtual JavaValue staticField(const std::string& className, const std::string& field) = 0;

  /// An object that implements a Java interface by calling `handler`. Errors of the handler are logged, not passed on.
  [[nodiscard]] virtual Listener listen(const std::string& interfaceName, Handler handler) = 0;
  /// Takes the messages (a method name and one text) that plug-ins send to the object of this name.
  [[nodiscard]] virtual Registration receiveMessages(const std::string& objectName, Handler handler) = 0;
};

}  // namespace platform
