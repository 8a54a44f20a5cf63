#pragma once
// The cat's animations in the tutorial: idle variants by the family she is
// in (standard, hungry, needs the toilet, tired), a reaction with its
// sounds for each care step, and the return to the family's idle when a
// reaction's clip has run out. It starts nothing by itself.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"

namespace engine {
class Animator;
}

class KontrolaAnimacijaTut : public engine::Component {
 public:
  struct Animacija {
    std::string ime_animacije;
    int brojka_animacije = 0;
    bool istaAnimacijaVisePuta = true;
    bool blokirajKlik = true;
    bool vraca_se_u_idle = true;
    bool ima_zvuk = false;
    int broj_zvuka = 0;
    float kashnjenje_zvuka = 0;
    std::string klipAnimacije;  // the clip's resource path; its length times the return
    float brzinaAnimacije = 1;
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(Animacija, ime_animacije), ENGINE_FIELD(Animacija, brojka_animacije),
        ENGINE_FIELD(Animacija, istaAnimacijaVisePuta), ENGINE_FIELD(Animacija, blokirajKlik),
        ENGINE_FIELD(Animacija, vraca_se_u_idle), ENGINE_FIELD(Animacija, ima_zvuk),
        ENGINE_FIELD(Animacija, broj_zvuka), ENGINE_FIELD(Animacija, kashnjenje_zvuka),
        ENGINE_FIELD(Animacija, klipAnimacije), ENGINE_FIELD(Animacija, brzinaAnimacije));
  };

  std::vector<Animacija> niz_animacija;
  engine::Ref<engine::Animator> avatarAnimator;
  std::string imePromenljiveAnimatora = "BrojAnimacije";
  int brojIdleStandardan = 0, brojIdlePiski = 0, brojIdleGladan = 0, brojIdleUmoran = 0;
  int trenutnaAnimacija = 0;
  int brojIdlePrljaviZubi = 0;
  std::string kojiIdle = "razno";
  float kashnjenje = 0;
  engine::Ref<engine::GameObject> trideSve;
  std::vector<engine::Ref<engine::GameObject>> dodaciZaAnimacije;

  void PustiAnimacijuBre(int anim);
  void PustiPravuAnimaciju(int anim);
  void ZaustaviCekanja();
  void PustiIdle(const std::string& odakle);

  void helloAnim();
  void PoceoGolicanje();
  void ZavrshioGolicanje();
  void PustiMazenjeEx1();
  void JedeKrace();
  void Pisanje();
  void OlaksaoSe();
  void PripremaSpavanja();
  void SpavaLoop();
  void NaspavaoSe();
  void StopirajKoritinuKodPrekidaSpavanja();

  // Seconds until a row returns to idle: its clip's length over its speed.
  float DuzinaReda(int anim) const;

 private:
  const Animacija* Red(int anim) const;
  void SetBroj(int broj);
  void OtkaziCekaj() { StopCoroutine("Cekaj"); }
  engine::Routine PustiAnimaciju(int anim);
  engine::Routine Cekaj(float duzina);
  engine::Routine ZaustaviOpet();
  engine::Routine MazenjeExtended1();
  engine::Routine maziMedveda(float time);
};
