#pragma once
// The pixel work of a colouring page: the one-time clean-up of its line art,
// the area fill with its mixing rule, the finished test and the border fade
// of the shared picture. Pixels run row by row from the bottom row, index
// W * y + x, as textures keep them.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

// The colouring mode; the fill mixes by it.
enum class PaintMode { None, Bucket, Brush, WaterColor, Pattern, Sticker, Erase };

class PaintFill {
 public:
  // A pixel whose (r + g + b) / 3 is at most this is a line: fills stop there.
  static constexpr float kLinija = 0.3f;
  // Near-white: red + green + blue above this (bytes); a picture with at most
  // kPreostalo of them left counts as finished.
  static constexpr int kSkoroBelo = 752;
  static constexpr int kPreostalo = 20;

  struct Ishod {
    int obojeno = 0;     // pixels painted
    int najduziRed = 0;  // the queue's peak length
  };

  // Every pixel whose average is at most `prag` becomes opaque black.
  static void OcistiLinije(std::span<engine::Color> pixels, float prag);

  // The cleaned line art a fill reads its boundaries and base colours from,
  // prepared once per opening: the colours, their bytes and the line mask.
  struct Podloga {
    int W = 0, H = 0;
    std::vector<engine::Color> boje;
    std::vector<engine::Color32> bajtovi;
    std::vector<uint8_t> linije;  // 1 where the average is at most kLinija
    // Empty (not usable) unless `boje` holds W x H pixels; the colours are
    // kept as 8-bit textures hold them.
    static Podloga Od(std::vector<engine::Color> boje, int W, int H);
    bool ispravna() const { return W > 0 && H > 0 && boje.size() == static_cast<size_t>(W) * H; }
  };

  // Fills the 4-connected area of (x, y) in `pixels` (W x H of the base),
  // bounded by the base's lines, with colours mixed from the base and `boja`
  // by `mode` (for watercolour `boja` holds byte values). A seed on a line or
  // outside the picture, or a size that does not match, paints nothing.
  static Ishod Popuni(std::span<engine::Color32> pixels, const Podloga& osnova, int x, int y,
                      PaintMode mode, engine::Color boja);
  // The colour one pixel of the area takes.
  static engine::Color32 Pomesaj(PaintMode mode, engine::Color o, engine::Color boja);

  // The pixel under texture coordinate (u, v), kept inside the picture.
  static void Piksel(float u, float v, int W, int H, int& x, int& y);

  // Near-white pixels, counted up to kPreostalo + 1.
  static int SkoroBeli(std::span<const engine::Color32> pixels);
  static bool Zavrsena(std::span<const engine::Color32> pixels) { return SkoroBeli(pixels) <= kPreostalo; }

  // The shared picture's border fade on 512 x 512: m of column i, row j
  // (alpha = m / 22), or -1 where the pixel stays as it is.
  static int IvicaM(int i, int j);
  static void IzbledeIvicu(std::span<engine::Color32> pixels);  // 512 x 512
};
