/*
 * Holds the client's lucky boxes and runs their draws. SetByOrvik rebuilds the list by joining
 * table rows, server values and the user's free counts, and the etc data then gives the new tags,
 * which need that list to be in place. BuyLuckyBox checks a draw and asks the player, OnMsgBox_Buy
 * sends the request, and SetBuyResult turns the reward ids into the result the windows show. The
 * box chosen last stays in m_selected between these steps. Windows are reached through
 * LuckyBoxWindowsSeam, and routines test that the manager still lives after each wait before
 * touching it.
 */
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "assets/qm_reset_stage.h"
#include "foundation/task/qm_task_group.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "foundation/sound/qm_bgm_play.h"
#include "foundation/task/qm_task.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_group.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_game_string.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_benefits.h"
#include "requests/qm_request_lucky_box.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/number_parse.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"
#include "ui/windows/start_steps/qm_task_lucky_box_list.h"

using namespace Quenmar::GameData;
using Quenmar::Network::QmNetRandom;

namespace {

// Before the client's wiring installs the windows each is shown or hidden by its type.
class QmLuckyBoxWindowsByType final : public IQmLuckyBoxWindows {
 public:
  void ShowLuckyBoxInfo(const std::shared_ptr<QmLuckyBoxData>&) override {
    // The window is shown by type alone, so the box passed in is not handed on.
    UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::LuckyBox_Popup_Info, true, "");
  }
  void CloseLuckyBoxInfo() override {
    UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::LuckyBox_Popup_Info, false, "");
  }
  bool IsShownTicketWindow() override {
    return UIWindowManagerSeam().Get().IsShownWindow(eQmWindowType::Popup_Luckybox_Purchase);
  }
  void CloseTicketWindow() override {
    UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::Popup_Luckybox_Purchase, false, "");
  }
  void ShowOpening() override {
    UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::LuckyBox_Progress_Loading, true, "");
  }
  void ShowResult() override { UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::LuckyBox_Result, true, ""); }
  void RefreshListWindow() override {}
};

// The group shown and the result flag live outside the instance, so destroying the manager does
// not clear them and they are reset by hand.
void ResetLuckyBoxes() {
  QmLuckyBoxMgr::DestroyInstance();
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = 0;
  QmLuckyBoxMgr::IsShowLBResult = false;
}

// Sale times are compared with the server's clock, so a wrong device clock does not open or close
// a sale.
rt::DateTime ServerNow() { return QmNetwork::CalculateServerUtcNow(); }

// The price row of a box's kind: gold, cash and hearts have one.
const DBC_PriceType* PriceRowOf(Type_LBBuyPriceType kind) {
  switch (kind) {
    case Type_LBBuyPriceType::GOLD: return DBC_PriceType::GetData(Ref_PriceType::GOLD, false);
    case Type_LBBuyPriceType::CASH: return DBC_PriceType::GetData(Ref_PriceType::CASH, false);
    case Type_LBBuyPriceType::HEART: return DBC_PriceType::GetData(Ref_PriceType::HEART, false);
    // A kind without a price row gives null, and MakeBox then leaves the price icon unset.
    default: return nullptr;
  }
}

bool IsMoneyKind(Type_LBBuyPriceType kind) {
  return kind == Type_LBBuyPriceType::GOLD || kind == Type_LBBuyPriceType::CASH || kind == Type_LBBuyPriceType::HEART;
}

// The discounted prices follow the rate: the table price without a discount.
void ApplyDiscount(QmLuckyBoxData& box, int32_t rate) {
  box.discountRate = rate;
  box.hasDiscount = rate > 0;
  const DBC_LuckyBoxInfo* row = box.m_dbcData;
  // Without a table row the rate is still stored, but there is no price to work from.
  if (!row) return;
  box.discountValue_1 = rate > 0 ? QmUtil::GetPriceValue(row->LBBuyPriceValue_1(), rate) : row->LBBuyPriceValue_1();
  box.discountValue_10 = rate > 0 ? QmUtil::GetPriceValue(row->LBBuyPriceValue_10(), rate) : row->LBBuyPriceValue_10();
}

void ApplyEnd(QmLuckyBoxData& box, rt::DateTime end) {
  box.m_end = end;
  // Only the text uses local time; m_end keeps the value it was given for comparisons. A local end
  // on 5 March reads as 3, the month word, 5 and the day word.
  const rt::DateTime local = end.ToLocalTime();
  box.endDateString = rt::Format("{0}{1}{2}{3}", {local.Month(), QmString::Get(Ref_GameString::Time_Month).value_or(""),
                                                  local.Day(), QmString::Get(Ref_GameString::Time_Day).value_or("")});
}

