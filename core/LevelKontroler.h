#pragma once
// The cat's experience level and the pregnancy it drives. Care adds points
// within the level; when the HUD bar (which follows the points smoothly)
// runs full and the gates allow it, the level-up sequence plays, the level
// goes up, the level-up screen opens and, at a few levels, her belly grows.
// Level and points are stored (Kljuc::TrenutniLevel, Kljuc::TrenutniPoeni).
//
// Gates, in order: level-ups allowed; she is awake; the doctor's-check
// tutorial done at levels 5 and 9; the outro not due at the last level;
// the doctor's check of this level done (from level 2).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

class ChargeControll;

class LevelKontroler : public engine::Component {
 public:
  // Points needed within each level (index level - 1).
  static constexpr std::array<float, 30> MaxPoeniLevel{50,  100, 150, 200, 250, 300, 400, 400, 400, 400,
                                                       450, 450, 500, 500, 600, 600, 600, 650, 650, 700,
                                                       700, 700, 750, 750, 750, 800, 800, 800, 850, 850};
  // The highest level a store may hold: it shows in three digits (the
  // badge, the cake). A stored level outside 1..this is a bad save.
  static constexpr int kNajveciLevel = 999;
  // What holds a level-up back, in the order the gates are tested.
  enum class Prepreka { Nista, Zabranjeno, Spava, Tutorijal, Outro, Pregled };

  engine::Ref<engine::Text> levelNumberText;
  engine::Ref<engine::GameObject> animacije;  // the cat's animation driver's object
  engine::Ref<ChargeControll> chargeFill;
  int Poeni = 0;
  float pomlevel = 0;
  float OdnosTemp = 0;
  bool dozvoljenoPovecanjeLevela = true;
  engine::Ref<engine::GameObject> pregledSobaDugme;  // the doctor's-room button; found by name when unset
  engine::Ref<engine::GameObject> Outro;
  std::vector<engine::Ref<engine::BoxCollider>> kolajderi;
  engine::Ref<engine::GameObject> dnevnaScript;  // the living room's object
  // The next belly growth lands at once instead of over a second.
  bool startBool = true;
  engine::Ref<engine::GameObject> podesavanjeModela;  // the cat-model pose's object ("PodesavanjeModela")
  float prethodnaVelicinaStomaka = 0;
  float krajnjaVelicinaStomaka = 0;
  bool rasteStomak = false;
  float tt = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Level, points and belly from the store; the need meters call it while
  // the main scene is created.
  void UcitajNaAwakeIzEnergijaKontrolera();
  void PovecajPoene(int broj);
  // After the first-run tutorial: the sequence at once, without points.
  void PovecavaLevelPosleTutoriala();
  void OmoguciPovecanjeLevela() { dozvoljenoPovecanjeLevela = true; }
  void OnemoguciPovecanjeLevela() { dozvoljenoPovecanjeLevela = false; }
  void PovecajLevel();
  void AktivirajRukuSobaZaPregled();
  void OsveziTekstove();

  Prepreka ProveriUslove() const;

  // The bar's threshold at `level` (1500 from the last level on).
  static float Prag(int level);
  // Belly weight 60..100 when a level is loaded, and when it grows at
  // `level` just before the increase.
  static float StomakZaUcitavanje(int level);
  static float StomakZaRast(int level);
  // "Level_" + X + "_completed" for the levels that report it.
  static std::optional<std::string> DogadjajZavrsenogLevela(int level);

 private:
  engine::Routine SekvencaLevelUp();
  void SetujBlendShapeOveNaModelu(float tezina);
  void PodesiModel();
  void DodajKolajdere();
  void SkloniKolajdere();
  void LogujLevel(int level);
  void PrikaziBar(float prog);

  engine::RoutineHandle sekvenca_;
};
