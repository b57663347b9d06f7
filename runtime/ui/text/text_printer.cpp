/*
 * Breaks parsed text into lines and turns them into textured quads for glyphs, underlines and
 * strikes. Print calls WrapLines for the character ranges, then measures, aligns and emits each
 * range until a line or height limit stops it. Both passes take widths from CharWidth, so a line
 * is drawn with the same advances it was broken with. Glyph metrics come from the font in the
 * settings, and solid lines use a texel of the shared glyph page. The vertex, UV, colour and
 * per-quad arrays grow together and must stay in step.
 */
#include "runtime/ui/text/text_printer.h"

#include <algorithm>
#include <cmath>

#include "runtime/ui/text/font.h"

namespace rt::ui::UIText {

namespace {

// Newline is not included, because WrapLines treats it as a forced break; 0x3000 is the
// ideographic space.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// May not start a line: closing punctuation, small kana, prolonged sound mark.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kList =
      U"、。，．・：；？！゛゜ヽヾゝゞ々ー）］｝〕〉》」』】〙〗〟’”｠»ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ!),.:;?]}";
  return kList.find(c) != std::u32string_view::npos;
}
// May not end a line: opening brackets.
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kList = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
  return kList.find(c) != std::u32string_view::npos;
}

// Sub- and superscript glyphs are requested at three quarters of the size, 15 for a 20 pixel font,
// and never below 1.
int ScriptSize(const Style& st, int size) {
  return st.script ? std::max(1, static_cast<int>(std::lround(size * 0.75f))) : size;
}

}  // namespace

// The full-width block stops at 0xFF60, so half-width katakana, which start at 0xFF61, do not
// count as wide.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Includes the spacing after the character, so whoever sums a line must take the last spacing off
// again, as Print does. A character without a glyph still takes up half the font size, 10 at size
// 20.
float CharWidth(char32_t cp, const Style& style, const PrintSettings& s) {
  if (cp == U'\n' || !s.font) return 0;
  const GlyphInfo* g = s.font->GetGlyph(cp, ScriptSize(style, s.fontSize), style.bold, style.italic);
  const float adv = g ? g->advance : static_cast<float>(s.fontSize) * 0.5f;
  return adv + static_cast<float>(s.spacingX);
}

// Greedy breaking that remembers the latest permitted break. With a width of 50 and characters 10
// wide, "abc def" overflows at "e": the break recorded after the space gives the range 0 to 3, and
// the next line starts at 4 with "d" already counted. Empty text gives one empty line, and so does
// the end of text that finishes with a newline.
std::vector<std::pair<size_t, size_t>> WrapLines(const ParsedText& text, const PrintSettings& s) {
  std::vector<std::pair<size_t, size_t>> lines;
  const auto& ch = text.chars;
  size_t start = 0;
  size_t breakAt = std::string::npos;  // the next line starts here when we break
  size_t breakEnd = 0;                 // this line ends here when we break there
  float width = 0;
  auto widthOf = [&](size_t i) { return CharWidth(ch[i].cp, text.styles[ch[i].style], s); };
  size_t i = 0;
  while (i < ch.size()) {
    const char32_t c = ch[i].cp;
    if (c == U'\n') {
      lines.emplace_back(start, i);
      start = i + 1;
      width = 0;
      breakAt = std::string::npos;
      ++i;
      continue;
    }
    if (i > start) {
      const char32_t prev = ch[i - 1].cp;
      if (IsSpace(prev)) {
        // The next line starts after the space while this one ends before it, which is why two
        // positions are kept.
        breakAt = i;
        breakEnd = i - 1;
      } else if ((IsWide(prev) || IsWide(c)) && !NoLineStart(c) && !NoLineEnd(prev) && !IsSpace(c)) {
        breakAt = i;
        breakEnd = i;
      }
    }
    const float w = widthOf(i);
    // A space never causes a wrap; it may hang past the edge. The first character of a line is
    // always accepted, so a width smaller than one character still makes progress. The small
    // tolerance keeps rounding in the float sum from wrapping text that fits exactly.
    if (s.maxWidth > 0 && width + w > s.maxWidth + 0.01f && i > start && !IsSpace(c)) {
      // Without a recorded break the word is cut right here, before the character that overflowed.
      size_t end = i, next = i;
      if (breakAt != std::string::npos && breakAt > start) {
        end = breakEnd;
        next = breakAt;
      }
      // Spaces at the end of a line are not printed.
      while (end > start && IsSpace(ch[end - 1].cp)) --end;
      lines.emplace_back(start, end);
      start = next;
      while (start < ch.size() && IsSpace(ch[start].cp)) ++start;
      breakAt = std::string::npos;
      width = 0;
      // Characters between the new start and `i` were measured for the old line and now belong to
      // this one, so their width is summed again. `i` itself is not counted yet; the loop tests it
      // afresh.
      for (size_t k = start; k < i; ++k) width += widthOf(k);
      if (start > i) i = start;
      continue;
    }
    width += w;
    ++i;
  }
  // Added unconditionally, so the text after the last break is never lost.
  lines.emplace_back(start, ch.size());
  return lines;
}