int64_t Balance(Type_LBBuyPriceType kind) {
  CDUser* user = ClientData::MyUser();
  const CDProfile* profile = user ? user->Profile.get() : nullptr;
  // Without a user or profile the balance is zero, so any price above zero counts as too dear.
  if (!profile) return 0;
  switch (kind) {
    case Type_LBBuyPriceType::GOLD: return profile->Gold();
    case Type_LBBuyPriceType::CASH: return profile->Cash();
    case Type_LBBuyPriceType::HEART: return profile->Heart();
    default: return 0;
  }
}

Ref_PriceType PriceKindOf(Type_LBBuyPriceType kind) {
  switch (kind) {
    case Type_LBBuyPriceType::CASH: return Ref_PriceType::CASH;
    case Type_LBBuyPriceType::HEART: return Ref_PriceType::HEART;
    default: return Ref_PriceType::GOLD;
  }
}

// A stored flag reads as a boolean; anything but "false" (any case, spaces around) counts as true.
bool ReadsAsFalse(const std::string& value) {
  const size_t first = value.find_first_not_of(" \t\r\n");
  const size_t last = value.find_last_not_of(" \t\r\n");
  // An empty or blank value is not "false", so its tag stays new. " False " is trimmed and lowered
  // to "false" and matches, while "0" does not.
  if (first == std::string::npos) return false;
  std::string word = value.substr(first, last - first + 1);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word == "false";
}

void Box(int32_t messageId, std::vector<std::string> inserts = {}, QmMsgBoxCallback callback = {}) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId, std::move(callback), std::move(inserts));
}

}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi, "QmLuckyBoxMgr", &ResetLuckyBoxes)

rt::Seam<IQmLuckyBoxWindows>& LuckyBoxWindowsSeam() {
  static rt::Seam<IQmLuckyBoxWindows> seam("IQmLuckyBoxWindows", "", [] {
    return std::shared_ptr<IQmLuckyBoxWindows>(std::make_shared<QmLuckyBoxWindowsByType>());
  });
  return seam;
}
RT_SEAM_AT_START(LuckyBoxWindowsSeam);

// ---- the instance

QmLuckyBoxMgr* QmLuckyBoxMgr::Get() {
  // An existing instance is returned as it is; Init runs only for one made here, after m_Instance
  // is set.
  if (QmLuckyBoxMgr* instance = m_Instance.Get()) return instance;
  QmLuckyBoxMgr* mgr = MakeOnNewObject("QmLuckyBoxMgr");
  if (!mgr) return nullptr;
  m_Instance = mgr;
  mgr->Init();
  return mgr;
}

void QmLuckyBoxMgr::Awake() {
  // The first instance is kept, so a second one does not replace it.
  if (!m_Instance) m_Instance = this;
}

void QmLuckyBoxMgr::OnDestroy() {
  // The atlas registrations belong to this object's name set and must be given back while that set
  // still exists.
  UnRegisterUsingIconAtlas();
  ForgetIfInstance(this);
}

void QmLuckyBoxMgr::Init() {
  ReadTables();
  m_batchAfter = QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter.Connect(
      [this](const std::string&, const QmUIModeArgs& args) { OnShowHideBatchAfter(args.CurrentMode, args.EndMode); });
  m_mpointExchanged = CDLuckyBoxResult::OnMPointExchanged().Connect([this](int32_t rewardId) {
    // An exchange comes back as a single reward id and is shown like a draw of one, with true so
    // that the result opens without the opening scene.
    SetBuyResult(std::vector<int32_t>{rewardId}, true);
  });
}

void QmLuckyBoxMgr::ReadTables() {
  // Both lookups are emptied first, or a second read would add every goods row again. m_goods
  // holds pointers to table rows, not copies, so it has to be rebuilt when the tables are loaded
  // anew.
  m_goods.clear();
  if (const DBC_LBGoods::List* rows = DBC_LBGoods::GetAll())
    for (const DBC_LBGoods* row : *rows)
      if (QmUtil::IsDBCShow(true, row->IsTestData())) m_goods[row->LBId()].push_back(row);
  m_groups.clear();
  if (const DBC_LuckyBoxGroup::List* rows = DBC_LuckyBoxGroup::GetAll())
    for (const DBC_LuckyBoxGroup* row : *rows) m_groups[row->LBGroupId()].insert(row->LBId());
}

void QmLuckyBoxMgr::OnShowHideBatchAfter(eQmUIMode current, eQmUIMode ended) {
  QmBGMPlay* bgm = QmBGMPlay::Get();
  if (!bgm) return;
  // Music starts again only on leaving the result mode and stops only on entering it. Going from
  // one result straight to another matches neither branch, so the music stays stopped.
  if (ended == eQmUIMode::LuckyBox_Result && current != eQmUIMode::LuckyBox_Result)
    bgm->Play();
  else if (current == eQmUIMode::LuckyBox_Result && ended != eQmUIMode::LuckyBox_Result)
    bgm->StopBGM();
}

