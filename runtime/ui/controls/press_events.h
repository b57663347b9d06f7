#pragma once
// What a touch event means for a control that only looks pressed, hovered or normal (button
// scale and offset).

#include <any>
#include <string_view>

namespace rt {
class GameObject;
}

namespace rt::ui {

enum class PressLook { Unchanged, Normal, Hover, Pressed };

// OnPress, OnHover, OnDragOver and OnDragOut to this object become a look; others leave it.
PressLook ClassifyPress(rt::GameObject* self, std::string_view name, const std::any& arg);

}  // namespace rt::ui
