/*
 * Ties the life of a texture to the enabled state of its object: OnEnable loads a resource path
 * made of a folder and imeTeksture, and OnDisable takes the texture off the material again. One
 * component works on a material set as a field and picks the folder by kind. The other finds the
 * sprite renderer on its own object and has a single folder.
 */
#include "mainscene/OcistiTekstureSaMaterijala.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

// Returns a pointer to the member string, so a path changed in the scene takes effect at the next
// OnEnable; the pointer is valid as long as the component is.
const std::string* OcistiTekstureSaMaterijala::Folder() const {
  switch (tip) {
    case Tip::Kanvasi: return &pathToResourcesKanvasi;
    case Tip::Konzole: return &pathToResourcesKonzole;
    case Tip::Kuhinja: return &pathToResourcesKuhinja;
    case Tip::Kupatilo: return &pathToResourcesKupatilo;
    case Tip::Spavaca: return &pathToResourcesSpavaca;
    case Tip::Kostimi: return &pathToResourcesKostimi;
    case Tip::Naocare: return &pathToResourcesNaocare;
    case Tip::Kose: return &pathToResourcesKose;
    case Tip::OutFit: return &pathToResourcesOutFit;
    case Tip::PodoviZajednicki: return &pathToResourcesPodoviZajednicki;
    case Tip::StoljanaciZajednicki: return &pathToResourcesStoljanaciZajednicki;
    case Tip::PosteljineZajednicki: return &pathToResourcesPosteljineZajednicki;
    case Tip::TepisiZajednicki:
    case Tip::ZidoviZajednicki: break;
  }
  return nullptr;  // also a kind the scene wrote outside the list
}

// The folder and the name are joined without a separator, so a folder must end in a slash: Kuhinja
// with the name 3 gives SobeTexture/KuhinjaTexture/Default/3 with the default path.
void OcistiTekstureSaMaterijala::OnEnable() {
  if (!mat) return;
  if (const std::string* folder = Folder()) mat->SetMainTextureFromResource(*folder + imeTeksture);
}

// Clears the texture for every kind, also for those that have no folder.
void OcistiTekstureSaMaterijala::OnDisable() {
  if (mat) mat->setMainTexture(nullptr);
}

// Looks the renderer up anew at each enable and keeps it in sprite, replacing any earlier value,
// because OnDisable reads it from there.
void OcistiTekstureSaSprajta::OnEnable() {
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (sprite && tip == Tip::KovceziSoba) sprite->material()->SetMainTextureFromResource(pathToResourcesKanvasi + imeTeksture);
}

// Does nothing when the last OnEnable found no sprite renderer.
void OcistiTekstureSaSprajta::OnDisable() {
  if (sprite) sprite->material()->setMainTexture(nullptr);
}

ENGINE_CLASS(OcistiTekstureSaMaterijala, engine::Component)
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, tip))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, imeTeksture))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, mat))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesKanvasi))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesKonzole))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesKuhinja))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesKupatilo))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesSpavaca))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesKostimi))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesNaocare))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesKose))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesOutFit))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesPodoviZajednicki))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesStoljanaciZajednicki))
    .Field(ENGINE_FIELD(OcistiTekstureSaMaterijala, pathToResourcesPosteljineZajednicki));
ENGINE_CLASS(OcistiTekstureSaSprajta, engine::Component)
    .Field(ENGINE_FIELD(OcistiTekstureSaSprajta, tip))
    .Field(ENGINE_FIELD(OcistiTekstureSaSprajta, imeTeksture))
    .Field(ENGINE_FIELD(OcistiTekstureSaSprajta, sprite))
    .Field(ENGINE_FIELD(OcistiTekstureSaSprajta, pathToResourcesKanvasi));
