/*
 * Checks whether a bought room can be swapped into the main field, prepares the before and after
 * figures for the window, and sends the swap request. CheckRoomSwap is the entry point: it stores
 * the room and field, tests the objects in the affected zones and then the decoration limit, and
 * fills the bound values only when both pass. The outcome stays in m_Result and
 * m_ErrorObjectClientKey, which the error box and its answer read later. A second, smaller context
 * holds the texts of the room name dialog, with or without a price.
 */
#include "context/edit/cd_room_swap.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/qm_home_neighbours.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/field_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDRoomSwap, rt::binding::Context, QM_BIND_FIELD(RoomIconAtlas), QM_BIND_FIELD(RoomIconName),
          QM_BIND_FIELD(RoomName), QM_BIND_FIELD(RoomLevel), QM_BIND_FIELD(PrevDecoPenalty),
          QM_BIND_FIELD(NextDecoPenalty), QM_BIND_FIELD(ChangeDecoPenalty), QM_BIND_FIELD(IsChangedDecoPenalty),
          QM_BIND_FIELD(PrevDecoPoint), QM_BIND_FIELD(NextDecoPoint), QM_BIND_FIELD(ChangeDecoPoint),
          QM_BIND_FIELD(IsChangedDecoPoint), QM_BIND_FIELD(ChangeDecoPenaltyText), QM_BIND_FIELD(ChangeDecoPointText))
RT_RECORD(CDRoomNameEdit, rt::binding::Context, QM_BIND_FIELD(NameChangeTitle), QM_BIND_FIELD(NameChangeDesc),
          QM_BIND_FIELD(NameChangeBtnText), QM_BIND_FIELD(ChangePriceIcon), QM_BIND_FIELD(ChangePriceString),
          QM_BIND_FIELD(IsViewChangePrice))

namespace {
// A set, because several zones of the room may lead to the same group.
std::set<int32_t> LinkedGroups(const CDRoomInfo& room) {
  std::set<int32_t> linked;
  for (const auto& [zoneSeq, group] : room.OpenZoneGroupIds) linked.insert(group);
  return linked;
}

// Adds a half so that the conversion rounds to the nearest whole number: 82.6 becomes 83.1 and
// then 83.
int32_t Rounded(float rate) { return QmUtil::CheckedToInt32(rate + 0.5f, 0, "CDRoomSwap rate"); }
}  // namespace

CDRoomSwap* CDRoomSwap::Get() { return QmContextSingleton<CDRoomSwap>::Get(); }

bool CDRoomSwap::CheckRoomSwap(const std::shared_ptr<CDRoomInfo>& roominfo) {
  // All results of an earlier check are reset first, so an early return cannot leave an old error
  // or object key behind.
  m_MainField = nullptr;
  m_Roominfo = roominfo;
  m_Result = ResultType::Unknown;
  m_ErrorObjectClientKey = 0;
  if (!roominfo) return false;
  CDUser* user = ClientData::MyUser();
  m_MainField = user && user->Home ? user->Home->GetFieldByFieldID(CDHome::DovrelFieldID) : nullptr;
  // The object test has to come first: it never sets Success itself, and the penalty test that
  // follows overwrites m_Result. On failure the bound values keep what they held before.
  if (!m_MainField || !CheckRoomSwap_FieldObjects() || !CheckRoomSwap_DecoPenalty()) return IsSuccess();
  if (const DBC_FieldList* row = roominfo->FieldData()) {
    SetRoomIconAtlas(row->FieldAtlasType);
    SetRoomIconName(row->FieldIcon());
  }
  SetRoomName(roominfo->RoomName());
  SetRoomLevel(roominfo->m_Level);
  SetPrevDecoPenalty(Rounded(m_PrevDecoPenalty));
  SetNextDecoPenalty(Rounded(m_NextDecoPenalty));
  // Taken from the rounded values so that the three numbers on screen agree: 40.4 and 42.6 show as
  // 40 and 43 with a change of 3, although the real gap is 2.2.
  SetChangeDecoPenalty(NextDecoPenalty() - PrevDecoPenalty());
  SetIsChangedDecoPenalty(ChangeDecoPenalty() != 0);
  SetPrevDecoPoint(m_PrevDecoPoint);
  SetNextDecoPoint(m_NextDecoPoint);
  SetChangeDecoPoint(NextDecoPoint() - PrevDecoPoint());
  SetIsChangedDecoPoint(ChangeDecoPoint() != 0);
  SetChangeDecoPenaltyText(ChangeValueText(ChangeDecoPenalty()));
  SetChangeDecoPointText(ChangeValueText(ChangeDecoPoint()));
  return IsSuccess();
}

