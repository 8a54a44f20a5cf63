/*
 * Turns a meter value into the button's look: one call recolours and fills the image, then slides
 * wave and icon in opposite directions. A rise over the value kept from the previous call fires
 * the ripple at once, or leaves a flag that the per-frame update retries until the animator takes
 * it.
 */
#include "mainscene/DugmeSoba.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Numbers.h"

void DugmeSoba::PodesiStanjeDugmeta(bool arg) {
  if (AktivnoDugme) AktivnoDugme->SetActive(arg);
}

void DugmeSoba::PodesiProgress(float prog) {
  engine::Color boja = gradColor.Evaluate(prog / 100);
  if (auto* fill = progressGame ? progressGame->GetComponent<engine::Image>() : nullptr) {
    fill->color = boja;
    // Whole points, halves to the even one: 42.5 fills 42 %, 43.5 fills 44 %.
    fill->setFillAmount(static_cast<float>(engine::Numbers::RoundToInt(prog)) * 0.01f);
  }
  // With either object unset the call ends after the fill, and the kept value and the flag stay as
  // they were.
  if (!imageTalas || !imageIcoIspredTalas) return;
  if (auto* talas = imageTalas->GetComponent<engine::Image>()) talas->color = boja;
  if (auto* rt = imageTalas->GetComponent<engine::RectTransform>())
    rt->setAnchoredPosition3D({0.0001878738f, VisinaTalasa(prog), 0});
  // The icon rides on the wave: it moves down as much as the wave rises.
  if (auto* rt = imageIcoIspredTalas->GetComponent<engine::RectTransform>())
    rt->setAnchoredPosition3D({0.2403909f, VisinaIkonice(prog), 0});
  // Compared before the new value is stored: 40 then 55 ripples, 55 again or 30 does not. The flag
  // is a single bool, so several rises before the animator is ready end in one ripple.
  if (prog > prethodniProgres && !Talasaj()) setTrigger = true;
  prethodniProgres = prog;
}

bool DugmeSoba::Talasaj() {
  auto* animator = imageTalas ? imageTalas->GetComponent<engine::Animator>() : nullptr;
  if (!animator || !animator->isInitialized()) return false;
  animator->SetTrigger("talasaj");
  return true;
}

void DugmeSoba::Update() {
  if (setTrigger && Talasaj()) setTrigger = false;
}

ENGINE_CLASS(DugmeSoba, engine::Component)
    .Field(ENGINE_FIELD(DugmeSoba, AktivnoDugme))
    .Field(ENGINE_FIELD(DugmeSoba, gradColor))
    .Field(ENGINE_FIELD(DugmeSoba, progressGame))
    .Field(ENGINE_FIELD(DugmeSoba, imageTalas))
    .Field(ENGINE_FIELD(DugmeSoba, imageIcoIspredTalas))
    .Field(ENGINE_FIELD(DugmeSoba, prethodniProgres))
    .Field(ENGINE_FIELD(DugmeSoba, setTrigger))
    .Method(ENGINE_METHOD(DugmeSoba, PodesiStanjeDugmeta))
    .Method(ENGINE_METHOD(DugmeSoba, PodesiProgress));
