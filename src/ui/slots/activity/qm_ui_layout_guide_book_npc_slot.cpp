/*
 * Draws one NPC page in either its met or its locked form and routes taps to the owning book. The
 * layout picks the form from hasNPC and, for a locked page, works out whether its time has ended.
 * Update carries that on while the row shows, so isClosed is current when a tap arrives. Each tap
 * first has to win the book's guard, which is given back when no page opens for a locked NPC.
 */
#include "ui/slots/activity/qm_ui_layout_guide_book_npc_slot.h"

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutGuideBookNPCSlot, QmUILayoutDrawItem, RT_FIELD(SubState), RT_FIELD(Sprite_NPC_OPEN),
          RT_FIELD(Sprite_NPC_LOCK), RT_FIELD(Group_GFLevel), RT_FIELD(Label_Like_Value), RT_FIELD(Label_NPC_Name),
          RT_FIELD(Group_ExpProgress), RT_FIELD(GF_Exp_Progress), RT_FIELD(Widget_Tag), RT_FIELD(Label_Tag),
          RT_FIELD(Sprite_Tag), RT_FIELD(Widget_TimeCount), RT_FIELD(Label_TimeCount), RT_FIELD(Widget_TimeLimit),
          RT_FIELD(Widget_Time_Close_Notice), RT_FIELD(Label_TimeCount_Notice), RT_FIELD(Sprite_icon_Time))
RT_COMPONENT(QmUILayoutGuideBookNPCSlot)

namespace {
constexpr int32_t kMsgNpcCannotBeMetAnyMore = static_cast<int32_t>(Ref_MessageBox::Collection_NPC_DontGet);
}  // namespace

// Say level 3 starts at 100 and next is 300: exp 150 gives (150 - 100) / (300 - 100) = 0.25. Below
// level 2, or when the table has no row for the level, the base is 0, so exp 30 of 120 also gives
// 0.25.
float QmUILayoutGuideBookNPCSlot::GFProgress(int32_t level, int32_t exp, int32_t next) {
  const DBC_GFTable* row = level >= 2 ? DBC_GFTable::GetData(level, false) : nullptr;
  const int32_t base = row ? row->GFExp() : 0;
  // A level with no span left (the last one) reads full rather than dividing by zero.
  if (next - base <= 0) return 1.0f;
  return static_cast<float>(exp - base) / static_cast<float>(next - base);
}

void QmUILayoutGuideBookNPCSlot::SpawnNPCHandler(QmObjectHandler* view, int32_t npcId, rt::ui::UIWidget* rect) {
  if (!view) return;
  // A view without this interface is still spawned, just with no clipping set. The clip, NPC and
  // start animation are all set before SpawnObject.
  if (IQmUIObjectHandler* clip = IQmUIObjectHandler::Of(view))
    clip->SetClippingRectFirst(rect ? rect->GetGameObject()->GetComponent<rt::ui::UIPanel>() : nullptr);
  view->SetNpc(npcId);
  view->SettingStartAnimInfo("stand01", "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::Normal), true, "");
  view->SpawnObject();
}

eQmLayoutSpawnResult QmUILayoutGuideBookNPCSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateLayout(ownerItem);
  return result;
}

void QmUILayoutGuideBookNPCSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Only the timer state is cleared. endDate is replaced by the next layout that has a record, and
  // isClosed by the next locked one.
  showTime = isDeadLine = false;
  remainWatch_.Reset();
}

QmGuideBookTimeLimit QmUILayoutGuideBookNPCSlot::TimeLimit() const {
  return {Widget_TimeCount.Get(),        Label_TimeCount.Get(),  Widget_Time_Close_Notice.Get(),
          Label_TimeCount_Notice.Get(), Sprite_icon_Time.Get(), Widget_TimeLimit.Get()};
}

