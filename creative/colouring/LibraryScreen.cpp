/*
 * Fills the library's picture boxes and turns a tap on one into an opened page. The boxes are
 * filled again at each OnEnable, so progress made since then shows on return. Klik reads the
 * picture's number from the box name and stores it in ScreensControl::textureNum before asking for
 * the page, because OpenImageFromLibrary takes no argument.
 */
#include "creative/colouring/LibraryScreen.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "creative/colouring/CommunicationColoringPages.h"
#include "creative/colouring/DialogsControl.h"
#include "creative/colouring/PaintControlLogic.h"
#include "creative/colouring/ScreensControl.h"
#include "creative/colouring/SoundControl.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/Material.h"
#include "engine/store/Files.h"

namespace {

// The length of "PaintsBoxes", so in "PaintsBoxes7" the number starts at index 11.
constexpr size_t kPocetakBroja = 11;  // "PaintsBoxes" + i

// The kept progress of picture i, else the picture.
std::shared_ptr<engine::Texture2D> Slicica(int i) {
  const std::string n = std::to_string(i);
  const std::string put = PaintControlLogic::Putanja("Progress", i);
  // Both the mark and the file are needed. If either is missing, or the file does not load, the
  // null result sends OnEnable to the stock picture.
  if (Kljuc::progres(n).Has() && engine::Files::Exists(put)) {
    auto t = engine::Texture2D::Create(2, 2);
    if (t->LoadImage(engine::Files::ReadAllBytes(put))) return t;
  }
  return nullptr;
}

}  // namespace

void LibraryScreen::OnEnable() {
  CommunicationColoringPages::imagesArrangeArray = CommunicationColoringPages::OriginalImagesArrangeArray;
  CommunicationColoringPages::verScrollPoz = 0;
  if (!com) com = CommunicationColoringPages::Nadji();
  if (!soundCtrl) soundCtrl = SoundControl::Nadji();
  for (size_t i = 0; i < boxElement.size(); ++i) {
    if (!boxElement[i]) continue;
    auto m = boxElement[i]->material();
    if (!m) continue;
    if (auto t = Slicica(static_cast<int>(i))) m->setMainTexture(t);
    else m->SetMainTextureFromResource("ResourcesColoring/SmallImages/" + std::to_string(i));
  }
}

bool LibraryScreen::CitaDodire() const { return !DialogsControl::dialogActive; }

void LibraryScreen::NazadPusten() {
  // The back key arrives even while CitaDodire is false, so the dialog is checked again here;
  // otherwise the key that closes a dialog would also leave the scene.
  if (!DialogsControl::dialogActive && com) com->QuitFromApp();
}

void LibraryScreen::Klik(const std::string& ime, const engine::RaycastHit&) {
  if (ime.find("Button") != std::string::npos && soundCtrl) soundCtrl->PustiZvuk(0);
  // The length is tested because atoi would read a bare "PaintsBoxes" as picture 0.
  if (ime.find("PaintsBoxes") != std::string::npos && ime.size() > kPocetakBroja) {
    const int n = std::atoi(ime.c_str() + kPocetakBroja);
    if (n < 0 || n >= CommunicationColoringPages::numOfImages || !screenControl) return;
    ScreensControl::textureNum = n;
    screenControl->OpenImageFromLibrary();
  } else if (ime == "BackButton") {
    if (com) com->QuitFromApp();
  }
}

ENGINE_CLASS(LibraryScreen, engine::Component)
    .Field(ENGINE_FIELD(LibraryScreen, HudCamera))
    .Field(ENGINE_FIELD(LibraryScreen, boxElement))
    .Field(ENGINE_FIELD(LibraryScreen, screenControl))
    .Field(ENGINE_FIELD(LibraryScreen, com))
    .Field(ENGINE_FIELD(LibraryScreen, soundCtrl));
