#include "engine/assets/fonts.hpp"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <harfbuzz/hb.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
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
  /// The file is mapped, not read through a stream: both the rasteriser and the shaper then read a glyph from memory,
  /// which costs nothing like the calls to the system that a large font's thousands of glyphs would otherwise make.
  hb_font_t* shaper;
  TTF_Font* font;
  float unitsPerEm;
  int size = kMeasureSize;

  static std::optional<FontFace> open(const std::string& file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) return std::nullopt;
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    TTF_Font* font = length ? TTF_OpenFontRW(SDL_RWFromConstMem(data, int(length)), 1, kMeasureSize) : nullptr;
    if (!font) {
      hb_blob_destroy(blob);
      return std::nullopt;
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* shaper = hb_font_create(face);
    const unsigned unitsPerEm = std::max(1u, hb_face_get_upem(face));
    hb_font_set_scale(shaper, int(unitsPerEm), int(unitsPerEm));
    hb_face_destroy(face);
    hb_blob_destroy(blob);  // The face holds it.
    return FontFace{shaper, font, float(unitsPerEm)};
  }

  void close() {
    TTF_CloseFont(font);
    hb_font_destroy(shaper);
  }

  TTF_Font* preparedFor(std::u32string_view text, int pixelsPerEm, bool rightToLeft) {
    if (std::exchange(size, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, size);
    TTF_SetFontScriptName(font, scriptTag(text));
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
  }

  bool has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, code, &glyph);
  }

  /// Of a character, from the font's tables alone.
  void measure(char32_t code, Glyph& glyph) const {
    hb_codepoint_t index = 0;
    hb_font_get_nominal_glyph(shaper, code, &index);
    glyph.advance = float(hb_font_get_glyph_h_advance(shaper, index)) / unitsPerEm;
    hb_glyph_extents_t box{};
    glyph.ink =
        hb_font_get_glyph_extents(shaper, index, &box) && box.width > 0 && box.height < 0
            ? Rect{float(box.x_bearing), float(box.y_bearing + box.height), float(box.width), float(-box.height)}
            : Rect{};
    glyph.ink = {glyph.ink.x / unitsPerEm, glyph.ink.y / unitsPerEm, glyph.ink.width / unitsPerEm,
                 glyph.ink.height / unitsPerEm};
  }

  /// Of text of several characters set as one piece, as the rasteriser sets it.
  float measure(std::u32string_view text, bool rightToLeft) {
    int width = 0;
    preparedFor(text, kMeasureSize, rightToLeft);
    TTF_SizeUTF8(font, encodeUtf8(text).c_str(), &width, nullptr);
    return float(width) / kMeasureSize;
  }

  /// Of text set as one piece, shaped as it is drawn: where marks stack, only the shaper knows how high they go.
  Rect inkOf(std::u32string_view text, bool rightToLeft) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(scriptTag(text), -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    Vec2 pen(0), low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (unsigned i = 0; i < count; ++i) {
      hb_glyph_extents_t box{};
      if (hb_font_get_glyph_extents(shaper, glyphs[i].codepoint, &box) && box.width != 0 && box.height != 0) {
        const Vec2 corner = pen + Vec2(places[i].x_offset + box.x_bearing, places[i].y_offset + box.y_bearing);
        const Vec2 across = corner + Vec2(box.width, box.height);
        low = glm::min(low, glm::min(corner, across));
        high = glm::max(high, glm::max(corner, across));
      }
      pen += Vec2(places[i].x_advance, places[i].y_advance);
    }
    hb_buffer_destroy(buffer);
    return high.x > low.x ? Rect::between(low / unitsPerEm, high / unitsPerEm) : Rect{};
  }

 private:
  static const char* scriptTag(std::u32string_view text) {
    const Script* script = joiningScript(text.front());
    return script ? script->tag : "Latn";
  }
};

namespace {

/// The open fonts. They never change, so all worlds of a process share them.
class FontLibrary {
 public:
  /// Runs beside the main thread: reading the system's fonts and ranking them takes a few milliseconds.
  FontLibrary() {
    TTF_Init();
    config_ = FcInitLoadConfigAndFonts();
    for (const bool bold : {false, true}) {
      mainFaces_[bold] = match("Quicksand", bold, 'a');
      rankFallbacks(bold);
    }
  }

