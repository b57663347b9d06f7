#pragma once
// The balloon widgets the field balloon panel hands out from its pool: the base carries the
// kind, the key, the tap and tween callbacks, the icon and the depth order; the derived kinds
// show their own content. A widget is reused, so everything it shows is reset when it is taken
// again or given back.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "field_overlay/qm_field_balloon_types.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/object.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

class QmUISubState;
enum class eQmUISubState : int32_t;
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
}  // namespace rt::ui

class QmUIFieldBalloon : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUIFieldBalloon);
  using _OnClick = std::function<void(QmBalloonKind, int64_t)>;
  using _OnTweenEnableComplete = std::function<void(QmBalloonKind, int64_t)>;
  using _OnTweenDisableComplete = std::function<void(QmBalloonKind, int64_t)>;
  using eTweenSelfState = QmUITweenAnimPlayer::eTweenSelfState;

  QmBalloonKind Kind = QmBalloonKind::Max;
  int64_t UniqueKey = 0;
  _OnClick OnClickFunc;
  _OnTweenEnableComplete OnTweenEnableComplete;
  _OnTweenDisableComplete OnTweenDisableComplete;
  // What the depth pass orders, in drawing order: the widgets the balloon panel draws, by depth.
  std::vector<rt::Ref<rt::ui::UIWidget>> DepthOrderList;
  rt::Ref<rt::ui::UISprite> IconNguiSprite;
  rt::Ref<rt::ui::UISprite> FoodLockIconSprite;
  // Every tween player on the widget or below it, inactive ones too, collected at creation.
  std::vector<QmUITweenAnimPlayer*> TweenAnimPlayers;

  QmBalloonKind CurrentKind() const { return Kind; }
  int64_t CurrentUniqueKey() const { return UniqueKey; }

  void Init(QmBalloonKind kind, int64_t uniqueKey, _OnClick onClick, _OnTweenEnableComplete onTweenEnabled,
            _OnTweenDisableComplete onTweenDisabled, bool effectOn);
  // Told by the pool when the widget is taken and when it is given back.
  virtual void OnSpawned();
  virtual void OnDespawned();
  // The toolkit's tap: touches end first, so the tap does not also reach the field below.
  virtual void OnClick();

  // Each widget gets the next order as its depth, so the balloon draws whole above those ordered
  // before it; `depth` ends past the last. The balloon panel draws all of them in its own
  // sorting layer, so the layer name changes nothing.
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth);
  // Each widget gets the same order as its depth.
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, float& zPos);
  void SetIconImage(const std::string& name);
  void SetFoodLockIconImage(const std::string& passwordColorPath);
  void HaveFoodPassword(bool isHaveFoodPassword);

  void SetTweenSelfAnimationInstant(eTweenSelfState state);
  // Plays the state; its completion (show or hide) is called when the longest player ends, at
  // once without a duration. An earlier pending completion is cancelled.
  void SetTweenSelfAnimation(eTweenSelfState state);
  float GetTweenSelfDuration(eTweenSelfState state) const;
  void Invoke_TweenEnableComplete();
  void Invoke_TweenDisableComplete();

 protected:
  void Awake() override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUIFriendVisitHeartBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIFriendVisitHeartBalloon);
};

class QmUIShortCutBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIShortCutBalloon);
  QmUIShortCutBalloon();
  // The balloon's back-key button: the panel ends the pointing as a tap on an object does, all
  // the balloons at once.
  void OnBackKey();
  static rt::Sink<void()> OnBackKeyPressed();
};

class QmUIDialogFieldBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIDialogFieldBalloon);
  rt::Ref<rt::ui::UILabel> text;
  // Re-lays the balloon around its text (the widget kit's child aligner); may be empty.
  std::function<void()> Align;

  void SetText(const std::string& str);
  void OnDespawned() override;
};

class QmUIHottimeEventBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIHottimeEventBalloon);
  rt::Ref<rt::ui::UIProgressBar> ProgressBar;

 protected:
  void Update() override;
};

class QmUIUILinkBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIUILinkBalloon);
  rt::Ref<QmUISubState> SubState;

  void SetState(eQmUISubState state);
};

class QmUIZoneOpenFieldBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIZoneOpenFieldBalloon);
  int32_t ZoneId = 0;
  // Binds the zone of that id of the current field, so the template's labels show its data.
  void SetUniqueKey(int64_t key);
  void OnDespawned() override;
};

class QmUIZoneEditFieldBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIZoneEditFieldBalloon);
  int32_t ZoneId = 0;
  std::string ZoneName;
  rt::Ref<rt::ui::UISprite> Icon_On, Icon_Off;
  rt::Ref<rt::ui::UILabel> Label_ZoneName;
  // Kept across reuse until the zone edit window sets a state.
  bool isSelect = false;
  // The zone's object on the tile map (set by the zone-edit setting; none when the map lacks it).
  rt::Ref<rt::GameObject> ZoneObject;
  rt::Ref<QmUISubState> Substate;

  void SetData(int32_t zoneId, const std::string& name, bool isSeleted);
  void SetStateNormal(bool ResetOther);
  void SetStateSelect(bool ResetOther);
  void OnClick_EditBallon();
  // The balloon's own button: the toggle above, then the panel's tap (none for this kind).
  void OnClick() override;
};

class QmUIExploreFieldBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIExploreFieldBalloon);
  struct BalloonResizeInfo {
    RT_DESCRIBED(BalloonResizeInfo);
    QmBalloonKind balloonIconType = QmBalloonKind::Max;
    int32_t resizeValue = 0;
  };
  std::vector<BalloonResizeInfo> BalloonResizeSetting;
  rt::Ref<rt::GameObject> backBalloonImage, arrowImage;

  void InitSetting(QmBalloonKind kind);
  void ResizeSprite(QmBalloonKind kind);
};

class QmUIUpgradeProgressFieldBalloon : public QmUIFieldBalloon {
 public:
  RT_DESCRIBED(QmUIUpgradeProgressFieldBalloon);
  float GrowthTime = 0;
  rt::DateTime EndTime;
  rt::Ref<rt::ui::UIProgressBar> ProgressBar;
  rt::Ref<rt::ui::UILabel> RemainTimeLabel, ItemNameLabel, PassPriceLabel;
  rt::Ref<rt::ui::UISprite> PassPriceSprite;
  int32_t PassPriceValue = 0;
  int32_t CurrentPassPriceValue = 0;
  int64_t FieldObject_ClientKey = 0;
  bool IsDone = true;
  int32_t PassPriceType = 1;
  std::string PassPriceName;
  // The price the open pay question names: the only price a paid finish may go with.
  int32_t AskedPassPrice = 0;
  bool AskOpen = false;

  // The price to finish now: the remaining share of the full price, rounded up, at least 1 and
  // at most the full price. An upgrade without growth time costs the full price.
  static int32_t PassPrice(float remainingSeconds, float growthTime, int32_t passPriceValue);
  int32_t GetPassPrice() const;
  void SetUpgradeProgressInfo(int64_t uniqueKey);
  void OnClick() override;
  // The player's answer to the pay question.
  void OnPayAnswer(bool yes);
  void OnDespawned() override;

 protected:
  void Update() override;

 private:
  void Refresh();
};
