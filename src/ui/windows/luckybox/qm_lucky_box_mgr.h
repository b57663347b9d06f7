#pragma once
// The lucky boxes of one login: the boxes on sale as the server lists them (prices, discount,
// tickets, free draws, sale period), each box's goods from the game data, how a draw is paid and
// which confirmation the player sees, the drawn results the opening plays, the M-point exchange,
// the daily goods limits, the "new" tags kept in the server's extra data and the goods icons the
// detail window holds. A component on its own object, kept across scenes; main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "context/shop/cd_lucky_box.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_singleton_instance.h"
#include "gamedata/pets_shops/lucky_box_enums.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_slot.h"
#include "ui/slots/ports/qm_slot_lucky_box_port.h"

struct GetLuckyBoxRes;
struct LuckyBox;
struct UserLuckyBoxInfo;
struct GmDailyLuckyBoxRewardCount;
struct QmEtcDataResultGroup;

namespace Quenmar::GameData {
class DBC_LBGoods;
}  // namespace Quenmar::GameData

// The lucky-box windows the manager opens and closes (qm_ui_window_lucky_box.cpp). Without
// them each is shown or hidden by its window type, and the detail window gets no box.
class IQmLuckyBoxWindows {
 public:
  virtual ~IQmLuckyBoxWindows() = default;
  virtual void ShowLuckyBoxInfo(const std::shared_ptr<QmLuckyBoxData>& data) = 0;
  virtual void CloseLuckyBoxInfo() = 0;
  virtual bool IsShownTicketWindow() = 0;
  virtual void CloseTicketWindow() = 0;
  // The opening sequence, or the result window at once (an M-point exchange).
  virtual void ShowOpening() = 0;
  virtual void ShowResult() = 0;
  // The list window's rows rebuilt from the manager.
  virtual void RefreshListWindow() = 0;
};
rt::Seam<IQmLuckyBoxWindows>& LuckyBoxWindowsSeam();

class QmLuckyBoxMgr : public rt::Component, public QmSingletonInstance<QmLuckyBoxMgr> {
 public:
  using DBC_LBGoods = Quenmar::GameData::DBC_LBGoods;
  using Type_LBBuyPriceType = Quenmar::GameData::Type_LBBuyPriceType;
  using Ref_LBCapsuleType = Quenmar::GameData::Ref_LBCapsuleType;
  using BoxPtr = std::shared_ptr<QmLuckyBoxData>;

  static constexpr int32_t LuckyBoxGroup_Dovrel = CDLuckyBoxInfo::LuckyBoxGroup_Dovrel;
  static constexpr int32_t kShop_Set_Timeover = 7034;
  static constexpr int32_t kLuckyBox_Confirm = 7206;
  static constexpr int32_t kLuckyBox_UseTicket = 7207;
  static constexpr int32_t kLuckyBox_UseFreeType = 7213;
  static constexpr int32_t kLuckyBox_EndFreeType = 7214;
  static constexpr int32_t kLuckyBox_WaitCoolTime = 7215;

  // From a result set until the result window hides.
  static inline bool IsShowLBResult = false;

  // Made on first use (object, component, goods and groups read).
  static QmLuckyBoxMgr* Get();
  static bool IsQmLuckyBoxMgrExist() { return m_Instance != nullptr; }
  // Destroys the manager (the login's clearing of game components, and tests).

  // ---- Box records
  // A box made from its table row; a missing row leaves every table value at its default.
  static BoxPtr MakeBox(int32_t lbId);
  static void ApplyServerBox(QmLuckyBoxData& box, const LuckyBox& server);
  static void SetFreeData(QmLuckyBoxData& box, int32_t count, int64_t releaseCoolTime);
  // Shown by the server switch, its table row and its sale period, on the server clock.
  static bool IsShow(const QmLuckyBoxData& box);
  static bool IsExpired(const QmLuckyBoxData& box);
  // The box's values as the detail and result contexts take them.
  static QmLuckyBoxView ViewOf(const QmLuckyBoxData& box);