  ~FontLibrary() {
    for (auto& [file, face] : faces_) {
      if (face) face->close();
    }
    for (const bool bold : {false, true}) {
      if (fallbackSet_[bold]) FcFontSetDestroy(fallbackSet_[bold]);
    }
    if (config_) FcConfigDestroy(config_);
    TTF_Quit();
  }

  const Glyph& glyph(char32_t code, bool bold) {
    Glyph& known = glyphs_[bold][code];
    if (known.face) return known;
    FontFace* main = mainFaces_[bold];
    if (!main) throw platform::FatalError("missing asset: no font is installed (the game uses Quicksand)");
    FontFace* face = main->has(code) ? main : fallbackFor(code, bold);
    known = {face ? face : main, std::u32string(1, face ? code : U'?')};
    known.face->measure(known.text.front(), known);
    return known;
  }

  struct Shape {
    float advance;
    Rect ink;
  };
  /// Of text of several characters set as one piece.
  const Shape& shape(FontFace& face, const std::u32string& text, bool rightToLeft) {
    // Typed text makes a new piece at each key, so what is remembered is forgotten now and then.
    constexpr std::size_t kMostShapes = 4096;
    auto key = std::make_tuple(&face, rightToLeft, text);
    if (const auto known = shapes_.find(key); known != shapes_.end()) return known->second;
    if (shapes_.size() >= kMostShapes) shapes_.clear();
    return shapes_.emplace(std::move(key), Shape{face.measure(text, rightToLeft), face.inkOf(text, rightToLeft)})
        .first->second;
  }

 private:
  /// The system's fonts in the order in which they stand in for the game's, as the font configuration ranks them
  /// once: a character is then looked up in their lists of characters, which asks the configuration nothing more.
  void rankFallbacks(bool bold) {
    if (!config_) return;
    FcPattern* wanted = pattern("Noto Sans", bold, nullptr);
    FcResult result{};
    const FcFontSet* set = fallbackSet_[bold] = FcFontSort(config_, wanted, FcTrue, nullptr, &result);
    FcPatternDestroy(wanted);
    // Which of them have characters in each block of 256, in their order, so that a character is looked up in a few.
    for (int font = 0; set && font < set->nfont; ++font) {
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(set->fonts[font], FC_CHARSET, 0, &characters) != FcResultMatch) continue;
      FcChar32 map[FC_CHARSET_MAP_SIZE], next = 0;
      for (FcChar32 block = FcCharSetFirstPage(characters, map, &next); block != FC_CHARSET_DONE;
           block = FcCharSetNextPage(characters, map, &next)) {
        fallbacksInBlock_[bold][block >> 8].push_back(font);
      }
    }
  }

  FontFace* fallbackFor(char32_t code, bool bold) {
    const FcFontSet* set = fallbackSet_[bold];
    const auto block = fallbacksInBlock_[bold].find(code >> 8);
    if (!set || block == fallbacksInBlock_[bold].end()) return nullptr;
    for (const int font : block->second) {
      FcCharSet* characters = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetCharSet(set->fonts[font], FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, code) ||
          FcPatternGetString(set->fonts[font], FC_FILE, 0, &file) != FcResultMatch)
        continue;
      FontFace* face = open(reinterpret_cast<char*>(file));
      if (face && face->has(code)) return face;
    }
    return nullptr;
  }

  FcPattern* pattern(const char* family, bool bold, FcCharSet* characters) {
    FcPattern* wanted =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM, FC_COLOR, FcTypeBool, FcFalse, nullptr);
    if (characters) FcPatternAddCharSet(wanted, FC_CHARSET, characters);
    FcConfigSubstitute(config_, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    return wanted;
  }

  FontFace* match(const char* family, bool bold, char32_t code) {
    if (!config_) return nullptr;
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, code);
    FcPattern* wanted = pattern(family, bold, characters);
    FcResult result{};
    FcPattern* found = FcFontMatch(config_, wanted, &result);
    FcChar8* file = nullptr;
    FontFace* face = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
      face = open(reinterpret_cast<char*>(file));
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    FcCharSetDestroy(characters);
    return face && face->has(code) ? face : nullptr;
  }

  /// A file that cannot be opened is tried once.
  FontFace* open(const std::string& file) {
    auto known = faces_.find(file);
    if (known == faces_.end()) known = faces_.emplace(file, FontFace::open(file)).first;
    return known->second ? &*known->second : nullptr;
  }

  FcConfig* config_ = nullptr;
  FcFontSet* fallbackSet_[2] = {};
  std::unordered_map<FcChar32, std::vector<int>> fallbacksInBlock_[2];
  std::map<std::string, std::optional<FontFace>> faces_;
  FontFace* mainFaces_[2] = {};
  std::unordered_map<char32_t, Glyph> glyphs_[2];
  std::map<std::tuple<FontFace*, bool, std::u32string>, Shape> shapes_;
};

