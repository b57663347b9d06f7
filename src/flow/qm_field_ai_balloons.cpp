/*
 * Adapters that let the balloon panel and the field AI's managers reach each other through
 * interfaces. Calls from pets and contexts go to the home's balloon panel, and questions about
 * NPCs go to the NPC manager. The adapters keep no state: each call that needs a panel or manager
 * looks it up anew, so they may be made before it exists and outlive it. When it is missing,
 * orders do nothing and questions answer false or 0. Callers get them from the three factories at
 * the end and see just the interfaces.
 */
#include "flow/qm_field_ai_balloons.h"

#include <vector>

#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "gamedata/world/balloon_icon_type.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"

namespace {

// The pets' explore balloons on the home's balloon panel (none while the home has no panel).
class PanelPetBalloons final : public IQmPetBalloons {
 public:
  // Removal goes by kind and takes no pet uid, so it cannot be used to take down one pet's balloon
  // alone.
  void RemoveExploreBalloons() override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->RemoveBalloon(QmBalloonKind::PETBUFFGETITEM);
  }
  // The balloon is keyed by kind and pet uid, and its click and tween-end callbacks go back to the
  // panel that made it. Without a panel the pet's balloon info is left as it was.
  void AddExploreBalloon(QmPetAICtrl& pet, int64_t petUid) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return;
    const QmBalloonKind kind = QmBalloonKind::PETBUFFGETITEM;
    // The talk button's anchor is used where the pet has one; otherwise the balloon starts at the
    // pet's own position.
    const rt::Vector3 at = pet.TalkBtnPos ? pet.TalkBtnPos->Position() : pet.GetTransform()->Position();
    auto record = panel->AddBalloon(
        kind, petUid, rt::LayerMask::NameToLayer("Field"), at, QmUIPanelFieldBalloon::eTweenSelfState::Enable,
        [panel](QmBalloonKind k, int64_t key) { panel->OnClick_DefaultBalloonIcon(k, key); }, nullptr,
        [panel](QmBalloonKind k, int64_t key) { panel->OnTweenDisable_DefaultBalloonIcon(k, key); }, false);
    if (record && record->Balloon) {
      // A missing row or an empty icon name leaves the balloon with the icon it already has.
      const auto* row = Quenmar::GameData::DBC_BalloonIconType::GetData(kind, false);
      if (row && !row->MediumIcon().empty()) record->Balloon->SetIconImage(row->MediumIcon());
      record->Balloon->HaveFoodPassword(false);
    }
    // The pet is handed the record even when it is null, so the pet's side must cope with having
    // no balloon.
    pet.SetUIBalloonInfo(record);
  }
  void PlaceBalloon(QmUIFieldBalloonInfo& balloon, rt::Vector3 worldPos) override { balloon.SrcWorldPos = worldPos; }
};

// The contexts' balloons on the home's balloon panel: removals by kind, the home object adders
// (default, market, hot-time, expedition, new-mail and no-target balloons) and the own pet's
// explore balloon.
class PanelFieldBalloons final : public IQmFieldBalloons {
 public:
  // The home balloon helper is a temporary built around the panel for this one call, as in the
  // other adders below.
  void AddMarketBalloon(rt::Object* stall, bool showAction, bool visiting) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).AddMarketBalloon(stall, showAction, visiting);
  }
  void RemoveBalloon(QmBalloonKind kind) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->RemoveBalloon(kind);
  }
  void AddDefaultBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).AddDefaultBalloon(kind, placed, showAction);
  }
  void SettingHottimeEventBalloon(bool editMode) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingHottimeEventBalloon(editMode);
  }
  // Edit mode is read from the field world at the moment of the call, and not at all while there
  // is no panel.
  void SettingExploreBalloons() override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingExploreBalloons(FieldWorldSeam().Get().IsEditMode());
  }
  // This one goes through the pet manager instead of the panel, so it depends on the pet manager
  // being there.
  void ShowExploreBallon(int64_t petUid) override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->ShowExploreBallon(petUid);
  }
  void RemoveNewMailBalloon() override { RemoveBalloon(QmBalloonKind::MAILBOXNEW); }
  void ShowNewMailBalloon() override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).ShowNewMailBalloon();
  }
  void SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& records) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).SettingNoTargetUseItemBalloon(records);
  }
};

// The NPCs out, as the summon balloons count them.
class ManagerNPCs final : public IQmBalloonNPCs {
 public:
  // Ordinary, quest, own summoned and friend's summoned NPCs all count here; one entry in one of
  // the lists is enough.
  bool AnySpawned() const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m && (!m->SpawnedNPCList.empty() || !m->SpawnedQuestNPCList.empty() || !m->SpawnedSummonNPCList.empty() ||
                 !m->SpawnedSummonNPCList_Friend.empty());
  }
  // True for an NPC summoned by either side; quest and ordinary NPCs are not looked at.
  bool IsSummoned(int32_t npcId) const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m && (m->SpawnedSummonNPCList.count(npcId) > 0 || m->SpawnedSummonNPCList_Friend.count(npcId) > 0);
  }
  bool CheckNPCSpawned(int32_t npcId) const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m && m->CheckNPCSpawned(npcId);
  }
  // Counts the own summoned list alone. With two own NPCs and one of a friend's out the answer is
  // 2, although IsSummoned is true for all three.
  int32_t SummonedCount() const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m ? static_cast<int32_t>(m->SpawnedSummonNPCList.size()) : 0;
  }
};

}  // namespace

// Each call makes a new adapter owned by the caller; since adapters hold no state, several can be
// used side by side.
std::shared_ptr<IQmPetBalloons> MakeQmPanelPetBalloons() { return std::make_shared<PanelPetBalloons>(); }
std::shared_ptr<IQmFieldBalloons> MakeQmPanelFieldBalloons() { return std::make_shared<PanelFieldBalloons>(); }
std::shared_ptr<IQmBalloonNPCs> MakeQmManagerBalloonNPCs() { return std::make_shared<ManagerNPCs>(); }
