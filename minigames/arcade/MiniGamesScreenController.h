#pragma once
// The mini-games menu (full screen 4 of the main scene): the games of this
// game's own scenes and the maker's other apps, in the order of `sveIgre`.
// An internal entry starts its scene with the flags the main scene reads on
// return (unless she is too tired); an external one launches the app or
// opens its store page, and carries a download badge while not installed.
// The first showing after the main scene loads asks the game services to
// sign in, once per installation (Kljuc::LogujSeJednom).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/TextMesh.h"

namespace engine {
class Camera;
}
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class xmlParserKojiVracaTekst;

struct SveIgrePodesavanje {
  std::string imeIgre;  // for the scene's reader only
  bool eksterna = false;
  std::string paket;
  std::string direktLinkIOS, LinkIgreIOS;  // not read on Android
  engine::Ref<engine::GameObject> downloadIcon;
  int kojaScena = 0;
  engine::Ref<engine::MeshRenderer> ikonica;
  int brojIkonice = 0;
  engine::Ref<engine::TextMesh> imeIgreLok;
  int xmlBroj = 0;
  static constexpr auto kFields = std::make_tuple(
      ENGINE_FIELD(SveIgrePodesavanje, imeIgre), ENGINE_FIELD(SveIgrePodesavanje, eksterna),
      ENGINE_FIELD(SveIgrePodesavanje, paket), ENGINE_FIELD(SveIgrePodesavanje, direktLinkIOS),
      ENGINE_FIELD(SveIgrePodesavanje, LinkIgreIOS), ENGINE_FIELD(SveIgrePodesavanje, downloadIcon),
      ENGINE_FIELD(SveIgrePodesavanje, kojaScena), ENGINE_FIELD(SveIgrePodesavanje, ikonica),
      ENGINE_FIELD(SveIgrePodesavanje, brojIkonice), ENGINE_FIELD(SveIgrePodesavanje, imeIgreLok),
      ENGINE_FIELD(SveIgrePodesavanje, xmlBroj));
};

class MiniGamesScreenController : public engine::Component {
 public:
  // The two sister apps promoted through the attribution service.
  static inline const std::vector<std::string> kSestrinskeIgre{"com.purrnova.puzzles", "com.purrnova.bakery"};

  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<KontrolaZvuka> kontrolaZvuka;
  engine::Ref<xmlParserKojiVracaTekst> xmlparser;
  engine::Ref<engine::GameObject> canvasScroll;
  std::vector<SveIgrePodesavanje> sveIgre;
  // One letter per external entry: "i" installed, anything else not.
  std::string proverenString = "inini";

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void PodesiLokalno();
  void PodesiIkonicuEksterneIgre(const std::string& flags);
  void ProverioDonwload(const std::string& flags) { PodesiIkonicuEksterneIgre(flags); }
  void SetTextElementFont(engine::TextMesh& t) const;
  static bool ProveriJezikZaFont(const std::string& jezik);
  void KlikNa2DObjekat(const std::string& ime);
  void OtvoriExternuIgru(const std::string& paket, const std::string& linkIOS = "");
  // The entry a "MiniGames" + n button stands for (n from 1), or null.
  const SveIgrePodesavanje* Unos(const std::string& ime) const;

 private:
  engine::Routine UpaliSaZakaznjenjem(std::string ime);
  engine::GameObject* Pogodak() const;
};
