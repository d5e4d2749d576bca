/*
 * Builds popups and screens under the roots of the two view managers, then checks which are on,
 * how they are stacked and which callbacks came. make() assembles a view from flags, drawn() reads
 * the popup root back, and note() collects callback texts in notes. Tests move the clips along
 * with run(), so a check on either side of kClipSeconds tells whether a hide clip was waited for.
 * One test joins both managers: an open popup takes the controls from the current screen.
 */
#include "game/ui/singleton.hpp"
#include "game/ui/singleton_popup.hpp"
#include "game/ui/singleton_screen.hpp"
#include "scenes/shell/shell.hpp"
#include "support/world_test.hpp"

namespace GamePlugins {
namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;

// Waits in the tests bracket this length: once a hide has begun, 0.4 is too short and a further
// 0.2, 0.6 in total, is enough.
constexpr float kClipSeconds = 0.5f;

struct Offer : SingletonPopup<Offer> {};
struct SpecialOffer : Offer {};

struct Page : BaseScreen {
  bool controlsOn = false;
  void onEnableControl() override { controlsOn = true; }
  void onDisableControl() override { controlsOn = false; }
};

// The override leaves out the call to the base hook, which is what gets this screen reported.
struct CarelessPage : BaseScreen {
  void onEnable() override {}
};

struct Jukebox : Core::Model::Singleton<Jukebox> {};

class ViewStack : public test::WorldTest {
 protected:
  enum Flags { kPlain = 0, kAnimated = 1, kCached = 2 };

  ViewStack() { scenes::registerViewManagers(); }

  template <class T = BasePopup>
  Ref<T> make(const std::string& name, int flags = kPlain) {
    // The type alone picks the root: what derives from BasePopup goes under the popup root, the
    // rest under the screen root.
    Object& parent = std::is_base_of_v<BasePopup, T> ? *popups().parent : *screens().parent;
    const auto fill = [flags](Object& root) {
      T& view = root.add<T>();
      view.isCache = flags & kCached;
      if (!(flags & kAnimated)) return;
      root.add<engine::Animator>();
      view.showAnimationClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"in", kClipSeconds});
      view.hideAnimationClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"out", kClipSeconds});
    };
    return engine::instantiate({name, fill}, &parent).template require<T>();
  }

  /// What is on under the popup root, from back to front.
  static std::vector<std::string> drawn() {
    std::vector<std::string> names;
    for (const Object* child : popups().parent->children()) {
      if (child->activeSelf()) names.push_back(child->name);
    }
    return names;
  }

  engine::Action note(std::string what) {
    return engine::unowned([this, what] { notes.push_back(what); });
  }

  static PopupManager& popups() { return PopupManager::Instance(); }
  static ScreenManager& screens() { return ScreenManager::Instance(); }

  std::vector<std::string> notes;
};

TEST_F(ViewStack, TheDimLiesUnderTheFrontPopupAndGoesWithTheLast) {
  make("Spare", kCached)->object().hide();
  const auto a = make("A", kCached);
  a->Show();
  const auto b = make("B");
  b->Show();
  EXPECT_THAT(drawn(), ElementsAre("A", "Dim", "B"));

  // Showing an open popup again moves it to the front, and the dim follows to lie just behind it.
  a->Show();
  EXPECT_THAT(drawn(), ElementsAre("B", "Dim", "A"));
  // The result tells whether a popup is left: closing A leaves B and gives true, closing B leaves
  // none and gives false.
  EXPECT_TRUE(popups().SequenceHidePopup());
  EXPECT_THAT(drawn(), ElementsAre("Dim", "B"));
  EXPECT_FALSE(popups().SequenceHidePopup());
  EXPECT_THAT(drawn(), ElementsAre());
  EXPECT_TRUE(a && popups().cachePopup.contains(*a));
  EXPECT_FALSE(b);
}

TEST_F(ViewStack, ACachedPopupComesBackInFrontOfLaterOnes) {
  const auto cached = make("Cached", kCached);
  cached->Show();
  cached->Hide();
  for (const char* name : {"A", "B", "C"}) make(name)->Show();
  cached->Show();
  EXPECT_THAT(drawn(), ElementsAre("A", "B", "C", "Dim", "Cached"));
  EXPECT_TRUE(popups().cachePopup.empty());
}

TEST_F(ViewStack, APopupThatReplacesOthersWaitsForTheirHideClipsAndDropsTheirCallbacks) {
  const auto a = make("A", kAnimated), b = make("B");
  b->object().hide();
  a->Show(note("A shown"), note("A hidden"));
  run(0.55);
  EXPECT_THAT(notes, ElementsAre());
  run(0.1);

  // The last argument, false, makes B replace A. B waits for A's 0.5 s hide clip, so it is not yet
  // shown at 0.4 but is at 0.6, and "A hidden" stays out of the notes.
  b->Show(note("B shown"), note("B hidden"), false);
  run(0.4);
  EXPECT_THAT(notes, ElementsAre("A shown"));
  run(0.2);
  EXPECT_THAT(notes, ElementsAre("A shown", "B shown"));
  EXPECT_THAT(drawn(), ElementsAre("Dim", "B"));
}

