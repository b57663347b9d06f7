/*
 * Each binding turns a bound value into a change on a widget, object or effect, through a hook its
 * base class calls. Components are mostly looked up on the binding's own object when the value
 * arrives, and where one is missing the change is skipped. Some bindings carry state between
 * calls: the align binding notes a frame in OnEnable for Update to act on, and the sprite binding
 * follows a second path whose changes run the same OnChange as the first.
 */
#include "ui_base/kit/qm_ngui_bindings.h"

#include "foundation/util/qm_util_widget_kit.h"
#include "runtime/base/members_value.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/binding/property_path.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui_base/kit/qm_effect.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace {
// A tween player on the object takes over the showing or hiding; without one the object is
// switched directly. Null is ignored, so lists may hold unset references.
void ShowWithTween(rt::GameObject* go, bool show) {
  if (!go) return;
  if (auto* p = go->GetComponent<QmUITweenAnimPlayer>())
    p->SetActiveWithTween(show, false, false);
  else
    go->SetActive(show);
}
}  // namespace

void QmNguiActiveBinding::ApplyNewValue(bool value) {
  if (rt::GameObject* o = Object.Get()) o->SetActive(value != InvertObject);
}

void QmNguiBoolColorBinding::ApplyNewValue(bool value) {
  auto* widget = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  if (!widget) return;
  auto* label = dynamic_cast<rt::ui::UILabel*>(widget);
  // ColorApplyType is a bit mask. With True (1), a false value matches neither branch and the
  // widget keeps its last colour; with TrueFalse (3), both values set one.
  if (value && (ColorApplyType & True)) {
    widget->SetColor(Color);
    if (label) label->SetEffectColor(EffectColor);
  } else if (!value && (ColorApplyType & False)) {
    widget->SetColor(FalseColor);
    if (label) label->SetEffectColor(FalseEffectColor);
  }
}

void QmNguiButtonEnableBinding::ApplyNewValue(bool value) {
  if (auto* b = GetGameObject()->GetComponent<rt::ui::UIButton>()) b->SetIsEnabled(value);
}

void QmNguiSelfTweenBinding::ApplyNewValue(bool value) { ShowWithTween(GetGameObject(), value); }

void QmNguiToggleBinding::ApplyNewValue(bool value) {
  for (auto& o : activate) ShowWithTween(o.Get(), value);
  // This list runs last, so an object in both lists gets !value as its final request.
  for (auto& o : deactivate) ShowWithTween(o.Get(), !value);
}

void QmNguiVisibilityProgressFGBinding::ApplyNewValue(bool value) {
  VisibilityBinding::ApplyNewValue(value);
  auto* mine = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  // A false value leaves the bar's foreground alone; it changes when a binding for the same bar
  // turns true.
  if (value && ProgressBar && mine) {
    ProgressBar->foregroundWidget = mine;
    ProgressBar->ForceUpdate();
  }
}

bool QmNguiEnumColorBinding::ListToDic(std::map<std::string, QmEnumColor>& dic) const {
  dic.clear();
  bool twice = false;
  // The emplace stands left of || so that it runs for every entry, even after a duplicate was
  // found. For names A, B, A the third insert fails, the first A stays and the result is true.
  for (const QmEnumColor& c : EnumColorDatas) twice = !dic.emplace(c.EnumName, c).second || twice;
  return twice;
}

// The list comes back sorted by name, since that is the map's order.
void QmNguiEnumColorBinding::DicToList(const std::map<std::string, QmEnumColor>& dic) {
  EnumColorDatas.clear();
  for (const auto& [name, c] : dic) EnumColorDatas.push_back(c);
}

void QmNguiEnumColorBinding::Awake() {
  TextBinding::Awake();
  // Lookups use this copy, so later edits to EnumColorDatas have no effect on them.
  ListToDic(EnumColorDataDic);
}

void QmNguiEnumColorBinding::ApplyNewValue(const std::string& text) {
  // The flag drops a nested call that arrives while the colours are being set. A name without an
  // entry leaves the colours as they are.
  if (_ignoreChanges || Path().empty()) return;
  _ignoreChanges = true;
  auto it = EnumColorDataDic.find(text);
  if (it != EnumColorDataDic.end()) {
    const QmEnumColor& c = it->second;
    if (auto* label = GetGameObject()->GetComponent<rt::ui::UILabel>()) {
      label->SetColor(c.TintColor);
      if (label->effectStyle() != rt::ui::UILabel::Effect::None) label->SetEffectColor(c.EffectColor);
      if (label->applyGradient()) label->SetGradient(c.TopColor, c.BottomColor);
    }
    if (auto* sprite = GetGameObject()->GetComponent<rt::ui::UISprite>()) {
      sprite->SetColor(c.TintColor);
      sprite->SetGradient(c.TopColor, c.BottomColor);
    }
  }
  _ignoreChanges = false;
}