bool isMark(char32_t code) {
  const hb_unicode_general_category_t kind = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  return kind == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || kind == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
         kind == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
}

/// A mark that takes no room of its own: several stack up.
bool stacks(char32_t code) {
  const hb_unicode_general_category_t kind = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  return kind == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || kind == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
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
  // Writing stacks a few marks on a letter at most; the rest of a pile would only add to its height.
  constexpr int kMostMarks = 4;
  constexpr std::size_t kLongestRun = 32;
  FontLibrary& library = *opening().get();
  const BidiLevels bidi = bidiLevels(text);
  ShapedText shaped{{}, bidi.paragraph};
  for (std::size_t at = 0; at < text.size();) {
    if (isInvisible(text[at])) {
      ++at;
      continue;
    }
    const std::uint8_t level = bidi.levels[at];
    Glyph& glyph =
        shaped.glyphs.emplace_back(library.glyph(level % 2 ? mirroredForRightToLeft(text[at]) : text[at], bold));
    glyph.level = level;
    // A letter takes the marks that follow it that its font has, and one of a script whose letters join takes the
    // letters too, at the same level: those that its font has. A space or a character that no font has takes nothing.
    const Script* script = joiningScript(text[at]);
    const bool found = glyph.text.front() != U'?' || text[at] == U'?';
    std::u32string piece = glyph.text;
    int marks = stacks(text[at]) ? 1 : 0;
    std::size_t end = at + 1;
    for (; found && glyph.text != U" " && end < text.size() && piece.size() < kLongestRun; ++end) {
      const char32_t next = text[end];
      if (bidi.levels[end] != level || isInvisible(next)) break;
      const bool joins = (script ? joiningScript(next) == script : isMark(next)) && glyph.face->has(next);
      if (!joins) break;
      if (!stacks(next)) {
        marks = 0;
      } else if (++marks > kMostMarks) {
        continue;
      }
      piece += next;
    }
    at = end;
    if (piece.size() > 1) {
      glyph.text = std::move(piece);
      const auto& [advance, ink] = library.shape(*glyph.face, glyph.text, glyph.shapedFromTheRight());
      glyph.advance = advance;
      glyph.ink = ink;
    }
  }
  return shaped;
}

std::vector<std::size_t> cutsIn(const Glyph& piece) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<std::size_t> cuts;
  for (std::size_t count = 1; count < piece.text.size(); ++count) {
    const bool joinsOn =
        hb_unicode_combining_class(unicode, piece.text[count - 1]) == HB_UNICODE_COMBINING_CLASS_VIRAMA;
    if (!isMark(piece.text[count]) && !joinsOn) cuts.push_back(count);
  }
  return cuts;
}

Glyph leadOf(const Glyph& piece, std::size_t count) {
  Glyph lead = piece;
  lead.text.resize(std::min(count, piece.text.size()));
  if (lead.text.size() == piece.text.size()) return lead;
  if (lead.text.size() == 1) {
    lead.face->measure(lead.text.front(), lead);
  } else {
    const auto& [advance, ink] = opening().get()->shape(*lead.face, lead.text, lead.shapedFromTheRight());
    lead.advance = advance;
    lead.ink = ink;
  }
  return lead;
}

GlyphInk inkOf(const Glyph& glyph, int pixelsPerEm, float thicken) {
  TTF_Font* font = glyph.face->preparedFor(glyph.text, pixelsPerEm, glyph.shapedFromTheRight());
  GlyphInk ink{takeSurface(TTF_RenderUTF8_Blended(font, encodeUtf8(glyph.text).c_str(), {255, 255, 255, 255}))};
  // The picture is moved to hold ink that reaches left of the pen or above the line. For a piece of several
  // characters the shaper's ink tells how far, to within a pixel where it reaches out.
  int left = static_cast<int>(std::floor(glyph.ink.x * float(pixelsPerEm)));
  int top = static_cast<int>(std::ceil(glyph.ink.high().y * float(pixelsPerEm)));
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
