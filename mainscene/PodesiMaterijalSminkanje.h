#pragma once
// On the cat's head in scenes that show her make-up: the make-up head
// takes the main head's texture, and each make-up zone's material gets an
// alpha mask ("_AlphaTest") built at start, so its layer shows only on the
// eyelids, cheeks, brows or mouth.
#include <memory>

#include "engine/core/Component.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextureResources.h"  // scene fields name textures by path
#include "engine/picture/Texture2D.h"

class PodesiMaterijalSminkanje : public engine::Component {
 public:
  using Materijal = std::shared_ptr<engine::Material>;
  using Tekstura = std::shared_ptr<engine::Texture2D>;
  static constexpr int kVelicina = 1024;

  Materijal materialSminkanjeGlava, materialGlavni;
  Materijal RupaCelina, RupaKapci, RupaKapciGlitter, RupaObrazi, RupaObraziGlitter, RupaUsta, RupaUstaGlitter;
  Tekstura Kapci_Crop, Obrascici_Crop, OciOstre_Crop, Svidelovi_Crop, Usta_Crop;

  void Start() override;

  // A sirina x visina mask, opaque white but for the zone picture placed
  // with its bottom left at (x, y); `izostri` makes every pixel of the
  // picture that is not opaque white clear.
  static Tekstura VratiKombinacijuTekstura(int sirina, int visina, int x, int y, const engine::Texture2D* slika,
                                          bool izostri);
};
