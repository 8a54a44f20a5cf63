/*
 * Builds a finger's stroke as one byte of coverage per pixel and mixes it with the other layers
 * into an opaque picture. Velicina sizes the coverage, Povuci stamps dabs into it through Utisni,
 * and the box it returns tells which pixels need composing again by Slozi. Obrisi ends the stroke,
 * and until then the colour and last point are carried from call to call.
 */
#include "creative/colouring/PaintLayers.h"

#include <algorithm>
#include <cmath>

using engine::Color32;

namespace {

// c over the colour so far, with coverage a (bytes).
inline void Preko(Color32& d, Color32 c, unsigned a) {
  if (a == 0) return;
  const unsigned b = 255 - a;
  // Adding 127 rounds to nearest: 100 over 200 at coverage 51 gives (5100 + 40800 + 127) / 255 =
  // 180. Alpha is left alone, so a colour that starts opaque stays so.
  d.r = static_cast<uint8_t>((c.r * a + d.r * b + 127) / 255);
  d.g = static_cast<uint8_t>((c.g * a + d.g * b + 127) / 255);
  d.b = static_cast<uint8_t>((c.b * a + d.b * b + 127) / 255);
}

}  // namespace

void PaintLayers::Okvir::Dodaj(const Okvir& o) {
  if (o.prazan()) return;
  // An empty box must not enter the minimum below, or its zeros would stretch the result to the
  // corner.
  if (prazan()) {
    *this = o;
    return;
  }
  x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

void PaintLayers::Velicina(int W, int H) {
  W_ = std::max(W, 0), H_ = std::max(H, 0);
  pokrivenost_.assign(static_cast<size_t>(W_) * static_cast<size_t>(H_), 0);
  uPotezu_ = false;
}

void PaintLayers::Obrisi() {
  std::fill(pokrivenost_.begin(), pokrivenost_.end(), uint8_t{0});
  uPotezu_ = false;
}

PaintLayers::Okvir PaintLayers::Utisni(float cx, float cy, const Cetka& c) {
  const float r = c.poluprecnik;
  // The upper ends are exclusive, hence the + 1: centre 10 and radius 7 give columns 3 to 17.
  Okvir o{std::max(0, static_cast<int>(std::floor(cx - r))), std::max(0, static_cast<int>(std::floor(cy - r))),
          std::min(W_, static_cast<int>(std::ceil(cx + r)) + 1), std::min(H_, static_cast<int>(std::ceil(cy + r)) + 1)};
  if (o.prazan()) return {};
  for (int y = o.y0; y < o.y1; ++y)
    for (int x = o.x0; x < o.x1; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      float k;
      if (c.vrh == Vrh::Olovka) {
        k = std::clamp(r - d + 0.5f, 0.0f, 1.0f);  // a one-pixel soft rim
      } else {
        const float t = std::clamp(1.0f - d / r, 0.0f, 1.0f);
        // A smooth falloff: for kSprej at distance 10, t is 0.5, k is 0.5 and the coverage 95.
        k = t * t * (3 - 2 * t);
      }
      const auto a = static_cast<uint8_t>(std::lround(k * static_cast<float>(c.najvise)));
      uint8_t& p = pokrivenost_[static_cast<size_t>(y) * W_ + x];
      p = std::max(p, a);
    }
  return o;
}

PaintLayers::Okvir PaintLayers::Povuci(float x, float y, const Cetka& c, Color32 boja) {
  if (W_ == 0 || H_ == 0) return {};
  Okvir o;
  if (!uPotezu_) {
    // The colour is taken at the first point only; a different one passed later waits for the next
    // stroke.
    boja_ = boja;
    uPotezu_ = true;
    o = Utisni(x, y, c);
  } else {
    // Dabs a third of the brush apart read as one line.
    const float dx = x - zadnjiX_, dy = y - zadnjiY_;
    const float korak = std::max(c.poluprecnik / 3.0f, 1.0f);
    const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / korak)));
    // Starts at 1 because the last point already has its dab. With radius 7 a move of 10 pixels
    // takes 5 dabs, the last exactly on (x, y).
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      o.Dodaj(Utisni(zadnjiX_ + dx * t, zadnjiY_ + dy * t, c));
    }
  }
  zadnjiX_ = x, zadnjiY_ = y;
  return o;
}

void PaintLayers::Slozi(const Ulaz& u, Okvir okvir, std::span<Color32> izlaz) const {
  const size_t n = static_cast<size_t>(W_) * static_cast<size_t>(H_);
  if (n == 0 || u.slika.size() != n || izlaz.size() != n) return;
  const bool ispod = u.ispod.size() == n;
  const engine::Texture2D* sara = u.sara && u.sara->width() > 0 && u.sara->height() > 0 ? u.sara : nullptr;
  const Color32* tekseli = sara ? sara->pixels().data() : nullptr;
  okvir.x0 = std::max(okvir.x0, 0), okvir.y0 = std::max(okvir.y0, 0);
  okvir.x1 = std::min(okvir.x1, W_), okvir.y1 = std::min(okvir.y1, H_);
  for (int y = okvir.y0; y < okvir.y1; ++y) {
    // Integer tiling: with 512 rows and a pattern 128 high, row 100 reads 600 * 128 / 512 = 150,
    // wrapped to 22.
    const int sy = sara ? (y * kPonavljanjaY * sara->height() / H_) % sara->height() : 0;
    for (int x = okvir.x0; x < okvir.x1; ++x) {
      const size_t i = static_cast<size_t>(y) * W_ + x;
      const Color32 gore = u.slika[i];
      Color32 c{255, 255, 255, 255};
      if (gore.a < 255) {  // only what shows through the paint plane is worked out
        if (ispod) Preko(c, u.ispod[i], u.ispod[i].a);
        if (sara) {
          const int sx = (x * kPonavljanjaX * sara->width() / W_) % sara->width();
          const Color32 t = tekseli[static_cast<size_t>(sy) * sara->width() + sx];
          Preko(c, t, t.a);
        }
        if (u.bojaVidljiva) Preko(c, u.boja, u.boja.a);
        Preko(c, boja_, pokrivenost_[i]);
      }
      Preko(c, gore, gore.a);
      izlaz[i] = c;
    }
  }
}
