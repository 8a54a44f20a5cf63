#pragma once
// One frog of tap-the-colour: whether it is part of the current grid, which
// of the two colours it shows, and its figure (the object's first child)
// with the numbered parts: 0 to 2 the body, 3 to 6 the spots, 11 the bow.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class StanjeElementa : public engine::Component {
 public:
  static constexpr const char* kIdle = "ZabaIdle";
  static constexpr const char* kKlik = "KlikNaZabu 1";

  bool aktivanElement = false;
  bool plavoStanje = false, crvenoStanje = false;

  void OnEnable() override;
  void OnDisable() override { aktivanElement = false; }

  // "plavo": colour 0; anything else colour 1.
  void PodesiStanje(const std::string& stanje);
  void PodesiBojuElemntaNaPocetku(engine::Color boja);  // parts 0 to 6
  void PodesiBojuMasne(engine::Color boja);             // part 11
  void PodesiBojuElemnta(engine::Color telo, engine::Color tufne);
  // The body takes `boja` after 0.2 s; a body change still waiting is
  // dropped by the next one.
  void PromeniTeloSaKasnjenjem(engine::Color boja);
  void PustiKlik();
  void PustiIdle();
  engine::Animator* Figura() const;
  engine::Color Boja(int deo) const;

 private:
  void Oboji(int deo, engine::Color boja);
  engine::Routine PustiAnim(float sekunde);
  engine::Routine PromeniBojeSaKasnjenjem(engine::Color boja);
};