// ---- box records

QmLuckyBoxMgr::BoxPtr QmLuckyBoxMgr::MakeBox(int32_t lbId) {
  auto box = std::make_shared<QmLuckyBoxData>();
  const DBC_LuckyBoxInfo* row = DBC_LuckyBoxInfo::GetData(lbId, false);
  box->m_dbcData = row;
  box->hasTableRow = row != nullptr;
  // A box the tables do not know is still returned, never null. IsShow refuses it because
  // m_dbcData is null, so it does not appear for sale.
  if (!row) {
    box->priceType = Type_LBBuyPriceType::DEFAULT;
    return box;
  }
  box->LBId = row->LBId();
  box->title = row->LBName();
  box->LBIcon = row->LBIcon();
  box->LBIconAtlasType = row->LBIconAtlasType;
  box->priceType = row->LBBuyPriceType;
  box->priceValue_1 = row->LBBuyPriceValue_1();
  box->priceValue_10 = row->LBBuyPriceValue_10();
  if (const DBC_PriceType* price = PriceRowOf(box->priceType)) {
    box->priceIconAtlas = price->AtlasType();
    box->priceIconName = price->SmallIcon();
  }
  box->ticketId = row->LBTicketItemId();
  box->ticketAmount = row->LBTicketItemCnt();
  box->ticketIconAtlas = row->LBTicketAtlasType;
  box->ticketIconName = row->LBTicketSmallIcon();
  box->freeMaxCount = row->LBFreeCnt();
  box->mPointValues.assign(row->MPointGradeValueArray.begin(), row->MPointGradeValueArray.end());
  // Needs m_dbcData, set above, because the discounted prices are worked out from the row.
  ApplyDiscount(*box, row->SaleRate());
  box->m_sort = row->SortIndex();
  box->iconTagType = row->IconTag;
  box->useDate = row->UseDate();
  // Comes after freeMaxCount is set, since the free draws left are counted down from it. With zero
  // used, all of them are left and the next free time is the epoch.
  SetFreeData(*box, 0, 0);
  // A date that does not read leaves it and the later one at the minimum.
  if (std::optional<rt::DateTime> begin = rt::DateTime::TryParse(row->StartDate())) {
    box->m_begin = *begin;
    if (std::optional<rt::DateTime> end = rt::DateTime::TryParse(row->EndDate())) ApplyEnd(*box, *end);
  }
  return box;
}

// Overrides the sort order, tag, discount and dates that MakeBox took from the table, so it must
// run after MakeBox. The server's times are Unix seconds.
void QmLuckyBoxMgr::ApplyServerBox(QmLuckyBoxData& box, const LuckyBox& server) {
  box.m_sort = server.sortIndex;
  box.m_show = server.show;
  box.iconTagType = static_cast<Ref_IconTagType>(server.iconTag);
  ApplyDiscount(box, server.saleRate);
  box.useDate = server.useDate;
  box.m_begin = rt::DateTime::FromUnixTimeSeconds(server.startTime);
  ApplyEnd(box, rt::DateTime::FromUnixTimeSeconds(server.endTime));
}

void QmLuckyBoxMgr::SetFreeData(QmLuckyBoxData& box, int32_t count, int64_t releaseCoolTime) {
  box.m_FreeBuyCountOnToday = count;
  // Never goes below zero: with a maximum of 1, a count of 0 leaves 1, and counts of 1 and 2 both
  // leave 0.
  box.freeCount = std::max(0, box.freeMaxCount - count);
  box.nextFreeTime = rt::DateTime::FromUnixTimeSeconds(releaseCoolTime);
}

bool QmLuckyBoxMgr::IsShow(const QmLuckyBoxData& box) {
  const DBC_LuckyBoxInfo* row = box.m_dbcData;
  if (!box.m_show || !row || !QmUtil::IsDBCShow(row->IsShow(), row->IsTestData())) return false;
  const rt::DateTime now = ServerNow();
  // The begin moment is included and the end moment is not, so at exactly m_end the box is off
  // sale. IsExpired draws the line at the same moment.
  return !(now < box.m_begin) && now < box.m_end;
}

bool QmLuckyBoxMgr::IsExpired(const QmLuckyBoxData& box) { return !(ServerNow() < box.m_end); }

