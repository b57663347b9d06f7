#pragma once
// Every window class the getters return: the bare ones, then the headers of the classes the
// features build (one include each, added with the class).

#include "src/ui/framework/modes/qm_ui_window_stubs.h"
#include "src/ui/framework/tooltips/qm_ui_tooltips.h"
#include "src/ui/windows/qm_ui_window_account_create.h"
#include "src/ui/windows/qm_ui_window_developer.h"
#include "src/ui/windows/qm_ui_window_main_menu.h"
#include "src/ui/windows/qm_ui_window_game_option.h"
#include "src/ui/windows/qm_ui_window_review.h"
#include "src/ui/windows/qm_ui_window_open_condition.h"
