#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.hpp"

namespace platform {
struct HttpReply;
}

namespace zuvizi::sdk {

/// The kinds of data, as `typeData` numbers them.
enum DataKind : int { kTextData = 0, kPictureData = 1, kOtherData = 2 };

/// Takes `kDownloaded` when the file is in place, `kDownloadFailed` when it is not.
using onDownloadFile = engine::Callback<int>;
inline constexpr int kDownloaded = 1, kDownloadFailed = -1;

struct Object4DownloadUtil {
  std::string url;
  std::string path;
  int typeData = kOtherData;
  onDownloadFile cb;
};

/// Downloads files one at a time, in the order asked.
class DownLoadUtil : public engine::Component {
 public:
  static inline engine::Ref<DownLoadUtil> Instance;

  /// Without a `path` the file goes to the caches folder, and is not fetched if it is there already. Without an
  /// instance nothing happens and nobody is called.
  static void downloadText(const std::string& url, const std::string& path = {}, onDownloadFile cb = {});
  static void downloadImg(const std::string& url, const std::string& path = {}, onDownloadFile cb = {});
  static void downloadData(const std::string& url, const std::string& path = {}, onDownloadFile cb = {});

  static std::string pathCache();
  /// Where the file of this address lies in the caches folder, or would.
  static std::string cachedFile(const std::string& url, int typeData);
  static void checkDirecCache();

  void doDownloadData(const std::string& url, const std::string& path, int typeData, onDownloadFile cb);

  void onCreate() override;

 private:
  void fetchNext();
  void finish(const Object4DownloadUtil& request, const platform::HttpReply& reply);

  bool isloading = false;
  std::deque<Object4DownloadUtil> listLoad;
};

/// Whole files. What fails throws.
struct FileHandler {
  static void writeBytes(const std::string& path, std::string_view data);
  static std::string readBytes(const std::string& path);
  static bool isExist(const std::string& path);
  static void Delete(const std::string& path);
};

}  // namespace zuvizi::sdk