QmLuckyBoxView QmLuckyBoxMgr::ViewOf(const QmLuckyBoxData& box) {
  QmLuckyBoxView view;
  view.title = box.title;
  view.LBIcon = box.LBIcon;
  view.LBIconAtlasType = box.LBIconAtlasType;
  view.priceIconAtlas = box.priceIconAtlas;
  view.ticketIconAtlas = box.ticketIconAtlas;
  view.priceIconName = box.priceIconName;
  view.ticketIconName = box.ticketIconName;
  view.priceType = box.priceType;
  // The view's prices are 32-bit, so larger values would not survive the cast. BuyLuckyBox checks
  // the balance against the box's own values, not these.
  view.priceValue_1 = static_cast<int32_t>(box.priceValue_1);
  view.priceValue_10 = static_cast<int32_t>(box.priceValue_10);
  view.discountValue_1 = static_cast<int32_t>(box.discountValue_1);
  view.discountValue_10 = static_cast<int32_t>(box.discountValue_10);
  view.hasDiscount = box.hasDiscount;
  view.discountRate = static_cast<float>(box.discountRate);
  view.ticketId = box.ticketId;
  view.ticketAmount = box.ticketAmount;
  view.freeCount = box.freeCount;
  view.freeMaxCount = box.freeMaxCount;
  // These values are not kept in the box, so they are read from the row; without one the view
  // keeps its defaults.
  if (const DBC_LuckyBoxInfo* row = box.m_dbcData) {
    view.freeCoolTime = row->LBFreeCoolTime();
    view.mustItemCnt = row->LBMustItemCnt();
    view.useExchangeTip = row->ShowExchangeHelp();
    view.isUseMPoint = row->MPointUse();
    view.MPointValue_1 = row->GetMPointValue_1();
    view.MPointValue_10 = row->GetMPointValue();
  }
  return view;
}

// ---- the list

void QmLuckyBoxMgr::SetByOrvik(const GetLuckyBoxRes& res) {
  std::map<int32_t, std::shared_ptr<UserLuckyBoxInfo>> infos;
  if (res.userLuckyBoxInfos)
    for (const auto& [id, info] : *res.userLuckyBoxInfos) infos.emplace(id, info);
  // A reply without a box list passes null, which empties the list instead of leaving the old one.
  SetByOrvik(res.luckyBoxes ? &*res.luckyBoxes : nullptr, infos);
}

void QmLuckyBoxMgr::SetByOrvik(const std::vector<std::shared_ptr<LuckyBox>>* list,
                               const std::map<int32_t, std::shared_ptr<UserLuckyBoxInfo>>& infos) {
  // Cleared before the null test, so a missing list leaves no boxes behind, while the refresh time
  // keeps its last value.
  m_lbList.clear();
  m_freelbList.clear();
  m_lbids.clear();
  if (!list) return;
  // The goods rows are read again with every list: the game data is reloaded at each login while
  // this object lives on.
  ReadTables();
  // Counts from the start of the app, not from a calendar date, so it only serves to measure how
  // long ago the list came.
  m_LastRefreshTime = rt::Time::RealtimeSinceStartup();
  for (const std::shared_ptr<LuckyBox>& server : *list) {
    if (!server) continue;
    BoxPtr box = MakeBox(server->id);
    ApplyServerBox(*box, *server);
    auto info = infos.find(server->id);
    // A box the user has no record for counts as unused today, with no cooldown.
    if (info != infos.end() && info->second)
      SetFreeData(*box, info->second->freeBuyCountOnToday, info->second->releaseCoolTime);
    else
      SetFreeData(*box, 0, 0);
    // Both lists share the same record, so a later SetFreeData on it is seen through either one.
    if (box->priceType == Type_LBBuyPriceType::FREE) m_freelbList.push_back(box);
    m_lbList.push_back(box);
    m_lbids.insert(server->id);
  }
  // The stable sort keeps boxes with equal sort indexes in the order the server sent them.
  std::stable_sort(m_lbList.begin(), m_lbList.end(), [](const BoxPtr& a, const BoxPtr& b) { return a->m_sort < b->m_sort; });
  // Built after the sort, so each item's boxes start out in display order. A box with two goods
  // rows for the same item is entered twice under that item.
  m_itemids.clear();
  for (const BoxPtr& box : m_lbList) {
    auto goods = m_goods.find(box->LBId);
    if (goods == m_goods.end()) continue;
    for (const DBC_LBGoods* row : goods->second) m_itemids[row->ItemId()].push_back(box);
  }
}

void QmLuckyBoxMgr::SetSelectedUserLuckyBoxInfo(const std::shared_ptr<UserLuckyBoxInfo>& info) {
  // Updates the box chosen by the last BuyLuckyBox or ChangeMPointToItem in place. Without a
  // choice, or without info, nothing changes.
  if (m_selected && info) SetFreeData(*m_selected, info->freeBuyCountOnToday, info->releaseCoolTime);
}