bool CDRoomSwap::CheckRoomSwap_FieldObjects() {
  m_Result = ResultType::Unknown;
  if (!m_Roominfo || !m_MainField) return false;
  const std::set<int32_t> linked = LinkedGroups(*m_Roominfo);
  for (const auto& object : m_MainField->FieldObjectList()) {
    const bool s = linked.contains(object->startZone_GroupID);
    const bool e = linked.contains(object->endZone_GroupID);
    // Skips objects that touch none of the linked groups. One that starts in one group and ends in
    // another is looked at as soon as either end is linked.
    if (object->startZone_GroupID == object->endZone_GroupID ? !s : !(s || e)) continue;
    const DBC_ItemData* row = object->ItemData();
    ResultType result = ResultType::Unknown;
    // The first matching reason wins, so an eatable object that also crosses the border is
    // reported as food. A crossing object has exactly one end in a linked group and would be torn
    // apart by the swap.
    if (row && row->ItemGroupId() >= 1 && row->Upgradeable())
      result = ResultType::Error_Craft;
    else if (row && row->Eatable())
      result = ResultType::Error_Food;
    else if (s != e)
      result = ResultType::Error_CrossFuniture;
    else if (object->IsWrongPosition())
      result = ResultType::Error_WorngPosition;
    if (result != ResultType::Unknown) {
      m_Result = result;
      // The search ends at the first blocking object; its key lets OnErrorMsgBoxResult lead the
      // player to it.
      m_ErrorObjectClientKey = object->FieldObject_ClientKey;
      return false;
    }
  }
  // m_Result is still Unknown here; only the penalty check turns it into Success.
  return true;
}

bool CDRoomSwap::CheckRoomSwap_DecoPenalty() {
  m_Result = ResultType::Unknown;
  if (!m_Roominfo || !m_MainField) return false;
  CDUser* user = ClientData::MyUser();
  const CDProfile* profile = user ? user->Profile.get() : nullptr;
  const DecoInfo* server = profile ? profile->ServerDecoInfo.get() : nullptr;
  // The values before the swap come from the server's figures, with 0 standing in when there is no
  // user, profile or decoration record.
  m_PrevDecoPenalty = CalcDecoPenaltyRate(server ? server->fieldComplexity : 0.0f);
  m_PrevDecoPoint = (server ? server->maxDecoPoint : 0) - (profile ? profile->WrongPositionPenaltyPoint() : 0);

  // Groups are turned into zone keys, since the objects below are picked by the zone they belong
  // to.
  std::set<int32_t> movingZones;
  for (int32_t group : LinkedGroups(*m_Roominfo))
    if (auto zone = m_MainField->GetZoneByGroupID(group)) movingZones.insert(zone->Zone_UniqueKey);
  std::vector<int64_t> moving;
  int32_t moved = 0;
  for (const auto& object : m_MainField->FieldObjectList()) {
    if (!movingZones.contains(object->Zone_UniqueKey)) continue;
    moving.push_back(object->FieldObject_ClientKey);
    // Collects the plain points of the objects that change place; they are limited further down
    // and then added on their own.
    if (const DBC_ItemData* row = object->ItemData()) moved += row->DecoPoint();
  }

  int32_t use = 0, total = 0;
  m_MainField->CalculateDecoPenalty(use, total, &moving);
  // The room brings its own used tiles into the main field, so they count toward the penalty after
  // the swap.
  use += m_Roominfo->m_UseTileCount;
  m_NextDecoPenalty = CalcDecoPenaltyRate(CalcDecoPenalty(use, total));

  int32_t plus = 0, minus = 0, wrong = 0;
  m_MainField->CalculateDecoPoint(plus, minus, wrong, &moving);
  // The room accepts points only up to its limit: with 500 moving in and a limit of 400, 400
  // count.
  if (moved > m_Roominfo->MaxDeco()) moved = m_Roominfo->MaxDeco();
  int32_t otherRooms = 0;
  if (user && user->Home)
    for (const auto& [key, room] : user->Home->RoomDic)
      if (room && room->FieldType() == static_cast<int32_t>(Type_FieldType::Room) &&
          room->Field_UniqueKey != m_Roominfo->Field_UniqueKey)
        otherRooms += room->m_LimitedDeco;
  // With 1000 in the field, 300 from the room, 50 lost to wrong positions, 200 from other rooms
  // and 400 moved, the result is 1850.
  m_NextDecoPoint = plus + m_Roominfo->m_TotalDeco - wrong + otherRooms + moved;

  // Exactly 100 still passes. The next values are stored before this test, so the error box can
  // work out the excess.
  if (m_NextDecoPenalty <= 100.0f) {
    m_Result = ResultType::Success;
    return true;
  }
  m_Result = ResultType::Error_DecoPenalty;
  return false;
}

void CDRoomSwap::ShowErrorMsgBox() {
  auto box = [](Ref_MessageBox key) { return static_cast<int32_t>(key); };
  // The answer comes later: it goes to the instance alive then.
  auto onResult = [](QmMsgBox& b, QmMsgBoxAnswer a) { CDRoomSwap::Get()->OnErrorMsgBoxResult(b, a); };
  switch (m_Result) {
    case ResultType::Error_DecoPenalty: {
      // Rounded up so that a small excess never reads as 0: 100.2 is reported as 1 over.
      const int32_t over = QmUtil::CheckedToInt32(std::ceil(m_NextDecoPenalty - 100.0f), 0, "CDRoomSwap deco penalty");
      // No answer handler here, since the penalty comes from the whole field and there is no
      // single object to go to.
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, box(Ref_MessageBox::BuyRoom_ApplyErrorByDecoPenalty), {},
                           {std::to_string(over)});
      return;
    }
    case ResultType::Error_Craft:
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, box(Ref_MessageBox::BuyRoom_ApplyErrorByCraftObj), onResult);
      return;
    case ResultType::Error_Food:
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, box(Ref_MessageBox::BuyRoom_ApplyErrorByFood), onResult);
      return;
    case ResultType::Error_CrossFuniture:
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, box(Ref_MessageBox::BuyRoom_ApplyErrorByCrossFuniture),
                           onResult);
      return;
    case ResultType::Error_WorngPosition:
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, box(Ref_MessageBox::BuyRoom_ApplyErrorByPosFail), onResult);
      return;
    // Success and Unknown have no message.
    default:
      return;
  }
}

