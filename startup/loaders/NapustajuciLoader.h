#pragma once
// The leaving loaders: a screen switches one on to leave its scene. The
// loader puts a random splash picture on its child "splash 1" (not before
// the in-between scene has been entered once), switches `Ugasi` off, drops
// the draw-lines game's objects that outlive their scene, records its target
// for the in-between scene and loads that scene. Each member says what its
// target is and which of these steps it takes.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

class NapustajuciLoader : public engine::Component {
 public:
  // Switched off when the loader starts (may be empty).
  engine::Ref<engine::GameObject> Ugasi;
  std::shared_ptr<engine::SceneLoadOperation> async;

  void Start() override;

  // The draw-lines game's objects that live across scene loads, gone.
  static void UnistiDrawLinesObjekte();

 protected:
  // The build index the in-between scene loads next.
  virtual int Cilj() { return 2; }
  virtual bool NasumicanSplash() const { return true; }
  virtual bool GasiUgasi() const { return true; }
  virtual bool GasiDrawLines() const { return true; }
  // Written to the log once the in-between scene is loaded (empty: nothing).
  virtual std::string PorukaKraja() const { return "Loading complete MedjuScena"; }
  virtual std::string PorukaSplasha() const { return "Loader Mini Igre rand : "; }
  // Step 1: a random splash, remembered for the in-between scene.
  void NasumicnaSlika();

 private:
  engine::Routine Ucitaj();
};
