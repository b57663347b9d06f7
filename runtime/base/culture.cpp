/*
 * Builds the known cultures as variations of the invariant one and keeps the process-wide current
 * culture. Named cultures are constructed once and handed out by reference, while the current
 * culture is a separate copy in CurrentSlot. SetCurrent and ResetCurrent overwrite that copy in
 * place, so a reference from Current() sees later changes.
 */
#include "runtime/base/culture.h"
#include "runtime/base/global_reset.h"

namespace rt {
namespace {

Culture MakeInvariant() {
  Culture c;
  c.DateTimeFormat = DateTimeFormatInfo::Invariant();
  return c;
}

Culture MakeEnUs() {
  Culture c = MakeInvariant();
  c.Name = "en-US";
  c.NumberFormat.CurrencySymbol = "$";
  c.NumberFormat.CurrencyNegativePattern = 0;
  return c;
}

Culture MakeJaJp() {
  Culture c = MakeInvariant();
  c.Name = "ja-JP";
  c.NumberFormat.CurrencySymbol = "\u00a5";
  c.NumberFormat.CurrencyDecimalDigits = 0;
  c.NumberFormat.CurrencyNegativePattern = 1;  // "-$n"
  c.NumberFormat.PercentPositivePattern = 1;   // "n%"
  c.NumberFormat.PercentNegativePattern = 1;   // "-n%"
  c.DateTimeFormat = DateTimeFormatInfo::JaJP();
  return c;
}

Culture MakeKoKr() {
  Culture c = MakeInvariant();
  c.Name = "ko-KR";
  c.NumberFormat.CurrencySymbol = "\u20a9";
  c.NumberFormat.CurrencyDecimalDigits = 0;
  c.NumberFormat.CurrencyNegativePattern = 1;
  c.NumberFormat.PercentPositivePattern = 1;
  c.NumberFormat.PercentNegativePattern = 1;
  // Date patterns and day and month names stay those of the invariant culture.
  c.DateTimeFormat.Name = "ko-KR";
  c.DateTimeFormat.AMDesignator = "\uc624\uc804";  // ojeon
  c.DateTimeFormat.PMDesignator = "\uc624\ud6c4";  // ohu
  return c;
}

Culture& CurrentSlot() {
  // A function-local static is built on first use, so callers running during static initialization
  // find it ready.
  static Culture current = MakeInvariant();
  return current;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant = MakeInvariant();
  return invariant;
}

const Culture* Culture::Find(std::string_view name) {
  static const Culture enUs = MakeEnUs();
  static const Culture jaJp = MakeJaJp();
  static const Culture koKr = MakeKoKr();
  if (name.empty()) return &Invariant();
  for (const Culture* c : {&enUs, &jaJp, &koKr}) {
    // The match is exact, including case: "ja-jp" finds nothing here.
    if (c->Name == name) return c;
  }
  return nullptr;
}

const Culture& Culture::Current() { return CurrentSlot(); }

void Culture::SetCurrent(const Culture& culture) {
  // Current() returns the slot itself, so passing its result back needs no copy.
  if (&culture != &CurrentSlot()) CurrentSlot() = culture;
}

void Culture::ResetCurrent() { CurrentSlot() = MakeInvariant(); }
RT_GLOBAL_RESET(kResetStageBase, "Culture::ResetCurrent", &Culture::ResetCurrent)

}  // namespace rt