TEST_F(ViewStack, ShowingDuringAHideCancelsTheDestruction) {
  const auto popup = make("A", kAnimated);
  popup->Show();
  popup->Hide(note("first hide"));
  run(0.2);
  popup->Show({}, {}, false);
  // Two seconds are well past the hide clip, so a destruction still pending would have happened by
  // now.
  run(2);
  ASSERT_TRUE(popup);
  EXPECT_THAT(drawn(), ElementsAre("Dim", "A"));

  // At time scale 0 a clip cannot advance, so the hide has to finish at once, without a run().
  engine::Time::setScale(0);
  popup->Hide(note("second hide"));
  EXPECT_FALSE(popup);
  EXPECT_THAT(notes, ElementsAre("second hide"));
}

TEST_F(ViewStack, PopupsHoldTheCurrentScreensControlsUntilTheLastCloses) {
  const auto page = make<Page>("Page");
  run(0.1);
  EXPECT_TRUE(page->controlsOn);
  make("A")->Show();
  const auto replacement = make("B");
  replacement->Show({}, {}, false);
  EXPECT_FALSE(page->controlsOn);
  replacement->OnCloseClick();
  EXPECT_TRUE(page->controlsOn);
}

TEST_F(ViewStack, FinishingAScreenBringsBackTheOneUnderItAndTheLastLeavesNone) {
  const auto a = make<Page>("A");
  a->Show();
  a->Show();
  EXPECT_TRUE(a->running() && a->controlsOn);

  const auto b = make<Page>("B", kAnimated);
  b->Show(true);
  EXPECT_FALSE(a->running());
  EXPECT_EQ(a->screenStatus, ScreenStatus::Background);
  run(1);

  // B was shown with true, so its hide clip plays although Finish gets false.
  b->Finish(false, note("B gone"));
  run(0.4);
  EXPECT_TRUE(b) << "an animated showing is followed by an animated hide";
  run(0.2);
  EXPECT_FALSE(b);
  EXPECT_TRUE(a->running() && screens().currentScreen == a.get());

  a->Finish(false, note("A gone"));
  EXPECT_FALSE(screens().currentScreen);
  EXPECT_THAT(notes, ElementsAre("B gone", "A gone"));
  run(1);
}

TEST_F(ViewStack, AScreenThatSkipsABaseHookIsReported) {
  make<CarelessPage>("Careless");
  run(0.1);
  expectedErrors = 1;
  EXPECT_TRUE(log.contains("flow of screen Careless"));
}

TEST_F(ViewStack, OfTheScreensThatARootStartsWithOnlyTheFirstStaysOn) {
  const auto off = make<Page>("Off"), first = make<Page>("First"), second = make<Page>("Second");
  // Off was made first but is switched off before the root is searched, so First is the screen
  // that stays on.
  off->object().hide();
  screens().getExixtScreen();
  EXPECT_TRUE(first->running());
  EXPECT_FALSE(off->running() || second->running());
  // Two equal calls give two answers, so the lookup has an effect of its own and the order of
  // these lines matters.
  EXPECT_EQ(screens().CheckExistScreen<Page>(), off.get());
  EXPECT_EQ(screens().CheckExistScreen<Page>(), first.get());
}

TEST_F(ViewStack, SingleInstancesAreFoundBeforeTheyAreMade) {
  EXPECT_FALSE(Offer::Instance()) << "there is no template";
  const auto special = make<SpecialOffer>("Special");
  EXPECT_EQ(Offer::Instance().get(), special.get());
  special->Show();
  // The stack is matched by exact type, whereas Instance() above accepts a derived one.
  EXPECT_TRUE(popups().CheckStack(typeid(SpecialOffer)));
  EXPECT_FALSE(popups().CheckStack(typeid(Offer)));

  EXPECT_FALSE(TmpScreen::CheckInstance());
  const auto screen = TmpScreen::Instance();
  EXPECT_TRUE(screen && TmpScreen::Instance() == screen);

  EXPECT_THAT(Jukebox::Instance().object().name, testing::MatchesRegex(R"(\(singleton\) GamePlugins::.*Jukebox)"));
  restart();
  Jukebox& placed = spawn<Jukebox>();
  spawn<Jukebox>();
  EXPECT_EQ(&Jukebox::Instance(), &placed);
}

}  // namespace
}  // namespace GamePlugins
