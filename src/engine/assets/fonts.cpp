#include "engine/assets/fonts.hpp"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/assets/bidi.hpp"
#include "engine/assets/surface.hpp"
#include "engine/utf8.hpp"
#include "platform/fatal_error.hpp"

namespace engine {
namespace {

/// Text is measured at this size, so that it takes the same room on every screen.
constexpr int kMeasureSize = 256;

struct Script {
  char32_t first, last;
  const char* tag;
};

constexpr Script kJoiningScripts[] = {
    {0x0590, 0x05FF, "Hebr"}, {0x0600, 0x077F, "Arab"}, {0x0900, 0x097F, "Deva"}, {0x0980, 0x09FF, "Beng"},
    {0x0B80, 0x0BFF, "Taml"}, {0x0C00, 0x0C7F, "Telu"}, {0x0E00, 0x0E7F, "Thai"}, {0x0E80, 0x0EFF, "Laoo"},
    {0x1000, 0x109F, "Mymr"}, {0x1780, 0x17FF, "Khmr"},
};

const Script* joiningScript(char32_t code) {
  for (const Script& script : kJoiningScripts) {
    if (code >= script.first && code <= script.last) return &script;
  }
  return nullptr;
}

bool isInvisible(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F);
}

}  // namespace

struct FontFace {
  TTF_Font* font;
  int size = kMeasureSize;

  TTF_Font* preparedFor(std::u32string_view text, int pixelsPerEm, bool rightToLeft) {
    if (std::exchange(size, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, size);
    const Script* script = joiningScript(text.front());
    TTF_SetFontScriptName(font, script ? script->tag : "Latn");
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
  }

  float measure(std::u32string_view text, bool rightToLeft) {
    int width = 0;
    preparedFor(text, kMeasureSize, rightToLeft);
    if (text.size() == 1) {
      TTF_GlyphMetrics32(font, text.front(), nullptr, nullptr, nullptr, nullptr, &width);
    } else {
      TTF_SizeUTF8(font, encodeUtf8(text).c_str(), &width, nullptr);
    }
    return float(width) / kMeasureSize;
  }
};

namespace {

/// The open fonts. They never change, so all worlds of a process share them.
class FontLibrary {
 public:
  FontLibrary() {
    TTF_Init();
    config_ = FcInitLoadConfigAndFonts();
  }

  ~FontLibrary() {
    for (const auto& [file, face] : faces_) TTF_CloseFont(face.font);
    if (config_) FcConfigDestroy(config_);
    TTF_Quit();
  }

  const Glyph& glyph(char32_t code, bool bold) {
    Glyph& known = glyphs_[bold][code];
    if (known.face) return known;
    FontFace*& main = mainFaces_[bold];
    if (!main) main = match("Quicksand", bold, 'a');
    if (!main) throw platform::FatalError("missing asset: no font is installed (the game uses Quicksand)");
    FontFace* face = TTF_GlyphIsProvided32(main->font, code) ? main : match("Noto Sans", bold, code);
    known = {face ? face : main, std::u32string(1, face ? code : U'?')};
    known.advance = known.face->measure(known.text, false);
    return known;
  }

 private:
  FontFace* match(const char* family, bool bold, char32_t code) {
    if (!config_) return nullptr;
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, code);
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM, FC_CHARSET, FcTypeCharSet, characters,
                                       FC_COLOR, FcTypeBool, FcFalse, nullptr);
    FcConfigSubstitute(config_, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* found = FcFontMatch(config_, wanted, &result);
    FcChar8* file = nullptr;
    FontFace* face = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
      face = open(reinterpret_cast<char*>(file));
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    FcCharSetDestroy(characters);
    return face && TTF_GlyphIsProvided32(face->font, code) ? face : nullptr;
  }

  FontFace* open(const std::string& file) {
    if (const auto known = faces_.find(file); known != faces_.end()) return &known->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasureSize);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return &faces_.emplace(file, FontFace{font}).first->second;
  }

  FcConfig* config_ = nullptr;
  std::map<std::string, FontFace> faces_;
  FontFace* mainFaces_[2] = {};
  std::unordered_map<char32_t, Glyph> glyphs_[2];
};

/// The end of the run of `script` that starts at `at`: its letters that follow at the same level.
std::size_t runEnd(std::u32string_view text, const std::vector<std::uint8_t>& levels, std::size_t at,
                   const Script& script) {
  constexpr std::size_t kLongestRun = 32;
  std::size_t end = at + 1;
  while (end < text.size() && end < at + kLongestRun && joiningScript(text[end]) == &script &&
         levels[end] == levels[at]) {
    ++end;
  }
  return end;
}

}  // namespace

glm::ivec2 GlyphInk::size() const { return high - low + 1 + 2 * (static_cast<int>(std::ceil(thicken)) + 2); }

