#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace zuvizi::sdk {

struct OtherGameModel {
  std::string avatar;  ///< The address of its picture.
  std::string link;
  std::string name;
  engine::Ref<engine::ui::Widget> uiItem;  ///< Once it has been laid out.
};
using OtherGamePtr = std::shared_ptr<OtherGameModel>;

/// One named icon of the strip.
class ItemOtherGameControl : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> avatarImage;
  engine::Ref<engine::ui::Label> nameLabel;
  engine::SpritePtr avdefault;
  OtherGamePtr data;

  void initui();
  void onclick();
  /// Not through the cache. Only the picture that was last asked for is shown.
  void DownloadImage(engine::Ref<engine::ui::Image> image, const std::string& url);

 private:
  int requestCount_ = 0;
};

/// A row of other games, for a caller that has a list of its own.
class ListOtherControl : public engine::Component {
 public:
  static inline engine::Ref<ListOtherControl> Instance;

  engine::Ref<engine::ui::Widget> container;  ///< Its children are the items, placed from its left edge.
  engine::Template itemTemplate;
  float wItem = 240;

  void show(std::vector<OtherGamePtr> list);
  void hidden() { object().hide(); }
  void updateList();
  void updateItem(const OtherGamePtr& model);

  void onCreate() override { Instance = this; }

 private:
  /// `position` counts from 1.
  void addItem(const OtherGamePtr& model, int position);

  std::vector<OtherGamePtr> listOther;
  float posXcurr = 0;
  float wWindow = -1;  ///< Measured with the first item.
};

}  // namespace zuvizi::sdk
