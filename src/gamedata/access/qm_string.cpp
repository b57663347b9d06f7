/*
 * Turns typed table keys into formatted text and opens message boxes with it. The Get overloads
 * read a row through Lookup, or through the free-bundle store, and pass its text to GetWithFormat.
 * Box calls go through Keyed or Literal, which fill a spec with both the separate inserts and the
 * finished text, and Open hands it to the UI seam. The routine variants add a wait on the opened
 * box.
 */
#include "gamedata/access/qm_string.h"

#include <exception>

#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_string_format.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"

namespace Quenmar::GameData {

namespace {

// A null args pointer returns the row's text unformatted, while an empty list still goes through
// GetWithFormat. A missing row and a thrown exception both come back as none, so callers cannot
// tell them apart.
template <class Row, class Key>
std::optional<std::string> Lookup(Key key, QmStringArgs* args) {
  try {
    const Row* row = Row::GetData(key, true);
    if (!row) return std::nullopt;
    if (!args) return row->Name();
    return QmString::GetWithFormat(row, row->Name(), args);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::string> InsertTexts(const QmStringArgs& args) {
  std::vector<std::string> out;
  out.reserve(args.size());
  for (const rt::FormatArg& a : args) out.push_back(a.ToString());
  return out;
}

// Folds a missing box and a refused one into null, so callers have a single test for failure.
QmString::Box Open(QmMsgBoxSpec spec, QmString::ReceiveFun fun) {
  QmString::Box box = QmUiServices::MsgBox(std::move(spec), std::move(fun));
  return box && !box->IsRefused() ? box : nullptr;
}

// The key's type selects the Get overload, and so the table. The added string travels in its own
// field and is not part of formattedText. A key without a row does not stop the request: the
// lookup's none is passed on in the spec.
template <class Key>
QmString::Box Keyed(QmMsgBoxSource source, Key id, std::string addString, QmString::ReceiveFun fun,
                    const QmStringArgs& args) {
  QmMsgBoxSpec spec;
  spec.source = source;
  spec.textId = static_cast<int32_t>(id);
  spec.inserts = InsertTexts(args);
  spec.addString = std::move(addString);
  spec.formattedText = QmString::Get(id, args);
  return Open(std::move(spec), std::move(fun));
}

QmString::Box Literal(int32_t kind, std::string text, QmString::ReceiveFun fun,
                      const QmStringArgs& args) {
  QmMsgBoxSpec spec;
  spec.source = QmMsgBoxSource::Literal;
  spec.text = std::move(text);
  spec.kind = kind;
  spec.ignoreBackButton = true;
  spec.inserts = InsertTexts(args);
  // GetWithFormat overwrites null arguments in the list it is given, so it gets a copy of the
  // const one. It reads spec.text because text has already been moved from.
  QmStringArgs formatArgs = args;
  spec.formattedText = QmString::GetWithFormat(nullptr, spec.text, &formatArgs);
  return Open(std::move(spec), std::move(fun));
}

// The box is taken by value so that the coroutine frame shares ownership across frames; a
// reference to the caller's temporary would dangle after the first suspension. A null box ends the
// routine without waiting.
rt::Routine WhileOpen(QmString::Box box) {
  while (box && !box->IsClosed()) {
    rt::NextFrame next;
    co_await next;
  }
}

}  // namespace

// The list is a by-value parameter, so the null replacement done during formatting stays in this
// call's copy.
std::optional<std::string> QmString::Get(Ref_MessageBox id, QmStringArgs args) {
  return Lookup<DBC_MessageBox>(id, &args);
}
std::optional<std::string> QmString::Get(Ref_GameString id, QmStringArgs args) {
  return Lookup<DBC_GameString>(id, &args);
}
std::optional<std::string> QmString::Get(Ref_CmdResult id, QmStringArgs args) {
  return Lookup<DBC_CmdResult>(id, &args);
}
// Passing no argument list keeps placeholders such as "{0}" in the returned text.
std::optional<std::string> QmString::Get(Ref_UIString id) {
  return Lookup<DBC_UIString>(id, nullptr);
}
// These texts come from the bundle manager's store instead of a static table getter; no store
// reads the same as no row.
std::optional<std::string> QmString::Get(Ref_FreeBundleString id, QmStringArgs args) {
  try {
    QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get();
    const DBC_FreeBundleString* row = store ? store->GetStringData(id, false) : nullptr;
    if (!row) return std::nullopt;
    return GetWithFormat(row, row->Name(), &args);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string QmString::GetWithFormat(const void*, const std::string& text, QmStringArgs* param) {
  if (!param || param->empty()) return text;
  // Nulls become empty strings in the caller's own list, so "x{0}y" gives "xy". It also matters
  // for tags: HandleCustomStringFormats turns down a null argument, but lets a nickname tag
  // replace an empty one.
  for (rt::FormatArg& a : *param)
    if (a.IsNull()) a = rt::FormatArg(std::string());
  try {
    return rt::TryFormat(text, *param, nullptr, QmStringFormat::Get()).value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

std::string QmString::GetWithFormat(const std::string& text) {
  // A filled list gets past the early return above, so the text is really formatted.
  QmStringArgs six(6, rt::FormatArg(std::string()));
  return GetWithFormat(nullptr, text, &six);
}

// Entries that are none are skipped, so "a", none, "b" gives "ab"; a null list gives "".
std::string QmString::GetAppendsString(const std::vector<std::optional<std::string>>* param) {
  std::string out;
  if (!param) return out;
  for (const auto& p : *param)
    if (p) out += *p;
  return out;
}

QmString::Box QmString::MsgBox(Ref_MessageBox id, ReceiveFun fun, QmStringArgs args) {
  return Keyed(QmMsgBoxSource::MessageBox, id, {}, std::move(fun), args);
}
QmString::Box QmString::MsgBoxAddString(Ref_MessageBox id, std::string add, ReceiveFun fun,
                                        QmStringArgs args) {
  return Keyed(QmMsgBoxSource::MessageBox, id, std::move(add), std::move(fun), args);
}
QmString::Box QmString::MsgBox(Ref_GameString id, ReceiveFun fun, QmStringArgs args) {
  return Keyed(QmMsgBoxSource::GameString, id, {}, std::move(fun), args);
}
QmString::Box QmString::MsgBox(Ref_CmdResult id, ReceiveFun fun, QmStringArgs args) {
  return Keyed(QmMsgBoxSource::CmdResult, id, {}, std::move(fun), args);
}
QmString::Box QmString::MsgBox(Ref_FreeBundleString id, ReceiveFun fun, QmStringArgs args) {
  return Keyed(QmMsgBoxSource::FreeBundleString, id, {}, std::move(fun), args);
}
QmString::Box QmString::MsgBoxAddString(Ref_FreeBundleString id, std::string add, ReceiveFun fun,
                                        QmStringArgs args) {
  return Keyed(QmMsgBoxSource::FreeBundleString, id, std::move(add),
               std::move(fun), args);
}

// MsgBox runs while the argument of WhileOpen is evaluated, so the box is requested at the call
// itself and not at the routine's first step.
rt::Routine QmString::_MsgBox(Ref_GameString id, ReceiveFun fun, QmStringArgs args) {
  return WhileOpen(MsgBox(id, std::move(fun), std::move(args)));
}
rt::Routine QmString::_MsgBox(Ref_CmdResult id, ReceiveFun fun, QmStringArgs args) {
  return WhileOpen(MsgBox(id, std::move(fun), std::move(args)));
}
rt::Routine QmString::_MsgBox(Ref_FreeBundleString id, ReceiveFun fun, QmStringArgs args) {
  return WhileOpen(MsgBox(id, std::move(fun), std::move(args)));
}

// The box handle is dropped after the null test, so the user's answer can reach the caller only
// through fun.
bool QmString::MsgBoxOk(std::string text, ReceiveFun fun, QmStringArgs args) {
  return Literal(static_cast<int32_t>(Type_MessageBoxKind::Ok), std::move(text), std::move(fun), args) != nullptr;
}
bool QmString::MsgBoxOkCancel(std::string text, ReceiveFun fun, QmStringArgs args) {
  return Literal(static_cast<int32_t>(Type_MessageBoxKind::OkCancel), std::move(text), std::move(fun),
                 args) != nullptr;
}
bool QmString::Notice(std::string text, QmStringArgs args) {
  Literal(static_cast<int32_t>(Type_MessageBoxKind::None), std::move(text), {}, args);
  return false;
}

}  // namespace Quenmar::GameData