Vec2 GlyphInk::corner() const {
  const int margin = static_cast<int>(std::ceil(thicken)) + 2;
  return {float(low.x - margin) - penFromTopLeft.x, penFromTopLeft.y - float(low.y - margin + size().y)};
}

Bitmap grown(const GlyphInk& glyph) {
  const Bitmap& source = glyph.line;
  const auto coverage = [&](int x, int y) { return source.pixels[(std::size_t(y) * source.width + x) * 4 + 3]; };
  const glm::ivec2 low = glyph.low, high = glyph.high;
  const float thicken = glyph.thicken;
  const int reach = static_cast<int>(std::ceil(thicken)), margin = reach + 2;
  const glm::ivec2 ink = high - low + 1, size = glyph.size();
  // The coverage and the grown alpha are planes of bytes of their own, in rows of whole blocks, so that each copy
  // below is runs of bytes that the compiler can take many at a time. What pads the rows is clear.
  constexpr int kBlock = 16;
  const int inkRow = (ink.x + kBlock - 1) / kBlock * kBlock, grownRow = inkRow + 2 * margin;
  std::vector<std::uint8_t> inked(std::size_t(inkRow) * ink.y), alpha(std::size_t(grownRow) * size.y);
  for (int y = 0; y < ink.y; ++y) {
    for (int x = 0; x < ink.x; ++x) inked[std::size_t(y) * inkRow + x] = coverage(low.x + x, low.y + y);
  }
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Strokes are thicker than their outline, so copies along the rim of the disc cover its inside too.
      const float distance = std::hypot(float(dx), float(dy));
      if (distance > 0 && distance < thicken - 1) continue;
      const int strength = static_cast<int>(256 * std::clamp(thicken + 1 - distance, 0.f, 1.f));
      for (int y = 0; strength > 0 && y < ink.y; ++y) {
        const std::uint8_t* from = &inked[std::size_t(y) * inkRow];
        std::uint8_t* to = &alpha[std::size_t(y + margin + dy) * grownRow + margin + dx];
        for (int x = 0; x < inkRow; x += kBlock) {
          for (int i = x; i < x + kBlock; ++i) to[i] = std::max<int>(to[i], from[i] * strength >> 8);
        }
      }
    }
  }
  Bitmap bitmap(size.x, size.y, withAlpha(kWhite, 0));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      bitmap.pixels[(std::size_t(y) * size.x + x) * 4 + 3] = alpha[std::size_t(y) * grownRow + x];
    }
  }
  return bitmap;
}

namespace {

/// Opening the fonts reads the system's font configuration, which takes a few milliseconds, so the first caller starts
/// it on a thread of its own. They are opened once for the process, and used on the main thread only.
const std::shared_future<FontLibrary*>& opening() {
  static const std::shared_future<FontLibrary*> opened = std::async(std::launch::async, [] {
    pthread_setname_np(pthread_self(), "fonts");
    static FontLibrary library;
    return &library;
  });
  return opened;
}

}  // namespace

void prepareFonts() { opening(); }

ShapedText shapeParagraph(std::u32string_view text, bool bold) {
  FontLibrary& library = *opening().get();
  const BidiLevels bidi = bidiLevels(text);
  ShapedText shaped{{}, bidi.paragraph};
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (isInvisible(text[at])) continue;
    const std::uint8_t level = bidi.levels[at];
    Glyph& glyph =
        shaped.glyphs.emplace_back(library.glyph(level % 2 ? mirroredForRightToLeft(text[at]) : text[at], bold));
    glyph.level = level;
    if (const Script* script = joiningScript(glyph.text.front())) {
      glyph.text = text.substr(at, runEnd(text, bidi.levels, at, *script) - at);
      glyph.advance = glyph.face->measure(glyph.text, glyph.shapedFromTheRight());
      at += glyph.text.size() - 1;
    }
  }
  return shaped;
}

GlyphInk inkOf(const Glyph& glyph, int pixelsPerEm, float thicken) {
  TTF_Font* font = glyph.face->preparedFor(glyph.text, pixelsPerEm, glyph.shapedFromTheRight());
  GlyphInk ink{takeSurface(TTF_RenderUTF8_Blended(font, encodeUtf8(glyph.text).c_str(), {255, 255, 255, 255}))};
  // The picture is moved to hold ink that reaches left of the pen or above the line.
  int left = 0, top = 0;
  if (glyph.text.size() == 1) TTF_GlyphMetrics32(font, glyph.text.front(), &left, nullptr, nullptr, &top, nullptr);
  ink.penFromTopLeft = Vec2(std::max(0, -left), std::max(top, TTF_FontAscent(font)));
  ink.thicken = thicken;

  const Bitmap& line = ink.line;
  ink.low = {line.width, line.height};
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (!line.pixels[(std::size_t(y) * line.width + x) * 4 + 3]) continue;
      ink.low = glm::min(ink.low, {x, y});
      ink.high = glm::max(ink.high, {x, y});
    }
  }
  return ink;
}

}  // namespace engine
