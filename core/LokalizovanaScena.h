#pragma once
// The life the scene loaders of texts share: the first time the object is
// active (before its first frame) the texts are filled when the stored
// language's document exists; each later enable refills them when the
// language changed since. Without the document nothing is filled and later
// enables do not retry until the scene is loaded again.
#include <string>
#include <vector>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"

class LokalizovanaScena : public engine::Component {
 public:
  // The path of the document last loaded.
  std::string aset;
  std::vector<std::string> ImenaLok = Lokalizacija::ImenaLok();
  // The language the texts were last filled in.
  std::string trenutniJezik;
  bool prviPut = false;
  // The stored language's document exists.
  bool proveriLokalizaciju = false;

  void Start() override;
  void OnEnable() override;

  // Fills every entry in the stored language now.
  virtual void PromeniJezik() = 0;
  // Text n of the loader's folder, shaped for display; its display scale.
  std::string VratiMiTekst(int index);
  std::string VratiMiTekst2(int index) { return VratiMiTekst(index); }
  float VratiVelicinu(int index);

 protected:
  // `kadNema`: the language when none is stored (empty: Konstante::defaultJezik).
  LokalizovanaScena(std::string folder, std::string kadNema) : folder_(std::move(folder)), kadNema_(std::move(kadNema)) {}
  const std::string& folder() const { return folder_; }
  const std::string& KadNema() const;
  std::string Jezik() const { return Lokalizacija::TrenutniJezik(KadNema()); }

 private:
  std::string folder_, kadNema_;
};
