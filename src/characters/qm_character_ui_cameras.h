#pragma once
// The UI's cameras (ui_base/shared/qm_ui_cameras.h) are the characters' camera's: its HUD
// camera and its safe area.

#include <memory>

class IQmUICameras;

std::shared_ptr<IQmUICameras> MakeQmCharacterUICameras();
