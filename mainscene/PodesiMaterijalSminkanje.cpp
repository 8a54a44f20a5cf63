/*
 * Builds mask textures in memory once at start and hands them to the make-up materials. Each mask
 * is a white square of kVelicina pixels a side with a small zone picture copied in at a fixed
 * place, which has to match the layout of the head's texture. A missing picture or material does
 * not stop the rest: the mask stays white, or is not set.
 */
#include "mainscene/PodesiMaterijalSminkanje.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

namespace {
// Must match the name of a texture property in the shader of the make-up materials.
constexpr const char* kMaska = "_AlphaTest";

void Maska(const PodesiMaterijalSminkanje::Materijal& m, const PodesiMaterijalSminkanje::Tekstura& t) {
  if (m) m->SetTexture(kMaska, t);
}
}  // namespace

// Starts from white and overwrites the rectangle of the picture, alpha included; there is no
// blending. The picture is only read, and the caller gets a new texture.
PodesiMaterijalSminkanje::Tekstura PodesiMaterijalSminkanje::VratiKombinacijuTekstura(int sirina, int visina, int x,
                                                                                     int y,
                                                                                     const engine::Texture2D* slika,
                                                                                     bool izostri) {
  const engine::Color32 bela(255, 255, 255, 255);
  std::vector<engine::Color32> pikseli(static_cast<size_t>(sirina) * static_cast<size_t>(visina), bela);
  std::vector<engine::Color32> zona = slika ? slika->GetPixels32() : std::vector<engine::Color32>{};
  int w = slika ? slika->width() : 0, h = slika ? slika->height() : 0;
  // Guards the index below: pixel data that does not fit width times height is not used and the
  // mask stays white. With no picture both sides are 0 and the loops do not run.
  if (zona.size() == static_cast<size_t>(w) * static_cast<size_t>(h)) {
    // Only the part of the picture that falls on the mask.
    for (int py = std::max(y, 0); py < std::min(y + h, visina); ++py) {
      // The bounds cut off what lies outside the mask. A picture 600 wide at x = 467 would end at
      // 1067, so the loop stops at 1024 and its last 43 columns are left out.
      for (int px = std::max(x, 0); px < std::min(x + w, sirina); ++px) {
        // Rows lie one after another in both arrays. For a picture at (356, 145), its pixel 0 goes
        // to 145 * 1024 + 356 = 148836.
        engine::Color32 c = zona[static_cast<size_t>(py - y) * static_cast<size_t>(w) + static_cast<size_t>(px - x)];
        // Gives a hard edge: 254, 255, 255, 255 already gets alpha 0, and its colour values stay.
        if (izostri && !(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255)) c.a = 0;
        pikseli[static_cast<size_t>(py) * static_cast<size_t>(sirina) + static_cast<size_t>(px)] = c;
      }
    }
  }
  auto t = engine::Texture2D::Create(sirina, visina);
  // Apply must follow SetPixels32, as it is what sends the changed pixels to the graphics card.
  t->SetPixels32(pikseli);
  t->Apply();
  return t;
}

// The pictures and materials must be set before this runs, since the masks are not built again
// later.
void PodesiMaterijalSminkanje::Start() {
  if (materialSminkanjeGlava && materialGlavni) materialSminkanjeGlava->setMainTexture(materialGlavni->mainTexture());
  // Holds a reference to the component's field, so listing the zones copies no texture pointer.
  struct Zona {
    const Tekstura& slika;
    const char* ime;
  };
  for (const Zona& z : {Zona{Svidelovi_Crop, "Svidelovi_Crop"}, Zona{Kapci_Crop, "Kapci_Crop"},
                        Zona{OciOstre_Crop, "OciOstre_Crop"}, Zona{Obrascici_Crop, "Obrascici_Crop"},
                        Zona{Usta_Crop, "Usta_Crop"}})
    if (!z.slika) engine::Log::Warning(gameObject().name() + ": make-up zone " + z.ime + " has no picture; its mask is all white");

  Maska(RupaCelina, VratiKombinacijuTekstura(kVelicina, kVelicina, 356, 145, Svidelovi_Crop.get(), false));
  Maska(RupaKapci, VratiKombinacijuTekstura(kVelicina, kVelicina, 368, 212, Kapci_Crop.get(), false));
  // The glitter on the eyes has its own picture and a hard edge, unlike the lid mask before it.
  Maska(RupaKapciGlitter, VratiKombinacijuTekstura(kVelicina, kVelicina, 372, 216, OciOstre_Crop.get(), true));
  // Built once and set on both cheek materials, so a later change to its pixels would show in
  // both.
  Tekstura obrazi = VratiKombinacijuTekstura(kVelicina, kVelicina, 357, 147, Obrascici_Crop.get(), false);
  Maska(RupaObrazi, obrazi);
  Maska(RupaObraziGlitter, obrazi);
  // One hard-edged mask serves both the lipstick and its glitter.
  Tekstura usta = VratiKombinacijuTekstura(kVelicina, kVelicina, 467, 158, Usta_Crop.get(), true);
  Maska(RupaUsta, usta);
  Maska(RupaUstaGlitter, usta);
}

ENGINE_CLASS(PodesiMaterijalSminkanje, engine::Component)
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, materialSminkanjeGlava))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, materialGlavni))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaCelina))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaKapci))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaKapciGlitter))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaObrazi))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaObraziGlitter))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaUsta))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, RupaUstaGlitter))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, Kapci_Crop))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, Obrascici_Crop))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, OciOstre_Crop))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, Svidelovi_Crop))
    .Field(ENGINE_FIELD(PodesiMaterijalSminkanje, Usta_Crop));
