#pragma once
// The short picture story that opens a quest: up to three NPCs slide in and out and talk in
// balloons over a background picture, and the player's avatar answers with emotions. Scenes
// made only of slides run on by themselves; the quest window shows the quest again once the
// cut scene's mode ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class TweenPosition;
class UITexture;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_QuestCutSceneTable;
}
class CDQuestInfo;
class QmObjectHandler;
class QmUITweenAnimPlayer;

class QmUIWindowQuestCutScene : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowQuestCutScene);
  static constexpr int kNpcSlots = 3;
  static constexpr int kEmotionSlots = 6;

  QmUIWindowQuestCutScene();

  rt::Ref<QmObjectHandler> ObjectHandlerMe;
  std::vector<rt::Ref<QmObjectHandler>> ObjectHandlerNpc;     // positions 1 to 3
  std::vector<rt::Ref<rt::ui::TweenPosition>> TweenPositionNpc;  // one slide per position
  std::vector<rt::Ref<QmUITweenAnimPlayer>> NpcDialogue;         // the speech balloons
  float NpcMoveTime = 0.4f;
  float NpcMoveDistance = 600;
  rt::Ref<rt::ui::UITexture> BgTexture;

  std::vector<int32_t> CutSceneIDList;
  int CurSceneIndex = 0;
  std::shared_ptr<CDQuestInfo> mQuestInfo;
  const Quenmar::GameData::DBC_QuestCutSceneTable* CurCutSceneTableData = nullptr;
  std::string m_BgTextureName;

  static QmUIWindowQuestCutScene* Get();

  void OpenCutScene(std::shared_ptr<CDQuestInfo> questInfo);
  void OnClickNextScene();
  void OnClickSkip();
  void OnClickUserEmotion0() { PlayUserEmotion(0); }
  void OnClickUserEmotion1() { PlayUserEmotion(1); }
  void OnClickUserEmotion2() { PlayUserEmotion(2); }
  void OnClickUserEmotion3() { PlayUserEmotion(3); }
  void OnClickUserEmotion4() { PlayUserEmotion(4); }
  void OnClickUserEmotion5() { PlayUserEmotion(5); }
  void OnTweenPositionFinished(QmObjectHandler* objectHandler);
  void CutSceneExit();
  // Any of the three slides still moving.
  bool IsSlidePlaying() const;

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void SetNextCutScene();
  void SetBackground(const std::string& name);
  void FitBackground();
  void PlayUserEmotion(int index);
  QmObjectHandler* NpcView(int position) const;
  rt::ui::TweenPosition* Slide(int position) const;
};
