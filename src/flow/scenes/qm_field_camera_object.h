#pragma once
// The room scene's field camera: the sprite camera that draws the field under the HUD, with the
// field camera controller beside it. It draws every layer but the UI's, which the UI cameras draw.

namespace rt {
class GameObject;
}

inline constexpr const char* kQmFieldCameraName = "FieldCamera";

rt::GameObject* QmMakeFieldCamera();
