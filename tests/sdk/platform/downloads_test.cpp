/*
 * Checks how addresses turn into cache file names and how DownLoadUtil and ImageLoader fetch,
 * cache and hand back files and pictures. A loopback server answers through serve(), where the
 * path picks the kind of reply, including slow, redirected and broken ones. Callbacks made by
 * note() and notePicture() append "name result" to one list, so a test can compare the outcome and
 * the order of completion together. Downloads run one after another and need run() to finish,
 * while a cached file is answered within the call.
 */
#include <thread>

#include "platform/files.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/platform/image_loader.hpp"
#include "support/loopback_server.hpp"
#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

using test::LoopbackServer;
using testing::ElementsAre;

// The name is the Base64 of the address without its extension, then the extension: "img/c" gives
// aW1nL2M=. An ending of one or five characters is not taken as an extension, so it is encoded
// with the rest and the kind supplies .jpg, .txt or .dat. Slashes, backslashes and line breaks
// become underscores, also a slash that Base64 itself produces, as for "img/c?", so a name cannot
// lead into another folder.
TEST(CacheNames, AreBareFileNamesMadeFromTheAddress) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"img/c.png", kPictureData, "aW1nL2M=.png"},
      {"img/c.webp2", kPictureData, "aW1nL2Mud2VicDI=.jpg"},
      {"list/config", kTextData, "bGlzdC9jb25maWc=.txt"},
      {"img/c.j", kOtherData, "aW1nL2Muag==.dat"},
      {"img/c?.png", kPictureData, "aW1nL2M_.png"},
      {"a.b/\\\n", kTextData, "YQ==.b___"},
      {"é", kTextData, "w6k=.txt"},
  };
  for (const auto& [url, kind, name] : cases) EXPECT_EQ(ImageLoader::url2nameData(url, kind), name);
}

// The width serves as the mark by which a test recognises a picture in its callback.
std::string pngOfWidth(int width) { return engine::encodePng(engine::Bitmap(width, 2, engine::kWhite)); }

