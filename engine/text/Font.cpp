/*
 * Loads fonts by resource name, picks a face for each character and turns characters into
 * advances, coverage bitmaps and placed glyphs. Load keeps one shared Font per name; each Font has
 * its own face and, once a character is missing there, a list of fallback faces. Resolve makes
 * that choice for measuring, drawing and shaping alike, so they agree on the face. ShapeLine
 * answers glyph ids whose face number is a position in that Font's own list, so they must go back
 * to the same Font's RasterizeGlyph. FreeType measures and draws, while HarfBuzz shapes.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

const char kStandardName[] = "Fonts/Standard";

// One FreeType library for the process; faces keep it alive.
struct FtLibrary {
  // Stays null when FreeType fails to start; FontFace::Open checks it and refuses to open a face.
  FT_Library lib = nullptr;
  FtLibrary() {
    if (FT_Init_FreeType(&lib) != 0) {
      lib = nullptr;
      Log::Error("Font: FreeType did not start");
    }
  }
  ~FtLibrary() {
    if (lib) FT_Done_FreeType(lib);
  }
};

// Created on first use. The static pointer may be released at exit before the font cache is, so
// each face holds its own share and can still be closed properly.
std::shared_ptr<FtLibrary> Library() {
  static std::shared_ptr<FtLibrary> lib = std::make_shared<FtLibrary>();
  return lib;
}

// Covers tab and line breaks as well as 0x7F to 0x9F. These take no width and are not drawn,
// shaped or counted as missing; a space (0x20) is an ordinary character.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

}  // namespace

// One opened font file with its measuring and shaping state. Several Fonts can share it, as own
// face or fallback, so the FreeType pixel size must be set again before every drawing.
struct FontFace {
  std::shared_ptr<FtLibrary> library;
  FT_Face face = nullptr;
  std::string path;
  long index = 0;
  float unitsPerEm = 1000;
  std::unordered_map<unsigned, long> advances;  // font units, by glyph index
  hb_font_t* shaper = nullptr;                  // positions in font units

  // The face is closed here in the body, before the library member is released, because FreeType
  // must outlive its faces.
  ~FontFace() {
    if (shaper) hb_font_destroy(shaper);
    if (face) FT_Done_Face(face);
  }

  // Harfbuzz reads the file on its own, at font-unit scale, so FreeType's
  // current pixel size never matters to it.
  hb_font_t* Shaper() {
    if (!shaper) {
      hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
      hb_face_t* hf = hb_face_create(blob, static_cast<unsigned>(index));
      shaper = hb_font_create(hf);
      // The font holds its own reference to the face, and the face to the blob, so dropping the
      // local ones leaves both alive until the shaper is destroyed.
      hb_face_destroy(hf);
      hb_blob_destroy(blob);
      const int upem = static_cast<int>(unitsPerEm);
      hb_font_set_scale(shaper, upem, upem);
    }
    return shaper;
  }

  // The face at `path`, or nullptr with the reason in `why`.
  static std::shared_ptr<FontFace> Open(const fs::path& path, long index, std::string& why) {
    // The object owns the face from the start, so the early returns below close it through the
    // destructor.
    auto f = std::make_shared<FontFace>();
    f->library = Library();
    f->path = path.string();
    f->index = index;
    if (!f->library->lib) { why = "no FreeType"; return nullptr; }
    if (FT_New_Face(f->library->lib, f->path.c_str(), index, &f->face) != 0) {
      f->face = nullptr;
      why = "not a font file: " + f->path;
      return nullptr;
    }
    // Only outlines can be scaled to any size, and Scale divides by the units per em, which must
    // not be zero.
    if (!FT_IS_SCALABLE(f->face) || f->face->units_per_EM == 0) {
      why = "not a scalable font: " + f->path;
      return nullptr;
    }
    // GlyphIndex passes code points directly, which is only right while the Unicode map is
    // selected.
    if (FT_Select_Charmap(f->face, FT_ENCODING_UNICODE) != 0) {
      why = "no Unicode character map: " + f->path;
      return nullptr;
    }
    f->unitsPerEm = static_cast<float>(f->face->units_per_EM);
    return f;
  }

  unsigned GlyphIndex(char32_t cp) const { return FT_Get_Char_Index(face, cp); }

  // Unscaled advances do not depend on the current pixel size, so one cached number serves all
  // sizes. A failed lookup is cached as 0.
  long AdvanceUnits(unsigned glyph) {
    auto it = advances.find(glyph);
    if (it != advances.end()) return it->second;
    FT_Fixed adv = 0;
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &adv) != 0) adv = 0;
    advances.emplace(glyph, static_cast<long>(adv));
    return static_cast<long>(adv);
  }

  // Pixels per font unit: at size 20 with 1000 units per em it is 0.02, so an advance of 600 units
  // becomes 12 pixels.
  float Scale(int pixelSize) const { return static_cast<float>(pixelSize) / unitsPerEm; }
};

namespace {

std::unordered_map<std::string, std::shared_ptr<Font>> gFonts;
std::uint64_t gGeneration = 1;
// Clearing the map drops the cached failures too, so names are looked up afresh. The generation
// rises with it, which lets a holder of an older number notice that its fonts were replaced.
const bool kRegistered = ProcessState::Register([] {
  gFonts.clear();
  ++gGeneration;
});

// A resource name stays inside the assets folder.
bool SaneName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

struct Candidate {
  fs::path path;
  long face = 0;
};

// Lines of a .link file: "PATH [FACE-INDEX]", '#' comments, relative paths
// taken from the link's own folder.
std::vector<Candidate> ReadLink(const fs::path& link) {
  std::vector<Candidate> out;
  std::ifstream in(link);
  std::string line;
  while (std::getline(in, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line.erase(0, start);
    Candidate c;
    // A last word of one to five digits is the face index: "a.ttc 2" gives a.ttc and face 2, while
    // "My Font.ttf" stays whole because its last word is not a number.
    if (auto sp = line.find_last_of(" \t"); sp != std::string::npos) {
      std::string tail = line.substr(sp + 1);
      if (!tail.empty() && tail.size() < 6 && std::all_of(tail.begin(), tail.end(), ::isdigit)) {
        c.face = std::strtol(tail.c_str(), nullptr, 10);
        line.erase(sp);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
      }
    }
    c.path = fs::path(line);
    if (c.path.is_relative()) c.path = link.parent_path() / c.path;
    out.push_back(c);
  }
  return out;
}

// Tries the name with each font extension, then as a link. The first font file that exists
// decides: if it cannot be opened the answer is nullptr, with no further extension or link tried.
// In a link, absent files are skipped silently and unusable ones with a warning, until one opens.
std::shared_ptr<Font> Open(const std::string& name) {
  if (!SaneName(name)) {
    Log::Error("Font: bad font name \"" + name + "\"");
    return nullptr;
  }
  const fs::path base = AssetsFolder::Path() / name;
  std::error_code ec;
  for (const char* ext : {".ttf", ".otf", ".ttc"}) {
    fs::path p = base;
    // Appends to the name rather than replacing an extension, so a dot inside the name survives.
    p += ext;
    if (!fs::is_regular_file(p, ec)) continue;
    std::string why;
    if (auto face = FontFace::Open(p, 0, why)) return std::make_shared<Font>(name, face);
    Log::Error("Font " + name + ": " + why);
    return nullptr;
  }
  fs::path link = base;
  link += ".link";
  if (fs::is_regular_file(link, ec)) {
    for (const Candidate& c : ReadLink(link)) {
      if (!fs::is_regular_file(c.path, ec)) continue;
      std::string why;
      if (auto face = FontFace::Open(c.path, c.face, why)) return std::make_shared<Font>(name, face);
      Log::Warning("Font " + name + ": " + why);
    }
    // The standard font must not fall back to itself: Load stores its result only after Open
    // returns, so the calls would never end.
    if (name != kStandardName) {
      Log::Warning("Font " + name + ": none of the linked font files is installed, using " +
                   kStandardName);
      return Font::Load(kStandardName);
    }
  }
  Log::Error("Font: no font \"" + name + "\" under " + AssetsFolder::Path().string());
  return nullptr;
}

}  // namespace

// A link that fell back to the standard font stores that same Font under its own name as well, so
// name_ can differ from the key asked for.
std::shared_ptr<Font> Font::Load(std::string_view name) {
  std::string key(name);
  if (auto it = gFonts.find(key); it != gFonts.end()) return it->second;
  // Remember failures too, so a missing font is reported once.
  auto font = Open(key);
  gFonts[key] = font;
  return font;
}

std::uint64_t Font::Generation() { return gGeneration; }

// The order is the priority: the first of these fonts that has the character shows it.
const std::vector<std::string>& Font::FallbackNames() {
  static const std::vector<std::string> names = {kStandardName, "Fonts/Arabic", "Fonts/Thai",
                                                 "Fonts/CJK"};
  return names;
}

Font::Font(std::string name, std::shared_ptr<FontFace> face)
    : name_(std::move(name)), face_(std::move(face)) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t cp) const { return face_->GlyphIndex(cp) != 0; }

// Runs once per Font, on the first character its own face lacks. The list is not changed
// afterwards, which keeps the face numbers in glyph ids valid. Comparing faces and not just names
// matters because an uninstalled fallback may have resolved to the standard font, which would
// otherwise be listed twice.
void Font::LoadFallbacks() {
  if (fallbacksLoaded_) return;
  fallbacksLoaded_ = true;
  for (const std::string& n : FallbackNames()) {
    if (n == name_) continue;
    auto f = Load(n);
    if (!f || f->face_ == face_) continue;
    bool seen = std::any_of(fallbacks_.begin(), fallbacks_.end(),
                            [&](const auto& x) { return x == f->face_; });
    if (!seen) fallbacks_.push_back(f->face_);
  }
}

// When no face has the character, the answer stays the Font's own face with glyph 0, the font's
// missing-glyph shape. That result is cached as well, so the fallbacks are not searched again.
Font::Resolved Font::Resolve(char32_t cp) {
  if (auto it = resolved_.find(cp); it != resolved_.end()) return it->second;
  Resolved r{face_.get(), face_->GlyphIndex(cp)};
  if (r.glyph == 0) {
    LoadFallbacks();
    for (const auto& fb : fallbacks_) {
      if (unsigned g = fb->GlyphIndex(cp)) {
        r = {fb.get(), g};
        break;
      }
    }
  }
  resolved_.emplace(cp, r);
  return r;
}

// Number 0 is the Font's own face and n is fallback n - 1, so with two fallbacks 2 is the last
// valid number and 3 gives nullptr.
FontFace* Font::FaceOf(std::uint16_t index) const {
  if (index == 0) return face_.get();
  return index <= fallbacks_.size() ? fallbacks_[index - 1].get() : nullptr;
}

std::uint16_t Font::IndexOf(const FontFace* face) const {
  for (size_t i = 0; i < fallbacks_.size(); ++i) {
    if (fallbacks_[i].get() == face) return static_cast<std::uint16_t>(i + 1);
  }
  return 0;
}

bool Font::CanShow(char32_t cp) { return Resolve(cp).glyph != 0; }

// Counts occurrences, not distinct characters: a missing character used twice adds 2.
int Font::CountMissing(std::string_view utf8) {
  int missing = 0;
  for (char32_t cp : Utf8::Decode(utf8)) {
    if (!IsControl(cp) && !CanShow(cp)) ++missing;
  }
  return missing;
}

bool Font::ValidSize(int pixelSize) const {
  if (pixelSize >= 1 && pixelSize <= kMaxPixelSize) return true;
  Log::Warning("Font " + name_ + ": pixel size " + std::to_string(pixelSize) + " out of range");
  return false;
}

float Font::Advance(char32_t cp, int pixelSize) {
  if (!ValidSize(pixelSize) || IsControl(cp)) return 0;
  Resolved r = Resolve(cp);
  return static_cast<float>(r.face->AdvanceUnits(r.glyph)) * r.face->Scale(pixelSize);
}

// The width of the widest line, from plain advances without the kerning that ShapeLine applies.
// The maximum is taken after each character, so a line break can simply restart the sum.
float Font::TextWidth(std::string_view utf8, int pixelSize) {
  if (!ValidSize(pixelSize)) return 0;
  float widest = 0, line = 0;
  for (char32_t cp : Utf8::Decode(utf8)) {
    if (cp == U'\n') {
      line = 0;
      continue;
    }
    line += Advance(cp, pixelSize);
    widest = std::max(widest, line);
  }
  return widest;
}

// Uses the Font's own face only, so characters from fallbacks do not change the line spacing.
// FreeType gives the descender as negative below the baseline; negated, -250 units of 1000 at size
// 16 become 4 pixels.
LineMetrics Font::Line(int pixelSize) const {
  if (!ValidSize(pixelSize)) return {};
  const float s = face_->Scale(pixelSize);
  LineMetrics m;
  m.ascent = static_cast<float>(face_->face->ascender) * s;
  m.descent = -static_cast<float>(face_->face->descender) * s;
  m.lineHeight = static_cast<float>(face_->face->height) * s;
  return m;
}

const GlyphBitmap& Font::RasterizeGlyph(char32_t cp, int pixelSize) {
  if (!ValidSize(pixelSize)) pixelSize = 0;  // one shared empty entry
  // The size fills the low 11 bits and the character the bits above, which keeps keys distinct for
  // sizes up to 2047. Rejected sizes were folded to 0 and share one entry per character.
  const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 11) | static_cast<unsigned>(pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The entry exists before anything is drawn, so an empty or failed glyph is remembered and not
  // tried again.
  GlyphBitmap& g = glyphs_[key];
  if (pixelSize == 0 || IsControl(cp)) return g;

  Resolved r = Resolve(cp);
  g.missing = r.glyph == 0;
  Draw(r.face, r.glyph, pixelSize, g);
  g.advance = Advance(cp, pixelSize);
  return g;
}

const GlyphBitmap& Font::RasterizeGlyph(GlyphId id, int pixelSize) {
  if (!ValidSize(pixelSize)) pixelSize = 0;
  // Size in bits 0 to 10, glyph in 11 to 42 and face from 43 up, so the three parts never overlap.
  const std::uint64_t key = (static_cast<std::uint64_t>(id.face) << 43) |
                            (static_cast<std::uint64_t>(id.glyph) << 11) |
                            static_cast<unsigned>(pixelSize);
  if (auto it = glyphsById_.find(key); it != glyphsById_.end()) return it->second;
  GlyphBitmap& g = glyphsById_[key];
  FontFace* face = FaceOf(id.face);
  // An id comes from the caller, so both its face and its glyph number are checked before FreeType
  // sees them. The refusal is cached, and its warning appears once per id and size.
  if (pixelSize == 0 || !face || id.glyph >= static_cast<std::uint32_t>(face->face->num_glyphs)) {
    if (pixelSize != 0) Log::Warning("Font " + name_ + ": no such glyph");
    return g;
  }
  g.missing = id.glyph == 0;
  Draw(face, id.glyph, pixelSize, g);
  g.advance = static_cast<float>(face->AdvanceUnits(id.glyph)) * face->Scale(pixelSize);
  return g;
}

void Font::Draw(FontFace* f, unsigned glyph, int pixelSize, GlyphBitmap& g) {
  FT_Face face = f->face;
  // A width of 0 means the same as the height. Embedded bitmaps are skipped so that the outline is
  // always rendered, to one grey byte per pixel.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    Log::Warning("Font " + name_ + ": glyph " + std::to_string(glyph) + " could not be drawn");
    return;
  }
  // This bitmap belongs to the face's single glyph slot and is overwritten by the next load, so
  // the rows are copied out. The copy is tightly packed, without the padding that pitch may
  // include.
  const FT_Bitmap& bm = face->glyph->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  const int pitch = bm.pitch;
  for (int y = 0; y < g.height; ++y) {
    // A negative pitch means the rows are stored bottom to top.
    const unsigned char* row = pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * pitch
                                          : bm.buffer + static_cast<ptrdiff_t>(g.height - 1 - y) * -pitch;
    std::copy(row, row + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.width);
  }
}

// Takes one line already in display order, splits it into runs by face and lets HarfBuzz shape
// each, while one pen carries the position across runs. Control characters are skipped and end a
// run.
std::vector<PlacedGlyph> Font::ShapeLine(std::string_view utf8, int pixelSize) {
  std::vector<PlacedGlyph> out;
  if (!ValidSize(pixelSize)) return out;
  const std::u32string text = Utf8::Decode(utf8);
  hb_unicode_funcs_t* ucd = hb_unicode_funcs_get_default();
  auto isMark = [&](char32_t cp) {
    auto cat = hb_unicode_general_category(ucd, cp);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
  };
  float penX = 0;
  hb_buffer_t* buf = hb_buffer_create();
  size_t i = 0;
  while (i < text.size()) {
    if (IsControl(text[i])) { ++i; continue; }
    // A run: characters shown by one file; a mark stays with its letter.
    FontFace* face = Resolve(text[i]).face;
    size_t end = i + 1;
    // A mark joins the run whatever face it would resolve to, since HarfBuzz can only attach it to
    // a letter shaped in the same call.
    while (end < text.size() && !IsControl(text[end]) &&
           (isMark(text[end]) || Resolve(text[end]).face == face))
      ++end;
    hb_buffer_clear_contents(buf);
    // Each character's index in the decoded text is its cluster, so a placed glyph leads back to a
    // character, not to a UTF-8 byte.
    for (size_t k = i; k < end; ++k)
      hb_buffer_add(buf, static_cast<hb_codepoint_t>(text[k]), static_cast<unsigned>(k));
    // Clearing the buffer also resets its content type and segment properties, so they are set
    // again for every run.
    hb_buffer_set_content_type(buf, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_guess_segment_properties(buf);
    // The text is in display order already: never let the shaper reverse it.
    hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
    hb_shape(face->Shaper(), buf, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    const float s = face->Scale(pixelSize);
    const std::uint16_t faceIndex = IndexOf(face);
    for (unsigned k = 0; k < n; ++k) {
      PlacedGlyph g;
      g.id = {faceIndex, info[k].codepoint};
      // The offset shifts only this glyph; the pen moves by the advance alone. With the pen at 10
      // and an offset of -50 units at scale 0.02, x is 9 and the pen still continues from 10.
      g.x = penX + static_cast<float>(pos[k].x_offset) * s;
      g.y = static_cast<float>(pos[k].y_offset) * s;
      g.advance = static_cast<float>(pos[k].x_advance) * s;
      g.cluster = info[k].cluster;
      penX += g.advance;
      out.push_back(g);
    }
    i = end;
  }
  hb_buffer_destroy(buf);
  return out;
}

}  // namespace engine
