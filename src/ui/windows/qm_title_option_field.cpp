#include "ui/windows/qm_title_option_field.h"

#include "characters/titles/qm_character_titles.h"
#include "field_overlay/qm_panel_home_balloon_calls.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

// The titles' and the field icons' switches of the option window; the high-spec switch is the
// field world's and stays as it was.
class TitleOptionField final : public IQmGameOptionField {
 public:
  void SetActiveTitleAll(bool shown) override { QmCharacterTitles::SetActiveTitleAll(shown); }
  void ApplySpec(bool) override {}
  // The option is already stored: the balloons read it as they are set again.
  void RefreshFieldBalloons(bool) override { QmPanelSettingFieldIconBalloons(); }
};

}  // namespace

std::shared_ptr<IQmGameOptionField> MakeQmTitleOptionField() { return std::make_shared<TitleOptionField>(); }
