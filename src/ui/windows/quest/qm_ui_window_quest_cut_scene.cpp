/*
 * Plays a quest's cut scene page by page: NPCs slide in and out or talk in balloons, and the
 * player's avatar can answer with emotions in front of a picture. OpenCutScene gathers the page
 * ids and begins the mode; OnShowAfter prepares the slides and asks for the first page. After that
 * a click or the last finished slide calls SetNextCutScene, until the list is used up and
 * CutSceneExit ends the mode. What the bindings display sits in the shared CDQuestCutScene, which
 * is set up anew for each page. NPC positions count from 1, while the widget lists count from 0.
 */
#include "ui/windows/quest/qm_ui_window_quest_cut_scene.h"

#include <cmath>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "characters/qm_skel_anim.h"
#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/world/cutscene_rules.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/tweens/tweens.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "context/quest/cd_quest_window_asks.h"
#include "ui/windows/qm_window_ask_open.h"

using Quenmar::GameData::DBC_NpcData;
using Quenmar::GameData::DBC_QuestCutSceneTable;
using Quenmar::GameData::DBC_UserEmotion;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Type_NpcActionType;

RT_RECORD(QmUIWindowQuestCutScene, QmUIWindow, RT_FIELD(ObjectHandlerMe), RT_FIELD(ObjectHandlerNpc),
          RT_FIELD(TweenPositionNpc), RT_FIELD(NpcDialogue), RT_FIELD(NpcMoveTime), RT_FIELD(NpcMoveDistance),
          RT_FIELD(BgTexture))
QM_UI_WINDOW_REGISTER(WindowQuestCutScene, Cut_Scene_main, QmUIWindowQuestCutScene)

#define QM_UI_QUEST_CUT_SCENE_METHODS(X)                                                                        \
  X(OnClickNextScene) X(OnClickSkip) X(OnClickUserEmotion0) X(OnClickUserEmotion1) X(OnClickUserEmotion2) \
  X(OnClickUserEmotion3) X(OnClickUserEmotion4) X(OnClickUserEmotion5) X(CutSceneExit)
RT_MESSAGE_NAMES(QmUIQuestCutSceneMessages, QM_UI_QUEST_CUT_SCENE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_QUEST_CUT_SCENE_METHODS)

