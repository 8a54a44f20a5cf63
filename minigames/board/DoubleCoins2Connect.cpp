/*
 * Offers the video again and otherwise hands over to the end screen. Presses and the back key both
 * end in KlikNa2DObjekat, which acts on the button's name, while the coin count and the video
 * request come from DoubleCoinsScriptConnect.
 */
#include "minigames/board/DoubleCoins2Connect.h"

#include "core/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "minigames/board/DoubleCoinsScriptConnect.h"
#include "minigames/board/KrajIgrice.h"

using K = Konstante;

void DoubleCoins2Connect::OnEnable() {
  // The amount is written at the first enabling only; later ones keep that text.
  if (prikazan_) return;
  prikazan_ = true;
  // Shows twice the coins won, so 50 reads "+100".
  if (brojKoinaBonus) brojKoinaBonus->text = "+" + std::to_string(DoubleCoinsScriptConnect::Novci() * 2);
}

void DoubleCoins2Connect::Update() {
  using engine::Input;
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    // Back takes the same path as the refuse button, click sound included.
    KlikNa2DObjekat("NoDugme");
    return;
  }
  KrajIgrice::Pritisak(rez2dKamera, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
}

void DoubleCoins2Connect::KlikNa2DObjekat(const std::string& ime) {
  if (KlikZvuk && K::MasterSoundSwitch) KlikZvuk->Play();
  if (ime == "YesDugme") {
    DoubleCoinsScriptConnect::PustiVideo();
  } else if (ime == "NoDugme") {
    if (krajEkran) krajEkran->SetActive(true);
    gameObject().SetActive(false);
  }
}

ENGINE_CLASS(DoubleCoins2Connect, engine::Component)
    .Field(ENGINE_FIELD(DoubleCoins2Connect, brojKoinaBonus))
    .Field(ENGINE_FIELD(DoubleCoins2Connect, KlikZvuk))
    .Field(ENGINE_FIELD(DoubleCoins2Connect, krajEkran))
    .Method(ENGINE_METHOD(DoubleCoins2Connect, KlikNa2DObjekat));
