/*
 * Opens, tracks and closes the panel balloons of placed objects. AddFarmingBalloon checks the
 * panel, the edit mode and the farm's data, opens a balloon and returns a link with which the
 * object can set the balloon's depth, ask whether it is open, or close it. The link holds its
 * record weakly, so it does not keep a balloon's record alive.
 */
#include "field_overlay/qm_panel_placed_balloons.h"

#include <optional>
#include <string>

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placement_object.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/layers.h"

namespace {

// The panel's record of a placed object's balloon, as the object keeps it. The panel owns the
// record; a record it dropped (or replaced) reads as closed.
class PanelBalloonLink final : public IQmPlacedBalloon {
 public:
  PanelBalloonLink(QmBalloonKind kind, int64_t key, const QmUIPanelFieldBalloon::Record& record)
      : kind_(kind), key_(key), record_(record) {}
  void SetSpriteDepth(const std::string& layer, int& depth) override {
    // The caller's depth stays unchanged when the record is gone.
    if (std::shared_ptr<QmUIFieldBalloonInfo> record = record_.lock()) record->SetSpriteDepth(layer, depth);
  }
  bool IsOpen() const override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    const std::shared_ptr<QmUIFieldBalloonInfo> record = record_.lock();
    // The test is for the same record, not just the same key: when a new balloon stands under this
    // kind and key, the older link answers false.
    return panel && record && panel->GetBalloonInfo(kind_, key_) == record;
  }
  void Close() override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    // Asking IsOpen first keeps an old link from closing the balloon that took its place.
    if (panel && IsOpen()) panel->CloseBalloon(record_.lock());
  }

 private:
  QmBalloonKind kind_;
  int64_t key_;
  std::weak_ptr<QmUIFieldBalloonInfo> record_;
};

// The placed objects' balloons on the field's balloon panel: a complete farm whose item shows
// balloons gets its harvest balloon with the farm's icon, keyed by the object's client key.
class PanelPlacedBalloons final : public IQmPlacedObjectBalloons {
 public:
  bool HasPanel() const override { return QmUIPanelFieldBalloon::Get() != nullptr; }
  std::shared_ptr<IQmPlacedBalloon> AddFarmingBalloon(QmPlacementObject& object, bool showAction) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    ObjectManager* registry = ObjectManager::instance();
    const std::shared_ptr<CDFieldObject>& data = object.contextData();
    // A missing registry counts as not editing, so only a registry in edit mode holds the balloon
    // back.
    if (!panel || (registry && registry->isEditMode) || !data) return nullptr;
    const std::shared_ptr<CDFarm>& farm = data->HeldFarm();
    const Quenmar::GameData::DBC_ItemData* item = data->ItemData();
    if (!farm || !item || !item->BalloonShow() || !farm->StatusIsComplete()) return nullptr;
    const std::optional<std::string>& icon = farm->FarmIconName();
    // The icon is checked before anything is added, so a farm without one leaves no blank balloon
    // on the panel.
    if (!icon || icon->empty()) return nullptr;
    using Tween = QmUIPanelFieldBalloon::eTweenSelfState;
    const int64_t key = object.FieldObject_ClientKey();
    // The callbacks capture nothing and look the panel up when they run, so they hold no pointer
    // to the object or the panel. With showAction the balloon starts with its Enable tween,
    // otherwise it goes straight to Loop.
    QmUIPanelFieldBalloon::Record record = panel->AddBalloon(
        QmBalloonKind::FARMINGRESULT, key, rt::LayerMask::NameToLayer("Field"), object.BalloonPosition(),
        showAction ? Tween::Enable : Tween::Loop,
        [](QmBalloonKind kind, int64_t k) {
          if (QmUIPanelFieldBalloon* p = QmUIPanelFieldBalloon::Get()) p->OnClick_DefaultBalloonIcon(kind, k);
        },
        nullptr,
        [](QmBalloonKind kind, int64_t k) {
          if (QmUIPanelFieldBalloon* p = QmUIPanelFieldBalloon::Get()) p->OnTweenDisable_DefaultBalloonIcon(kind, k);
        },
        false);
    if (!record) return nullptr;
    // A record can come without a widget. The icon is then not set here, but the link is still
    // returned.
    if (record->Balloon) record->Balloon->SetIconImage(*icon);
    return std::make_shared<PanelBalloonLink>(QmBalloonKind::FARMINGRESULT, key, record);
  }
  void CloseFarmingBalloon(QmPlacementObject& object) override {
    // This goes by kind and key without a link, so it closes whichever harvest balloon the object
    // has now.
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      panel->CloseBalloon(QmBalloonKind::FARMINGRESULT, object.FieldObject_ClientKey());
  }
  void RemoveAmpouleBalloon(QmPlacementObject& object) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      panel->RemoveBalloon(QmBalloonKind::AMPOULE, object.FieldObject_ClientKey());
  }
};

}  // namespace

std::shared_ptr<IQmPlacedObjectBalloons> MakeQmPanelPlacedBalloons() { return std::make_shared<PanelPlacedBalloons>(); }