void QmUILayoutGuideBookNPCSlot::UpdateLayout(QmUILayoutItem* /*owner*/) {
  // Without a matching record the widgets stay as they are, but the update event below is still
  // raised.
  if (const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this)) {
    const CDGuideBookData& page = rec->GuideBookData;
    endDate = page.endDate;
    const DBC_NpcData* npc = DBC_NpcData::GetData(page.NpcId, false);
    if (page.hasNPC) {
      if (SubState) SubState->SetState(eQmUISubState::Book_NPC_Open, true);
      if (Sprite_NPC_OPEN) Sprite_NPC_OPEN->SetSpriteName(rt::Format("{0}_open", {page.Sprite_name}));
      // The NPC row may be missing, in which case npc is null and both friendship groups are
      // hidden. They are switched either way because a reused row may have shown them before.
      const bool friendship = npc && npc->IsGFTable();
      QmUtil::SetActive(Group_GFLevel.Get(), friendship);
      QmUtil::SetActive(Group_ExpProgress.Get(), friendship);
      if (friendship) {
        QmUtil::SetLabelText(Label_Like_Value.Get(), rt::Format("{0}", {page.GF_Level}));
        if (GF_Exp_Progress) GF_Exp_Progress->SetValue(GFProgress(page.GF_Level, page.currentExp, page.targetExp));
      }
      QmUtil::SetLabelText(Label_NPC_Name.Get(), rt::Format("{0}", {page.NPC_Name}));
      // A met NPC is shown without a time limit, whatever its endDate says.
      TimeLimit().Show(QmGuideBookTimeLimit::Form::None, endDate, remainWatch_, showTime, isDeadLine);
    } else {
      if (SubState) SubState->SetState(eQmUISubState::Book_NPC_Lock, true);
      if (Sprite_NPC_LOCK) Sprite_NPC_LOCK->SetSpriteName(rt::Format("{0}_lock", {page.Sprite_name}));
      // Without a start the entry has no time limit and never ends.
      const auto form = page.startDate == rt::DateTime::MinValue ? QmGuideBookTimeLimit::Form::None
                                                                 : QmGuideBookTimeLimit::FormAt(endDate);
      TimeLimit().Show(form, endDate, remainWatch_, showTime, isDeadLine);
      // Assigned rather than only raised, so a reused row does not keep the ended state of an
      // earlier page.
      isClosed = form == QmGuideBookTimeLimit::Form::Ended;
    }
    QmShowGuideBookTag(page, Label_Tag.Get(), Sprite_Tag.Get(), false);
    QmGuideBookRealign(Widget_Tag.Get());
  }
  EventExecuteUpdateInfo();
}

void QmUILayoutGuideBookNPCSlot::Update() {
  QmUILayoutDrawItem::Update();
  // This only ever raises isClosed. A limit that runs out while the row is visible thus changes
  // what a tap does without a new layout; lowering it again is left to UpdateLayout.
  if (TimeLimit().Tick(endDate, remainWatch_, showTime, isDeadLine)) isClosed = true;
}

bool QmUILayoutGuideBookNPCSlot::PassClickGuard() {
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  // The tap is taken last, after the record and owner are known to exist. Callers rely on this:
  // once it returns true they use the record and its Owner without testing them again.
  return rec && rec->Owner && rec->Owner->TakeTap();
}

void QmUILayoutGuideBookNPCSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  // A row without a record also lands in the locked path, where PassClickGuard stops it.
  if (rec && rec->GuideBookData.hasNPC) OnDrawItemClick_Open();
  else OnDrawItemClick_Lock();
}

void QmUILayoutGuideBookNPCSlot::OnDrawItemClick_Open() {
  if (!PassClickGuard()) return;
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (rec->Owner->openNpcDetail) rec->Owner->openNpcDetail(rec->GuideBookData.NpcId);
}

void QmUILayoutGuideBookNPCSlot::OnDrawItemClick_Lock() {
  if (!PassClickGuard()) return;
  const QmGuideBookRowOwner& book = *QmSlotRecord::Exact<ItemSlotData>(*this)->Owner;
  // An ended page only gets a message, so the tap is released at once and the book can accept the
  // next one.
  if (isClosed) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgNpcCannotBeMetAnyMore);
    book.ReleaseTap();
    return;
  }
  // Nothing opens for an open type that names no way: the guard goes again so the book answers.
  if (!book.openLockInfo || !book.openLockInfo(QmSlotRecord::Exact<ItemSlotData>(*this)->GuideBookData))
    book.ReleaseTap();
}
