#pragma once
// The teeth-brushing scene's logic (on "KontrolaPranja"): the suction tool
// clears food remnants from six mouth zones, then the brush fades the dirty
// tint; the teeth meter follows, and each phase pays its coins once a visit.
#include <array>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/Camera.h"

class KontrolaAnimacija;
class CoinsKontroler;
class KontrolaZvuka;
namespace engine { class Animator; }

class KontrolaPranjaZuba : public engine::Component {
 public:
  // The visit started with dirty teeth and they are not clean yet; the cat's
  // idles in this scene pick their reaction by it.
  static inline bool prljaviSuMuZubi = false;
  static constexpr int kGotovo = 35;

  engine::Ref<KontrolaAnimacija> animacijePranjeZuba;
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  engine::Ref<KontrolaZvuka> kojiZvuk;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> penaPasta;
  bool UzeoCetkicu = false, UzeoSisaljku = false;
  engine::Ref<engine::GameObject> CetkicaCelaTransform, SisaljkaCelaTransform;
  engine::Ref<engine::GameObject> pozicijaUsta, vrhCetkice, vrhSisaljke;
  int brojac = 0;
  float brzinaKretanja = 0, granica = 0.5f;
  bool prekoGranice = false;
  engine::Ref<engine::SkinnedMeshRenderer> avatarBlendShape;
  engine::Ref<engine::GameObject> efekatKadOpereZube, drzacPene;
  engine::Vector3 pocPozCetkice{-0.07559907f, 0.100782f, 0.5042727f};
  engine::Vector3 pocPozSisaljke{0.01692927f, 0.06528527f, 0.5081598f};
  engine::Ref<engine::GameObject> okoLevoOriginal, okoDesnoOriginal, okoLevo, okoDesno;
  std::shared_ptr<engine::Material> strokaMaterijal;
  engine::Ref<engine::GameObject> rukaBack;
  engine::Ref<engine::GameObject> Hand, HandSisaljka;
  float timeStep = 5;
  engine::Ref<engine::Animator> sisaljkaAnimator;
  engine::Ref<engine::GameObject> efekatSisaljke;
  float blizinaLookAt = 0;
  float vremePoslednjegZvukaCetkice = -0.1f;
  bool prviPutSisaljka = true;
  int cistoca = 0, cistocaA = 0;
  bool dodajNovcicPoslePranjaSisaljka = false, dodajNovcicPoslePranjaCetkica = false;
  engine::Ref<engine::GameObject> novcicEfekat;
  // How far a following eye's pupil moves toward the tool (the eyes are flat).
  float pomerajOka = 0.12f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool DaLiSisaljka() const;
  bool DaLiJeZavrsioPranjeZuba() const { return cistoca == kGotovo && cistocaA == kGotovo; }
  void PodesiPrljavostZubaNaPocetku();
  // A suction hit on the zone of blend shape k (2 to 7).
  void PogodjeniZubi(int k);
  void IzbeliZube();
  void DodajNovcice();
  void ProveriKomadice();
  void PrikaziDaSuCistiZubiIPustiZvuk();
  float Zona(int k) const { return zone_[k]; }
  float Nijansa() const;
  // The zone's blend shape of a mouth collider's name, or -1.
  static int ZonaKolajdera(const std::string& ime);

 private:
  void PostaviZonu(int k, float w);
  void PostaviNijansu(float a);
  void PosaljiMeru();
  void PosleKoraka(int faza, bool& placeno);
  void ZavrsiAkoJeCisto();
  void PodesiOci(bool original);
  void Pogledaj(engine::Vector3 meta);
  void Pritisnut();
  void Pusten();
  void ProveraPustanja();
  void VratiAlat(engine::GameObject* alat, const engine::Vector3& mesto, const engine::Quaternion& rot);
  void VodiCetkicu();
  void VodiSisaljku();
  void Brzina(engine::Vector3 pre, engine::Vector3 sad, bool zvuk);
  void UstaPrate(engine::GameObject* vrh);
  void UnistiPenu();
  void NapraviPenu(int k, const engine::Quaternion& rot);
  void ZavrsiAnimacijuCetkice();
  void AnimirajCetkicu();
  void ActivateHand();
  void DeactivateHand();
  engine::Vector3 TackaPokazivaca() const;
  engine::GameObject* ZrakIzVrha(engine::GameObject* vrh) const;
  engine::Routine Pomoc();
  engine::Routine AnimirajCetkicuEnum(float t);
  engine::Routine ProveriKomadiceKasnije();
  engine::Routine SakrijNovcic();

  std::array<float, 8> zone_{};
  engine::Color pomocnaBoja{1, 1, 1, 1};
  engine::Quaternion pocetRot, pocetRotSisaljka, cilj_;
  engine::GameObject* rez2dKamera_ = nullptr;
  bool pomocTece_ = false, mrdanjeTece_ = false;
};