std::vector<const QmLuckyBoxMgr::DBC_LBGoods*> QmLuckyBoxMgr::GetLBGoodsList(int32_t lbId) const {
  auto found = m_goods.find(lbId);
  return found == m_goods.end() ? std::vector<const DBC_LBGoods*>{} : found->second;
}

bool QmLuckyBoxMgr::IsInGroup(int32_t groupId, int32_t lbId) const {
  auto group = m_groups.find(groupId);
  return group != m_groups.end() && group->second.count(lbId) != 0;
}

std::vector<std::shared_ptr<QmUILayoutLuckyBoxSlot::ItemSlotData>> QmLuckyBoxMgr::GetLayoutScrollList() const {
  std::vector<std::shared_ptr<QmUILayoutLuckyBoxSlot::ItemSlotData>> rows;
  const int32_t shown = CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup;
  // A group with no table rows gives an empty list. Otherwise the rows follow m_lbList, which is
  // already sorted.
  if (m_groups.find(shown) == m_groups.end()) return rows;
  for (const BoxPtr& box : m_lbList)
    if (IsInGroup(shown, box->LBId) && IsShow(*box)) {
      auto row = std::make_shared<QmUILayoutLuckyBoxSlot::ItemSlotData>(box);
      // The new marks are this manager's table; the info window opens through its step.
      row->isNew = [](int32_t lbId) { return QmLuckyBoxMgr::IsInstancing() && QmLuckyBoxMgr::Get()->HasNewLuckyBox(lbId); };
      row->showInfo = [](const std::shared_ptr<QmLuckyBoxData>& data) {
        if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->ShowLuckyBoxInfo(data);
      };
      rows.push_back(std::move(row));
    }
  return rows;
}

int32_t QmLuckyBoxMgr::GetLuckyBoxId(int32_t itemId) {
  auto found = m_itemids.find(itemId);
  // Zero stands for no box, both for an item that no listed box holds and for one whose boxes are
  // off sale or outside the home group.
  if (found == m_itemids.end()) return 0;
  std::vector<BoxPtr>& boxes = found->second;
  // The first match below is therefore the box with the lowest sort index.
  std::stable_sort(boxes.begin(), boxes.end(), [](const BoxPtr& a, const BoxPtr& b) { return a->m_sort < b->m_sort; });
  for (const BoxPtr& box : boxes)
    if (IsInGroup(LuckyBoxGroup_Dovrel, box->LBId) && IsShow(*box)) return box->LBId;
  return 0;
}

int32_t QmLuckyBoxMgr::GetLuckyBoxTotalRate(int32_t lbId) const {
  // Sums the weights of the box's goods rows: rates of 10, 30 and 60 give 100. An unknown box
  // gives 0, so a caller that divides by the total must test it.
  int32_t total = 0;
  auto found = m_goods.find(lbId);
  if (found != m_goods.end())
    for (const DBC_LBGoods* row : found->second) total += row->LBItemRate();
  return total;
}

bool QmLuckyBoxMgr::IsAvailableFreeLuckyBox() const {
  // Only boxes of the FREE kind are in this list, so a paid box does not light the free badge. A
  // box off sale does not count even when its draw is ready.
  return std::any_of(m_freelbList.begin(), m_freelbList.end(),
                     [](const BoxPtr& box) { return IsShow(*box) && box->IsAvailableFree(); });
}

// ---- daily limits and new tags

void QmLuckyBoxMgr::SetLuckyBoxDailyReward(
    const std::map<int32_t, std::shared_ptr<GmDailyLuckyBoxRewardCount>>& counts) {
  m_dictDailyReward.clear();
  for (const auto& [key, entry] : counts)
    if (entry) m_dictDailyReward.emplace(entry->id, entry->count);
}

bool QmLuckyBoxMgr::IsSlodOut(int32_t lbRewardId) const {
  const DBC_LBGoods* row = DBC_LBGoods::GetData(lbRewardId, false);
  // A limit of zero or less means no limit. With a limit of 3, a count of 2 is still open and 3 is
  // sold out; a reward without a count is open as well.
  if (!row || row->LBItemLimit() <= 0) return false;
  auto count = m_dictDailyReward.find(lbRewardId);
  return count != m_dictDailyReward.end() && count->second >= row->LBItemLimit();
}

bool QmLuckyBoxMgr::HasNewLuckyBox(int32_t lbId) const {
  auto tag = m_tags.find(lbId);
  // A box without a tag is new: the absence of a stored value is the sign that it was not seen
  // yet.
  return tag == m_tags.end() || tag->second;
}