// ---- align, anchors

void QmNguiAlignBinding::OnEnable() {
  BooleanBinding::OnEnable();
  rt::binding::PropertyBase* p = GetProperty();
  if (Align && GetGameObject()->ActiveSelf() && p && ToBool(p->GetValueToObject()))
    mRealignAfterFrame = rt::Time::FrameCount();
}

void QmNguiAlignBinding::Update() {
  BooleanBinding::Update();
  // -1 means nothing is pending. If enabled in frame 100, an Update in frame 100 returns here and
  // the one in frame 101 re-aligns.
  if (mRealignAfterFrame < 0 || rt::Time::FrameCount() <= mRealignAfterFrame) return;
  // Cleared before the target is checked, so a request whose target is inactive is dropped, not
  // retried.
  mRealignAfterFrame = -1;
  if (QmUIChildWidgetAlign* a = Align.Get(); a && a->GetGameObject()->ActiveSelf()) a->ReAlign();
}

void QmNguiUpdateAnchorBinding::OnChange() {
  if (rt::ui::UIRect* r = updateAnchorTarget.Get()) r->UpdateAnchors();
}

// ---- sprites

QmNguiSpriteBinding::QmNguiSpriteBinding() : mAtlasFollower(std::make_unique<rt::binding::PathFollower>()) {
  // Both handlers lead to OnChange, so a change on the atlas path also reapplies the sprite name.
  mAtlasFollower->SetHandlers([this] { OnChange(); }, [this] { OnChange(); });
}

QmNguiSpriteBinding::~QmNguiSpriteBinding() = default;

void QmNguiSpriteBinding::Bind() {
  UISpriteNameBinding::Bind();
  if (atlasPath.empty()) return;
  auto context = ContextFor(atlasEditorSelectContextType, atlasEditorSelectDataContext.Get());
  if (context) mAtlasFollower->Follow(std::move(context), atlasPath, rt::binding::PathTarget::Property);
}

void QmNguiSpriteBinding::Unbind() {
  mAtlasFollower->Reset();
  UISpriteNameBinding::Unbind();
}

void QmNguiSpriteBinding::OnChange() {
  // The base runs first because the root atlas search below reads the sprite's name, which must
  // already be the new one.
  UISpriteNameBinding::OnChange();
  rt::binding::PropertyBase* p = mAtlasFollower->Property();
  const std::optional<int64_t> kind = p ? p->GetEnumValue() : std::nullopt;
  auto* sprite = GetGameObject()->GetComponent<rt::ui::UISprite>();
  // The kind must lie in 0 to Max - 1 before the cast; otherwise the sprite keeps its atlas.
  if (!kind || *kind < 0 || *kind >= static_cast<int64_t>(Type_AtlasType::Max) || !sprite) return;
  QmUIAtlasManager* mgr = QmUIAtlasManager::Get();
  rt::ui::UIAtlas* atlas = mgr ? mgr->GetAtlas(static_cast<Type_AtlasType>(*kind)) : nullptr;
  if (!atlas) return;
  if (atlas->atlasType() == rt::ui::UIAtlas::AtlasType::RootAtlas)
    atlas = atlas->FindChildAtlasBySpriteName(sprite->spriteName());
  if (atlas) sprite->SetAtlas(atlas);
}

void QmNguiIconSpriteBinding::SetSpriteName(const std::string& name) {
  auto* sprite = GetGameObject()->GetComponent<rt::ui::UISprite>();
  if (!sprite) return;
  if (QmUIAtlasManager* mgr = QmUIAtlasManager::Get()) mgr->SetSpriteInfo(sprite, Type_AtlasType::ICONATLAS, name);
  // Sizing comes after the sprite info is set, so that it works from the new icon.
  if (PixelPerfect()) sprite->MakePixelPerfect();
}

// ---- effects, grey, pictures

void QmNguiEffectPlayBinding::ApplyNewValue(bool value) {
  // The control is found or added on first use and then kept for later values.
  if (!EffectControl) EffectControl = GetGameObject()->GetOrAddComponent<QmEffectControl>();
  QmEffectControl* effect = EffectControl.Get();
  if (value) {
    GetGameObject()->SetActive(true);
    // Stopping first makes a repeated true start the effect over.
    effect->StopParticles();
    effect->PlayParticles();
  } else if (effect->IsLoopEffect()) {
    effect->StopParticles();
  }
}

void QmNguiGrayscaleBinding::ApplyNewValue(bool value) { QmUtil::SetGrayScale(GetGameObject(), value, !ApplyChildAll); }

void QmNguiUrlImageBinding::ApplyNewValue(const std::string& text) {
  if (auto* loader = GetGameObject()->GetComponent<QmUIUrlImageLoader>())
    QmUtil::SetProfileImage(text, loader, nullptr, true, true, nullptr, true);
}
