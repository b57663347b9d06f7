#pragma once
// The kit's own tween of one object: position, rotation, scale and colour (any mix) from a
// description of key poses, on the toolkit's tween base (unscaled real time). Several of these
// components can sit on one object; each runs one description at a time, and a new run with the
// same channel set takes over the component that has it.

#include <functional>
#include <memory>
#include <string>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace rt::ui {
class UIWidget;
}

#define QM_CALCULATE_TYPE_MEMBERS(X)                                                                       \
  X(None, 0) X(Pos, 1) X(Rot, 2) X(Pos_Rot, 3) X(Scale, 4) X(Pos_Scale, 5) X(Rot_Scale, 6) X(Pos_Rot_Scale, 7) \
      X(Color, 8) X(Pos_Color, 9) X(Rot_Color, 10) X(Pos_Rot_Color, 11) X(Scale_Color, 12) X(Pos_Scale_Color, 13) \
      X(Rot_Scale_Color, 14) X(Pos_Rot_Scale_Color, 15)
RT_ENUM(eCalculateType, int32_t, QM_CALCULATE_TYPE_MEMBERS);
inline bool HasChannel(eCalculateType set, eCalculateType c) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(c)) != 0;
}
#define QM_LERP_TYPE_MEMBERS(X) X(Quaternion, 0) X(Vector3, 1)
RT_ENUM(eLerpType, int32_t, QM_LERP_TYPE_MEMBERS);

// One key pose; relative to Trans when that is set. Templates write Pos, Angle, Scale and Color;
// Trans is set by code (a reference two records deep is beyond the template loader).
struct QmUITweenTransformUnit {
  RT_DESCRIBED(QmUITweenTransformUnit);
  rt::Ref<rt::Transform> Trans;
  rt::Vector3 Pos;
  rt::Vector3 Angle;
  rt::Vector3 Scale = rt::Vector3::One();
  rt::Color Color = rt::Color::White();
  void CopyTo(const QmUITweenTransformUnit& other) { *this = other; }
  rt::Vector3 GetPos(bool worldSpacePos) const;
  rt::Vector3 GetRot(bool worldSpaceRot) const;
  rt::Vector3 GetScale(bool lossyTolocalScale) const;
  rt::Color GetColor() const { return Color; }
};

using QmTweenCurve = std::shared_ptr<std::function<float(float)>>;

class QmUITweenTransformData {
 public:
  RT_DESCRIBED(QmUITweenTransformData);
  QmUITweenTransformData() = default;
  explicit QmUITweenTransformData(eCalculateType t) : calculateType(t) {}
  virtual ~QmUITweenTransformData() = default;

  std::string aniName;
  bool worldSpacePos = false;
  bool worldSpaceRot = false;
  bool lossyTolocalScale = false;
  eCalculateType calculateType = eCalculateType::Pos_Rot_Scale;
  bool CurrentToFrom = false;
  eLerpType lerpType = eLerpType::Vector3;
  QmUITweenTransformUnit mFrom, mTo;
  rt::ui::UITweener::Style style = rt::ui::UITweener::Style::Once;
  int posMethod = 0, rotMethod = 0, scaleMethod = 0, colorMethod = 0;
  QmTweenCurve posCurve, rotCurve, scaleCurve, colorCurve;  // none: identity
  float Duration = 1;
  bool IgnoreTimeScale = true;
  bool useBezierControl = false;
  QmUITweenTransformUnit mBezierControl0, mBezierControl1;

  // Fills this description from `other`; with CurrentToFrom the start pose is the owner's now.
  void CopyTo(const QmUITweenTransformData& other, rt::Transform* copyOwner);
  rt::Vector3 GetPos(float f) const;
  rt::Quaternion GetRot(float f) const;
  rt::Vector3 GetScale(float f) const;
  rt::Color GetColor(float f) const;
};

class QmUITweenTransform : public rt::Cloneable<QmUITweenTransform, rt::ui::UITweener> {
 public:
  QmUITweenTransform();
  QmUITweenTransform(const QmUITweenTransform& o);

  using Callback = std::function<void()>;
  static QmUITweenTransform* Begin(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data, bool instant,
                                   bool isHaveFinishFunc = false, Callback callbackFunc = nullptr);
  // Same, with a finished handler kept as given (so its owner can remove it again).
  static QmUITweenTransform* Begin(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data, bool instant,
                                   const rt::ui::EventDelegate& onlyFinished);
  static QmUITweenTransform* GetTweenTransform(rt::GameObject* go, float duration, eCalculateType newCalType);
  static void StopLastData(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data);
  static void StopSameType(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data);
  static bool IsTweenEnabled(rt::GameObject* go);
  static bool ApplyBeginValue(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data);

  QmUITweenTransformData& data();
  void SaveBeginValue(const std::shared_ptr<QmUITweenTransformData>& d);
  void LoadBeginValue(const std::shared_ptr<QmUITweenTransformData>& d);
  std::shared_ptr<QmUITweenTransformData> LastBeginData() const { return mWeakLastBeginData.lock(); }

  rt::Vector3 posValue();
  void SetPosValue(rt::Vector3 v);
  rt::Quaternion rotValue();
  void SetRotValue(rt::Quaternion q);
  rt::Vector3 scaleValue();
  void SetScaleValue(rt::Vector3 v);
  rt::Color colorValue();
  void SetColorValue(rt::Color c);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  static QmUITweenTransform* Start(rt::GameObject* go, const std::shared_ptr<QmUITweenTransformData>& data, bool instant);
  void Cache();

  std::unique_ptr<QmUITweenTransformData> mData;
  bool mCached = false;
  rt::Ref<rt::ui::UIWidget> mWidget;
  rt::Vector3 beginPos, beginScale;
  rt::Quaternion beginRot;
  rt::Color beginColor;
  std::weak_ptr<QmUITweenTransformData> mWeakLastBeginData;
};
