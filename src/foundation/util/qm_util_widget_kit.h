#pragma once
// The rest of the one-line, null-safe widget setters (a missing widget is skipped), the layout
// helpers over children, and the switch of sprites between the normal, grey and shine variants
// of their atlas. A variant atlas points back at its normal atlas through its replacement; only
// a variant of the sprite's current atlas is ever taken.

#include <memory>
#include <string>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class GameObject;
class Texture2D;
}  // namespace rt
namespace rt::ui {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace rt::ui

namespace QmUtil {

void SetEnable(rt::ui::UIButton* button, bool enable);
// The first active label in the object or below it.
void SetChildLabelText(rt::GameObject* obj, const std::string& text);
void SetLabelEffectColor(rt::ui::UILabel* label, const rt::Color& color);
void SetTexture(rt::ui::UITexture* texture, std::shared_ptr<rt::Texture2D> tex);
void SetToggle(rt::ui::UIToggle* toggle, bool value);
void SetSpriteName(rt::ui::UISprite* sprite, const std::string& name, bool makePixelPerfect = false);
void SetSpriteAmount(rt::ui::UISprite* sprite, float fillamount);
// The size of the sprite's atlas entry; nothing without one.
void SetOrignSizeSprite(rt::ui::UISprite* sprite);

void SetActiveChilds(rt::GameObject* parent, bool active);
// The object's own rectangle, or the first active rectangle of each direct child; false when
// none was found.
bool InvalidateUI(rt::GameObject* find, bool includeChildren);
// The product of the local scales from `go` up to, not including, the object with the UI root.
rt::Vector3 GetRelativeScaleUIRoot(rt::GameObject* go);

void SetGrayScale(rt::ui::UISprite* sprite, bool grayScale);
void SetGrayScale(rt::GameObject* go, bool grayScale, bool childAll);
bool IsGrayScale(const rt::ui::UISprite* sprite);
bool IsGrayScale(const rt::GameObject* go);
void SetShineAtlas(rt::ui::UISprite* sprite, bool useShineAtlas);
void SetShineAtlas(rt::GameObject* go, bool useShineAtlas, bool childAll);
bool IsShineAtlas(const rt::ui::UISprite* sprite);
bool IsShineAtlas(const rt::GameObject* go);

}  // namespace QmUtil
