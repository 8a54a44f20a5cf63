#pragma once
// Poses the cat's model for the room or activity: a local position, a local
// scale and a world rotation from the pose tables in Konstante, by the
// family and the stored belly size Kljuc::velicinaModela (1 to 6; any other
// size changes nothing). Also grows her scale smoothly after a kitchen
// potion, and puts the pregnancy belly on her body and worn costume parts.
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

class PodesavanjeModela : public engine::Component {
 public:
  // Pose families of the tables.
  enum Porodica { Dnevna = 0, Kuhinja = 1, Kupatilo = 2, Spavaca = 3, Tusiranje, Pisanje, Sranje, PosleNuzde };
  struct Poza {
    engine::Vector3 pozicija, skala, rotacija;
  };
  // The table row of `porodica` for belly size `vel`; none outside 1 to 6.
  static std::optional<Poza> Red(Porodica porodica, int vel);

  engine::Ref<engine::GameObject> pozicijaModela;
  engine::Ref<engine::GameObject> rotacijaModela;
  engine::Ref<engine::GameObject> velicinaModela;
  int velModela = 1;
  // 0 living room, 1 kitchen, 2 bathroom, 3 bedroom, 4 level-up view.
  int kojaSoba = 0;
  int prethodnaVelicina = 1;
  engine::Vector3 pocSkala{};
  engine::Vector3 finalnaSkala{};
  bool podesiVelicinu = false;
  engine::Ref<engine::Slider> slider;
  // Its blend shape 0 is the pregnancy belly.
  engine::Ref<engine::GameObject> teloSaBlendshapeom;
  // Carries the wardrobe.
  engine::Ref<engine::GameObject> DressUp;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Table look-ups for room codes 0-3 (99: the dress-up scale for the scale).
  void PodesiPozicijuModela(int soba, int vel);
  void PodesiVelicinuModela(int soba, int vel);
  void PodesiRotacijuModela(int soba, int vel);

  void PodesiModel();
  void PodesiModelKuhinja();
  void PodesiModelKupatilo();
  void PodesiModelSpavaca();
  void PodesiModelZaLevelUp();
  void PodesiModelDressUp();
  void PodesiModelPisanje(int vel);
  void PodesiModelSranje(int vel);
  void PodesiModelPosleNuzde();
  void PodesiModelTusiranje();
  void PodesiModelPranjeZuba();
  void PodesiModelIznadTushiranje() {}
  void PodesiModelRucno();

  // The kitchen's size change after a potion; `pocetna` is the size before.
  void LerpujVelicinuModela(int pocetna);
  void PodesiNivoTrudnoce();
  // Stores Kljuc::velicinaModela = 6.
  void PodesiVelicinu();
  void SliderPromenjen();
  void PodesiVelicinuStomaka() {}

 private:
  static int StoredSize();
  void Primeni(Porodica porodica, int vel);
  void Loguj(Porodica porodica);
};
