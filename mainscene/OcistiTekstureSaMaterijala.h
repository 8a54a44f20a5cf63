#pragma once
// Keeps texture memory low: a material has its texture (loaded by kind
// and name) only while its object is on, and none while it is off, so the
// engine can free the pictures of hidden objects.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"

class OcistiTekstureSaMaterijala : public engine::Component {
 public:
  enum class Tip : int {
    Kanvasi, Konzole, Kuhinja, Kupatilo, Spavaca, Kostimi, Naocare, Kose, OutFit,
    TepisiZajednicki, PodoviZajednicki, ZidoviZajednicki, StoljanaciZajednicki, PosteljineZajednicki,
  };

  Tip tip = Tip::Kanvasi;
  std::string imeTeksture;
  std::shared_ptr<engine::Material> mat;
  std::string pathToResourcesKanvasi = "SobeTexture/KanvasiKonzoleTexture/Default/";
  std::string pathToResourcesKonzole = "SobeTexture/KanvasiKonzoleTexture/Default/";
  std::string pathToResourcesKuhinja = "SobeTexture/KuhinjaTexture/Default/";
  std::string pathToResourcesKupatilo = "SobeTexture/KupatiloTexture/Default/";
  std::string pathToResourcesSpavaca = "SobeTexture/SpavacaTexture/Default/";
  std::string pathToResourcesKostimi = "Avatar/KostimiOstali/Default/";
  std::string pathToResourcesNaocare = "Avatar/Naocare/Default/";
  std::string pathToResourcesKose = "Avatar/Kose/Default/";
  std::string pathToResourcesOutFit = "Avatar/OutFits/Default/";
  std::string pathToResourcesPodoviZajednicki = "MenjanjeSoba/PaterniPodoviZajednicki/Default/";
  std::string pathToResourcesStoljanaciZajednicki = "MenjanjeSoba/PaterniStoljnaci/Default/";
  std::string pathToResourcesPosteljineZajednicki = "MenjanjeSoba/PaterniPosteljine/Default/";

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The folder of this kind; null for the carpets and walls, which load nothing.
  const std::string* Folder() const;
};

// The same for a sprite's material: the room's chests.
class OcistiTekstureSaSprajta : public engine::Component {
 public:
  enum class Tip : int { KovceziSoba = 0 };

  Tip tip = Tip::KovceziSoba;
  std::string imeTeksture;
  engine::Ref<engine::SpriteRenderer> sprite;
  std::string pathToResourcesKanvasi = "SobeTexture/Ostalo/";

  void OnEnable() override;
  void OnDisable() override;
};
