// The main scene's small dialogs over the real scene: what each button
// does, which take the back key, the click before a button acts, and a tap
// that slides off its button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "mainscene/DijalogSkelet.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

// Takes the sounds gathered so far, by source name. Tests also call it just to drop what was
// played before the step they are about to measure.
std::vector<std::string> Played() {
  std::vector<std::string> names;
  for (const auto& p : engine::Audio::TakePlayed()) names.push_back(p.source);
  return names;
}

// Opens dialogs by name and taps their buttons by path, so the tests below can run from tables of
// names.
class Dialogs : public GlavnaScenaFixture {
 protected:
  // `dialog` is the object's name under "Dijalozi/". A name without a branch here is not refused:
  // it falls to the last one and is switched on directly, past the controller.
  static void Pokazi(const std::string& dialog) {
    if (dialog == "VolumeDijalog") nav()->UpaliVolumeDijalog();
    else if (dialog == "QuitDijalog") nav()->UpaliQuitDijalog();
    else if (dialog == "ToTiredDijalog") nav()->UpaliToTiredDijalog();
    else if (dialog == "NotEnoughCoinsDijalog") nav()->UpaliNotEnoughCoinsDijalog();
    else if (dialog == "ErrorSavingGameDijalog") nav()->GreskaUSnimanjuNaClaud();
    else if (dialog == "CheckInternetDijalog") nav()->ProveriNetIliClaud();
    else if (dialog == "SuccsefulSaveDijalog") nav()->UspesnoSnimljenoNaClaud();
    else if (dialog == "AreYouSureDijalog") nav()->AreYouSureDijalog();
    else if (dialog == "OverwriteDijalog") nav()->OverwriteDijalog();
    else if (dialog == "NotifPermisijaDijalog") {
      nav()->UpaliPermisujuNotifikacijeDijalog();
      // This dialog gets 0.2 seconds on top of the one frame the others get before a test looks at
      // it.
      Seconds(0.2);
    } else {
      At("Dijalozi/" + dialog)->SetActive(true);  // the potion offer: switched on by the scene
    }
    Frames(1);
  }

  // Presses `button` and releases over `releaseOn`, both named within the dialog; left empty, the
  // release lands on the same button. With "OkDugme" and "Ikona" the press is on the dialog's
  // OkDugme and the release on its Ikona.
  static void TapButton(const std::string& dialog, const std::string& button, const std::string& releaseOn = "") {
    auto* cam = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
    const std::string root = "Dijalozi/" + dialog + "/";
    Tap(At(root + button), *cam, At(root + (releaseOn.empty() ? button : releaseOn)));
  }
};

