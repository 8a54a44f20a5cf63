#pragma once
// A room's decoration screen: the category buttons, two arrows through the
// category's elements (the room shows each one), and one action button
// whose look follows the element: apply it, buy it with coins (which
// starts its timed unlock), finish the unlock with diamonds, or install a
// sister game. The catalogue answers every question about elements; the
// screen holds the taps, the order it asks in, the payments, the sounds and
// the way back to the room. The four rooms share this design; each room's
// class names its buttons, its mission and the room it closes into.
//
// A button acts on the release over the button hit by the last press that
// hit one of the screen's buttons (`tempTransform`, kept after the release).
#include <string>
#include <utility>
#include <vector>

#include "core/Konstante.h"
#include "core/SelectButtonInterface.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

namespace engine {
class Camera;
}
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

template <class Model>
class DecorInterfejs : public engine::Component {
 public:
  enum class SelectButtonType { Selected, LockedUntil, Select, Buy, DialyBonus, InstallGame, GameStones, Unlocking };
  enum class NextOrPrev { next, previous };
  // The screen's own rate for a coin shortfall (the wardrobe's is another).
  static constexpr int kKoinaZaDijamant = 50;
  // Children of the action button that take the pressed look.
  static constexpr int kDelovaDugmeta = 6;
  static constexpr const char* kImeDugmeta = "SelectButtons";

  engine::Ref<Model> logicScript;
  engine::Ref<engine::GameObject> btnLeft, btnRight, btnSelect, btnCoins, btnDiamonds, btnExit;
  engine::Ref<engine::GameObject> coloringScript;
  engine::Ref<engine::GameObject> forColoring;
  engine::Ref<engine::GameObject> tempTransform;
  engine::Ref<KontrolaProtokaKrozEkrane> ControlFlow;
  std::vector<engine::Ref<engine::GameObject>> newItemBadges;  // one per category index
  engine::Ref<engine::GameObject> newItemDugme;
  engine::Ref<KontrolaZvuka> soundScript;
  engine::Ref<engine::Camera> HUDCamera;
  std::vector<engine::Ref<engine::GameObject>> activeButtons;  // one per category index
  int activeButtonIndex = 0;
  engine::Ref<engine::TextMesh> ElementName, ElementNameFront;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ClickOnButton(int category, NextOrPrev direction);
  void ClickedSelectedButton();
  void BuyItem();
  void KupiItemSkuplje();
  void SetAppropriateSelectButton();
  void SetSelectButton(SelectButtonType type);
  void CheckNewElements();
  void ButtonSetActive(int category);
  void SetElementText(const std::string& text);
  static bool ProveriJezikZaFont(const std::string& jezik);
  void ActivateColoringButtons(int category, NextOrPrev direction);
  void DeactivateColoringButtons();
  void ColorStuff(int colorIndex);
  void Exit();
  // Switches on the category buttons the room enables at opening: the
  // collider, the normal look (child 0 of child 0) over the locked one.
  void PaliGasiIkonice();
  // Diamonds for m missing coins: one up to 50, else m / 50 to the nearest,
  // a half to the even neighbour.
  static int DijamantiZaKoine(int m);

 protected:
  // The room's category buttons with their category indices.
  virtual std::vector<std::pair<engine::GameObject*, int>> Kategorije() const = 0;
  virtual int PocetnaKategorija() const = 0;
  virtual KontrolaProtokaKrozEkrane* Navigator() const;
  // Opens the room itself, which hides this view.
  virtual void OtvoriSobu(KontrolaProtokaKrozEkrane& n) = 0;
  virtual bool& ShopIzSobe() = 0;
  // The room's mission credited on applying; its subtask is 0, or the
  // category applied in where the mission asks for every kind of furniture.
  virtual int Misija() const = 0;
  virtual bool MisijaPoKategoriji() const { return false; }
  // Room objects moved for the view, remembered and put back.
  virtual void SetObjects() {}
  virtual void ReturnObjects() {}
  // Category buttons switched on at opening.
  virtual std::vector<engine::GameObject*> Ikonice() const { return {}; }
  // The log line when no state fits the element (empty: none).
  virtual const char* Greska() const { return "Greska Decor Dnevna Interfejs"; }

  void Zvuk(int entry) const;
  void Boje(int category);

 private:
  engine::GameObject* Pogodak() const;
  bool JeDugme(const engine::GameObject* o) const;
  void Pusten(engine::GameObject* o);
  void Primeni();
  void Nedostaje(int cena);
  void Prodavnica(bool dijamanti);
  SelectButtonInterface* Dugme() const;
  SelectButtonType stanje = SelectButtonType::Select;
};
