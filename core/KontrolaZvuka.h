#pragma once
// The scene's sound table: entries of audio sources with their stop rules,
// played by entry index. The newest scene's table is reached through
// kontrolaZvuka. Entry 0 is the interface click in every scene; entry 140
// is never stopped by ZaustaviSveZvuke. Nothing plays while
// Konstante::MasterSoundSwitch is off, but stops and fades still work.
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"

class KontrolaZvuka : public engine::Component {
 public:
  struct Zvuci {
    std::string ime_animacije;
    engine::Ref<engine::AudioSource> clip;
    // Stop every entry (but 140) before this one plays.
    bool zaustaviOstaleZvuke = false;
    // Stop entry kojiZvukZaustaviti before this one plays.
    bool zaustaviJedanZvuk = false;
    int kojiZvukZaustaviti = 0;
    bool zvukZaAnimaciju = false;  // an editor mark only
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(Zvuci, ime_animacije), ENGINE_FIELD(Zvuci, clip), ENGINE_FIELD(Zvuci, zaustaviOstaleZvuke),
        ENGINE_FIELD(Zvuci, zaustaviJedanZvuk), ENGINE_FIELD(Zvuci, kojiZvukZaustaviti),
        ENGINE_FIELD(Zvuci, zvukZaAnimaciju));
  };

  static constexpr int kNikadNeZaustavljen = 140;

  // The table of the scene made last (null once it is gone).
  static inline engine::InstanceSlot<KontrolaZvuka> kontrolaZvuka;

  std::vector<Zvuci> sviZvuci;
  // A second table in a scene: it does not take over kontrolaZvuka.
  bool preskociInicijalizaciju = false;
  // The last delayed play and the last fade-out started.
  engine::RoutineHandle cor1;
  engine::RoutineHandle cor2;
  int zadnjiZvukZaFadeOut = -1;

  void Awake() override;

  void PustiZvuk(int i);
  void PustiZvukInterface(int i) { PustiZvuk(i); }
  // Starts a looping entry unless it is playing; cancels a fade-out of it.
  void PustiLoop(int i);
  // Plays entry i after `kasnjenje` seconds of game time.
  void PustiZvukSaKasnjenjemFunkcija(int i, float kasnjenje);
  // Cancels the delayed play started last (earlier ones still play).
  void StopirajKorutinu();
  void ZaustaviJedanZvuk(int i);
  void ZaustaviSveZvuke();
  // Fades the entry out over a third of its clip's length, then stops it.
  void FadeOutZvuk(int i);
  void InicijalizujZvuke();
  // Kept for callers; they do nothing.
  void MutirajZvuk(int) {}
  void OdMutirajZvuk(int) {}
  void ZaustaviZvukeZaAnimacije() {}

 private:
  engine::AudioSource* Izvor(int i) const;
  engine::Routine PustiPosle(int i, float kasnjenje);
  engine::Routine Utisaj(engine::Ref<engine::AudioSource> izvor, float trajanje, bool loop);
};
