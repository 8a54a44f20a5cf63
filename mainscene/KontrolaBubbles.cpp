/*
 * Both openers clear both bubble sets before they test whether a new bubble may open, so a refused
 * request still leaves none showing. The openers share the Konstante flags and LevelUpShown as
 * their gate, and play the interface sound once past it.
 */
#include "mainscene/KontrolaBubbles.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;

void KontrolaBubbles::UpaliBubble(int arg) {
  UgasiSveBubbles();
  UgasiSveBubblesZaSpavacu();
  if (LevelUpShown()) return;
  // A bedroom bubble passes through the music room and daily reward states, which block only this
  // set.
  if (K::uSobuZaMuzikuJe || K::aktivanDailyReward || (K::uSpavacojSobi && K::hasAdInMoAds)) return;
  if (animacije) animacije->UgasiSlushanje();
  // By now the listening animation has been stopped, so a bad index or empty entry still ends it.
  if (arg < 0 || arg >= static_cast<int>(bubbles.size()) || !bubbles[arg]) {
    engine::Log::Error("KontrolaBubbles: no bubble " + std::to_string(arg));
    return;
  }
  ZvukGlavneScene::Interfejs(6);
  bubbles[arg]->SetActive(true);
}

void KontrolaBubbles::UgasiSveBubbles() {
  for (auto& b : bubbles)
    if (b) b->SetActive(false);
}

void KontrolaBubbles::UgasiSveBubblesZaSpavacu() {
  for (auto& b : bubblesZaSpavacu)
    if (b) b->SetActive(false);
}

void KontrolaBubbles::UpaliBubbleZaSpavacu(int arg) {
  UgasiSveBubbles();
  UgasiSveBubblesZaSpavacu();
  if ((K::uSpavacojSobi && K::hasAdInMoAds) || LevelUpShown()) return;
  // A missing bedroom bubble is passed over without a log entry.
  if (arg >= 0 && arg < static_cast<int>(bubblesZaSpavacu.size()) && bubblesZaSpavacu[arg])
    bubblesZaSpavacu[arg]->SetActive(true);
  ZvukGlavneScene::Interfejs(6);
}

ENGINE_CLASS(KontrolaBubbles, engine::Component)
    .Field(ENGINE_FIELD(KontrolaBubbles, bubbles))
    .Field(ENGINE_FIELD(KontrolaBubbles, animacije))
    .Field(ENGINE_FIELD(KontrolaBubbles, LevelUp))
    .Field(ENGINE_FIELD(KontrolaBubbles, bubblesZaSpavacu))
    .Method(ENGINE_METHOD(KontrolaBubbles, UpaliBubble))
    .Method(ENGINE_METHOD(KontrolaBubbles, UgasiSveBubbles))
    .Method(ENGINE_METHOD(KontrolaBubbles, UgasiSveBubblesZaSpavacu))
    .Method(ENGINE_METHOD(KontrolaBubbles, UpaliBubbleZaSpavacu));
