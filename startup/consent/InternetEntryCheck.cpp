/*
 * Holds the consent objects back until a connection is found. CheckInternet sets the dialog and
 * the consent objects from the current state alone, so it can run any number of times. The
 * dialog's buttons arrive by name in KlikNa2DObjekat and go through the helper; the check itself
 * is repeated on the next resume. While the object is enabled, its labels are rewritten at each
 * raise of LocalizeUITexts.
 */
#include "startup/consent/InternetEntryCheck.h"

#include <algorithm>

#include "core/MiscellaneousHelper.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Shaping.h"
#include "platform/Device.h"
#include "startup/consent/LocalizationManager.h"

namespace {
std::string Tekst(int id) {
  auto* m = LocalizationManager::instance.get();
  // Without a manager the labels are set to empty text; they do not keep what the scene gave them.
  if (!m) return "";
  std::string t = m->ReturnLocalizedText(id);
  return LocalizationManager::deviceLanguageLocalization() == LocalizationManager::LaguageEnums::ar
             ? engine::Shaping::RightToLeft(t)
             : t;
}
}  // namespace

void InternetEntryCheck::OnEnable() {
  DijalogSkelet::OnEnable();
  // Listening alone would miss a language change made while the object was off, so the texts are
  // also written once directly.
  LocalizationManager::LocalizeUITexts().Add(this, [this] { LocalizeText(); });
  LocalizeText();
}

void InternetEntryCheck::OnDisable() {
  DijalogSkelet::OnDisable();
  LocalizationManager::LocalizeUITexts().Remove(this);
}

void InternetEntryCheck::Start() { Invoke("CheckInternet", 0.5f); }

void InternetEntryCheck::OnApplicationPause(bool paused) {
  if (!paused) CheckInternet();
}

void InternetEntryCheck::CheckInternet() {
  auto* helper = MiscellaneousHelper::_instance.get();
  bool net = helper ? helper->HasNetworkConnection() : platform::Device().IsNetworkAvailable();
  if (!net) {
    if (NoInternetStartDialog) NoInternetStartDialog->SetActive(true);
    return;
  }
  if (NoInternetStartDialog) NoInternetStartDialog->SetActive(false);
  if (GPDControllerDesign) GPDControllerDesign->SetActive(true);
  if (GPDControllerObj) GPDControllerObj->SetActive(true);
  // A resume within the first 0.5 s can get here ahead of the delayed check, which is then no
  // longer needed and is dropped.
  CancelInvoke("CheckInternet");
}

void InternetEntryCheck::KlikNa2DObjekat(const std::string& ime) {
  auto* helper = MiscellaneousHelper::_instance.get();
  if (ime == "GoOnlineDugme") {
    engine::Log::Debug("GoOnlineButtonClicked");
    if (helper) helper->OpenSettingsWifi();
  } else if (ime == "ExitDugme") {
    engine::Log::Debug("ExitButtonClicked");
    if (helper) helper->MoveAppToBackground("no internet");
  }
}

void InternetEntryCheck::LocalizeText() {
  auto* font = LocalizationManager::instance.get();
  for (auto [t, id] : {std::pair{nointernetText.get(), 10}, {goonlineText.get(), 8}, {exitText.get(), 7}}) {
    if (!t) continue;
    t->text = Tekst(id);
    if (font) t->fontName = font->ReturnAppropriateFont();
  }
  // Both buttons show their labels at one size: the smaller of the two
  // that fit, never larger than 50.
  if (goonlineText && exitText) {
    // Measured after the new texts and fonts are in. A label of 60 pixels with a fit of 0.75 gives
    // 45, one of 80 with a fit of 1 is cut to 50, so both get 45. The cast drops fractions, so the
    // size is never rounded up past the fit.
    int a = std::min(50, static_cast<int>(static_cast<float>(goonlineText->pixelSize()) * goonlineText->fitScale()));
    int b = std::min(50, static_cast<int>(static_cast<float>(exitText->pixelSize()) * exitText->fitScale()));
    int n = std::min(a, b);
    goonlineText->fontSize = exitText->fontSize = n;
  }
}

ENGINE_CLASS(InternetEntryCheck, DijalogSkelet)
    .Field(ENGINE_FIELD(InternetEntryCheck, NoInternetStartDialog))
    .Field(ENGINE_FIELD(InternetEntryCheck, GPDControllerObj))
    .Field(ENGINE_FIELD(InternetEntryCheck, GPDControllerDesign))
    .Field(ENGINE_FIELD(InternetEntryCheck, nointernetText))
    .Field(ENGINE_FIELD(InternetEntryCheck, goonlineText))
    .Field(ENGINE_FIELD(InternetEntryCheck, exitText))
    .Method(ENGINE_METHOD(InternetEntryCheck, CheckInternet));
