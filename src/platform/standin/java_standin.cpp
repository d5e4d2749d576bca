#include "platform/standin/java_standin.hpp"

#include <fmt/format.h>

#include "platform/log.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

std::string withoutPackage(const std::string& className) { return className.substr(className.rfind('.') + 1); }

/// An object that the call log can name when it is passed as an argument.
struct NamedObject : JavaObject {
  explicit NamedObject(std::string name) : name(std::move(name)) {}
  const std::string name;
};

Json describe(std::monostate) { return nullptr; }
Json describe(const auto& plain) { return plain; }
// Gives the name if the object was made here, null for an empty reference, and the plain word
// "object" for anything else.
Json describe(const JavaRef& object) {
  if (!object) return nullptr;
  const auto* named = dynamic_cast<const NamedObject*>(object.get());
  return named ? named->name : "object";
}

void record(CallLog& calls, const std::string& to, const std::string& method, const JavaArgs& args) {
  std::vector<Json> described;
  for (const JavaValue& value : args) described.push_back(std::visit([](auto& held) { return describe(held); }, value));
  calls.record(to, method, std::move(described));
}

class RecordedObject final : public NamedObject {
 public:
  RecordedObject(std::string name, CallLog& calls, JavaStandIn::Methods methods)
      : NamedObject(std::move(name)), calls_(calls), methods_(std::move(methods)) {}

  JavaValue call(const std::string& method, const JavaArgs& args) override {
    record(calls_, name, method, args);
    return methods_(method, args);
  }

 private:
  CallLog& calls_;
  JavaStandIn::Methods methods_;
};

// Holds its lock while the handler runs, so `unregister` from another thread waits for a running
// call, and the handler is not entered once it returns. The mutex is recursive because a handler
// may unregister itself from within.
class ListenerObject final : public NamedObject {
 public:
  ListenerObject(std::string name, JavaBridge::Handler handler)
      : NamedObject(std::move(name)), handler_(std::move(handler)) {}

  JavaValue call(const std::string& method, const JavaArgs& args) override {
    const std::lock_guard lock(mutex_);
    try {
      if (const auto handler = handler_) handler(method, args);  // A copy: the handler may drop its own registration.
    } catch (const std::exception& error) {
      log(LogLevel::Exception, fmt::format("in {}.{}: {}", name, method, error.what()));
    }
    return {};
  }

  void unregister() {
    const std::lock_guard lock(mutex_);
    handler_ = nullptr;
  }

 private:
  std::recursive_mutex mutex_;
  JavaBridge::Handler handler_;
};

}  // namespace

JavaStandIn::JavaStandIn(Hub& hub) : hub_(hub) {
  defineActivity([](auto&, auto&) { return JavaValue(); });
}

void JavaStandIn::defineClass(const std::string& className, Constructor constructor) {
  classes_[className].constructor = std::move(constructor);
}

void JavaStandIn::defineStatics(const std::string& className, Methods methods) {
  classes_[className].statics = std::move(methods);
}

void JavaStandIn::defineActivity(Methods methods) {
  activity_ = std::make_shared<RecordedObject>("activity", hub_.calls, std::move(methods));
}

void JavaStandIn::defineField(const std::string& className, const std::string& field, JavaValue value) {
  classes_[className].fields[field] = std::move(value);
}

void JavaStandIn::callBack(JavaRef listener, std::string method, JavaArgs args, double seconds) {
  // The lambda holds copies of the listener and arguments, so they live until the call is made. An
  // empty listener is skipped.
  if (listener) hub_.later(seconds, [=] { listener->call(method, args); });
}

void JavaStandIn::sendMessage(std::string objectName, std::string method, std::string text, double seconds) {
  hub_.later(seconds, [=, this] {
    std::unique_lock lock(receiversMutex_);
    // Looked up when the message falls due, so an object registered during the delay still gets
    // it. An unknown name leaves an empty entry, which a later registration fills.
    const JavaRef receiver = receivers_[objectName];
    // Released before the call, because the handler may itself call `receiveMessages`, which takes
    // this mutex and would wait for ever.
    lock.unlock();
    if (receiver) receiver->call(method, {text});
  });
}

JavaRef JavaStandIn::construct(const std::string& className, const JavaArgs& args) {
  Class& type = find(className);
  std::string name = withoutPackage(className);
  // With statics alone, the objects share the plain class name. They get no number, and their
  // construction is not logged.
  if (!type.constructor) {
    if (!type.statics) throw JavaError(className + " has no constructor");
    return std::make_shared<RecordedObject>(name, hub_.calls, type.statics);
  }
  if (++type.objectCount > 1) name += fmt::format("#{}", type.objectCount);
  // Logged before the constructor runs, so calls that it makes appear after it in the log.
  record(hub_.calls, name, "new", args);
  const JavaRef object = type.constructor(args);
  // The wrapper logs under the numbered name and passes the call on. Its lambda keeps the inner
  // object alive.
  return std::make_shared<RecordedObject>(
      name, hub_.calls, [object](auto& method, auto& arguments) { return object->call(method, arguments); });
}

JavaValue JavaStandIn::callStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
  const Class& type = find(className);
  if (!type.statics) throw JavaError(fmt::format("{} has no static method {}", className, method));
  record(hub_.calls, withoutPackage(className), method, args);
  return type.statics(method, args);
}

// Reading a field leaves no entry in the call log.
JavaValue JavaStandIn::staticField(const std::string& className, const std::string& field) {
  const auto& fields = find(className).fields;
  const auto found = fields.find(field);
  if (found == fields.end()) throw JavaError(fmt::format("{} has no field {}", className, field));
  return found->second;
}

JavaBridge::Listener JavaStandIn::listen(const std::string& interfaceName, Handler handler) {
  const auto listener = std::make_shared<ListenerObject>(withoutPackage(interfaceName), std::move(handler));
  // The registration owns no object of its own: its deleter unregisters the handler when the last
  // copy is dropped. The listener may live on in other hands and then ignores calls.
  return {listener, Registration(listener.get(), [listener](void*) { listener->unregister(); })};
}

JavaBridge::Registration JavaStandIn::receiveMessages(const std::string& objectName, Handler handler) {
  const Listener listener = listen(objectName, std::move(handler));
  const std::lock_guard lock(receiversMutex_);
  // A second registration under the same name takes the place of the first. The entry stays after
  // the registration is dropped, but its handler is gone, so messages to it have no effect.
  receivers_[objectName] = listener.object;
  return listener.registration;
}

JavaStandIn::Class& JavaStandIn::find(const std::string& className) {
  const auto found = classes_.find(className);
  if (found == classes_.end()) throw JavaError("no class " + className);
  return found->second;
}

}  // namespace platform::standin