void QmLuckyBoxMgr::SetNewTagInfo(const QmEtcDataResultGroup* result) {
  // Rebuilds all tags from the stored values and the current list. If boxes 1, 2 and 3 are on sale
  // in the home group and storage holds 1 and 9 as "False", 9 is queued for removal, 2 and 3
  // become new, and the count is 2.
  m_tags.clear();
  if (result)
    for (const QmEtcDataResultData& data : result->m_datas) {
      const std::optional<int32_t> id = rt::ParseInt32(data.m_key);
      if (!id) continue;
      m_tags[*id] = !ReadsAsFalse(data.m_val);
    }
  for (auto it = m_tags.begin(); it != m_tags.end();) {
    // Tags of boxes no longer listed are dropped here and their keys kept for _Request_EtcData to
    // remove from storage. With an empty m_lbids every stored tag would be queued, so the list
    // must be set first.
    if (m_lbids.count(it->first) == 0) {
      m_etcRemoves.push_back(std::to_string(it->first));
      // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
      it = m_tags.erase(it);
    } else {
      ++it;
    }
  }
  m_nHasNewTag = 0;
  for (const BoxPtr& box : m_lbList) {
    // Adds a tag only where none was stored; an existing one keeps its value.
    auto [tag, added] = m_tags.emplace(box->LBId, true);
    if (!tag->second) continue;
    if (!IsShow(*box))
      tag->second = false;  // in memory only: a box off sale gets no badge
    else if (IsInGroup(LuckyBoxGroup_Dovrel, box->LBId))
      ++m_nHasNewTag;
  }
}

rt::Routine QmLuckyBoxMgr::_Request_EtcData() {
  QmNetworkEtcData* etc = QmNetworkEtcData::Get();
  if (!etc) co_return;
  // The manager may be destroyed while the request runs, so the callback and the code after the
  // wait both test this reference.
  rt::Ref<QmLuckyBoxMgr> self(this);
  rt::RoutineHandle wait = etc->RequestGetEtcData(eEtcDataType::LuckyBoxTagInfo, [self](const QmEtcDataResultGroup* group) {
    if (self) self->SetNewTagInfo(group);
  });
  co_await wait;
  if (!self) co_return;
  // The keys are moved to a local first, so tags queued during the removals are not lost or
  // handled twice. The clear leaves the moved-from vector in a known empty state.
  std::vector<std::string> keys = std::move(self->m_etcRemoves);
  self->m_etcRemoves.clear();
  rt::Routine removal = _RemoveStaleTags(std::move(keys));
  co_await removal;
}

rt::Routine QmLuckyBoxMgr::_RemoveStaleTags(std::vector<std::string> keys) {
  // The keys are taken by value, so the routine owns them across its waits and does not depend on
  // the manager. They are removed one after another.
  for (const std::string& key : keys) {
    // Fetched again for each key, because the object may be gone after a wait.
    QmNetworkEtcData* etc = QmNetworkEtcData::Get();
    if (!etc) co_return;
    // A key without a loaded value has nothing to remove, so no request is sent for it.
    if (!etc->HasLoadedValue(eEtcDataType::LuckyBoxTagInfo, key)) continue;
    rt::RoutineHandle wait = etc->RequestRemoveEtcData(eEtcDataType::LuckyBoxTagInfo, key, {});
    co_await wait;
  }
}

void QmLuckyBoxMgr::ShowLuckyBoxInfo(BoxPtr data) {
  QmTask* task = QmTask::Get();
  if (!task) return;
  // Runs as a queued task, so the info window opens in turn with other tasks instead of at once in
  // the click.
  task->AddTaskAtNext(
      std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"QmLuckyBoxMgr._ShowLuckyBoxInfo", _ShowLuckyBoxInfo(std::move(data))}, 100));
}

rt::Routine QmLuckyBoxMgr::_ShowLuckyBoxInfo(BoxPtr data) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Show_LuckyBoxInfo);
  QmLuckyBoxMgr* mgr = Get();
  if (!mgr || !data) co_return;
  rt::Ref<QmLuckyBoxMgr> self(mgr);
  const int32_t id = data->LBId;
  if (mgr->HasNewLuckyBox(id)) {
    // Only home-group boxes are counted in the badge, so only they lower it, and the test keeps
    // the count from going below zero.
    if (mgr->IsInGroup(LuckyBoxGroup_Dovrel, id) && mgr->m_nHasNewTag > 0) --mgr->m_nHasNewTag;
    if (QmNetworkEtcData* etc = QmNetworkEtcData::Get()) {
      // Stores the word that ReadsAsFalse recognises, so the box is read as seen when the tags are
      // next loaded.
      rt::RoutineHandle wait = etc->RequestSetEtcData(eEtcDataType::LuckyBoxTagInfo, std::to_string(id), "False", {});
      co_await wait;
    }
  }
  // The request above may have outlasted the manager; in that case no window opens.
  if (!self) co_return;
  self->m_tags[id] = false;
  // Released before the window is shown, so the wait does not cover it.
  hold.Release();
  LuckyBoxWindowsSeam().Get().ShowLuckyBoxInfo(data);
}

