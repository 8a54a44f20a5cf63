#include "creative/colouring/PaintFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using engine::Color;
using engine::Color32;

namespace {

float Prosek(const Color& o) { return (o.r + o.g + o.b) / 3; }

bool Prekriva(PaintMode mode) {
  return mode == PaintMode::Bucket || mode == PaintMode::Erase || mode == PaintMode::WaterColor;
}

// Per-channel tables for the modes whose colour is the original's channel
// times a constant: the original's channels are bytes / 255, so a table of
// 256 entries gives exactly what the float product would.
struct Tablice {
  std::array<uint8_t, 256> r, g, b, a;
  Tablice(PaintMode mode, Color f) {
    for (int i = 0; i < 256; ++i) {
      const float k = static_cast<float>(i) / 255.0f;
      const Color o{k, k, k, k};
      const Color32 c = PaintFill::Pomesaj(mode, o, f);
      r[i] = c.r, g[i] = c.g, b[i] = c.b, a[i] = c.a;
    }
  }
};

}  // namespace

void PaintFill::OcistiLinije(std::span<Color> pixels, float prag) {
  for (Color& p : pixels)
    if (Prosek(p) <= prag) p = Color::black();
}

PaintFill::Podloga PaintFill::Podloga::Od(std::vector<Color> boje, int W, int H) {
  Podloga p;
  if (W <= 0 || H <= 0 || W > 65535 || H > 32767 || boje.size() != static_cast<size_t>(W) * H) return p;
  p.W = W, p.H = H;
  p.boje = std::move(boje);
  p.bajtovi.resize(p.boje.size());
  p.linije.resize(p.boje.size());
  // Held as the texture holds them, bytes / 255, so the fill's tables match
  // the float products exactly.
  for (size_t i = 0; i < p.boje.size(); ++i) {
    p.bajtovi[i] = Color32::From(p.boje[i]);
    p.boje[i] = p.bajtovi[i].ToColor();
    p.linije[i] = Prosek(p.boje[i]) <= kLinija ? 1 : 0;
  }
  return p;
}

Color32 PaintFill::Pomesaj(PaintMode mode, Color o, Color f) {
  switch (mode) {
    case PaintMode::Bucket:
    case PaintMode::Erase: return Color32::From({o.r * f.r, o.g * f.g, o.b * f.b, o.a * f.a});
    case PaintMode::WaterColor: return Color32::From({o.r * f.r, o.g * f.g, o.b * f.b, 0});
    default: return Color32::From({o.r, o.g, o.b, 1 - Prosek(o)});
  }
}

void PaintFill::Piksel(float u, float v, int W, int H, int& x, int& y) {
  x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(W))), 0, W - 1);
  y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(H))), 0, H - 1);
}

PaintFill::Ishod PaintFill::Popuni(std::span<Color32> pixels, const Podloga& osnova, int x0, int y0,
                                   PaintMode mode, Color boja) {
  Ishod ishod;
  const int W = osnova.W, H = osnova.H;
  const size_t n = static_cast<size_t>(W) * static_cast<size_t>(H);
  if (!osnova.ispravna() || pixels.size() != n || x0 < 0 || y0 < 0 || x0 >= W || y0 >= H) return ishod;
  const auto& original = osnova.boje;
  const auto& bajtovi = osnova.bajtovi;
  const auto& linije = osnova.linije;

  const bool tablicom = Prekriva(mode);
  const Tablice t(tablicom ? mode : PaintMode::Bucket, boja);
  // One byte per pixel, non-zero where the fill may not go: the lines to
  // begin with, then every pixel it paints.
  std::vector<uint8_t> zid(linije.begin(), linije.end());
  uint8_t* const z = zid.data();
  auto oboj = [&](size_t od, size_t koliko) {
    std::memset(z + od, 1, koliko);
    if (tablicom) {
      for (size_t i = od; i < od + koliko; ++i) {
        const Color32 o = bajtovi[i];
        pixels[i] = {t.r[o.r], t.g[o.g], t.b[o.b], t.a[o.a]};
      }
    } else {
      for (size_t i = od; i < od + koliko; ++i) pixels[i] = Pomesaj(mode, original[i], boja);
    }
  };

  // A queue of packed seeds, row in the high 16 bits. Each painted run seeds
  // the rows above and below once per free run it touches, so the painted set
  // is the 4-connected area and the queue stays short.
  std::vector<uint32_t> red;
  red.reserve(1024);
  size_t glava = 0;
  auto stavi = [&](int x, int y) {
    red.push_back((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF));
    ishod.najduziRed = std::max(ishod.najduziRed, static_cast<int>(red.size() - glava));
  };
  auto seme = [&](int l, int r, int y) {
    const uint8_t* red0 = z + static_cast<size_t>(W) * y;
    const uint8_t* p = red0 + l;
    const uint8_t* const kraj = red0 + r + 1;
    while (p < kraj) {
      // The next free pixel, then past its run.
      while (p < kraj && *p) ++p;
      if (p == kraj) break;
      stavi(static_cast<int>(p - red0), y);
      const void* zauzet = std::memchr(p, 1, static_cast<size_t>(kraj - p));
      p = zauzet ? static_cast<const uint8_t*>(zauzet) : kraj;
    }
  };

  stavi(x0, y0);
  while (glava < red.size()) {
    const uint32_t c = red[glava++];
    if (glava == red.size()) red.clear(), glava = 0;
    const int x = static_cast<int16_t>(c & 0xFFFF);
    const int y = static_cast<int>(c >> 16);
    const size_t red0 = static_cast<size_t>(W) * y;
    // A seed already painted, or on a line, starts nothing: scanning on from
    // it would step over the line into the next area.
    if (z[red0 + x]) continue;
    const void* desno = std::memchr(z + red0 + x, 1, static_cast<size_t>(W - x));
    const int r = desno ? static_cast<int>(static_cast<const uint8_t*>(desno) - (z + red0)) - 1 : W - 1;
    int l = x;
    while (l > 0 && !z[red0 + l - 1]) --l;
    oboj(red0 + l, static_cast<size_t>(r - l) + 1);
    ishod.obojeno += r - l + 1;
    if (y + 1 < H) seme(l, r, y + 1);
    if (y >= 1) seme(l, r, y - 1);
  }
  return ishod;
}

int PaintFill::SkoroBeli(std::span<const Color32> pixels) {
  int broj = 0;
  for (const Color32& p : pixels) {
    if (p.r + p.g + p.b > kSkoroBelo && ++broj > kPreostalo) break;
  }
  return broj;
}

int PaintFill::IvicaM(int i, int j) {
  if (i <= 22 && j >= 22 && j <= 490) return i;
  if (i >= 490 && j >= 22 && j <= 490) return 512 - i;
  if (i >= 22 && i <= 490 && j <= 22) return j;
  if (i >= 22 && i <= 490 && j >= 490) return 512 - j;
  if (i >= 491 && j <= 21) return std::min(512 - i, j);
  if (i <= 21 && j <= 21) return std::min(i, j);
  if (i <= 21 && j >= 491) return std::min(i, 512 - j);
  if (i >= 491 && j >= 491) return std::min(512 - i, 512 - j);
  return -1;
}

void PaintFill::IzbledeIvicu(std::span<Color32> pixels) {
  if (pixels.size() != size_t{512} * 512) return;
  for (int j = 0; j < 512; ++j)
    for (int i = 0; i < 512; ++i) {
      const int m = IvicaM(i, j);
      if (m >= 0) pixels[512 * j + i].a = Color32::ToByte(static_cast<float>(m) / 22.0f);
    }
}
