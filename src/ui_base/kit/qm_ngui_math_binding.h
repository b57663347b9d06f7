#pragma once
// Bindings that show a value computed from two numeric properties: the result of one operator
// into a label, into a shown/greyed/enabled state, or current over maximum into a progress bar.

#include <map>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/binding/multi_path_binding.h"

namespace rt::ui {
class UILabel;
class UIButton;
class UIProgressBar;
}

class QmNguiMathBinding : public rt::binding::MultiPathBinding {
 public:
  enum class eOperation : int32_t { Plus = 0, Minus = 1, Multiply = 2, Divide = 3, Max = 4, Min = 5 };
  double FirstValue = 0, SecondValue = 0;
  std::string FirstPath, EditorSelectContextType_FirstPath;
  std::string SecondPath, EditorSelctContextType_SecondPath;
  eOperation Operation = eOperation::Plus;

 protected:
  void Bind() override;
  void OnChange() override;
  virtual void ApplyNewValue(double v) { (void)v; }

 private:
  bool _ignoreChanges = false;
  bool mPathsAdded = false;
};

class QmNguiMathTextBinding : public QmNguiMathBinding {
 public:
  RT_DESCRIBED(QmNguiMathTextBinding);
  enum class eOutput : int32_t { None = 0, Ceiling = 1, Round = 2, Floor = 3, Truncate = 4 };
  std::string Format = "{0}";
  eOutput Output = eOutput::None;
  virtual std::string LocalizedFormat() const { return Format; }

 protected:
  void ApplyNewValue(double v) override;
};

class QmNguiMathBoolBinding : public QmNguiMathBinding {
 public:
  RT_DESCRIBED(QmNguiMathBoolBinding);
  enum class CHECK_TYPE : int32_t { EQUAL_TO_REFERENCE = 0, GREATER_THAN_REFERENCE = 1, LESS_THAN_REFERENCE = 2, RANGE_IN_REFERENCE = 3 };
  enum eExecuteType : int32_t { SelfTween = 1, GrayScale = 2, ButtonEnable = 4 };
  CHECK_TYPE CheckType = CHECK_TYPE::EQUAL_TO_REFERENCE;
  double Reference = 0, ReferenceMax = 0;
  bool DefaultValue = false;
  bool Invert = true;
  int32_t ExecuteType = SelfTween;
  bool GrayscaleApplyChildAll = false;

 protected:
  void ApplyNewValue(double v) override;
  virtual void ApplyNewBoolean(bool b);
};

// The current and the maximum property of a progress binding, both of one value type.
struct QmNguiProgressPropertyBindingData {
  QmNguiProgressPropertyBindingData() = default;
  QmNguiProgressPropertyBindingData(rt::binding::PropertyBase* cur, rt::binding::PropertyBase* max)
      : CurProp(cur), MaxProp(max) {}
  rt::binding::PropertyBase* CurProp = nullptr;
  rt::binding::PropertyBase* MaxProp = nullptr;
};

class QmNguiProgressBarBinding : public rt::binding::MultiPathBinding {
 public:
  RT_DESCRIBED(QmNguiProgressBarBinding);
  std::string CurPath, MaxPath, MaxEditorSelectContextType;
  bool MaxZeroIsProgressFull = true;
  bool InvertProgressValue = false;

 protected:
  void Bind() override;
  void OnChange() override;

 private:
  bool mPathsAdded = false;
  // The bound pair by value type (float, int, double or long); a current and a maximum of
  // different types make no pair.
  std::map<const rt::TypeInfo*, QmNguiProgressPropertyBindingData> _properties;
};
