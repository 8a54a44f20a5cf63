#pragma once
// The language picker (dialog 0): a flag per language of the game; tapping
// one stores it under Kljuc::jezik and every text on screen speaks it at once.
// The chosen flag is opaque with the marker on it, the others faded.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "mainscene/DijalogSkelet.h"

class KontrolaZvuka;
namespace engine {
class SpriteRenderer;
}

class JezikDijalog : public DijalogSkelet {
 public:
  std::vector<std::string> ImenaLok;
  engine::Ref<engine::GameObject> Obelezivac;
  // Flag i stands for ImenaLok[i]; its parent sits at the page's origin.
  std::vector<engine::Ref<engine::SpriteRenderer>> zastaveDrzava;
  engine::Color Providna{1, 1, 1, 0.45f};
  engine::Color Neprovidna{1, 1, 1, 1};
  std::string prethodniJezik;

  JezikDijalog();
  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;

  void ProveriJezik();
  void PromeniJezik(int jezikBroj);

 private:
  void Obelezi(int k);
  // Every shown text of the loaded scenes in the stored language.
  static void OsveziTekstove();
};
