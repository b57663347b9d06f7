/*
 * Changes UI widgets and object trees through pointers that may be null; a null one changes
 * nothing, and the queries then give false or a scale of one. The grey and shine calls differ only
 * in the atlas getter they hand on: the object overloads find the sprites through SwitchObject,
 * Switch exchanges the atlas and Is answers the queries. No state is kept here, since the look is
 * read from the atlas a sprite holds at the moment, so a sprite shows one variant at a time.
 */
#include "foundation/util/qm_util_widget_kit.h"

#include <algorithm>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace QmUtil {

void SetEnable(rt::ui::UIButton* button, bool enable) {
  if (button) button->SetIsEnabled(enable);
}

void SetChildLabelText(rt::GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* label = obj->GetComponentInChildren<rt::ui::UILabel>(false)) label->SetText(text);
}

void SetLabelEffectColor(rt::ui::UILabel* label, const rt::Color& color) {
  if (label) label->SetEffectColor(color);
}

void SetTexture(rt::ui::UITexture* texture, std::shared_ptr<rt::Texture2D> tex) {
  if (texture) texture->SetMainTexture(std::move(tex));
}

void SetToggle(rt::ui::UIToggle* toggle, bool value) {
  if (toggle) toggle->SetValue(value);
}

void SetSpriteName(rt::ui::UISprite* sprite, const std::string& name, bool makePixelPerfect) {
  if (!sprite) return;
  sprite->SetSpriteName(name);
  if (makePixelPerfect) sprite->MakePixelPerfect();
}

void SetSpriteAmount(rt::ui::UISprite* sprite, float fillamount) {
  // Out-of-range amounts are pulled to the nearer end: 1.3 becomes 1.0 and -0.2 becomes 0.0.
  if (sprite) sprite->SetFillAmount(std::clamp(fillamount, 0.0f, 1.0f));
}

void SetOrignSizeSprite(rt::ui::UISprite* sprite) {
  if (!sprite || !sprite->atlas()) return;
  // The entry is looked up by the sprite's present name in its present atlas, so set both before
  // calling this; a name the atlas lacks leaves the size alone.
  if (const rt::ui::UISpriteData* data = sprite->atlas()->GetSprite(sprite->spriteName()))
    sprite->SetDimensions(data->width, data->height);
}

void SetActiveChilds(rt::GameObject* parent, bool active) {
  if (!parent) return;
  for (rt::GameObject* child : parent->Children()) child->SetActive(active);
}

bool InvalidateUI(rt::GameObject* find, bool includeChildren) {
  if (!find) return false;
  // A rectangle on the object itself ends the search; its children are then reached only through
  // includeChildren.
  if (auto* rect = find->GetComponent<rt::ui::UIRect>()) {
    rect->Invalidate(includeChildren);
    return true;
  }
  bool found = false;
  for (rt::GameObject* child : find->Children())
    if (auto* rect = child->GetComponentInChildren<rt::ui::UIRect>(false)) {
      rect->Invalidate(includeChildren);
      found = true;
    }
  return found;
}

rt::Vector3 GetRelativeScaleUIRoot(rt::GameObject* go) {
  rt::Vector3 scale = rt::Vector3::One();
  // Without a UI root above, the walk ends at the topmost object, and every scale on the way
  // counts. A local scale of 0.5 under a parent of 2 gives 1.0 on that axis.
  for (rt::GameObject* o = go; o && !o->GetComponent<rt::ui::UIRoot>(); o = o->Parent()) {
    const rt::Vector3 s = o->GetTransform()->LocalScale();
    scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
  }
  return scale;
}

namespace {

using Variant = rt::ui::UIAtlas* (rt::ui::UIAtlas::*)() const;

// On: the atlas's variant, when that variant points back at it. Off: back to the normal atlas,
// when the sprite shows that atlas's variant.
void Switch(rt::ui::UISprite* sprite, bool on, Variant variant) {
  if (!sprite) return;
  rt::ui::UIAtlas* atlas = sprite->atlas();
  if (!atlas) return;
  if (on) {
    rt::ui::UIAtlas* v = (atlas->*variant)();
    // The back pointer is checked because switching off finds the normal atlas only through it. A
    // sprite showing one variant must be switched off before it takes the other, unless that
    // variant atlas names its own.
    if (v && v->replacement() == atlas) sprite->SetAtlas(v);
  } else {
    rt::ui::UIAtlas* normal = atlas->replacement();
    // Asking the normal atlas for the variant keeps the kinds apart: switching grey off leaves a
    // sprite on the shine atlas as it is.
    if (normal && (normal->*variant)() == atlas) sprite->SetAtlas(normal);
  }
}

bool Is(const rt::ui::UISprite* sprite, Variant variant) {
  rt::ui::UIAtlas* atlas = sprite ? sprite->atlas() : nullptr;
  rt::ui::UIAtlas* normal = atlas ? atlas->replacement() : nullptr;
  // An atlas without a replacement counts as normal, so the answer is false for it.
  return normal && (normal->*variant)() == atlas;
}

void SwitchObject(rt::GameObject* go, bool on, bool childAll, Variant variant) {
  if (!go) return;
  if (!childAll) {
    Switch(go->GetComponent<rt::ui::UISprite>(), on, variant);
    return;
  }
  // Passing true takes in inactive sprites as well, so parts shown later already have the matching
  // atlas.
  for (rt::ui::UISprite* s : go->GetComponentsInChildren<rt::ui::UISprite>(true)) Switch(s, on, variant);
}

}  // namespace

void SetGrayScale(rt::ui::UISprite* sprite, bool grayScale) { Switch(sprite, grayScale, &rt::ui::UIAtlas::grayAtlas); }
void SetGrayScale(rt::GameObject* go, bool grayScale, bool childAll) {
  SwitchObject(go, grayScale, childAll, &rt::ui::UIAtlas::grayAtlas);
}
bool IsGrayScale(const rt::ui::UISprite* sprite) { return Is(sprite, &rt::ui::UIAtlas::grayAtlas); }
bool IsGrayScale(const rt::GameObject* go) {
  return go && IsGrayScale(go->GetComponent<rt::ui::UISprite>());
}
void SetShineAtlas(rt::ui::UISprite* sprite, bool useShineAtlas) {
  Switch(sprite, useShineAtlas, &rt::ui::UIAtlas::shineAtlas);
}
void SetShineAtlas(rt::GameObject* go, bool useShineAtlas, bool childAll) {
  SwitchObject(go, useShineAtlas, childAll, &rt::ui::UIAtlas::shineAtlas);
}
bool IsShineAtlas(const rt::ui::UISprite* sprite) { return Is(sprite, &rt::ui::UIAtlas::shineAtlas); }
bool IsShineAtlas(const rt::GameObject* go) {
  return go && IsShineAtlas(go->GetComponent<rt::ui::UISprite>());
}

}  // namespace QmUtil
