#pragma once
// What a lucky-box draw shows: the opening with its music, one capsule and one reveal per
// result (next and skip buttons, automatic advance, all on real frame time), then the result
// window with every result, its sound by the best grade, the share button and the confirm
// button that ends the result mode. An M-point exchange goes straight to the result window.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class AudioSource;
class GameObject;
}  // namespace rt
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_LBGoods;
}  // namespace Quenmar::GameData
class QmUIEffectHandler;
class QmUILayoutLBResult;
class QmLuckyBoxData;

// One sound of a draw: its template, its delay, music or effect channel, and what it started.
struct LuckyBoxBGMSound {
  RT_DESCRIBED(LuckyBoxBGMSound);
  rt::Ref<rt::AudioSource> SoudnPrefab;
  float SoundDelay = 0;
  bool isBGM = true;
  rt::Ref<rt::AudioSource> m_instance;
  float m_timer = 0;
  bool m_play = false;
};
using LuckyBoxSound = LuckyBoxBGMSound;

// Stops what the records started and forgets their starts.
void QmStopLuckyBoxSounds(std::vector<LuckyBoxBGMSound>& sounds);
// Starts one record's sound on its channel, keeping a looping source.
void QmStartLuckyBoxSound(LuckyBoxBGMSound& sound);
// The sound routines run on the lucky-box manager: a window's own routines are stopped each time
// its show action starts. Stopping ends the run (none: nothing runs).
rt::RoutineHandle QmStartLuckyBoxSoundRun(rt::Routine routine);
void QmStopLuckyBoxSoundRun(rt::RoutineHandle& run);

// The timeline post about a draw: feed kind, box id, the goods ids in display order. Until the
// timeline write window lands the share does nothing.
using QmLuckyBoxShareWrite = std::function<void(int32_t feedKind, int32_t lbId, const std::vector<int32_t>& rewardIds)>;
rt::Seam<QmLuckyBoxShareWrite>& LuckyBoxShareWriteSeam();

class QmUIWindowLuckyBoxLoading : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxLoading);
  enum class Phase { Start = 0, Open = 1, Show = 2, Next = 3 };
  QmUIWindowLuckyBoxLoading();

  float WaitStarting = 4;
  float OpenForceWait = 1.4f;
  float OpenAutoNext = 60;
  float ShowForceWait = 0.8f;
  float ShowAutoNext = 2.5f;
  std::vector<rt::Ref<QmUIEffectHandler>> m_Eff_Good_feelings;
  rt::Ref<rt::GameObject> m_CountRootObj;
  rt::Ref<rt::ui::UILabel> m_CountLabel;
  std::vector<LuckyBoxBGMSound> m_LuckyBoxBGMSounds;
  bool m_bSkip = false;
  bool m_bNext = false;

  Phase CurrentPhase() const { return m_phase; }
  // The show animation's two events (fired once each showing, the celebration first).
  void OnShowGoodFeelingEffect();
  void OnShowLuckyBoxOpen();
  void OnButton_Skip() { m_bSkip = true; }
  void OnButton_Next() { m_bNext = true; }
  void ShowLuckyBoxResult();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  static rt::Routine _LuckyBoxProcess(rt::Ref<QmUIWindowLuckyBoxLoading> self);
  // Holds the current window until next (after its force wait), its auto advance or skip.
  static rt::Routine _Hold(rt::Ref<QmUIWindowLuckyBoxLoading> self, float forceWait, float autoNext);
  static rt::Routine _PlaySound(rt::Ref<QmUIWindowLuckyBoxLoading> self);
  Phase m_phase = Phase::Start;
  rt::RoutineHandle m_soundRun;
};

class QmUIWindowLuckyBoxOpen : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxOpen);
  rt::Ref<rt::ui::UISprite> m_CapsuleSprite;
  // The capsule of the goods' grade (normal without goods), then shown.
  void SetCapsule(const Quenmar::GameData::DBC_LBGoods* goods);

 protected:
  void OnShowAfter() override;
};

class QmUIWindowLuckyBoxShow : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxShow);
  rt::Ref<QmUILayoutLBResult> m_LBResult;
  rt::Ref<rt::ui::UILabel> m_ItemNameLabel;
  const Quenmar::GameData::DBC_LBGoods* m_dbc = nullptr;
  void ShowWindowLuckyboxShow(const Quenmar::GameData::DBC_LBGoods* goods);

 protected:
  void OnShowAfter() override;
  void OnHideAfter() override;
};

class QmUIWindowLuckyBoxResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxResult);
  QmUIWindowLuckyBoxResult();

  rt::Ref<rt::GameObject> m_LBResultOneRootObj, m_LBResultTenRootObj;
  rt::Ref<QmUILayoutLBResult> m_LBResultOne;
  std::vector<rt::Ref<QmUILayoutLBResult>> m_LBResultTen;
  std::vector<LuckyBoxSound> m_LuckyBoxSounds;  // by capsule grade

  const std::vector<rt::Ref<QmUILayoutLBResult>>& ResultRows() const { return m_LBResultAll; }
  void OnButton_Confirm();
  void OnButton_Share();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  static rt::Routine _PlaySound(rt::Ref<QmUIWindowLuckyBoxResult> self, int32_t grade);
  std::shared_ptr<QmLuckyBoxData> m_lbData;
  bool m_bUseTen = false;
  std::vector<const Quenmar::GameData::DBC_LBGoods*> m_results;
  std::vector<rt::Ref<QmUILayoutLBResult>> m_LBResultAll;
  rt::RoutineHandle m_soundRun;
};