namespace {

constexpr int32_t kWindowTask = QmUIMode::useWindowTask;
constexpr char kStand[] = "stand01";

// An empty name changes nothing, so a table row may leave an animation out and the NPC keeps its
// current one.
void PlayAnim(QmObjectHandler* view, const std::string& name) {
  if (!view || name.empty()) return;
  view->SettingStartAnimInfo(name, "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), true, "");
}

// The start direction is stored even while no body exists; a body already there is turned through
// its control as well.
void Face(QmObjectHandler* view, bool left) {
  if (!view) return;
  view->StartDirIsLeft = left;
  if (QmObjectChar* body = view->CharObj())
    if (QmSkelAnimControl* control = body->GetSkelAnimControl()) control->SetIsDirLeft(left);
}

// The context has three speakers, so a talk action at any position but 1 to 3 finds null and is
// passed over.
CDQuestCutSceneNpc* SpeakerAt(int position) {
  CDQuestCutScene* scene = CDQuestCutScene::Get();
  switch (position) {
    case 1: return &scene->Npc0;
    case 2: return &scene->Npc1;
    case 3: return &scene->Npc2;
    default: return nullptr;
  }
}

// Checks the bounds so that callers can pass position - 1 straight from a table: position 0
// becomes -1 and gives null, as does an empty reference.
template <class T>
T* At(const std::vector<rt::Ref<T>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

QmUIWindowQuestCutScene::QmUIWindowQuestCutScene() {
  RT_MESSAGE_METHODS(QmUIQuestCutSceneMessages, QM_UI_QUEST_CUT_SCENE_METHODS);
}

QmUIWindowQuestCutScene* QmUIWindowQuestCutScene::Get() { return QmUIMode::WindowQuestCutScene(); }

QmObjectHandler* QmUIWindowQuestCutScene::NpcView(int position) const { return At(ObjectHandlerNpc, position - 1); }
rt::ui::TweenPosition* QmUIWindowQuestCutScene::Slide(int position) const { return At(TweenPositionNpc, position - 1); }

void QmUIWindowQuestCutScene::OnAwakeUI() {
  rt::Ref<QmUIWindowQuestCutScene> self(this);
  for (int p = 1; p <= kNpcSlots; ++p) {
    rt::ui::TweenPosition* slide = Slide(p);
    if (!slide) continue;
    // IsSlidePlaying goes by the enabled flag, so a slide left on here would block the click to
    // the next page.
    slide->SetEnabled(false);
    // The callback holds a reference that it tests, not a bare pointer, and looks the NPC view up
    // when the slide ends.
    slide->AddOnFinished(rt::ui::EventDelegate([self, p] {
      if (QmUIWindowQuestCutScene* w = self.Get()) w->OnTweenPositionFinished(w->NpcView(p));
    }));
  }
}

void QmUIWindowQuestCutScene::OpenCutScene(std::shared_ptr<CDQuestInfo> questInfo) {
  if (!questInfo) return;
  mQuestInfo = std::move(questInfo);
  // A quest without pages leaves this list empty. The window still opens, and its first
  // SetNextCutScene goes straight to CutSceneExit, so the quest step check is made all the same.
  CutSceneIDList.clear();
  if (const DBC_QuestCutSceneTable::List* rows = DBC_QuestCutSceneTable::GetAll())
    for (const DBC_QuestCutSceneTable* row : Quenmar::GameData::QmCutScenePages(*rows, mQuestInfo->m_QuestId))
      CutSceneIDList.push_back(row->CutSceneId());
  CurSceneIndex = 0;
  const CDUser* me = ClientData::MyUser();
  if (QmObjectHandler* avatar = ObjectHandlerMe.Get(); avatar && me && me->Char)
    avatar->InitCustomObject(std::make_shared<QmCharLookOfChar>(me->Char));
  // Comes last: OnShowAfter starts from the page list and index set above.
  QmUIMode::Begin(eQmUIMode::Cut_Scene, kWindowTask);
}

void QmUIWindowQuestCutScene::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The pointer has an empty owner, so it frees nothing: the context is shared and does not belong
  // to the window.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDQuestCutScene::Get()));
  PlayAnim(ObjectHandlerMe.Get(), kStand);
  for (int p = 1; p <= kNpcSlots; ++p)
    if (rt::ui::TweenPosition* slide = Slide(p)) {
      slide->duration = NpcMoveTime;
      // Only the start is set here; the end position stays as the slide has it. With a distance of
      // 600 an NPC enters from x 600 and leaves towards it.
      slide->from = rt::Vector3(NpcMoveDistance, 0, 0);
      // Every showing starts with the NPCs in their places, as the first did: one that talks
      // without sliding in stays where the last hiding put the slides otherwise, out of sight.
      slide->SetValue(slide->to);
    }
  // Follows the slide setup, because the first page may start a slide at once and needs its
  // duration and start.
  SetNextCutScene();
}

bool QmUIWindowQuestCutScene::IsSlidePlaying() const {
  for (int p = 1; p <= kNpcSlots; ++p)
    if (rt::ui::TweenPosition* slide = Slide(p); slide && slide->Enabled()) return true;
  return false;
}

// CurSceneIndex names the page to show and is raised at the end, so while a page is up it already
// points to the next. With three pages, indexes 0, 1 and 2 are shown and the call at 3 exits.
void QmUIWindowQuestCutScene::SetNextCutScene() {
  if (CurSceneIndex < 0 || static_cast<size_t>(CurSceneIndex) >= CutSceneIDList.size()) {
    CutSceneExit();
    return;
  }
  CDQuestCutScene* scene = CDQuestCutScene::Get();
  // Must come before the page is filled in, or it would undo the speakers set below.
  scene->Init();
  const DBC_QuestCutSceneTable* row =
      DBC_QuestCutSceneTable::GetData(CutSceneIDList[static_cast<size_t>(CurSceneIndex)], false);
  // Kept for PlayUserEmotion. It is null when the id has no table row, and the emotion buttons
  // then do nothing.
  CurCutSceneTableData = row;
  if (row) {
    const std::vector<std::string>& scripts = row->NpcScriptArray();
    // The arrays run in parallel: entry i of each describes one NPC. Ids 12 and 15 with positions
    // 1 and 3 put NPC 15 into the third view. A missing position ends the loop, a missing action
    // counts as IN, and a missing script gives an empty balloon.
    for (size_t i = 0; i < row->NpcIdArray.size(); ++i) {
      if (i >= row->NpcPosArray.size()) break;
      const int p = row->NpcPosArray[i];
      QmObjectHandler* view = NpcView(p);
      if (!view) continue;
      const int32_t npcId = row->NpcIdArray[i];
      // An NPC that stays in its position from one page to the next keeps its body; a new one is
      // spawned only when the view shows something else.
      if (view->DisplayNpcID != npcId || view->DisplayType != QmObjectHandler::eDisplay::Npc) {
        view->SetNpc(npcId);
        view->DespawnObject(true);
        view->SpawnObject();
      }
      if (i < row->NpcAnimArray.size()) PlayAnim(view, row->NpcAnimArray[i]);
      const Type_NpcActionType action = i < row->NpcActionArray.size() ? row->NpcActionArray[i] : Type_NpcActionType::IN;
      rt::ui::TweenPosition* slide = Slide(p);
      switch (action) {
        case Type_NpcActionType::IN:
          Face(view, true);
          if (slide) {  // forward from its start
            // Put back to the start first, since a slide that has already run to its end would
            // have no way left to go.
            slide->SetTweenFactor(0);
            slide->Play(true);
          }
          break;
        // Talking moves no slide, so a page with nothing but talk waits for a click.
        case Type_NpcActionType::TALK:
          if (CDQuestCutSceneNpc* speaker = SpeakerAt(p)) {
            speaker->SetIsVisible(true);
            const DBC_NpcData* npc = DBC_NpcData::GetData(npcId, false);
            speaker->SetName(npc ? npc->NpcName() : std::string());
            speaker->SetDialogue(i < scripts.size() ? QmString::GetWithFormat(scripts[i]) : std::string());
            if (QmUITweenAnimPlayer* balloon = At(NpcDialogue, p - 1)) balloon->Play_Window_ShowAction(false);
          }
          break;
        case Type_NpcActionType::OUT:
          Face(view, false);
          // The same slide serves for leaving: from factor 1 back to 0 it ends at the offset where
          // an entrance begins. The body stays spawned out there.
          if (slide) {  // backwards from its end
            slide->SetTweenFactor(1);
            slide->Play(false);
          }
          break;
        default: break;
      }
    }
    std::vector<int32_t> avatar;
    std::vector<std::string> icons;
    // The emotion list goes over whole, while icons stop at kEmotionSlots and are left out when
    // the row hides the avatar. An unknown emotion keeps its place with an empty icon, so icon i
    // still belongs to entry i.
    for (const auto emotion : row->MyAvataAnimArray) avatar.push_back(static_cast<int32_t>(emotion));
    if (!Quenmar::GameData::QmCutSceneHidesAvatar(*row))
      for (size_t i = 0; i < row->MyAvataAnimArray.size() && i < kEmotionSlots; ++i) {
        const DBC_UserEmotion* e = DBC_UserEmotion::GetData(row->MyAvataAnimArray[i], false);
        icons.push_back(e ? e->MediumIcon() : std::string());
      }
    scene->SetScene(avatar, icons);
    SetBackground(row->CutSceneBg());
  } else {
    scene->SetIsShowMyAvata(true);
  }
  EventExecuteUpdateInfo();
  ++CurSceneIndex;
}

void QmUIWindowQuestCutScene::SetBackground(const std::string& name) {
  rt::ui::UITexture* bg = BgTexture.Get();
  // A page without a picture name keeps the picture of the page before.
  if (!bg || name.empty()) return;
  if (name != m_BgTextureName) {
    // Recorded before loading, so pages that share a picture load it once; they only go through
    // the fitting again.
    m_BgTextureName = name;
    if (bg->mainTexture()) {
      // The old picture goes with its bundle; the housekeeping collects what it leaves.
      bg->SetMainTexture(nullptr);
      QmUtil::UnloadAssetBundle(eBundleNameType::Sprites_nonAtlas, false);
      UIGameStatusSeam()->RequestTextureGC();
    }
    std::shared_ptr<rt::Texture2D> picture;
    // The bare name is tried first, then the one with .png; a file that is missing or does not
    // decode passes the turn on.
    for (const std::string& file : {"Sprites_nonAtlas/" + name, "Sprites_nonAtlas/" + name + ".png"}) {
      auto bytes = std::dynamic_pointer_cast<rt::TextAsset>(QmUtil::ResourcesLoad(file, eBundleNameType::Sprites_nonAtlas));
      if (bytes && (picture = rt::Texture2D::FromImage(bytes->Bytes()))) break;
    }
    if (picture) {
      picture->SetName(name);
      bg->SetMainTexture(picture);
      // Back to the picture's own size, because FitBackground works from the current size and
      // would otherwise stretch it to the proportions of the last one.
      bg->SetDimensions(picture->Width(), picture->Height());
    }
  }
  FitBackground();
}

void QmUIWindowQuestCutScene::FitBackground() {
  rt::ui::UITexture* bg = BgTexture.Get();
  rt::ui::UIPanel* panel = GetGameObject()->GetComponent<rt::ui::UIPanel>();
  // Zero sizes are turned away here because both are divisors below.
  if (!bg || !panel || bg->width() <= 0 || bg->height() <= 0) return;
  const int panelW = panel->width(), panelH = panel->height();
  // The picture keeps its proportions and covers the panel.
  if (panelH > bg->height()) {
    // Height first, then width, and only ever larger. For a 1280x720 panel an 800x600 picture
    // grows to 960x720, then to 1280x960, and the surplus height hangs over.
    const double w = static_cast<double>(bg->width()) * panelH / bg->height();
    bg->SetDimensions(static_cast<int>(std::lround(w)), panelH);
  }
  if (panelW > bg->width()) {
    const double h = static_cast<double>(bg->height()) * panelW / bg->width();
    bg->SetDimensions(panelW, static_cast<int>(std::lround(h)));
  }
}

void QmUIWindowQuestCutScene::OnClickNextScene() {
  // Clicks are ignored until every slide has stopped, so a page cannot change under a moving NPC.
  if (IsSlidePlaying()) return;
  SetNextCutScene();
}

// With two slides on a page the first to finish still sees the other enabled and waits; the last
// one moves on. This counts on a slide being disabled by the time its callback runs.
void QmUIWindowQuestCutScene::OnTweenPositionFinished(QmObjectHandler* objectHandler) {
  PlayAnim(objectHandler, kStand);
  // A scene made only of slides runs on by itself.
  if (!IsSlidePlaying()) SetNextCutScene();
}

void QmUIWindowQuestCutScene::PlayUserEmotion(int index) {
  const DBC_QuestCutSceneTable* row = CurCutSceneTableData;
  // The button number is also the index in the page's emotion list; a button past its end does
  // nothing. The page itself does not advance.
  if (!row || index < 0 || static_cast<size_t>(index) >= row->MyAvataAnimArray.size()) return;
  if (const DBC_UserEmotion* e = DBC_UserEmotion::GetData(row->MyAvataAnimArray[static_cast<size_t>(index)], false))
    PlayAnim(ObjectHandlerMe.Get(), e->AnimName());
}

void QmUIWindowQuestCutScene::OnClickSkip() {
  CDQuestCutScene* scene = CDQuestCutScene::Get();
  // The balloons are emptied at once and the remaining pages dropped; the exit is the same as
  // after the last page.
  scene->Npc0.SetDialogue(std::string());
  scene->Npc1.SetDialogue(std::string());
  scene->Npc2.SetDialogue(std::string());
  CutSceneExit();
}

// The step check is asked for before the mode ends, and the quest window is filled later, in
// OnHideAfter.
void QmUIWindowQuestCutScene::CutSceneExit() {
  CDQuestWindowAsks::Get().QuestStepCheck();
  QmUIMode::End(eQmUIMode::Cut_Scene, kWindowTask);
}

void QmUIWindowQuestCutScene::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  for (int p = 1; p <= kNpcSlots; ++p) {
    if (QmObjectHandler* view = NpcView(p)) view->DespawnObject(false);
    if (rt::ui::TweenPosition* slide = Slide(p)) {
      // Stopped and put back to the off-stage start; OnShowAfter moves the NPCs into place again
      // at the next showing.
      slide->SetEnabled(false);
      slide->SetTweenFactor(0);
      slide->Sample(0, false);
    }
  }
  CDQuestCutScene::Get()->Init();
  // Forgotten with the page, so no emotion can be played from it before another page is set.
  CurCutSceneTableData = nullptr;
  // The quest mode under the cut scene shows the window again; it is filled here.
  if (mQuestInfo) QmOpenByAsk(CDQuestWindowAsks::Get().ShowQuest, mQuestInfo);
}