PrintResult Print(const ParsedText& text, const PrintSettings& s) {
  PrintResult r;
  if (!s.font) return r;
  const auto lines = WrapLines(text, s);
  const float lineH = static_cast<float>(s.lineHeight > 0 ? s.lineHeight : s.fontSize);
  const float step = lineH + static_cast<float>(s.spacingY);
  const float ascent = std::round(s.font->Ascent(s.fontSize));
  const rt::Vector2 solid = GlyphPage::Get().SolidUV();
  float maxLineWidth = 0;
  int lineIndex = 0;
  for (const auto& [b, e] : lines) {
    if (s.maxLines > 0 && lineIndex >= s.maxLines) {
      r.fits = false;
      break;
    }
    // Tests the bottom of the line without the spacing below it. With height 20, spacing 4 and a
    // limit of 44, the second line ends at 24 + 20 = 44 and stays, while the third would end at 68
    // and is dropped.
    if (s.maxHeight > 0 && lineIndex * step + lineH > s.maxHeight + 0.01f) {
      r.fits = false;
      break;
    }
    float lineWidth = 0;
    for (size_t i = b; i < e; ++i) lineWidth += CharWidth(text.chars[i].cp, text.styles[text.chars[i].style], s);
    if (e > b) lineWidth -= static_cast<float>(s.spacingX);
    maxLineWidth = std::max(maxLineWidth, lineWidth);
    float x = 0;
    // Justified: the room left on the line is shared out after its spaces (those after the
    // first printed character), or, on a line without one (Japanese text), after every
    // character but the last.
    float extra = 0;
    size_t stretchFrom = e;
    bool stretchSpaces = false;
    // Without a maximum width there is no room to share, so centred and right-aligned text starts
    // at x = 0.
    const float room = s.maxWidth > 0 ? s.maxWidth - lineWidth : 0;
    switch (s.alignment) {
      case Alignment::Center: x = std::round(room * 0.5f); break;
      case Alignment::Right: x = std::round(room); break;
      case Alignment::Justified: {
        // Every line but the last of its paragraph fills the width; the last stays left.
        const bool lastOfParagraph = e >= text.chars.size() || text.chars[e].cp == U'\n';
        if (lastOfParagraph || room <= 0) break;
        // Leading spaces are an indent and keep their width; stretching starts at the first
        // printed character.
        size_t first = b;
        while (first < e && IsSpace(text.chars[first].cp)) ++first;
        size_t spaces = 0;
        for (size_t i = first; i < e; ++i) spaces += IsSpace(text.chars[i].cp) ? 1 : 0;
        const size_t gaps = spaces > 0 ? spaces : (e > first ? e - first - 1 : 0);
        if (gaps == 0) break;
        stretchSpaces = spaces > 0;
        stretchFrom = first;
        // With 12 pixels of room and 3 spaces, each space grows by 4.
        extra = room / static_cast<float>(gaps);
        break;
      }
      default: break;
    }
    // A justified line reaches the full width, so the printed size has to report that and not the
    // natural width.
    if (extra > 0) maxLineWidth = std::max(maxLineWidth, s.maxWidth);
    float stretched = 0;  // the room given out before the current character
    const float baseline = -static_cast<float>(lineIndex) * step - ascent;
    const float lineTop = -static_cast<float>(lineIndex) * step;
    for (size_t i = b; i < e; ++i) {
      const StyledChar& sc = text.chars[i];
      const Style& st = text.styles[sc.style];
      const int size = ScriptSize(st, s.fontSize);
      const float adv = CharWidth(sc.cp, st, s);
      float base = baseline;
      if (st.script == 1) base -= std::round(s.fontSize * 0.15f);
      if (st.script == 2) base += std::round(s.fontSize * 0.35f);
      // Rounded for drawing only; `x` and `stretched` keep their fractions so that errors do not
      // add up along the line.
      const float px = std::round(x + stretched);
      // What this character adds to the line's stretch (its underline spans it too).
      const float gap = extra > 0 && i >= stretchFrom && i + 1 < e && (!stretchSpaces || IsSpace(sc.cp)) ? extra : 0;
      // A space or a missing glyph gives no quad, but it still advances, counts as printed and can
      // be underlined.
      if (const GlyphInfo* g = s.font->GetGlyph(sc.cp, size, st.bold, st.italic); g && g->width > 0) {
        const float x0 = px + g->left, y1 = base + g->top;
        const float x1 = x0 + g->width, y0 = y1 - g->height;
        r.verts.insert(r.verts.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        r.uvs.insert(r.uvs.end(), {{g->uv0.x, g->uv0.y}, {g->uv0.x, g->uv1.y}, {g->uv1.x, g->uv1.y}, {g->uv1.x, g->uv0.y}});
        r.cols.insert(r.cols.end(), 4, st.color);
        r.glyphTops.push_back(lineTop);
        r.glyphBottoms.push_back(lineTop - lineH);
      }
      // Emits one quad with the same corner order as a glyph, and one top and bottom entry, so the
      // per-quad arrays stay aligned. Its width includes the justification gap, which joins the
      // underlines of neighbouring characters.
      auto line = [&](float y, float thickness) {
        const float x0 = px, x1 = px + adv + gap, y0 = std::round(y), y1 = y0 + thickness;
        r.verts.insert(r.verts.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        r.uvs.insert(r.uvs.end(), 4, solid);
        r.cols.insert(r.cols.end(), 4, st.color);
        r.glyphTops.push_back(lineTop);
        r.glyphBottoms.push_back(lineTop - lineH);
      };
      // Thickness is at least 1 and grows with the size: 1 at size 20, 2 at size 28. Offsets are
      // taken from the shifted baseline, so the lines follow sub- and superscript.
      const float thick = std::max(1.0f, std::round(size / 14.0f));
      if (st.underline) line(base - std::max(1.0f, std::round(size * 0.1f)) - thick, thick);
      if (st.strike) line(base + std::round(size * 0.3f), thick);
      x += adv;
      stretched += gap;
      ++r.printedChars;
    }
    ++lineIndex;
  }
  r.lineCount = lineIndex;
  // The spacing after the last line is taken off: two lines of 20 with spacing 4 measure 2 * 24 -
  // 4 = 44.
  r.printedSize = {std::ceil(maxLineWidth), lineIndex > 0 ? lineIndex * step - static_cast<float>(s.spacingY) : 0};
  return r;
}

}  // namespace rt::ui::UIText
