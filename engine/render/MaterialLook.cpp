/*
 * Boils a material down to the few values a raster state needs. Of reads the shader name, render
 * queue and properties once, and Apply later copies texture, tint and tiling into a state, leaving
 * its other fields alone. The texture is a bare pointer held by the material's property or the
 * placeholder cache, so a look must not outlive either.
 */
#include "engine/render/MaterialLook.h"

#include <algorithm>

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Placeholders.h"

namespace engine {
namespace {
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool Starts(const std::string& s, const char* part) { return s.rfind(part, 0) == 0; }
}  // namespace

MaterialLook MaterialLook::Of(const Material* m) {
  MaterialLook look;
  if (!m) return look;
  const std::string& sh = m->shader();
  look.transparent = m->renderQueue() >= 2500 || Has(sh, "Transparent") || Has(sh, "Sprite") ||
                     Has(sh, "Particle") || Starts(sh, "UI") || Has(sh, "Fade");
  // Lit is the default: a shader counts as unlit only when its name says so. "Particles/Additive"
  // holds "Particle", so it comes out transparent and unlit.
  look.lit = !(Has(sh, "Unlit") || Starts(sh, "Sprites") || Starts(sh, "UI") || Starts(sh, "GUI") ||
               Has(sh, "Particle") || Starts(sh, "Hidden") || Has(sh, "Text"));
  if (const TextureProperty* p = m->GetTextureProperty(Material::kMainTex)) {
    if (p->texture) {
      look.texture = p->texture.get();
    } else if (!p->path.empty()) {
      look.missing = p->path;
      look.texture = Placeholders::Texture(p->path).get();
    }
    look.uvScale = p->scale;
    look.uvOffset = p->offset;
  }
  // Wall papers and floors repeat their picture across the surface.
  if (float rx = m->GetFloat("RepeatX"); rx > 0) look.uvScale.x *= rx;
  if (float ry = m->GetFloat("RepeatY"); ry > 0) look.uvScale.y *= ry;
  look.tint = m->HasProperty(Material::kColor) ? m->color() : Color::white();
  if (m->HasProperty("_TintColor")) {
    // Particle materials are tinted at twice their colour, grey meaning none.
    Color t = m->GetColor("_TintColor");
    // 0.5 doubles to 1 and changes nothing, 0.25 halves the channel, and anything above 0.5 is
    // capped at 1.
    Color twice{std::min(1.0f, 2 * t.r), std::min(1.0f, 2 * t.g), std::min(1.0f, 2 * t.b),
                Has(sh, "Additive") ? 1.0f : std::min(1.0f, 2 * t.a)};
    look.tint = look.tint * twice;
  }
  if (look.lit) {
    // Alpha stays out of this, so dim light darkens a surface without making it see-through.
    Color a = RenderSettings::ambientLight;
    look.tint = {look.tint.r * a.r, look.tint.g * a.g, look.tint.b * a.b, look.tint.a};
  }
  return look;
}

void MaterialLook::Apply(RasterState& s) const {
  s.texture = texture;
  s.tint = tint;
  s.uvScale = uvScale;
  s.uvOffset = uvOffset;
}

}  // namespace engine
