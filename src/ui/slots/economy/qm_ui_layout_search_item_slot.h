#pragma once
// One item found by a name search: in the guide book's search a tap opens the item's
// information; in the request board's search a tap starts a request for the item while the
// player's limit allows one more.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

enum class eSearchUIType : int32_t { None = 0, RequestSelect = 1, Max = 2 };

class QmUILayoutSearchItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutSearchItemSlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemData : public QmUILayoutItem::DrawData {
   public:
    // The guide book's search: a name to show (empty: the item's) and the models' clip.
    ItemData(int32_t itemId, std::string name, rt::ui::UIPanel* rect);
    // The request board's search.
    ItemData(int32_t itemId, eSearchUIType type);

    int32_t ItemId = 0;
    std::string ItemName;
    rt::Ref<rt::ui::UIPanel> mRect;
    const Quenmar::GameData::DBC_ItemData* dbcItemData = nullptr;
    eSearchUIType SearchUIType = eSearchUIType::None;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::ui::UILabel> Label_Name;
  rt::Ref<rt::ui::UIPanel> ParentRect;
  int32_t mItemId = 0;

  QmUILayoutSearchItemSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnDrawItemClick();
  // Told to the request board's item choice that lists the row while it shows: an item within
  // the player's limit picked for a request.
  static rt::Sink<void(const Quenmar::GameData::DBC_ItemData* item)> OnRequestPick();
  void OnClickRequestSelect();

 private:
  void RegisterMessages();
};
