// SPDX-License-Identifier: GPL-3.0-or-later
// The wavelength's texts and the note on the rays' colours, from the law's
// wavelength and the rays' bands.
#include "texts/light_texts.h"

#include "light/ray_color.h"
#include "model/photoelectric.h"
#include "texts/translation.h"

namespace texts {

namespace {

std::string nanometresOf(std::int32_t frequency) {
  return std::to_string(model::wavelengthNanometres(frequency).value_or(0));
}

// The visible light's frequencies, in THz, as the note gives them: from the
// deepest red the eye sees to the violet.
constexpr std::int32_t kVisibleFrom = 400;
constexpr std::int32_t kVisibleTo = 790;

}  // namespace

std::string wavelengthText(const Lexicon& lexicon, std::optional<std::int64_t> nanometres) {
  if (!nanometres)
    return lexicon.localized("texts::Light", "λ = —");
  //: The light's wavelength in nanometres beside the frequency field.
  return withArgs(lexicon.localized("texts::Light", "λ = %1 нм"), {std::to_string(*nanometres)});
}

std::string spokenWavelengthText(const Lexicon& lexicon, std::int64_t nanometres) {
  // Russian agrees the unit with the number's last digits; a translation
  // gives each form its own words.
  const std::int64_t last = nanometres % 10;
  const std::int64_t lastTwo = nanometres % 100;
  const char* form = nullptr;
  if (last == 1 && lastTwo != 11)
    form = QT_TRANSLATE_NOOP("texts::Light", "%1 нанометр");
  else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
    form = QT_TRANSLATE_NOOP("texts::Light", "%1 нанометра");
  else
    form = QT_TRANSLATE_NOOP("texts::Light", "%1 нанометров");
  return withArgs(lexicon.localized("texts::Light", form), {std::to_string(nanometres)});
}

std::string rayColoursNote(const Lexicon& lexicon) {
  //: The frequency field's tooltip: %1-%2 the visible light in THz, %3-%4
  //: the same in nm, %5 the red band's top, %6 the grey band's bottom (THz)
  //: and %7 its wavelength, %8 the grey band's top and %9 its wavelength.
  return withArgs(
      lexicon.localized(
          "texts::Light",
          "Лучи окрашены по частоте света. Глаз видит свет примерно от %1 до %2 ТГц (от %3 до "
          "%4 нм). До %5 ТГц лучи красные, хотя ниже %1 ТГц свет уже инфракрасный; от %6 ТГц "
          "(%7 нм и короче) свет ультрафиолетовый и лучи серые, а выше %8 ТГц (короче %9 нм) — "
          "чёрные: такого света глаз не видит."),
      {std::to_string(kVisibleFrom), std::to_string(kVisibleTo), nanometresOf(kVisibleFrom),
       nanometresOf(kVisibleTo), std::to_string(light::kRedBandTo),
       std::to_string(light::kGreyBandFrom), nanometresOf(light::kGreyBandFrom),
       std::to_string(light::kGreyBandTo), nanometresOf(light::kGreyBandTo)});
}

}  // namespace texts
