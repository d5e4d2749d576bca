/*
 * Registers Java classes whose objects answer the game's calls to four ad plug-ins out of an
 * AdInventory. A call arrives by name, is looked up in a table that the constructors fill, and
 * runs a small body that unpacks the arguments and works on the inventory. Events travel the other
 * way: the inventory reports an AdEvent, the plug-in's encode function turns it into a method name
 * with arguments, and the hub calls the game's listener with them. The classes differ in how they
 * key their ads and in how they encode events.
 */
#include <fmt/format.h>

#include "platform/standin/ad_inventory.hpp"
#include "platform/standin/ad_standins.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

using Kind = AdEvent::Kind;
using Args = const JavaArgs&;

const std::string& text(Args args, std::size_t index) { return argument<std::string>(args, index); }

/// A call of the game's listener.
struct Callback {
  std::string method;
  JavaArgs args;

  // Appends at the end, so the order of the add calls is the order in which the listener gets its
  // arguments.
  void add(JavaArgs more) { args.insert(args.end(), more.begin(), more.end()); }
};

/// A plug-in object: a table of methods over an inventory, which reports to the listener that it was constructed with.
class AdPlugin : public JavaObject {
 public:
  // An unknown name throws, so a method that the game calls must be in the table even when it has
  // nothing to do; accept is for those.
  JavaValue call(const std::string& method, Args args) override {
    const auto found = methods_.find(method);
    if (found == methods_.end()) throw JavaError("no method " + method);
    return found->second(args);
  }

 protected:
  // The listener is the second constructor argument. The reporting function captures the hub, the
  // listener and a plain encode pointer but not the plug-in, so an inventory kept alive by a
  // waiting banner can still report after the plug-in is gone. The hub has to outlive them all.
  AdPlugin(Hub& hub, Args constructorArgs, std::string network, Callback (*encode)(const AdEvent&))
      : ads(std::make_shared<AdInventory>(
            hub, std::move(network),
            [&hub, encode, listener = argument<JavaRef>(constructorArgs, 1)](const AdEvent& event) {
              auto [method, args] = encode(event);
              hub.java.callBack(listener, std::move(method), std::move(args));
            })) {}

  template <class Body>
  void define(const std::string& method, Body body) {
    // The table needs one signature, so a body without a result is wrapped to give an empty
    // JavaValue. Defining a name again replaces the earlier body.
    methods_[method] = [body](Args args) -> JavaValue {
      if constexpr (std::is_void_v<decltype(body(args))>) {
        body(args);
        return {};
      } else {
        return body(args);
      }
    };
  }

  /// Methods that set up what a placeholder has no use for.
  void accept(std::initializer_list<const char*> methods) {
    for (const char* method : methods) define(method, [](Args) {});
  }

  const std::shared_ptr<AdInventory> ads;

 private:
  std::map<std::string, std::function<JavaValue(Args)>> methods_;
};

// Adds the error for either kind of failure, three values for a payment and nothing for other
// kinds. MAX handles its own payments and does not come here with them.
void addFailureOrPaidValue(Callback& callback, const AdEvent& event) {
  if (event.kind == Kind::LoadFail || event.kind == Kind::FailedToShow) callback.add({event.err});
  if (event.kind == Kind::Paid)
    callback.add({event.paid.precisionType, event.paid.currencyCode, event.paid.valueMicros});
}

/// AdMob and MAX: ads are kept by placement, and every callback begins with the format's code.
class PlacementPlugin : public AdPlugin {
 protected:
  PlacementPlugin(Hub& hub, Args args, std::string network, Callback (*encode)(const AdEvent&))
      : AdPlugin(hub, args, std::move(network), encode) {
    accept({"Initialize", "setTestDevices", "setCfNtFull"});
    defineFullScreen("OpenAd", AdFormat::Open);
    defineFullScreen("NativeFull", AdFormat::NativeFull, 2);
  }