LoopbackServer::Reply serve(const LoopbackServer::Request& request) {
  const std::string& path = request.target;
  if (path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (path == "/fail") return {.status = 500, .body = "sorry"};
  if (path == "/moved") return {.status = 302, .headers = {{"Location", "/here"}}};
  if (path == "/local") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
  if (path == "/broken") return {.body = "the first half", .breakOff = true};
  // PNG data under a .jpg name: the picture must be recognised by its content, not by its ending.
  if (path == "/small.jpg") return {.body = pngOfWidth(3)};
  if (path == "/huge.png") return {.body = pngOfWidth(5000)};
  return {.body = "body of " + path};
}

class DownloadThreads : public test::WorldTest {
 protected:
  DownloadThreads() {
    spawn<DownLoadUtil>();
    spawn<ImageLoader>();
  }

  onDownloadFile note(std::string name) {
    // The name is captured by value because the callback can run after the caller's loop variable
    // is gone.
    return engine::unowned([this, name](int state) { answers.push_back(fmt::format("{} {}", name, state)); });
  }
  onLoadImageTexture notePicture(std::string name) {
    // Reduces the answer to a number: the width of the picture, or 0 for a null one.
    return engine::unowned([state = note(name)](engine::TexturePtr picture) { state(picture ? picture->width : 0); });
  }
  std::optional<std::string> cached(const std::string& path) {
    return platform::readFile(DownLoadUtil::cachedFile(server.url(path), kTextData));
  }

  LoopbackServer server{serve};
  std::vector<std::string> answers;
};

TEST_F(DownloadThreads, GoInOrderPastEveryKindOfFailureAndKeepOnlyWholeFiles) {
  // Base64 makes the 300 characters longer still, beyond the 255 bytes that common file systems
  // allow for a file name, so this download fails at its file.
  const std::string tooLong = "/" + std::string(300, 'x');
  // /slow comes first and delays its reply by 100 ms; that it is still answered first shows that
  // the queue keeps its order.
  for (const std::string path : {"/slow", "/fail", "/moved", "/broken", "/local"}) {
    DownLoadUtil::downloadText(server.url(path), "", note(path));
  }
  DownLoadUtil::downloadText(server.url(tooLong), "", note("long"));
  DownLoadUtil::downloadText("file:///etc/passwd", "", note("file"));
  DownLoadUtil::downloadText(server.url("/unasked"));
  run(1);

  EXPECT_THAT(answers, ElementsAre("/slow 1", "/fail -1", "/moved 1", "/broken -1", "/local -1", "long -1", "file -1"));
  EXPECT_EQ(cached("/moved"), "body of /here");
  EXPECT_EQ(cached("/unasked"), "body of /unasked");
  // Only /slow, /moved and /unasked leave a file. A partial file from /broken would raise the
  // count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DownLoadUtil::pathCache()), {}), 3);
}

TEST_F(DownloadThreads, TheCacheAnswersAtOnceButAGivenPathIsAlwaysFetched) {
  DownLoadUtil::downloadText(server.url("/a"));
  run(0.1);
  DownLoadUtil::downloadText(server.url("/a"), "", note("cached"));
  // There is no run() before this check, so the answer must have come from within the call.
  EXPECT_THAT(answers, ElementsAre("cached 1"));

  const std::string file = data / "own.dat";
  FileHandler::writeBytes(file, "old");
  DownLoadUtil::downloadData(server.url("/broken"), file);
  run(0.1);
  // The broken transfer must not touch the existing file until a whole body is there to replace
  // it.
  EXPECT_EQ(FileHandler::readBytes(file), "old");
  DownLoadUtil::downloadData(server.url("/a"), file);
  run(0.1);
  EXPECT_EQ(FileHandler::readBytes(file), "body of /a");
  // /a, /broken and /a again: the cached call made no request, and the given path caused one
  // although /a was in the cache.
  EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(DownloadThreads, ACallbackMayStartADownload) {
  const auto chain = [this](int) { DownLoadUtil::downloadText(server.url("/c"), "", note("c")); };
  DownLoadUtil::downloadText(server.url("/a"), "", engine::unowned(chain));
  DownLoadUtil::downloadText(server.url("/b"), "", note("b"));
  run(0.5);
  // c is queued while the callback of a runs, when b is already waiting, so b is answered first.
  EXPECT_THAT(answers, ElementsAre("b 1", "c 1"));
}

TEST_F(DownloadThreads, APictureIsFetchedOnceAndWhatIsNoPictureNeverAnswers) {
  for (const std::string path : {"/fail", "/small.jpg", "/text", "/huge.png", "/broken", "/small.jpg"}) {
    ImageLoader::loadImageTexture(server.url(path), 100, 100, notePicture(path));
  }
  run(0.5);
  EXPECT_THAT(answers, ElementsAre("/small.jpg 3", "/small.jpg 3"));
  // Six loads make five requests, as the second /small.jpg uses the file fetched by the first.
  EXPECT_EQ(server.requests().size(), 5);

  answers.clear();
  // A cached file that cannot be decoded is answered with a null picture, unlike a failed
  // download, which gives no answer.
  platform::writeFile(DownLoadUtil::cachedFile(server.url("/small.jpg"), kPictureData), "damaged");
  ImageLoader::loadImageTexture(server.url("/small.jpg"), 100, 100, notePicture("damaged"));
  ImageLoader::Instance->loadTexttureFromCache("absent.png", 100, 100, notePicture("absent"));
  run(0.1);
  EXPECT_THAT(answers, ElementsAre("absent 0", "damaged 0"));
}

TEST_F(DownloadThreads, NamedPicturesStayInTheDataFolder) {
  const auto picture = engine::makeTexture(engine::Bitmap(4, 2));
  ImageLoader::SaveTexture(picture, "poster");
  // Resolved against the data folder this would be escaped.png beside the caches folder, the very
  // path checked below.
  ImageLoader::SaveTexture(picture, "caches/../escaped");
  EXPECT_FALSE(FileHandler::isExist(data / "escaped.png"));

  for (const std::string name : {"poster", "absent"}) {
    // The sprite is used without a null check, so the absent name must not call back at all.
    const auto take = [state = note(name)](engine::SpritePtr sprite) { state(sprite->texture->width); };
    ImageLoader::LoadSprite(name, 720, 1280, engine::unowned(take));
  }
  EXPECT_THAT(answers, ElementsAre("poster 4"));
}

}  // namespace
}  // namespace zuvizi::sdk
