#pragma once
// The other windows' answer to what the photo preview asks of them when a profile photo
// changed (ui/windows/photo/qm_ui_window_popup_photo_preview.h), every family's in one object:
// the guild office's mark and the own and other players' profile popups.

#include <memory>

class IQmPhotoPreviewNeighbours;

std::shared_ptr<IQmPhotoPreviewNeighbours> MakeQmPhotoPreviewAnswers();
