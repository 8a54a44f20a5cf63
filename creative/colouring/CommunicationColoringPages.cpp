/*
 * Keeps the screen awake while the colouring scene lasts and passes the scene's requests on to the
 * game. Start also shows the first screens through scrControl, and OnDestroy hands the sleep
 * setting back to the system. The share methods give a picture's path to the Komunikacija instance
 * and do nothing when there is none. Other components reach this object through Nadji.
 */
#include "creative/colouring/CommunicationColoringPages.h"

#include "core/MiscellaneousHelper.h"
#include "creative/colouring/ScreensControl.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Screen.h"
#include "mainscene/Komunikacija.h"

void CommunicationColoringPages::Start() {
  pauza = true;
  // Colouring is slow, quiet work: the phone must not dim under it.
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  if (scrControl) scrControl->SetUPScreensStart();
}

// The sleep setting outlives the scene, so without this the phone would stay awake in the rest of
// the game.
void CommunicationColoringPages::OnDestroy() { engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting); }

void CommunicationColoringPages::FaceImageShare(const std::string& path) {
  if (auto* k = Komunikacija::instance.get()) k->FaceShareSlike(path);
}
void CommunicationColoringPages::TwitterImageShare(const std::string& path) {
  if (auto* k = Komunikacija::instance.get()) k->TwitterShareSlike(path);
}
void CommunicationColoringPages::InstagramImageShare(const std::string& path) {
  if (auto* k = Komunikacija::instance.get()) k->InstagramShareSlike(path);
}
void CommunicationColoringPages::DefaultImageShare(const std::string& path) {
  if (auto* k = Komunikacija::instance.get()) k->DefaultShareSlike(path);
}
// Writes no file here: the path is just handed on to OsveziGaleriju.
void CommunicationColoringPages::SaveImage(const std::string& path) {
  if (auto* k = Komunikacija::instance.get()) k->OsveziGaleriju(path);
}

// The argument is not read; the toast has one fixed text.
void CommunicationColoringPages::Toastuj(const std::string&) {
  if (auto* h = MiscellaneousHelper::_instance.get()) h->ShowToastMessage("No Internet");
}

// Leaving is left to the loader object. With none bound, the call does nothing and the scene stays
// open.
void CommunicationColoringPages::QuitFromApp() {
  if (loader) loader->SetActive(true);
}

// The search goes by the object's name, so renaming it in the scene makes this return null.
// ColoringDialog and LibraryScreen store the result and look again at their next OnEnable if it
// was null.
CommunicationColoringPages* CommunicationColoringPages::Nadji() {
  auto* o = engine::GameObject::Find("CommunicationColoringPages");
  return o ? o->GetComponent<CommunicationColoringPages>() : nullptr;
}

ENGINE_CLASS(CommunicationColoringPages, engine::Component)
    .Field(ENGINE_FIELD(CommunicationColoringPages, scrControl))
    .Field(ENGINE_FIELD(CommunicationColoringPages, loader))
    .Method(ENGINE_METHOD(CommunicationColoringPages, FaceImageShare))
    .Method(ENGINE_METHOD(CommunicationColoringPages, TwitterImageShare))
    .Method(ENGINE_METHOD(CommunicationColoringPages, InstagramImageShare))
    .Method(ENGINE_METHOD(CommunicationColoringPages, DefaultImageShare))
    .Method(ENGINE_METHOD(CommunicationColoringPages, SaveImage))
    .Method(ENGINE_METHOD(CommunicationColoringPages, Toastuj))
    .Method(ENGINE_METHOD(CommunicationColoringPages, QuitFromApp))
    .Method(ENGINE_METHOD(CommunicationColoringPages, LogFlurryEvent))
    .Method(ENGINE_METHOD(CommunicationColoringPages, InterstitialAds))
    .Method(ENGINE_METHOD(CommunicationColoringPages, VideoWatchReaward))
    .Method(ENGINE_METHOD(CommunicationColoringPages, VKImageShare))
    .Method(ENGINE_METHOD(CommunicationColoringPages, TurnOnBanner))
    .Method(ENGINE_METHOD(CommunicationColoringPages, TurnOffBanner))
    .Static("verScrollPoz", &CommunicationColoringPages::verScrollPoz)
    .Static("numOfImages", &CommunicationColoringPages::numOfImages);
