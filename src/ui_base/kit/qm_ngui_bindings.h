#pragma once
// The game's single-path widget bindings: objects shown by a bool, colours by a bool or by an
// enum's name, buttons enabled, objects shown through their tween players, progress-bar
// foregrounds switched, rows re-aligned, anchors re-evaluated, sprites named with their atlas,
// effects played, sprites greyed and pictures loaded from an address; and the colour helpers
// they share.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/binding/binding.h"
#include "runtime/binding/text_binding.h"
#include "runtime/engine/math/color.h"
#include "runtime/ui/controls/widget_bindings.h"

class QmEffectControl;
class QmUIChildWidgetAlign;
class QmUIUrlImageLoader;
namespace rt::binding {
class DataContext;
class PathFollower;
}  // namespace rt::binding
namespace rt::ui {
class UIButton;
class UIRect;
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
  RT_DESCRIBED(QmEnumColor);
  std::string EnumName;
  rt::Color TintColor = rt::Color::White(), TopColor = rt::Color::White(), BottomColor = rt::Color::White(),
            EffectColor = rt::Color::White();
  bool isValid = true;
};

// Shows `Object` exactly while the bool XOR Invert holds.
class QmNguiActiveBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiActiveBinding);
  rt::Ref<rt::GameObject> Object;
  bool InvertObject = false;

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiBoolColorBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiBoolColorBinding);
  enum eApplyType : int32_t { None = 0, True = 1, False = 2, TrueFalse = 3 };
  rt::Color Color = rt::Color::White(), EffectColor = rt::Color::White();
  rt::Color FalseColor{0, 0, 0, 0}, FalseEffectColor{0, 0, 0, 0};
  int32_t ColorApplyType = True;

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiButtonEnableBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiButtonEnableBinding);

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiSelfTweenBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiSelfTweenBinding);

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiToggleBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiToggleBinding);
  std::vector<rt::Ref<rt::GameObject>> activate, deactivate;
  bool SetToggleByEditor(bool) { return true; }

 protected:
  void ApplyNewValue(bool value) override;
};

class QmNguiVisibilityProgressFGBinding : public rt::binding::VisibilityBinding {
 public:
  RT_DESCRIBED(QmNguiVisibilityProgressFGBinding);
  rt::Ref<rt::ui::UIProgressBar> ProgressBar;

 protected:
  void ApplyNewValue(bool value) override;
};

// Colours a sprite or label by the name of the bound value (an enum's member name).
class QmNguiEnumColorBinding : public rt::binding::TextBinding {
 public:
  RT_DESCRIBED(QmNguiEnumColorBinding);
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

// Re-aligns `Align` one frame after the binding is switched on while its bool is true (a row
// shown again lays its widgets out once their sizes are known). Changes of the value alone do
// nothing.
class QmNguiAlignBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiAlignBinding);
  rt::Ref<QmUIChildWidgetAlign> Align;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int mRealignAfterFrame = -1;
};

// Every change of the value, of any type, makes the target re-evaluate its anchors.
class QmNguiUpdateAnchorBinding : public rt::binding::PropertyBinding {
 public:
  RT_DESCRIBED(QmNguiUpdateAnchorBinding);
  rt::Ref<rt::ui::UIRect> updateAnchorTarget;

 protected:
  void OnChange() override;
};

// The sprite's name from the path, as the toolkit's sprite binding sets it, and its atlas from a
// second path naming an atlas kind (a root atlas gives the child holding the sprite).
class QmNguiSpriteBinding : public rt::ui::UISpriteNameBinding {
 public:
  RT_DESCRIBED(QmNguiSpriteBinding);
  QmNguiSpriteBinding();
  ~QmNguiSpriteBinding() override;
  std::string atlasEditorSelectContextType;
  rt::Ref<rt::binding::DataContext> atlasEditorSelectDataContext;
  std::string atlasPath;

  std::vector<std::string> ReferencedPaths() const override { return {Path(), atlasPath}; }

 protected:
  void Bind() override;
  void Unbind() override;
  void OnChange() override;

 private:
  std::unique_ptr<rt::binding::PathFollower> mAtlasFollower;
};

// An icon by name from the icon atlas (through the atlas manager).
class QmNguiIconSpriteBinding : public rt::binding::SpriteBinding {
 public:
  RT_DESCRIBED(QmNguiIconSpriteBinding);

 protected:
  void SetSpriteName(const std::string& name) override;
};

// True restarts the object's effect (activating the object); false stops it only when it loops,
// so a one-shot effect plays out.
class QmNguiEffectPlayBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiEffectPlayBinding);
  rt::Ref<QmEffectControl> EffectControl;

 protected:
  void ApplyNewValue(bool value) override;
};

// Greys (or restores) the sprites below the object, or with ApplyChildAll only its own sprite.
class QmNguiGrayscaleBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(QmNguiGrayscaleBinding);
  bool ApplyChildAll = false;

 protected:
  void ApplyNewValue(bool value) override;
};

// The text is a picture's address: the object's URL image loader shows its thumbnail.
class QmNguiUrlImageBinding : public rt::binding::TextBinding {
 public:
  RT_DESCRIBED(QmNguiUrlImageBinding);

 protected:
  void ApplyNewValue(const std::string& text) override;
};