  // Gives the three arguments that every placement callback starts with; the encoders append
  // theirs behind. A kind without an entry makes the lookup throw, so a new kind needs one here.
  // The listener is called by these names, so their spelling has to match its methods exactly.
  static Callback begin(const AdEvent& event) {
    static const std::map<Kind, std::string> kMethods = {
        {Kind::Loaded, "onLoaded"},       {Kind::LoadFail, "onLoadFail"},      {Kind::FailedToShow, "onShowFail"},
        {Kind::Showed, "onShowed"},       {Kind::Impression, "onImpresstion"}, {Kind::Paid, "onPaidEvent"},
        {Kind::Dismissed, "onDismissed"}, {Kind::Reward, "onRewarded"},
    };
    // The format goes out as its number, which ties the order of the AdFormat enumerators to what
    // the game expects.
    return {kMethods.at(event.kind), {static_cast<int>(event.format), event.placement, event.adsId}};
  }

  // The game passes the placement first and the ad's id second; the placement together with the
  // format makes the slot.
  void defineLoad(const std::string& name, AdFormat format) {
    define("load" + name, [=, this](Args args) { ads->load({format, text(args, 0)}, text(args, 1)); });
  }

  /// `delayArgument` is where the show has its delay in milliseconds, if it has one.
  void defineFullScreen(const std::string& name, AdFormat format, std::optional<std::size_t> delayArgument = {}) {
    defineLoad(name, format);
    define("show" + name, [=, this](Args args) {
      // Without a delay argument the show is immediate. Otherwise milliseconds become seconds, so
      // 1500 turns into 1.5.
      const int delayMillis = delayArgument ? argument<int>(args, *delayArgument) : 0;
      return ads->show({format, text(args, 0)}, static_cast<float>(delayMillis) / 1000);
    });
  }
};

class AdmobPlugin final : public PlacementPlugin {
 public:
  AdmobPlugin(Hub& hub, Args args) : PlacementPlugin(hub, args, "AdMob", encode) {
    defineFullScreen("Full", AdFormat::Full, 1);
    defineFullScreen("Gift", AdFormat::Gift);
    define("clearCurrFull", [this](Args args) { ads->drop({AdFormat::Full, text(args, 0)}); });
    define("clearCurrGift", [this](Args args) { ads->drop({AdFormat::Gift, text(args, 0)}); });
    defineBanner("Banner", AdFormat::Banner);
    defineBanner("BannerCl", AdFormat::BannerCl);
    defineBanner("BannerRect", AdFormat::BannerRect);
  }

 private:
  static Callback encode(const AdEvent& event) {
    Callback callback = begin(event);
    addFailureOrPaidValue(callback, event);
    return callback;
  }

  void defineBanner(const std::string& name, AdFormat format) {
    defineLoad(name, format);
    define("show" + name, [=, this](Args args) {
      const AdInventory::Slot slot{format, text(args, 0)};
      // The banner is asked for whether or not an ad is there, and the answer to the game then
      // says whether the slot holds one. Hiding and destroying ignore the placement and act on the
      // whole format.
      ads->showOnlyBanner(slot, edgeOf(argument<int>(args, 1)));
      return ads->holds(slot);
    });
    define("hide" + name, [=, this](Args) { ads->hideBanners(format); });
    define("destroy" + name, [=, this](Args) { ads->dropBanners(format); });
  }
};

class MaxPlugin final : public PlacementPlugin {
 public:
  MaxPlugin(Hub& hub, Args args) : PlacementPlugin(hub, args, "MAX", encode) {}

 private:
  static Callback encode(const AdEvent& event) {
    Callback callback = begin(event);
    const MaxRevenue& revenue = event.revenue;
    // A loaded ad adds the network's name as a fourth argument. A payment adds five values of its
    // own in place of the shared three, which makes eight in all.
    if (event.kind == Kind::Loaded) {
      callback.add({event.netName});
    } else if (event.kind == Kind::Paid) {
      callback.add({event.netName, revenue.format, revenue.adPlacement, revenue.netPlacement, revenue.value});
    } else {
      addFailureOrPaidValue(callback, event);
    }
    return callback;
  }
};

