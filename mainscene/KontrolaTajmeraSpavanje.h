#pragma once
// The bedroom's sleep countdown: while she sleeps it counts down the time
// until she is fully rested and the diamonds it costs to wake her now (one
// for every started 75 s), writes both into the sleep dialog's texts and
// opens or closes that dialog. The time follows the sleep meter: a point per
// Konstante::konacnoVremePovecanjaSpavanja seconds, less the seconds the
// meter's tick has already counted toward the next point.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
namespace engine {
class TextMesh;
}

class KontrolaTajmeraSpavanje : public engine::Component {
 public:
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolProtoka;
  engine::Ref<engine::TextMesh> tajmer;
  engine::Ref<engine::TextMesh> tajmer2;
  engine::Ref<engine::TextMesh> brojDijamanataText;
  engine::Ref<engine::TextMesh> brojDijamanataText2;
  float hour = 0;
  float min = 0;
  float sec = 0;
  float vremePunjenjaSec = 0;  // seconds until sleep is full
  bool ukljuciTajmer = false;
  engine::Ref<engine::GameObject> sleepDijalogImasDijamante;
  bool pauza = false;

  void Start() override { pauza = true; }
  void Update() override;

  // On: the time and price from the meter, then the sleep dialog. Off: every
  // dialog closes and the rooms' shared interface comes back.
  void UkljuciTajmer(bool arg);
  void PodesiTajmerZaSpavacu();
  void PodesavajBrojDijamanta();
  void TajmerSpavacaSoba();
  float VratiVremeSpavanje() const { return vremePunjenjaSec; }

  // "MM:SS" below an hour, "HH:MM:SS" from one on; seconds rounded up.
  static std::string TekstVremena(float sekunde);
  // One diamond per started 75 s; while she sleeps at least 1, at most 10,000,000.
  static int CenaBudjenja(float sekunde, bool spava);

 private:
  float Spavanje() const;
  void UpisiCenu(int cena);
  void UpisiVreme();
  KontrolaProtokaKrozEkrane* Navigator() const;
};
