/*
 * Follows label text from markup to geometry: parsing into styled characters, wrapping into lines,
 * placing glyph quads, and finally the label component with its overflow modes, effects, gradient
 * and typewriter. Parse yields characters that index a style table, WrapLines returns ranges over
 * those characters, and Print turns the same parsed text into vertices. The helpers here convert
 * these back to strings and pen positions so that expectations stay readable. Wrapping cases use
 * size 20 and derive their limits from glyph widths, while label cases need engine steps before
 * geometry or automatic sizes are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/format.h"
#include "runtime/base/utf16.h"
#include "runtime/ui/text/font.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/text/text_printer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

using namespace rt::ui;
using testing::ElementsAre;

// Turns the half-open character range from b to e back into UTF-8, dropping markup because the
// parsed characters hold printed text only. The default end is clamped to the character count, so
// a call without a range gives the whole text.
std::string Plain(const UIText::ParsedText& t, size_t b = 0, size_t e = std::string::npos) {
  std::string s;
  for (size_t i = b; i < std::min(e, t.chars.size()); ++i) rt::AppendUtf8(s, t.chars[i].cp);
  return s;
}

TEST(MarkupTest, ColoursStackAndStylesSwitch) {
  const auto t = UIText::Parse("a[FF0000]b[00FF0080]c[-]d[-]e[b]f[/b][i][u]g[/u][/i][sup]h[/sup][url=x.y]i[/url]",
                               rt::Color::White());
  // Nine printed characters, one per style under test, let the checks below address each by its
  // position. It is an assertion because those indexes would be meaningless if the text differed.
  ASSERT_EQ(Plain(t), "abcdefghi");
  auto style = [&](size_t i) { return t.styles[t.chars[i].style]; };
  EXPECT_EQ(style(0).color, rt::Color::White());
  EXPECT_EQ(style(1).color, (rt::Color{1, 0, 0, 1}));
  EXPECT_NEAR(style(2).color.a, 128 / 255.0f, 1e-6f);
  // Colours form a stack: the first [-] drops the half-transparent green and returns to red, and
  // the second returns to the base white passed to Parse.
  EXPECT_EQ(style(3).color, (rt::Color{1, 0, 0, 1}));
  EXPECT_EQ(style(4).color, rt::Color::White());
  EXPECT_TRUE(style(5).bold);
  EXPECT_TRUE(style(6).italic && style(6).underline && !style(6).bold);
  EXPECT_EQ(style(7).script, 2);
  EXPECT_EQ(style(8).url, "x.y");
  EXPECT_EQ(style(8).script, 0);
}

TEST(MarkupTest, UnknownBracketsAndPlainModeAreText) {
  EXPECT_EQ(Plain(UIText::Parse("[x] [12345] [GG0000]", rt::Color::White())), "[x] [12345] [GG0000]");
  EXPECT_EQ(Plain(UIText::Parse("[FF0000]red", rt::Color::White(), false)), "[FF0000]red");
  // The sequence [[] prints a single opening bracket, so "[[]b]" comes out as the literal "[b]"
  // and does not start bold text.
  EXPECT_EQ(UIText::StripSymbols("[b]bold[/b] [FF00FF]x[-] [[]b]"), "bold x [b]");
  EXPECT_EQ(UIText::PrintedLength("[b]日本[/b]x"), 3);
}

TEST(MarkupTest, EscapedPlayerTextCannotChangeColourOrStyle) {
  // A player's name goes through EscapeSymbols before it enters a formatted label.
  const std::string name = "[FF0000]Boss[-][b]![url=evil]";
  // Escaping has to happen before formatting: applied to the finished string it would also disable
  // markup that belongs to the label itself.
  const std::string shown = rt::Format("Hello {0}, welcome", {rt::FormatArg(UIText::EscapeSymbols(name))});
  const auto t = UIText::Parse(shown, rt::Color::White());
  EXPECT_EQ(Plain(t), "Hello [FF0000]Boss[-][b]![url=evil], welcome");
  for (const auto& c : t.chars) {
    const auto& st = t.styles[c.style];
    EXPECT_EQ(st.color, rt::Color::White());
    EXPECT_FALSE(st.bold);
    EXPECT_TRUE(st.url.empty());
  }
  // The unescaped form would have coloured it: the test above would catch a no-op escape.
  const auto raw = UIText::Parse(rt::Format("Hello {0}", {rt::FormatArg(name)}), rt::Color::White());
  EXPECT_NE(Plain(raw), "Hello " + name);
}

TEST(MarkupTest, VisiblePrefixCountsPrintedUnitsAndKeepsSymbols) {
  // Markup costs nothing against the limit, so two units give "ab" with the colour symbol kept in
  // front. With a limit of three, the [-] that directly follows the last printed character is kept
  // too.
  EXPECT_EQ(UIText::VisiblePrefix("[FF0000]abc[-]def", 2), "[FF0000]ab");
  EXPECT_EQ(UIText::VisiblePrefix("[FF0000]abc[-]def", 3), "[FF0000]abc[-]");
  // An escaped bracket counts as one printed unit but is copied whole, so "a" and the bracket use
  // up the limit of two.
  EXPECT_EQ(UIText::VisiblePrefix("a[[]b", 2), "a[[]");
  // A character outside the basic plane is two units and never cut in half.
  EXPECT_EQ(UIText::VisiblePrefix("a\xF0\x9F\x98\x80z", 2), "a");
  // The emoji needs two units after the "a", so a limit of 2 leaves it out entirely and a limit of
  // 3 just admits it.
  EXPECT_EQ(UIText::VisiblePrefix("a\xF0\x9F\x98\x80z", 3), "a\xF0\x9F\x98\x80");
}

class LineBreakTest : public ::testing::Test {
 protected:
  // Wraps the text at size 20 and returns the printed text of each line. A maxWidth of 0 sets no
  // limit, leaving newlines as the only breaks.
  std::vector<std::string> Lines(const std::string& text, float maxWidth) {
    const auto t = UIText::Parse(text, rt::Color::White());
    UIText::PrintSettings s;
    s.font = font.get();
    s.fontSize = 20;
    s.maxWidth = maxWidth;
    std::vector<std::string> out;
    for (auto [b, e] : UIText::WrapLines(t, s)) out.push_back(Plain(t, b, e));
    return out;
  }
  // Adds up unstyled character widths at the size Lines uses, so tests can express limits in terms
  // of the font instead of fixed pixel numbers. It walks UTF-16 units, which equal characters for
  // the text measured here.
  float Width(const std::string& text) {
    UIText::PrintSettings s;
    s.font = font.get();
    s.fontSize = 20;
    float w = 0;
    for (char32_t c : rt::ToUtf16(text)) w += UIText::CharWidth(c, UIText::Style{}, s);
    return w;
  }
  std::shared_ptr<Font> font = Font::Default();
};

TEST_F(LineBreakTest, PackagedFontsHaveLatinJapaneseAndKoreanGlyphs) {
  ASSERT_EQ(font->faceCount(), 2) << "fonts-dejavu-core and fonts-noto-cjk must be installed";
  for (char32_t c : {U'A', U'あ', U'日', U'한'}) EXPECT_TRUE(font->HasGlyph(c)) << static_cast<int>(c);
  EXPECT_TRUE(Font::ForLanguage("ko")->HasGlyph(U'한'));
  EXPECT_FLOAT_EQ(Width("日本"), 40);  // full-width: one em each
}

// The glyph page takes memory as its shelves fill: glyphs drawn into it are there, the rest of
// its rows hold nothing yet.
TEST_F(LineBreakTest, TheGlyphPageHoldsTheRowsItsGlyphsFill) {
  GlyphPage& page = GlyphPage::Get();
  for (char32_t c : {U'W', U'g', U'日', U'한'}) ASSERT_NE(font->GetGlyph(c, 33, true), nullptr);
  const GlyphInfo* w = font->GetGlyph(U'W', 33, true);
  const UIPixels px = page.SourcePixels();
  ASSERT_NE(px.alpha, nullptr);
  int covered = 0;
  // The glyph's uv0 is a fraction of the page size, so multiplying by the page dimensions gives
  // the pixel where its rectangle starts.
  const int x0 = static_cast<int>(w->uv0.x * px.width), y0 = static_cast<int>(w->uv0.y * px.height);
  for (int y = y0; y < y0 + w->height; ++y)
    for (int x = x0; x < x0 + w->width; ++x) covered += px.alpha[static_cast<size_t>(y) * px.width + x] > 128;
  EXPECT_GT(covered, w->width * w->height / 8) << "the glyph is drawn into the page";
  // The last pixel of the last row lies beyond the filled shelves. It must still be readable and
  // give zero even though its row has not been filled.
  EXPECT_EQ(px.alpha[static_cast<size_t>(px.height - 1) * px.width + px.width - 1], 0);
  const size_t whole = static_cast<size_t>(page.width()) * page.height();
  const size_t rowsUsed = static_cast<size_t>(page.usedHeight()) * page.width();
  // The page uses one byte per pixel, so used rows times width is the expected memory. The extra
  // 64 KiB allows for memory being taken in larger pieces than a row.
  EXPECT_LE(page.ResidentBytes(), rowsUsed + (size_t{64} << 10));
  EXPECT_LT(page.ResidentBytes(), whole / 4);
}

TEST_F(LineBreakTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  // Full-width characters are 20 wide, so 101 holds five. The second line could take five as well,
  // but "。" would then open the third, so "す" moves down with it.
  EXPECT_THAT(Lines("日本語のテキストです。", 101), ElementsAre("日本語のテ", "キストで", "す。"));
}

TEST_F(LineBreakTest, MixedLatinAndJapaneseBreaksAtSpacesAndAtWideCharacters) {
  // Room for "Hello " and exactly three full-width characters, with one pixel to spare against
  // rounding. The space at a break belongs to neither line, as "す world" and "again" show.
  const float w = Width("Hello ") + 60 + 1;
  EXPECT_THAT(Lines("Hello 世界です world again", w), ElementsAre("Hello 世界で", "す world", "again"));
  // A Latin word stays whole next to Japanese text.
  EXPECT_THAT(Lines("日本abc", Width("日本ab") + 1), ElementsAre("日本", "abc"));
}

TEST_F(LineBreakTest, LongWordsAreCutAndNewLinesAlwaysBreak) {
  // Four letters and half a pixel fit, so a ten-letter word with no break opportunity is cut into
  // 4, 4 and 2.
  const float m = Width("m");
  EXPECT_THAT(Lines("mmmmmmmmmm", 4 * m + 0.5f), ElementsAre("mmmm", "mmmm", "mm"));
  EXPECT_THAT(Lines("ab\ncd", 0), ElementsAre("ab", "cd"));
  EXPECT_THAT(Lines("  ", 0), ElementsAre("  "));
}

// Pen positions of the printed characters that have a glyph, line by line, and where each
// line's last character ends.
struct PrintedLine {
  std::string text;
  std::vector<float> pens;
  std::vector<int> word;  // spaces before this character on its line
  float end = 0;
};

// Prints and wraps the text with the same settings, then walks the characters and the quads in
// step to recover where the pen stood for each glyph. This relies on Print emitting four vertices
// per visible glyph in text order.
std::vector<PrintedLine> PrintLines(Font* font, const std::string& text, float maxWidth,
                                     UIText::Alignment a) {
  const auto t = UIText::Parse(text, rt::Color::White());
  UIText::PrintSettings s;
  s.font = font;
  s.fontSize = 20;
  s.maxWidth = maxWidth;
  s.alignment = a;
  const UIText::PrintResult r = UIText::Print(t, s);
  std::vector<PrintedLine> out;
  size_t quad = 0;
  for (auto [b, e] : UIText::WrapLines(t, s)) {
    PrintedLine line;
    line.text = Plain(t, b, e);
    int spaces = 0;
    for (size_t i = b; i < e; ++i) {
      const char32_t cp = t.chars[i].cp;
      const GlyphInfo* g = font->GetGlyph(cp, 20, false, false);
      // Counted before glyphs without width are skipped, since a space has no quad of its own but
      // must still raise the word number of the letters after it.
      if (cp == U' ') ++spaces;
      if (!g || g->width <= 0) continue;
      // A quad starts at the pen plus the glyph's left bearing, so taking the bearing off gives
      // the pen itself.
      const float pen = r.verts[quad * 4].x - static_cast<float>(g->left);
      ++quad;
      line.pens.push_back(pen);
      line.word.push_back(spaces);
      line.end = pen + g->advance;
    }
    out.push_back(std::move(line));
  }
  // If the walk had skipped or counted a glyph differently from Print, the pens would belong to
  // the wrong characters; equal totals rule out such a drift.
  EXPECT_EQ(quad * 4, r.verts.size());
  return out;
}

TEST_F(LineBreakTest, JustifiedLinesFillTheWidthBySpacesAndParagraphEndsStayLeft) {
  struct Case {
    const char* text;
    float width;
    // Left empty where the line breaks depend on the font's Latin widths. For the Japanese text at
    // 110, the first line holds five characters, 100 wide, and has 10 left to spread.
    std::vector<bool> fills;  // per line: stretched to the width, or left as it is
  } cases[] = {
      {"one two three four five six seven\neight nine ten eleven twelve", 130, {}},
      {"日本語のテキストです。", 110, {true, true, false}},  // no spaces: between the characters
  };
  for (const Case& c : cases) {
    const auto left = PrintLines(font.get(), c.text, c.width, UIText::Alignment::Left);
    const auto just = PrintLines(font.get(), c.text, c.width, UIText::Alignment::Justified);
    ASSERT_EQ(left.size(), just.size());
    ASSERT_GE(just.size(), 3u) << c.text;
    for (size_t l = 0; l < just.size(); ++l) {
      const PrintedLine& L = left[l];
      const PrintedLine& J = just[l];
      ASSERT_EQ(L.pens.size(), J.pens.size());
      // The last line of each paragraph (the one before a line break, and the last) stays left.
      const bool paragraphEnd =
          l + 1 == just.size() || std::string(c.text).find(L.text + "\n") != std::string::npos;
      if (!c.fills.empty()) {
        EXPECT_EQ(!paragraphEnd, c.fills[l]) << c.text << " line " << l;
      }
      if (paragraphEnd) {
        EXPECT_EQ(J.pens, L.pens) << L.text;
        continue;
      }
      EXPECT_NEAR(J.end, c.width, 0.51f) << J.text;
      // Without this gap in the left-aligned print, a line that happened to be full already would
      // pass the width check with no stretching at all.
      EXPECT_LT(L.end, c.width - 2) << "the case must leave room on line " << L.text;
      EXPECT_FLOAT_EQ(J.pens[0], 0);
      // With spaces, only they stretch: the letters of a word keep their distances.
      if (J.word.back() == 0) continue;
      for (size_t k = 1; k < J.pens.size(); ++k) {
        // Left and justified prints use the same glyphs, so the difference between their pen
        // distances is the space added by justification. Within a word about a pixel is tolerated
        // for rounding; across a space it must exceed one.
        const float stretchedBy = (J.pens[k] - J.pens[k - 1]) - (L.pens[k] - L.pens[k - 1]);
        if (J.word[k] == J.word[k - 1]) {
          EXPECT_NEAR(stretchedBy, 0, 1.01f) << J.text << " at " << k;
        } else {
          EXPECT_GT(stretchedBy, 1) << J.text << " at " << k;
        }
      }
    }
  }
}

class LabelTest : public UITest {
 protected:
  LabelTest() { panel = Panel(rootObject, "panel", 0); }
  // Creates a label under the shared panel with overflow and font size left at their defaults,
  // which the tests rely on: shrinking content and size 20.
  UILabel* Label(std::string text, int w, int h) {
    auto* l = Child(panel->GetGameObject(), "label")->AddComponent<UILabel>();
    l->SetDimensions(w, h);
    l->SetText(std::move(text));
    return l;
  }
  UIPanel* panel;
};

TEST_F(LabelTest, OverflowModes) {
  const std::string text = "one two three four five six";
  UILabel* shrink = Label(text, 100, 40);
  EXPECT_LT(shrink->finalFontSize(), 20);
  EXPECT_TRUE(shrink->fitsAll());
  EXPECT_LE(shrink->printedSize().y, 40);

  // A height of 40 holds two lines of 20, so clamping keeps the font size and drops the rest of
  // the text.
  UILabel* clamp = Label(text, 100, 40);
  clamp->SetOverflowMethod(UILabel::Overflow::ClampContent);
  EXPECT_EQ(clamp->finalFontSize(), 20);
  EXPECT_FALSE(clamp->fitsAll());
  EXPECT_EQ(clamp->lineCount(), 2);

  UILabel* freely = Label(text, 100, 40);
  freely->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
  h.Step();
  EXPECT_EQ(freely->lineCount(), 1);
  EXPECT_GT(freely->width(), 100);
  EXPECT_EQ(freely->height(), 20);

  UILabel* taller = Label(text, 100, 40);
  taller->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
  h.Step();
  EXPECT_EQ(taller->width(), 100);
  EXPECT_EQ(taller->height(), taller->lineCount() * 20);
  EXPECT_GT(taller->lineCount(), 2);

  // Spacing between lines counts in the printed height.
  taller->SetSpacing(0, 6);
  h.Step();
  // Each line takes 20 plus 6 of spacing, except that none follows the last: three lines would be
  // 3 * 26 - 6 = 72.
  EXPECT_EQ(taller->height(), taller->lineCount() * 26 - 6);
}

TEST_F(LabelTest, EffectsAddCopiesBehindTheTextInTheEffectColour) {
  UILabel* l = Label("Hi", 200, 30);
  l->SetOverflowMethod(UILabel::Overflow::ClampContent);
  h.Step();
  const size_t plain = l->geometry().verts.size();
  // Two glyphs with four vertices each. This count is the unit for the copies below, which include
  // the text itself: 16 vertices for a shadow, 40 for an outline and 72 for the eight-way outline.
  ASSERT_EQ(plain, 8u);
  struct Case {
    UILabel::Effect effect;
    size_t copies;
  } cases[] = {{UILabel::Effect::Shadow, 2}, {UILabel::Effect::Outline, 5}, {UILabel::Effect::Outline8, 9}};
  for (const Case& c : cases) {
    l->SetEffectStyle(c.effect);
    l->SetEffectColor({0, 0, 1, 1});
    h.Step();
    ASSERT_EQ(l->geometry().verts.size(), plain * c.copies);
    // Vertices later in the list draw over earlier ones, so effect copies must come first and the
    // white text last.
    EXPECT_EQ(l->geometry().cols.front(), (rt::Color{0, 0, 1, 1}));
    EXPECT_EQ(l->geometry().cols.back(), rt::Color::White());
  }
  l->SetEffectStyle(UILabel::Effect::Shadow);
  h.Step();
  // The shadow sits one pixel right and down of the glyph.
  EXPECT_FLOAT_EQ(l->geometry().verts[0].x, l->geometry().verts[8].x + 1);
  EXPECT_FLOAT_EQ(l->geometry().verts[0].y, l->geometry().verts[8].y - 1);
}

TEST_F(LabelTest, GradientRunsFromTopToBottomColour) {
  UILabel* l = Label("H", 100, 30);
  l->SetApplyGradient(true);
  l->SetGradient({1, 0, 0, 1}, {0, 0, 1, 1});
  h.Step();
  const auto& c = l->geometry().cols;
  // One glyph gives four vertices, starting at the lower left and going to the upper left, so 0
  // and 1 share a side and differ in height.
  ASSERT_EQ(c.size(), 4u);
  // Upper vertices are redder than lower ones.
  EXPECT_GT(c[1].r, c[0].r);
  EXPECT_LT(c[1].b, c[0].b);
}

TEST_F(LabelTest, TypewriterRevealsCharactersOverTime) {
  UILabel* l = Label("[FF0000]Hello[-]", 200, 30);
  auto* tw = l->GetGameObject()->AddComponent<TypewriterEffect>();
  tw->charsPerSecond = 10;
  int finished = 0;
  // The connection disconnects when it leaves scope, so it must stay in a variable for the handler
  // to keep counting.
  rt::ScopedConnection c = tw->onFinished().Connect([&] { ++finished; });
  // A frame of zero length already shows the first character, so the count is one plus the elapsed
  // time times the rate. Two frames of 0.1 s at 10 per second then give "Hel".
  h.Step(1, 0.0);
  EXPECT_EQ(UIText::StripSymbols(l->text()), "H");
  h.Step(2, 0.1);
  EXPECT_EQ(UIText::StripSymbols(l->text()), "Hel");
  EXPECT_TRUE(tw->isActive());
  h.Step(5, 0.1);
  // Once finished, the label holds its original string again, markup included, which is why this
  // compares the raw text.
  EXPECT_EQ(l->text(), "[FF0000]Hello[-]");
  EXPECT_EQ(finished, 1);
  tw->ResetToBeginning();
  h.Step(1, 0.0);
  EXPECT_EQ(UIText::StripSymbols(l->text()), "H");
  // Finish completes the reveal and raises the event immediately, with no step in between.
  tw->Finish();
  EXPECT_EQ(l->text(), "[FF0000]Hello[-]");
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace ui_test