// ---- draws

void QmLuckyBoxMgr::BuyLuckyBox(BoxPtr data, bool useTen, bool bTicket) {
  // Stored before the null test, so a null box also clears the previous choice and a late answer
  // cannot buy it.
  m_selected = data;
  m_bUseMPoint = false;
  m_bUseTen = useTen;
  if (!data) return;
  // Checked on each press, because the sale may have ended while the list was open. Any answer to
  // the box leads to closing the windows and asking for a new list.
  if (IsExpired(*data)) {
    Box(kShop_Set_Timeover, {}, [](QmMsgBox&, QmMsgBoxAnswer) {
      if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->OnMsgBox_Expired();
    });
    return;
  }
  const Type_LBBuyPriceType kind = data->priceType;
  m_bUseTicket = false;
  if (IsMoneyKind(kind)) {
    CDUser* user = ClientData::MyUser();
    const int32_t have = user ? user->GetItemCurrentCount(data->ticketId, true, false, false) : 0;
    const int32_t need = data->ticketAmount;
    // With bTicket the player asked for tickets and needs enough of them; without it a single draw
    // uses them by itself, but a ten draw does not. With 3 held and 1 needed, a plain single draw
    // uses a ticket, while a plain ten draw asks for the price. Requiring at least one held stops
    // a box that needs 0 from counting as a ticket draw.
    m_bUseTicket = bTicket ? have > 0 && have >= need : have >= 1 && have >= need && !useTen;
  }
  auto onBuy = [](QmMsgBox&, QmMsgBoxAnswer answer) {
    // Captures no pointer and finds the manager when the answer comes. A manager made in between
    // has no chosen box, so OnMsgBox_Buy does nothing.
    if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->OnMsgBox_Buy(answer);
  };
  if (m_bUseTicket) {
    const DBC_ItemData* ticket = DBC_ItemData::GetData(data->ticketId, false);
    Box(kLuckyBox_UseTicket, {ticket ? std::string(ticket->Name()) : std::string()}, onBuy);
    return;
  }
  // Relies on the enum's order: kinds outside GOLD to FREE cannot be drawn and end here without a
  // message.
  if (kind > Type_LBBuyPriceType::FREE || kind < Type_LBBuyPriceType::GOLD) return;
  if (IsMoneyKind(kind)) {
    // Uses the same prices the discount step set: with a rate above zero the discounted one, else
    // the table's, for one or ten draws.
    const int64_t price = useTen ? (data->discountRate > 0 ? data->discountValue_10 : data->priceValue_10)
                                 : (data->discountRate > 0 ? data->discountValue_1 : data->priceValue_1);
    // A balance equal to the price is enough. The check only spares a request and changes no
    // balance here.
    if (Balance(kind) < price) {
      QmUtil::ShowNotEnoughValueMsgBox(PriceKindOf(kind));
      return;
    }
    Box(kLuckyBox_Confirm, {data->title}, onBuy);
    return;
  }
  // A free draw.
  if (data->freeCount < 1) {
    Box(kLuckyBox_EndFreeType);
    return;
  }
  // Tested after the count, so a player with no draws left today is told that and not a waiting
  // time.
  if (data->IsShowRemainTime()) {
    Box(kLuckyBox_WaitCoolTime, {data->freeRemainDateString()});
    return;
  }
  Box(kLuckyBox_UseFreeType, {}, onBuy);
}

void QmLuckyBoxMgr::OnMsgBox_Buy(QmMsgBoxAnswer result) {
  // Any other answer leaves the choice in place and sends nothing.
  if (result != QmMsgBoxAnswer::OkYes || !m_selected) return;
  IQmLuckyBoxWindows& windows = LuckyBoxWindowsSeam().Get();
  if (windows.IsShownTicketWindow()) windows.CloseTicketWindow();
  // The draw takes its own copy of the ids and price kind, while the ticket and ten flags come
  // from the last BuyLuckyBox.
  QmLuckyBoxDraw draw;
  draw.LBId = m_selected->LBId;
  draw.ticketId = m_selected->ticketId;
  draw.priceType = m_selected->priceType;
  QmRequest::Request("QmRequest._Buy_LuckyBox", QmRequestLuckyBox::_Buy_LuckyBox(draw, m_bUseTicket, m_bUseTen, false));
}