TEST_F(Dialogs, EachButtonDoesWhatItSays) {
  // One tap and what must hold straight after it; `check` runs with the scene as the tap left it.
  struct Case {
    const char* dialog;
    const char* button;
    std::function<void()> check;
  };
  // The returned check keeps only the pointer, which is enough because the names passed in are
  // string literals and outlive it.
  auto closed = [](const char* d) { return [d] { EXPECT_FALSE(Shown(std::string("Dijalozi/") + d)); }; };
  const Case cases[] = {
      {"NotEnoughCoinsDijalog", "xDugmeNotEnough",
       [] {
         // Raised to true before the tap, so false here means that closing the dialog cleared it.
         EXPECT_FALSE(K::shopIzFrizidera);
         EXPECT_FALSE(Shown("Dijalozi/NotEnoughCoinsDijalog"));
       }},
      {"NotEnoughCoinsDijalog", "GoDugme",
       [] {
         // This flag and the next are lowered before the tap, so finding them true shows that this
         // button set them.
         EXPECT_TRUE(K::coinsShop);
         EXPECT_TRUE(K::shopIzDnevne);  // opened over the living room: the shop returns there
         EXPECT_FALSE(Shown("Dijalozi/NotEnoughCoinsDijalog"));
       }},
      {"BuyAdultPotionDialog", "xxxDugmeAdult", closed("BuyAdultPotionDialog")},
      {"BuyAdultPotionDialog", "PotionDugme",
       [] {
         EXPECT_FALSE(Shown("Dijalozi/BuyAdultPotionDialog"));
         EXPECT_EQ(K::kojaSoba, 1);
         EXPECT_TRUE(Shown("FullScreenEkrani/FriziderEkran"));
       }},
      {"ToTiredDijalog", "xDugmeToTired", closed("ToTiredDijalog")},
      {"ToTiredDijalog", "PotionDugme", [] { EXPECT_EQ(K::kojaSoba, 3); }},
      {"QuitDijalog", "NoDugme", closed("QuitDijalog")},
      {"QuitDijalog", "xDugme", closed("QuitDijalog")},
      {"QuitDijalog", "YesDugme",
       [] {
         EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
         // The key is deleted before each case, so its presence comes from this tap and not from
         // an earlier one.
         EXPECT_TRUE(PlayerPrefs::HasKey("StaroVremeIzlaz"));  // the meters and the leaving time are kept
       }},
      {"VolumeDijalog", "OkDugme", closed("VolumeDijalog")},
      {"NotifPermisijaDijalog", "OkDugme",
       [] {
         // Both buttons of this dialog must leave the same value, whichever way the player
         // answers.
         EXPECT_EQ(PlayerPrefs::GetString("NotifDijalogPrikazan"), "sss");
         EXPECT_FALSE(Shown("Dijalozi/NotifPermisijaDijalog"));
       }},
      {"NotifPermisijaDijalog", "xDugme", [] { EXPECT_EQ(PlayerPrefs::GetString("NotifDijalogPrikazan"), "sss"); }},
      {"ErrorSavingGameDijalog", "OkDugme", closed("ErrorSavingGameDijalog")},
      {"ErrorSavingGameDijalog", "xDugme", closed("ErrorSavingGameDijalog")},
      {"CheckInternetDijalog", "OKDugme", closed("CheckInternetDijalog")},
      {"CheckInternetDijalog", "xDugme", closed("CheckInternetDijalog")},
      {"SuccsefulSaveDijalog", "OKDugme", closed("SuccsefulSaveDijalog")},
      {"SuccsefulSaveDijalog", "xDugme", closed("SuccsefulSaveDijalog")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.button);
    // The cases share one scene, and some taps lead to another room or screen. Dialogs and room
    // are put back first and the flags set after them, so nothing those calls do to the flags
    // reaches the case.
    nav()->UgasiSveDijaloge();
    nav()->UpaliSobuDnevnu();
    // Pokazi switches this dialog on directly, so it is switched off the same way.
    At("Dijalozi/BuyAdultPotionDialog")->SetActive(false);
    K::coinsShop = K::shopIzDnevne = false;
    PlayerPrefs::DeleteKey("StaroVremeIzlaz");
    K::shopIzFrizidera = true;
    PlayerPrefs::DeleteKey("NotifDijalogPrikazan");
    Pokazi(c.dialog);
    // Without this, a dialog that never opened would pass the "closed" checks. A failure here ends
    // the whole test, not just the case.
    ASSERT_TRUE(Shown(std::string("Dijalozi/") + c.dialog));
    TapButton(c.dialog, c.button);
    c.check();
    // No dialog may stay registered after the tap, except that the two potion buttons, which lead
    // on to another room, are not held to this.
    EXPECT_TRUE(K::activeDialogs.empty() || std::string(c.button) == "PotionDugme");
  }
}

// The coin shop goes back to the first room shown, in the dialog's order.
TEST_F(Dialogs, TheCoinShopReturnsToTheFirstShownRoomOnly) {
  // Two rooms are now shown at once, the living room being on already, and just one of them may be
  // noted as the place to return to.
  At("Sobe3D/DressUpSoba")->SetActive(true);
  ASSERT_TRUE(Shown("Sobe3D/DnevnaSoba"));
  Pokazi("NotEnoughCoinsDijalog");
  TapButton("NotEnoughCoinsDijalog", "GoDugme");
  EXPECT_TRUE(K::shopIzDressUp);
  EXPECT_FALSE(K::shopIzDnevne);
  EXPECT_FALSE(K::shopIzKuhinje || K::shopIzKupatila || K::shopIzSpavace);
}

