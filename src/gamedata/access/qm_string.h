#pragma once
// Text by typed key and message boxes by key: each lookup picks the text table by the key's type,
// reads the row of the current language and fills its "{0}" placeholders (with the "_" tags of
// QmStringFormat). The boxes themselves are the window framework's, reached through the UI seam.
// A lookup result can be none (no row), which is distinct from the empty text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "runtime/base/format.h"
#include "runtime/engine/routine.h"

namespace Quenmar::GameData {

// The format arguments of a text ("params object[]"); a null argument formats as "".
using QmStringArgs = std::vector<rt::FormatArg>;

class QmString {
 public:
  using ReceiveFun = QmMsgBoxCallback;
  using Box = std::shared_ptr<QmMsgBox>;

  static std::optional<std::string> Get(Ref_MessageBox stringID, QmStringArgs insertStrings = {});
  static std::optional<std::string> Get(Ref_GameString stringID, QmStringArgs insertStrings = {});
  static std::optional<std::string> Get(Ref_CmdResult stringID, QmStringArgs insertStrings = {});
  static std::optional<std::string> Get(Ref_UIString stringID);
  static std::optional<std::string> Get(Ref_FreeBundleString stringID,
                                        QmStringArgs insertStrings = {});

  // Without arguments the text is returned as it stands ("{0}" and "{{" kept); any failure
  // gives the empty text. `owner` names where the text comes from and changes nothing.
  static std::string GetWithFormat(const void* owner, const std::string& text,
                                   QmStringArgs* param);
  // Six empty arguments: "{0}".."{5}" vanish and argument-free tags resolve.
  static std::string GetWithFormat(const std::string& text);
  static std::string GetAppendsString(const std::vector<std::optional<std::string>>* param);
  static bool IsAssetBundleLoadAfter() { return true; }

  // The open box, or none when the window framework refused it.
  static Box MsgBox(Ref_MessageBox stringID, ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  static Box MsgBoxAddString(Ref_MessageBox stringID, std::string addString, ReceiveFun fun = {},
                             QmStringArgs insertStrings = {});
  static Box MsgBox(Ref_GameString stringID, ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  static Box MsgBox(Ref_CmdResult stringID, ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  static Box MsgBox(Ref_FreeBundleString stringID, ReceiveFun fun = {},
                    QmStringArgs insertStrings = {});
  static Box MsgBoxAddString(Ref_FreeBundleString stringID, std::string addString,
                             ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  // Opens the box, then runs one step a frame while it is open: a flow waits on it.
  static rt::Routine _MsgBox(Ref_GameString stringID, ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  static rt::Routine _MsgBox(Ref_CmdResult stringID, ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  static rt::Routine _MsgBox(Ref_FreeBundleString stringID, ReceiveFun fun = {},
                             QmStringArgs insertStrings = {});
  // Literal texts, the back key ignored; true when a box opened.
  static bool MsgBoxOk(std::string outputString, ReceiveFun fun = {}, QmStringArgs insertStrings = {});
  static bool MsgBoxOkCancel(std::string outputString, ReceiveFun fun = {},
                             QmStringArgs insertStrings = {});
  // Shown as a notice, which is no box: always false.
  static bool Notice(std::string outputString, QmStringArgs insertStrings = {});
};

}  // namespace Quenmar::GameData