void QmLuckyBoxMgr::OnMsgBox_Expired() {
  IQmLuckyBoxWindows& windows = LuckyBoxWindowsSeam().Get();
  // Closes the windows that still show the expired box before the list step is queued.
  windows.CloseLuckyBoxInfo();
  if (windows.IsShownTicketWindow()) windows.CloseTicketWindow();
  if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(std::make_shared<QmTask_LuckyBoxList>(true));
}

void QmLuckyBoxMgr::ShowTimeoverMsgBox() {
  Box(kShop_Set_Timeover, {}, [](QmMsgBox&, QmMsgBoxAnswer) {
    if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->OnMsgBox_Expired();
  });
}

void QmLuckyBoxMgr::ChangeMPointToItem(BoxPtr data, const DBC_LBGoods* goods) {
  m_selected = std::move(data);
  m_bUseTen = false;
  // Marks the choice as an exchange; BuyLuckyBox sets it back to false. The answer comes through
  // the connection made in Init.
  m_bUseMPoint = true;
  if (!goods) return;
  QmRequestBenefits::ChangeMPointToItem(goods->LBId(), goods->LBRewardId(), CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup);
}

void QmLuckyBoxMgr::SetBuyResult(int32_t rewardId) { SetBuyResult(std::vector<int32_t>{rewardId}, false); }

void QmLuckyBoxMgr::SetBuyResult(std::vector<int32_t> rewardIds, bool isChangeMPoint) {
  m_HighestCapsuleResult = Ref_LBCapsuleType::NoramlCapsule;
  m_LBGoodsResultList.clear();
  const int32_t count = static_cast<int32_t>(rewardIds.size());
  // Swaps random pairs, as many times as there are rewards, so the order shown does not follow the
  // reply. Both numbers serve as indexes and must stay below count; a single reward is left alone.
  if (count > 1)
    for (int32_t i = 0; i < count; ++i) {
      const int32_t a = QmNetRandom::CreateRandomNumber(0, count);
      const int32_t b = QmNetRandom::CreateRandomNumber(0, count);
      if (a != b) std::swap(rewardIds[static_cast<size_t>(a)], rewardIds[static_cast<size_t>(b)]);
    }
  for (int32_t id : rewardIds) {
    const DBC_LBGoods* row = DBC_LBGoods::GetData(id, false);
    // An unknown id adds a null, so the list keeps one entry per reward and readers must test each
    // one.
    m_LBGoodsResultList.push_back(row);
    // Keeps the best grade of the whole draw, starting from the normal capsule, so one high reward
    // among ten decides it.
    if (row && row->LBItemGrade > m_HighestCapsuleResult) m_HighestCapsuleResult = row->LBItemGrade;
  }
  // Set before the mode begins, so whatever runs at the mode change already sees that a result is
  // waiting.
  IsShowLBResult = true;
  QmUIMode::Begin(eQmUIMode::LuckyBox_Result, 2);
  if (isChangeMPoint)
    LuckyBoxWindowsSeam().Get().ShowResult();
  else
    LuckyBoxWindowsSeam().Get().ShowOpening();
}

// ---- goods icons

void QmLuckyBoxMgr::RegisterUsingIconAtlas(const QmLuckyBoxData& data) { RegisterUsingIconAtlas(GetLBGoodsList(data.LBId)); }

void QmLuckyBoxMgr::RegisterUsingIconAtlas(const std::vector<const DBC_LBGoods*>& goods) {
  for (const DBC_LBGoods* row : goods) {
    // Rows and items that are missing are skipped, so the null entries a result list may hold can
    // be passed in.
    const DBC_ItemData* item = row ? DBC_ItemData::GetData(row->ItemId(), false) : nullptr;
    if (!item) continue;
    RegisterUsingIconAtlas(std::string(item->IconId()));
    RegisterUsingIconAtlas(std::string(item->IconId_ColorA()));
    RegisterUsingIconAtlas(std::string(item->IconId_ColorB()));
  }
}

void QmLuckyBoxMgr::RegisterUsingIconAtlas(const std::string& spriteName) {
  // The set lets each name through once, so every registration has exactly one matching call in
  // UnRegisterUsingIconAtlas, even when boxes share icons.
  if (spriteName.empty() || !m_RegisteredSpriteNames.insert(spriteName).second) return;
  QmUIAtlasMaterialMgr::Register(spriteName);
}

void QmLuckyBoxMgr::UnRegisterUsingIconAtlas() {
  for (const std::string& name : m_RegisteredSpriteNames) QmUIAtlasMaterialMgr::UnRegister(name);
  // Emptied after the release, so a second call gives nothing back twice and the same names can be
  // registered again.
  m_RegisteredSpriteNames.clear();
}
