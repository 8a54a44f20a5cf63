#pragma once
// What the colouring scene's render camera sees through the open picture,
// back to front: white paper, the second plane (the last bake), the pattern
// and colour overlays, the finger's stroke, then the paint plane. Where the
// paint plane is see-through (an area cut out for the brush, the spray or a
// pattern) what lies behind it shows; a bake makes that the picture.
//
// The stroke is one layer of coverage in one colour: a stroke ends in a bake,
// which clears it, so two strokes never share the layer.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/picture/Texture2D.h"

class PaintLayers {
 public:
  // Pattern pictures are tiled this many times across the page.
  static constexpr int kPonavljanjaX = 7, kPonavljanjaY = 6;

  // Pixels touched, as a box of columns [x0, x1) and rows [y0, y1).
  struct Okvir {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool prazan() const { return x1 <= x0 || y1 <= y0; }
    void Dodaj(const Okvir& o);
  };

  // How a stroke lays its colour: a pen's hard dab, or a soft spray that
  // builds up to a thin wash.
  enum class Vrh { Olovka, Sprej };
  struct Cetka {
    float poluprecnik;
    uint8_t najvise;  // the most coverage one stroke gives
    Vrh vrh;
  };
  static constexpr Cetka kOlovka{7.0f, 255, Vrh::Olovka};
  static constexpr Cetka kSprej{20.0f, 190, Vrh::Sprej};

  explicit PaintLayers(int W = 0, int H = 0) { Velicina(W, H); }
  void Velicina(int W, int H);
  int W() const { return W_; }
  int H() const { return H_; }

  // The stroke: from the last point to (x, y) in pixels, dabs close enough
  // to join; the first point of a stroke is one dab. Coverage keeps the
  // larger of what is there and the dab, so going over a spot does not
  // darken it past the brush's most.
  Okvir Povuci(float x, float y, const Cetka& c, engine::Color32 boja);
  bool uPotezu() const { return uPotezu_; }
  void Obrisi();  // the stroke gone, as after a bake
  std::span<const uint8_t> pokrivenost() const { return pokrivenost_; }

  struct Ulaz {
    std::span<const engine::Color32> slika;   // the paint plane, W x H
    std::span<const engine::Color32> ispod;   // the second plane, W x H or empty
    const engine::Texture2D* sara = nullptr;  // the pattern overlay, or none
    bool bojaVidljiva = false;                // the colour overlay
    engine::Color32 boja;
  };
  // Composes the rectangle into `izlaz` (W x H), opaque.
  void Slozi(const Ulaz& u, Okvir okvir, std::span<engine::Color32> izlaz) const;
  Okvir Sve() const { return {0, 0, W_, H_}; }

 private:
  Okvir Utisni(float cx, float cy, const Cetka& c);

  int W_ = 0, H_ = 0;
  std::vector<uint8_t> pokrivenost_;
  engine::Color32 boja_;
  bool uPotezu_ = false;
  float zadnjiX_ = 0, zadnjiY_ = 0;
};
