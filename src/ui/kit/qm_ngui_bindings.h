#pragma once
// The game's single-path widget bindings: objects shown by a bool, colours by a bool or by an
// enum's name, buttons enabled, objects shown through their tween players, progress-bar
// foregrounds switched; and the colour helpers they share.

#include <map>
#include <string>
#include <vector>

#include "runtime/binding/text_binding.h"
#include "runtime/engine/math/color.h"

namespace rt::ui {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
}

struct QmColor {
  static rt::Color black() { return {0, 0, 0, 1}; }
  static rt::Color white() { return {1, 1, 1, 1}; }
  static rt::Color cameraFade() { return {0.5f, 0.5f, 0.5f, 0}; }
  static rt::Color IntToColor(int r, int g, int b) { return IntToColor(r, g, b, 255); }
  static rt::Color IntToColor(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
  }
};

struct QmEnumColor {
  std::string EnumName;
  rt::Color TintColor = rt::Color::White(), TopColor = rt::Color::White(), BottomColor = rt::Color::White(),
            EffectColor = rt::Color::White();
  bool isValid = true;
};

// Shows `Object` exactly while the bool XOR Invert holds.
class QmNguiActiveBinding : public rt::binding::BooleanBinding {
 public:
  rt::Ref<rt::GameObject> Object;
  bool InvertObject = false;

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiBoolColorBinding : public rt::binding::BooleanBinding {
 public:
  enum eApplyType : int32_t { None = 0, True = 1, False = 2, TrueFalse = 3 };
  rt::Color Color = rt::Color::White(), EffectColor = rt::Color::White();
  rt::Color FalseColor{0, 0, 0, 0}, FalseEffectColor{0, 0, 0, 0};
  int32_t ColorApplyType = True;

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiButtonEnableBinding : public rt::binding::BooleanBinding {
 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiSelfTweenBinding : public rt::binding::BooleanBinding {
 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiToggleBinding : public rt::binding::BooleanBinding {
 public:
  std::vector<rt::Ref<rt::GameObject>> activate, deactivate;
  bool SetToggleByEditor(bool) { return true; }

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiVisibilityProgressFGBinding : public rt::binding::VisibilityBinding {
 public:
  rt::Ref<rt::ui::UIProgressBar> ProgressBar;

 protected:
  void ApplyNewValue(bool value) override;
};

// Colours a sprite or label by the name of the bound value (an enum's member name).
class QmNguiEnumColorBinding : public rt::binding::TextBinding {
 public:
  std::vector<QmEnumColor> EnumColorDatas;
  // Fills `dic` from the list (the first entry of a name wins); true when a name came twice.
  bool ListToDic(std::map<std::string, QmEnumColor>& dic) const;
  void DicToList(const std::map<std::string, QmEnumColor>& dic);

 protected:
  void Awake() override;
  void ApplyNewValue(const std::string& text) override;

 private:
  std::map<std::string, QmEnumColor> EnumColorDataDic;
  bool _ignoreChanges = false;
};