  // ---- The list
  void SetByOrvik(const std::vector<std::shared_ptr<LuckyBox>>* list,
                  const std::map<int32_t, std::shared_ptr<UserLuckyBoxInfo>>& infos);
  void SetByOrvik(const GetLuckyBoxRes& res);
  void SetSelectedUserLuckyBoxInfo(const std::shared_ptr<UserLuckyBoxInfo>& info);
  const std::vector<BoxPtr>& LuckyBoxList() const { return m_lbList; }
  const std::vector<BoxPtr>& FreeLuckyBoxList() const { return m_freelbList; }
  std::vector<const DBC_LBGoods*> GetLBGoodsList(int32_t lbId) const;
  std::vector<std::shared_ptr<QmUILayoutLuckyBoxSlot::ItemSlotData>> GetLayoutScrollList() const;
  bool IsInGroup(int32_t groupId, int32_t lbId) const;
  int32_t GetLuckyBoxId(int32_t itemId);
  int32_t GetLuckyBoxTotalRate(int32_t lbId) const;
  std::optional<float> LastRefreshTime() const { return m_LastRefreshTime; }
  bool IsAvailableFreeLuckyBox() const;

  // ---- Daily limits and new tags
  void SetLuckyBoxDailyReward(const std::map<int32_t, std::shared_ptr<GmDailyLuckyBoxRewardCount>>& counts);
  bool IsSlodOut(int32_t lbRewardId) const;
  // The manager's answer for a listed prize row (none made: not sold out).
  static bool IsPrizeSoldOut(int32_t lbRewardId) { return IsInstancing() && Get()->IsSlodOut(lbRewardId); }
  bool HasNewLuckyBox(int32_t lbId) const;
  int32_t NewTagCount() const { return m_nHasNewTag; }
  void SetNewTagInfo(const QmEtcDataResultGroup* result);
  rt::Routine _Request_EtcData();
  // Queues the step that marks the box seen and opens its detail window.
  void ShowLuckyBoxInfo(BoxPtr data);

  // ---- Draws
  void BuyLuckyBox(BoxPtr data, bool useTen, bool bTicket);
  void ChangeMPointToItem(BoxPtr data, const DBC_LBGoods* goods);
  void SetBuyResult(int32_t rewardId);
  void SetBuyResult(std::vector<int32_t> rewardIds, bool isChangeMPoint);
  void ShowTimeoverMsgBox();

  const BoxPtr& selectedData() const { return m_selected; }
  bool UseTenLuckyBox() const { return m_bUseTen; }
  bool IsUseTicket() const { return m_bUseTicket; }
  bool IsUseMPoint() const { return m_bUseMPoint; }
  Ref_LBCapsuleType HighestCapsuleResult() const { return m_HighestCapsuleResult; }
  bool HasSuperRareResult() const { return m_HighestCapsuleResult > Ref_LBCapsuleType::RareCapsule; }
  // The goods of the last draw in display order; none marks a goods id without a row.
  const std::vector<const DBC_LBGoods*>& GetResultList() const { return m_LBGoodsResultList; }
  int32_t LBGoodsResultCount() const { return static_cast<int32_t>(m_LBGoodsResultList.size()); }

  // ---- Goods icons of the detail window
  void RegisterUsingIconAtlas(const QmLuckyBoxData& data);
  void RegisterUsingIconAtlas(const std::vector<const DBC_LBGoods*>& goods);
  void RegisterUsingIconAtlas(const std::string& spriteName);
  void UnRegisterUsingIconAtlas();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  // Goods by box and boxes by group, from the tables.
  void ReadTables();
  void OnMsgBox_Buy(QmMsgBoxAnswer result);
  void OnMsgBox_Expired();
  void OnShowHideBatchAfter(eQmUIMode current, eQmUIMode ended);
  static rt::Routine _ShowLuckyBoxInfo(BoxPtr data);
  static rt::Routine _RemoveStaleTags(std::vector<std::string> keys);


  std::vector<const DBC_LBGoods*> m_LBGoodsResultList;
  BoxPtr m_selected;
  std::vector<BoxPtr> m_lbList;
  std::vector<BoxPtr> m_freelbList;
  bool m_bUseTen = false;
  bool m_bUseTicket = false;
  bool m_bUseMPoint = false;
  Ref_LBCapsuleType m_HighestCapsuleResult = Ref_LBCapsuleType::NoramlCapsule;
  std::map<int32_t, std::vector<const DBC_LBGoods*>> m_goods;
  std::map<int32_t, std::vector<BoxPtr>> m_itemids;
  std::map<int32_t, std::set<int32_t>> m_groups;
  std::set<int32_t> m_lbids;
  std::optional<float> m_LastRefreshTime;
  std::map<int32_t, int32_t> m_dictDailyReward;
  std::map<int32_t, bool> m_tags;
  std::vector<std::string> m_etcRemoves;
  int32_t m_nHasNewTag = 0;
  std::set<std::string> m_RegisteredSpriteNames;
  rt::ScopedConnection m_batchAfter;
  rt::ScopedConnection m_mpointExchanged;
};
