#pragma once
// The room swap check: a room's open zone groups exist on the home's main field as well, and a
// swap exchanges the room's furniture with what stands in those zones. The check decides whether
// the swap is allowed, what deco point and penalty the home will have after it, and names the
// reason of a refusal. Also the small state of the name-edit popup.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

class CDField;
class CDRoomInfo;
struct SwapZoneRes;

class CDRoomSwap : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRoomSwap);
  enum class ResultType : int32_t {
    Success = 0,
    Error_Craft = 1,
    Error_Food = 2,
    Error_CrossFuniture = 3,
    Error_DecoPenalty = 4,
    Error_WorngPosition = 5,
    Unknown = 6,
  };
  static CDRoomSwap* Get();

  ResultType m_Result = ResultType::Unknown;
  float m_PrevDecoPenalty = 0;
  float m_NextDecoPenalty = 0;
  int32_t m_PrevDecoPoint = 0;
  int32_t m_NextDecoPoint = 0;
  std::shared_ptr<CDRoomInfo> m_Roominfo;
  int64_t m_ErrorObjectClientKey = 0;

  QM_BINDABLE(rt::binding::Property<Quenmar::GameData::Type_AtlasType>, Quenmar::GameData::Type_AtlasType,
              RoomIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RoomIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RoomName)
  QM_BINDABLE(PropertyInt, int32_t, RoomLevel)
  QM_BINDABLE(PropertyInt, int32_t, PrevDecoPenalty)
  QM_BINDABLE(PropertyInt, int32_t, NextDecoPenalty)
  QM_BINDABLE(PropertyInt, int32_t, ChangeDecoPenalty)
  QM_BINDABLE(PropertyBool, bool, IsChangedDecoPenalty)
  QM_BINDABLE(PropertyInt, int32_t, PrevDecoPoint)
  QM_BINDABLE(PropertyInt, int32_t, NextDecoPoint)
  QM_BINDABLE(PropertyInt, int32_t, ChangeDecoPoint)
  QM_BINDABLE(PropertyBool, bool, IsChangedDecoPoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangeDecoPenaltyText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangeDecoPointText)

  bool IsSuccess() const { return m_Result == ResultType::Success; }
  const std::shared_ptr<CDField>& MainField() const { return m_MainField; }

  bool CheckRoomSwap(const std::shared_ptr<CDRoomInfo>& roominfo);
  bool CheckRoomSwap_FieldObjects();
  bool CheckRoomSwap_DecoPenalty();
  void ShowErrorMsgBox();
  void OnErrorMsgBoxResult(QmMsgBox& box, QmMsgBoxAnswer result);
  void RoomSwap();
  float CalcDecoPenalty(int32_t nUse, int32_t nTotal) const;
  static float CalcDecoPenaltyRate(float decoPenalty);
  static std::string ChangeValueText(int32_t nchange);

  // The swap's answer and its touch lock, kept for the swap loading window, which is shown to
  // apply the swap and lets go of the lock at its end. False when there is no such window: the
  // request side then finishes the swap.
  bool ShowSwapLoading(const SwapZoneRes& res, std::shared_ptr<QmPacketWaitHold> lock);
  const std::shared_ptr<SwapZoneRes>& SwapAnswer() const { return m_SwapAnswer; }
  std::shared_ptr<QmPacketWaitHold> TakeSwapLock() { return std::move(m_SwapLock); }

  // A room's swap asked for from below the windows (an owned room's row): the room is stored
  // whole, the swap window is made by type when it is missing and OnAsked tells it (it listens
  // for its whole life), and it shows when the swap check passes.
  void Ask(std::shared_ptr<CDRoomInfo> room) { m_Ask.Raise(std::move(room)); }
  std::shared_ptr<CDRoomInfo> AskedRoom() const { return m_Ask.Last().value_or(nullptr); }
  rt::Sink<void(const std::shared_ptr<CDRoomInfo>&)> OnAsked() { return m_Ask.OnAsked(); }

 private:
  std::shared_ptr<CDField> m_MainField;
  std::shared_ptr<SwapZoneRes> m_SwapAnswer;
  std::shared_ptr<QmPacketWaitHold> m_SwapLock;
  QmWindowAsk<std::shared_ptr<CDRoomInfo>> m_Ask{eQmWindowType::SubRoom_Result};
};

class CDRoomNameEdit : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRoomNameEdit);
  static CDRoomNameEdit* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, NameChangeTitle)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NameChangeDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NameChangeBtnText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangePriceIcon)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangePriceString)
  QM_BINDABLE(PropertyBool, bool, IsViewChangePrice)

  void Init(std::string title, std::string description, std::string buttonText);
  void InitViewPrice(std::string title, std::string description, std::string buttonText, std::string priceIcon,
                     std::string priceText);
};
