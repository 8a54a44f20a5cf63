/*
 * Fills the pregnancy bar from Konstante::level and writes the month into the caption. Enabling
 * the object sets the bar at once and leaves the caption to a coroutine that runs at the end of
 * the frame. Both figures are computed anew from the level, so nothing is remembered between
 * calls.
 */
#include "core/PregnancyProgressionChargeControll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"

// Level 45 leaves 15 of 30 and gives 0.5; a negative remainder is clamped to 0.
float PregnancyProgressionChargeControll::Napredak(int level) {
  int ostatak = level % 30;
  if (ostatak == 0) return 1;
  // A level below 1 can only come from a bad save; show an empty bar.
  return std::clamp(static_cast<float>(ostatak) / 30.0f, 0.0f, 1.0f);
}

int PregnancyProgressionChargeControll::Mesec(int level) {
  // Level 10 gives floor(10 / 3.5) + 1 = 3, and level 30 gives 9.
  int m = static_cast<int>(std::floor(static_cast<double>(level % 31) / 3.5)) + 1;
  return std::clamp(m, 1, 9);
}

void PregnancyProgressionChargeControll::OnEnable() {
  SetProgress(Napredak(Konstante::level));
  StartCoroutine(PosleFrejma());
}

engine::Routine PregnancyProgressionChargeControll::PosleFrejma() {
  // A caption text set during this frame is in place before its placeholder is searched.
  co_await engine::WaitForEndOfFrame{};
  SrediNedeljuTrudnoce();
}

void PregnancyProgressionChargeControll::SetProgress(float p) {
  if (scaleObj) scaleObj->transform().setLocalScale({p * 630, 1, 1});
  if (movingObj) movingObj->transform().setLocalPosition({p * 3.08f, 0, 0});
}

void PregnancyProgressionChargeControll::SrediNedeljuTrudnoce() {
  if (!weekText) return;
  // The Arabic caption carries its placeholder without brackets.
  std::string oznaka = Kljuc::jezik.Get() == "Arapski" ? "X" : "[X]";
  std::string mesec = std::to_string(Mesec(Konstante::level)) + "/9";
  std::string& tekst = weekText->text;
  // The search resumes behind the inserted month. Once no placeholder is left, another call
  // changes nothing until the caption is loaded again.
  for (size_t gde = tekst.find(oznaka); gde != std::string::npos; gde = tekst.find(oznaka, gde + mesec.size()))
    tekst.replace(gde, oznaka.size(), mesec);
}

ENGINE_CLASS(PregnancyProgressionChargeControll, engine::Component)
    .Field(ENGINE_FIELD(PregnancyProgressionChargeControll, scaleObj))
    .Field(ENGINE_FIELD(PregnancyProgressionChargeControll, movingObj))
    .Field(ENGINE_FIELD(PregnancyProgressionChargeControll, weekText))
    .Method(ENGINE_METHOD(PregnancyProgressionChargeControll, SrediNedeljuTrudnoce))
    .Method(ENGINE_METHOD(PregnancyProgressionChargeControll, SrediJezik));
