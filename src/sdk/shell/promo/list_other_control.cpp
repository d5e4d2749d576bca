/*
 * Lays out a row of other games and fills each item with a name and a downloaded picture. show()
 * reuses the container's children in order, adds items from the template when there are too few
 * and destroys the surplus. addItem() links the model and its item both ways, which lets
 * updateItem() find the item from the model alone.
 */
#include "sdk/shell/promo/list_other_control.hpp"

#include "engine/engine.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

/// So few items do not fill the window, and stand about its middle.
constexpr int kMostCentred = 3;
constexpr float kWindowMiddle = 370;

}  // namespace

void ItemOtherGameControl::initui() {
  nameLabel->text = data->name;
  // The default covers the wait for the download, so a reused item does not go on showing the
  // previous game's picture.
  avatarImage->sprite = avdefault;
  DownloadImage(avatarImage, data->avatar);
}

void ItemOtherGameControl::onclick() {
  if (data) engine::host().device.openUrl(data->link);
}

void ItemOtherGameControl::DownloadImage(engine::Ref<engine::ui::Image> image, const std::string& url) {
  // Each request takes the next number, and a reply with an older one is dropped. A slow first
  // picture thus cannot replace one asked for later.
  const auto take = [this, image, request = ++requestCount_](const platform::HttpReply& reply) {
    if (!reply.ok()) return SdkUtil::logd("{}", reply.error);
    if (request != requestCount_ || !image) return;
    if (const auto picture = engine::makeSprite(engine::decodeTexture(reply.body))) image->sprite = picture;
  };
  engine::host().http.send({.url = url}, owned(take));
}

void ListOtherControl::show(std::vector<OtherGamePtr> list) {
  object().show();
  listOther = std::move(list);
  const int count = static_cast<int>(listOther.size());
  // Two items of 240 start at 370 - 240 = 130 and end at 610, evenly about the middle. Four or
  // more start at 0.
  posXcurr = count <= kMostCentred ? kWindowMiddle - wItem * static_cast<float>(count) / 2 : 0;
  for (int i = 0; i < count; ++i) addItem(listOther[i], i + 1);
  // After the loop posXcurr is the right edge of the last item.
  container->size.x = std::max(posXcurr, wWindow);
  while (container->object().childCount() > count) container->object().child(count).destroyNow();
}

void ListOtherControl::addItem(const OtherGamePtr& model, int position) {
  engine::Object& row = container->object();
  engine::Object& item =
      position <= row.childCount() ? row.child(position - 1) : engine::instantiate(itemTemplate, &row);
  model->uiItem = item.widget();
  item.require<ItemOtherGameControl>().data = model;
  if (wWindow < 0) {
    wWindow = row.parent()->require<engine::ui::Widget>().rect().width;
    engine::log("aaaa={0}=={0}", wWindow);
  }
  model->uiItem->size.x = wItem;
  item.localPosition.x = posXcurr;
  posXcurr += wItem;
  updateItem(model);
}

void ListOtherControl::updateList() {
  for (const OtherGamePtr& model : listOther) updateItem(model);
}

void ListOtherControl::updateItem(const OtherGamePtr& model) {
  if (model->uiItem) model->uiItem->object().require<ItemOtherGameControl>().initui();
}

}  // namespace zuvizi::sdk
