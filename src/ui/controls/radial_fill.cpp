/*
 * Writes a fill fraction to the sprite renderer as an arc in degrees: 0.25 gives (1 - 0.25) * 360
 * = 270.
 */
#include "ui/controls/radial_fill.h"

#include "platform/render/sprite_renderer.h"

void RadialFIll::Describe(Fields& fields) { fields("_fillAmount", _fillAmount); }

void RadialFIll::SetFillAmount(float value) {
  _fillAmount = value;
  if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
  _renderer->GetPropertyBlock(_mpb);
  _mpb.SetFloat("_Arc1", (1 - value) * 360);
  _renderer->SetPropertyBlock(_mpb);
}