TEST_F(Dialogs, TheBackKeyClosesOnlyTheDialogsThatTakeIt) {
  // Stays: the dialog ignores the key. Room: it ignores it too, but as it
  // registers no name the living room behind it takes the key (its quit
  // question replaces the dialog).
  enum Back { Closes, Stays, Room };
  struct Case {
    const char* dialog;
    Back back;
  };
  const Case cases[] = {{"NotEnoughCoinsDijalog", Closes}, {"BuyAdultPotionDialog", Closes},
                        {"ToTiredDijalog", Closes},        {"QuitDijalog", Closes},
                        {"VolumeDijalog", Closes},         {"ErrorSavingGameDijalog", Closes},
                        {"OverwriteDijalog", Closes},      {"AreYouSureDijalog", Stays},
                        {"CheckInternetDijalog", Room},    {"NotifPermisijaDijalog", Stays},
                        {"SuccsefulSaveDijalog", Stays}};
  // Under a native ad no dialog may react to the key, whatever its entry in the table says.
  for (bool nativeAd : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.dialog) + (nativeAd ? " under a native ad" : ""));
      nav()->UgasiSveDijaloge();
      At("Dijalozi/BuyAdultPotionDialog")->SetActive(false);
      At("Dijalozi/NotifPermisijaDijalog")->SetActive(false);
      PlayerPrefs::DeleteKey("NotifDijalogPrikazan");
      Pokazi(c.dialog);
      // Raised only once the dialog is open, so that the ad bears on the key alone and not on the
      // opening.
      K::prikazanNativeInterstitial = nativeAd;
      K::shopIzFrizidera = true;
      engine::Input::Back();
      Frames(2);
      // Closes and Room both expect the dialog gone, Stays expects it shown. For
      // CheckInternetDijalog that gives false without the ad and true with it.
      EXPECT_EQ(Shown(std::string("Dijalozi/") + c.dialog), nativeAd || c.back == Stays);
      if (std::string(c.dialog) == "NotEnoughCoinsDijalog") {
        // The key has to clear the flag as the dialog's own x button does; under the ad it stays
        // as set above.
        EXPECT_EQ(K::shopIzFrizidera, nativeAd);
      }
      // Lowered before the next case, whose clean-up and opening would otherwise run under the ad.
      K::prikazanNativeInterstitial = false;
    }
  }
}

TEST_F(Dialogs, AnActingTapClicksFirstExceptWhereADialogSaysNot) {
  const std::string klik = "KontrolaZvuka/0.Klik";
  // Released straight on the dialog, so that no room behind it hears the tap.
  auto release = [&](const std::string& dialog, const std::string& button) {
    nav()->UgasiSveDijaloge();
    nav()->UpaliSobuDnevnu();
    PlayerPrefs::DeleteKey("NotifDijalogPrikazan");
    Pokazi(dialog);
    engine::GameObject* b = At("Dijalozi/" + dialog + "/" + button);
    // Drops the sounds of the room and of the opening dialog, so the list returned holds just what
    // the release caused.
    Played();
    At("Dijalozi/" + dialog)->GetComponent<DijalogSkelet>()->Otpusten(b, b);
    return Played();
  };
  const std::pair<const char*, const char*> clicking[] = {{"QuitDijalog", "NoDugme"},
                                                          {"ToTiredDijalog", "xDugmeToTired"},
                                                          {"NotifPermisijaDijalog", "OkDugme"},
                                                          {"NotEnoughCoinsDijalog", "GoDugme"},
                                                          {"SuccsefulSaveDijalog", "OKDugme"},
                                                          {"OverwriteDijalog", "NoDugme"}};
  for (const auto& [dialog, button] : clicking) {
    SCOPED_TRACE(std::string(dialog) + " " + button);
    std::vector<std::string> played = release(dialog, button);
    // Guards front() below, which must not be called on an empty list.
    ASSERT_FALSE(played.empty());
    // Only the first sound is fixed; what the button's action plays after the click is left open.
    EXPECT_EQ(played.front(), klik);
  }
  // The way to the bedroom plays only what the bedroom itself plays.
  nav()->UpaliSobuDnevnu();
  Played();
  // Recorded from the living room, where `release` starts too, so the two lists can be compared
  // whole. A click before the bedroom's sounds would make them differ.
  nav()->UpaliSobuSpavacu();
  std::vector<std::string> bedroom = Played();
  EXPECT_EQ(release("ToTiredDijalog", "PotionDugme"), bedroom);

  nav()->UgasiSveDijaloge();
  Played();
  Pokazi("SuccsefulSaveDijalog");  // shown, it plays its own jingle
  std::vector<std::string> played = Played();
  ASSERT_FALSE(played.empty());
  // Looks at the last sound, as others may come before it while the dialog opens.
  EXPECT_EQ(played.back(), "KontrolaZvuka/24.Nagrada");
}

TEST_F(Dialogs, APressThatSlidesOffTheButtonLeavesTheDialogAndTheButtonAsTheyWere) {
  Pokazi("VolumeDijalog");
  // The press lands on the button but the release on the dialog's picture, so the button must not
  // act.
  TapButton("VolumeDijalog", "OkDugme", "Ikona");
  EXPECT_TRUE(Shown("Dijalozi/VolumeDijalog"));
  // The button's animator must not be left in its pressed state either.
  EXPECT_FALSE(At("Dijalozi/VolumeDijalog/OkDugme")->GetComponent<engine::Animator>()->GetBool("dugmePritisnuto"));
}
}  // namespace
