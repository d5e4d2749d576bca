#pragma once

#include <map>
#include <mutex>

#include "platform/java_bridge.hpp"

namespace platform::standin {

class Hub;

/// The Java side. Stand-ins define its classes; every call into them is recorded here, under the class's name without
/// its package ("AdsAdmobMy", then "AdsAdmobMy#2" for its second object; a constructor as the method "new").
class JavaStandIn final : public JavaBridge {
 public:
  using Constructor = std::function<JavaRef(const JavaArgs& args)>;
  using Methods = std::function<JavaValue(const std::string& method, const JavaArgs& args)>;

  explicit JavaStandIn(Hub& hub);

  /// A class with objects. They throw `JavaError` for a method they lack.
  void defineClass(const std::string& className, Constructor constructor);
  /// A class's static methods. Without a constructor of its own it can still be constructed, and its objects pass their
  /// calls on to these.
  void defineStatics(const std::string& className, Methods methods);
  void defineActivity(Methods methods);
  void defineField(const std::string& className, const std::string& field, JavaValue value);

  /// Calls a listener that the game passed in, from the stand-ins' thread after `seconds`. Safe from any thread.
  void callBack(JavaRef listener, std::string method, JavaArgs args = {}, double seconds = 0);
  /// Sends a message to the game's object of this name in the same way. With no such object it is dropped.
  void sendMessage(std::string objectName, std::string method, std::string text = {}, double seconds = 0);

  JavaRef activity() override { return activity_; }
  JavaRef construct(const std::string& className, const JavaArgs& args = {}) override;
  JavaValue callStatic(const std::string& className, const std::string& method, const JavaArgs& args = {}) override;
  JavaValue staticField(const std::string& className, const std::string& field) override;
  Listener listen(const std::string& interfaceName, Handler handler) override;
  Registration receiveMessages(const std::string& objectName, Handler handler) override;

 private:
  struct Class {
    Constructor constructor;
    Methods statics;
    std::map<std::string, JavaValue> fields;
    int objectCount = 0;
  };

  Class& find(const std::string& className);

  Hub& hub_;
  JavaRef activity_;
  std::map<std::string, Class> classes_;
  std::mutex receiversMutex_;
  std::map<std::string, JavaRef> receivers_;
};

/// The argument at `index`. Throws `JavaError` when it is missing or of another type, as the real bridge would.
template <class T>
const T& argument(const JavaArgs& args, std::size_t index) {
  const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
  if (!value) throw JavaError("argument " + std::to_string(index) + " is missing or of the wrong type");
  return *value;
}

}  // namespace platform::standin
