#include "ui/windows/qm_title_option_field.h"

#include "characters/titles/qm_character_titles.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

// The titles' switch of the option window; the high-spec switch and the field balloons' icons
// are the field world's and stay as they were.
class TitleOptionField final : public IQmGameOptionField {
 public:
  void SetActiveTitleAll(bool shown) override { QmCharacterTitles::SetActiveTitleAll(shown); }
  void ApplySpec(bool) override {}
  void RefreshFieldBalloons(bool) override {}
};

}  // namespace

std::shared_ptr<IQmGameOptionField> MakeQmTitleOptionField() { return std::make_shared<TitleOptionField>(); }