void CDRoomSwap::OnErrorMsgBoxResult(QmMsgBox&, QmMsgBoxAnswer result) {
  if (result != QmMsgBoxAnswer::OkYes) return;
  IQmFieldWorld& world = FieldWorldSeam().Get();
  // Edit mode is opened directly only from outside a room. Inside one, the request to leave
  // carries the object's key instead.
  if (world.InRoom()) {
    HomeRequestsSeam().Get().RequestRoomLeave(m_ErrorObjectClientKey);
    return;
  }
  const rt::Ref<rt::Object> placed = world.GetFurnitureByClientKey(m_ErrorObjectClientKey);
  // The object may have gone while the box was open; nothing happens then.
  if (placed) world.EditModeOn(placed.Get());
}

// Sends the room stored by the last CheckRoomSwap without looking at m_Result, so call it only
// after that check has succeeded.
void CDRoomSwap::RoomSwap() {
  if (m_Roominfo) HomeRequestsSeam().Get().RequestRoomSwap(m_Roominfo);
}

float CDRoomSwap::CalcDecoPenalty(int32_t nUse, int32_t nTotal) const {
  CDUser* user = ClientData::MyUser();
  return CDEditMode::DecoPenaltyOf(nUse, nTotal, user ? user->GetBuffValue(Ref_BuffDesc::BN_DECOPENALTY) : 0);
}

// Expresses the penalty as a percentage of the server's limit: 0.6 with a limit of 0.8 is 75. A
// limit of 0 or less gives 100, which avoids the division and still passes the check.
float CDRoomSwap::CalcDecoPenaltyRate(float decoPenalty) {
  const float limit = QmServerConstants::Get()->DECO_PENALTY_LIMIT();
  return limit > 0 ? decoPenalty * 100.0f / limit : 100.0f;
}

// The number keeps its sign beside the arrow, so -3 reads "▼ -3"; no change gives an empty text.
std::string CDRoomSwap::ChangeValueText(int32_t nchange) {
  if (nchange > 0) return rt::Format("▲ {0}", {nchange});
  if (nchange < 0) return rt::Format("▼ {0}", {nchange});
  return {};
}

bool CDRoomSwap::ShowSwapLoading(const SwapZoneRes& res, std::shared_ptr<QmPacketWaitHold> lock) {
  constexpr eQmWindowType kSwapLoading = eQmWindowType::SubRoom_Edit_Exchange;
  IQmUiPresenter& ui = QmUiServices::Presenter();
  rt::Component* window = ui.GetWindow(kSwapLoading);
  // Without the window neither the answer nor the lock is kept, and this call's share of the lock
  // ends on return.
  if (!window) return false;
  // Copied, as the caller's answer need not outlive this call. Both members are set before the
  // window is shown, so they are in place when it opens.
  m_SwapAnswer = std::make_shared<SwapZoneRes>(res);
  m_SwapLock = std::move(lock);
  ui.ShowWindow(window);
  return true;
}

CDRoomNameEdit* CDRoomNameEdit::Get() { return QmContextSingleton<CDRoomNameEdit>::Get(); }

void CDRoomNameEdit::Init(std::string title, std::string description, std::string buttonText) {
  SetNameChangeTitle(std::move(title));
  SetNameChangeDesc(std::move(description));
  SetNameChangeBtnText(std::move(buttonText));
  // The icon keeps its old value, so this flag is what hides the price part after an earlier
  // InitViewPrice.
  SetIsViewChangePrice(false);
  SetChangePriceString(std::string());
}

void CDRoomNameEdit::InitViewPrice(std::string title, std::string description, std::string buttonText,
                                   std::string priceIcon, std::string priceText) {
  SetNameChangeTitle(std::move(title));
  SetNameChangeDesc(std::move(description));
  SetNameChangeBtnText(std::move(buttonText));
  SetChangePriceIcon(std::move(priceIcon));
  SetChangePriceString(std::move(priceText));
  SetIsViewChangePrice(true);
}

namespace {
void ResetRoomSwap() {
  QmContextSingleton<CDRoomSwap>::Reset();
  QmContextSingleton<CDRoomNameEdit>::Reset();
}
}  // namespace
// Ties both contexts to the global reset, so their state does not carry over past it.
RT_GLOBAL_RESET(kQmResetStageContext, "ResetRoomSwap", &ResetRoomSwap)
