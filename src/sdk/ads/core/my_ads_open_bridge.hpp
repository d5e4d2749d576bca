#pragma once

#include <string>

#include "engine/event.hpp"
#include "engine/scene/component.hpp"

// An app-open ad that is loaded from a path. Android has no plug-in for it, so nothing is ever shown.
namespace zuvizi::sdk {

class MyAdsOpenIF {
 public:
  virtual ~MyAdsOpenIF() = default;

  virtual void load(const std::string& path, bool isCache) = 0;
  virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
  virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

class MyAdsOpenBridge : public engine::Component, public MyAdsOpenIF {
 public:
  static inline engine::Ref<MyAdsOpenBridge> Instance;

  /// Raised on the thread that reports them.
  struct Events {
    engine::Event<> onLoaded, onOpen, onClose;
    engine::Event<std::string> onLoadFail;
  };
  static Events& events();

  void load(const std::string& path, bool isCache) override;
  bool show(const std::string&, int, int) override { return false; }
  void loadAndShow(const std::string&, bool, int, int) override {}

  void CBLoaded() { events().onLoaded(); }
  void CBLoadFail(const std::string& err) { events().onLoadFail(err); }
  void CBOpen() { events().onOpen(); }
  void CBClose() { events().onClose(); }

  // The same as messages, each with one text.
  void iOSCBLoaded(const std::string&) { CBLoaded(); }
  void iOSCBLoadFail(const std::string& err) { CBLoadFail(err); }
  void iOSCBOpen(const std::string&) { CBOpen(); }
  void iOSCBClose(const std::string&) { CBClose(); }

  void onCreate() override;
};

class MyAdsOpenAndroid : public MyAdsOpenIF {
 public:
  static constexpr const char* MyAdsOpenName = "zuvizi.plugin.myopenads.MyAdsOpen";
  static constexpr const char* IFMyAdsOpenName = "zuvizi.plugin.myopenads.IFMyAdsOpen";

  void load(const std::string&, bool) override {}
  bool show(const std::string&, int, int) override { return false; }
  void loadAndShow(const std::string&, bool, int, int) override {}

  // The listener's side. With no bridge they are dropped.
  void onLoaded();
  void onLoadFail(const std::string& err);
  void onStart();
  void onClose();
};

}  // namespace zuvizi::sdk