/// myTarget and Yandex: one ad of each format, and a listener method for each format and kind.
class SlotPlugin final : public AdPlugin {
 public:
  SlotPlugin(Hub& hub, Args args, std::string network) : AdPlugin(hub, args, std::move(network), encode) {
    accept({"Initialize", "addTestDevice", "setTestMode"});
    // These slots are fixed here, so the load methods take the ad's id as their first argument,
    // with no placement before it.
    defineFullScreen("Full", {AdFormat::Full, ""});
    defineFullScreen("Gift", {AdFormat::Gift, ""});
    define("showBanner", [this](Args args) { loadAndShowBanner(text(args, 0), argument<int>(args, 1)); });
    define("setBannerPos", [this](Args args) { *edge_ = edgeOf(argument<int>(args, 0)); });
    define("hideBanner", [this](Args) { ads->hideBanners(AdFormat::Banner); });
  }

 private:
  static Callback encode(const AdEvent& event) {
    static const std::map<Kind, std::string> kEndings = {
        {Kind::Loaded, "Loaded"},       {Kind::LoadFail, "LoadFail"},      {Kind::FailedToShow, "FailedToShow"},
        {Kind::Showed, "Showed"},       {Kind::Impression, "Impresstion"}, {Kind::Paid, "PaidEvent"},
        {Kind::Dismissed, "Dismissed"}, {Kind::Reward, "Reward"},
    };
    // The method name is put together from stem and ending: a loaded Full ad gives "onFullLoaded".
    // Whatever is neither a banner nor Full counts as Gift.
    const char* stem = isBanner(event.format) ? "Banner" : event.format == AdFormat::Full ? "Full" : "Gift";
    Callback callback{fmt::format("on{}{}", stem, kEndings.at(event.kind))};
    // The banner's impression is spelled differently from the full-screen ones, so it replaces the
    // name built from the table.
    if (isBanner(event.format) && event.kind == Kind::Impression) callback.method = "onBannerImpression";
    addFailureOrPaidValue(callback, event);
    return callback;
  }

  void defineFullScreen(const std::string& name, const AdInventory::Slot& slot) {
    define("load" + name, [=, this](Args args) { ads->load(slot, text(args, 0)); });
    define("show" + name, [=, this](Args) { return ads->show(slot); });
    define("clearCurr" + name, [=, this](Args) { ads->drop(slot); });
  }

  /// The banner comes up when it arrives, even if it was hidden meanwhile.
  void loadAndShowBanner(const std::string& adsId, int pos) {
    *edge_ = edgeOf(pos);
    const AdInventory::Slot slot{AdFormat::Banner, adsId};
    // Holds the inventory and the edge instead of the plug-in, so it still works if the plug-in
    // goes first. The edge is read only when this runs, so a setBannerPos made while the ad loads
    // still counts.
    const auto show = [slot, inventory = ads, edge = edge_] { inventory->showOnlyBanner(slot, *edge); };
    // An ad already held comes up at once, and a fresh load is asked for in either case.
    if (ads->holds(slot)) show();
    ads->load(slot, adsId, show);
  }

  // Shared with the closures of banners still loading, which is how a later change of position
  // reaches them.
  std::shared_ptr<AdInventory::Edge> edge_ = std::make_shared<AdInventory::Edge>();
};

// Each construction by the game makes a separate plug-in with its own inventory. The extra
// arguments are copied into the factory, while the hub is held by reference.
template <class Plugin, class... Extra>
void definePlugin(Hub& hub, const std::string& className, Extra... extra) {
  hub.java.defineClass(className,
                       [&hub, extra...](Args args) { return std::make_shared<Plugin>(hub, args, extra...); });
}

}  // namespace

void installAdPlugins(Hub& hub) {
  definePlugin<AdmobPlugin>(hub, "zuvizi.plugin.myads.adsmob.AdsAdmobMy");
  definePlugin<MaxPlugin>(hub, "zuvizi.plugin.myads.adsmax.AdsMaxMy");
  definePlugin<SlotPlugin>(hub, "zuvizi.plugin.myads.mytarget.AdsMyTarget", "myTarget");
  definePlugin<SlotPlugin>(hub, "zuvizi.plugin.myads.myyandex.AdsMyYandex", "Yandex");
}

}  // namespace platform::standin
