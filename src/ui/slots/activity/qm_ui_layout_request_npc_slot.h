#pragma once
// An NPC request on the board: the NPC playing one of its animations, the rewards of its request
// row with the player's and the board event's buffs, and the event effects of the hot time.

#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/math/color.h"
#include "ui/slots/activity/qm_ui_layout_request_base_slot.h"

namespace Quenmar::GameData {
class DBC_RequestData;
enum class Ref_RewardType : int32_t;
}  // namespace Quenmar::GameData
class QmUIChildWidgetAlign;

class QmUILayoutRequestNpcSlot : public QmUILayoutRequestBaseSlot {
 public:
  RT_DESCRIBED(QmUILayoutRequestNpcSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  enum class eNpcRewardValueKind : int32_t {
    None = -1, Exp = 0, Gold = 1, Heart = 2, Cash = 3, NpcGF = 4, Item1 = 5, Item2 = 6, Item3 = 7, Max = 8
  };
  enum class eNpcRewardItemKind : int32_t { None = 0, Item1 = 5, Item2 = 6, Item3 = 7, Max = 99 };
  enum class eNpcEventKind : int32_t { CoolTime = 0, Count = 1, Gold = 2, Exp = 3, NpcGF = 4 };

  class RequestNpcSlotData : public RequestSlotData {
   public:
    RequestNpcSlotData(std::shared_ptr<CDRequestItem> request, const Quenmar::GameData::DBC_RequestData* row)
        : RequestSlotData(std::move(request)), m_RequestData(row) {}
    const Quenmar::GameData::DBC_RequestData* RequestData() const { return m_RequestData; }
    const Quenmar::GameData::DBC_RequestData* m_RequestData = nullptr;
  };

  int32_t otherState = 0;
  rt::Ref<rt::GameObject> m_CharacterObjectHandler;
  rt::Ref<rt::GameObject> m_WaitWidget;
  rt::Ref<rt::GameObject> m_RequestInfoWidget;
  rt::Ref<QmUIChildWidgetAlign> m_RewardAlign;
  std::vector<rt::Ref<rt::ui::UIWidget>> m_NpcRewardWidgets;
  std::vector<rt::Ref<rt::ui::UILabel>> m_NpcRewardLabels;
  std::vector<rt::Ref<rt::Component>> m_RewardItemObjectHandler;
  std::vector<rt::Ref<rt::ui::UISprite>> m_RewardItemSprite;
  std::vector<rt::Ref<rt::ui::UISprite>> m_RewardItemSkinColorBGLayerA;
  std::vector<rt::Ref<rt::ui::UISprite>> m_RewardItemSkinColorBGLayerB;
  rt::Ref<rt::ui::UISprite> m_RequestItemCountLabelBG;
  std::vector<rt::Ref<rt::GameObject>> m_EventEffect;
  rt::Color m_EventLabelColor = rt::Color::White();
  rt::Color m_DefalutLabelColor = rt::Color::White();
  rt::Color m_DefalutCountBGColor = rt::Color::White();

  void SetRequestSlot(RequestSlotData& data) override;
  void SetRequestCountInfo(RequestSlotData& data) override;
  void SetRewardValue(RequestSlotData& data) override;
  void OnClickRequestSlot(RequestSlotData& data) override;
  // An NPC request's tap, told to the board that lists the row while it shows.
  static rt::Sink<void(const std::shared_ptr<CDRequestItem>& request)> OnOpenRequest();
  void OnDespawnedDrawItem() override;

  void SetActiveEventEffect(eNpcEventKind kind, bool active);
  void SetColorEventLabel(eNpcEventKind kind, bool on);
  // A reward with the board event's rate and the player's flat and percentage buffs applied
  // (onlyBuff: the buffed part alone).
  static int32_t GetNpcBuffReward(Quenmar::GameData::Ref_RewardType type, int32_t statusValue, int32_t gfValue,
                                  bool onlyBuff);
  static void SetNpcCharacter(rt::GameObject* view, const RequestNpcSlotData& data, rt::ui::UIPanel* clipRect);

 private:
  rt::ui::UILabel* GetLabelByNpcEventKind(eNpcEventKind kind) const;
  // Shows one reward in the widget of its kind and marks that widget taken.
  void SetRewardByType(Quenmar::GameData::Ref_RewardType type, int32_t statusValue, int32_t itemId, int32_t itemCount,
                       int32_t gfValue, std::vector<bool>& taken);
};
