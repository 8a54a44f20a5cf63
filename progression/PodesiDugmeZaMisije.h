#pragma once
// One row of the missions screen: the mission's text, its reward, the
// progress bar with "progress / target" and, in the reward-ready look
// only, the collect button. The parts are the row's children by name
// when the template does not set them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"
#include "progression/MisijeGlavnaKontrola.h"

class PodesiDugmeZaMisije : public engine::Component {
 public:
  // The bar's left end and length, in the units of its holder "Traka".
  static constexpr float kBarLevo = -1.5f;
  static constexpr float kBarDuzina = 3.0f;

  engine::Ref<engine::GameObject> grafikaNijeUzetaNagrada;  // reward-ready look
  engine::Ref<engine::GameObject> grafikaUzetaNagrada;      // in-progress look
  engine::Ref<engine::GameObject> loaderBar;
  engine::Ref<engine::GameObject> loaderBarDesno;
  engine::Ref<engine::TextMesh> imeMisije2TXT;
  engine::Ref<engine::TextMesh> loaderOdnos2TXT;
  engine::Ref<engine::TextMesh> brojDijamanataTXT;
  engine::Ref<engine::TextMesh> brojDijamanata2TXT;
  engine::Ref<engine::GameObject> collectDugme;
  engine::Ref<engine::TextMesh> rewardTXT;
  engine::Ref<engine::TextMesh> collectTXT;
  std::string specijalniFont = "Fonts/Decorative";
  std::string ObicanFont = "Fonts/Standard";
  std::string taiFont = "Fonts/Thai";
  engine::Ref<engine::GameObject> progressbarNotFull;
  engine::Ref<engine::GameObject> progressbarFull;
  engine::Ref<engine::GameObject> dijamantiNijePokupljena;
  engine::Ref<engine::GameObject> dijamantiNijeIspunjena;
  engine::Ref<engine::GameObject> stikeriNijePokupljena;
  engine::Ref<engine::GameObject> stikeriNijeIspunjena;
  engine::Ref<engine::GameObject> novciciNijePokupljena;
  engine::Ref<engine::GameObject> novciciNijeIspunjena;

  void Awake() override;

  void PodesiImeMisije(const std::string& ime);
  void LokalizujRewardICollect(const std::string& reward, const std::string& collect);
  void PodesiNagradu(MisijeGlavnaKontrola::tipNagradeZaMisije tip, int kolicina);
  void PodesiBrojDijamanataZaOsvajanje(const std::string& tekst);
  void PodesiCollectDugme(const std::string& ime);
  void PodesiGrafiku(bool spremno);
  void PodesiLoaderOdnosTekst(const std::string& tekst);
  void PodesiLoaderBar(float popunjeno);
  // Puts the language's font on the row's three texts; true for Thai.
  bool ProveriJezikZaFont(const std::string& jezik);

 private:
  void NadjiDelove();
  bool nadjeni = false;
};
