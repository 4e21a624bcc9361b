// SPDX-License-Identifier: GPL-3.0-or-later
// The keywords of the journal's stored files: the journal file's header
// word, its line kinds and field keys, the CSV table's column names, and the
// light switch's two words as both files write them (and the English CSV
// table's, which an English desktop's spreadsheet reads). They are tokens of the
// files' formats, not display text: a file written by any version reads by
// them, so they never change, and a translation of the program leaves them
// as they are. This is the one file of the plain-C++ libraries that may hold
// Cyrillic outside comments (scripts/check-core-texts.sh).
#pragma once

#include <array>
#include <string_view>

namespace journal::keywords {

// The journal file: its first word, then the kinds of its event lines.
inline constexpr std::string_view kMagic = "журнал измерений фотоэффекта";
inline constexpr std::string_view kRecordKind = "запись";
inline constexpr std::string_view kDeleteKind = "удаление";
inline constexpr std::string_view kClearKind = "очистка";
inline constexpr std::string_view kUndoKind = "отмена";
inline constexpr std::string_view kRedoKind = "возврат";
inline constexpr std::string_view kSeriesKind = "смена работы выхода";
inline constexpr std::string_view kRunKind = "продолжение";
inline constexpr std::string_view kSealedKind = "работа выхода запечатана";
inline constexpr std::string_view kSignatureKind = "подпись";
inline constexpr std::string_view kCathodeKind = "катод";
inline constexpr std::string_view kFitKind = "подгонка";

// The journal file's field keys.
inline constexpr std::string_view kFormatKey = "формат";
inline constexpr std::string_view kProgramKey = "программа";
inline constexpr std::string_view kSeedKey = "зерно";
inline constexpr std::string_view kNumberKey = "№";
inline constexpr std::string_view kSeriesKey = "серия";
inline constexpr std::string_view kTimeKey = "время";
inline constexpr std::string_view kIntensityKey = "интенсивность";
inline constexpr std::string_view kFrequencyKey = "частота";
inline constexpr std::string_view kSliderKey = "движок";
inline constexpr std::string_view kLightKey = "свет";
inline constexpr std::string_view kEnergyTextKey = "энергия фотона";
inline constexpr std::string_view kVoltmeterKey = "вольтметр";
inline constexpr std::string_view kMicroammeterKey = "микроамперметр";
inline constexpr std::string_view kEnergyKey = "энергия точно, эВ";
inline constexpr std::string_view kVoltageKey = "напряжение точно, В";
inline constexpr std::string_view kCurrentKey = "ток точно, мкА";
inline constexpr std::string_view kRunIdKey = "запуск";
inline constexpr std::string_view kSealedKey = "запечатано";
// The report's signature: which line, and what it says.
inline constexpr std::string_view kLineKey = "строка";
inline constexpr std::string_view kTextKey = "текст";
inline constexpr std::string_view kStudentLine = "студент";
inline constexpr std::string_view kGroupLine = "группа";
inline constexpr std::string_view kConclusionLine = "вывод";
// A series' named cathode: the metal, by its word below.
inline constexpr std::string_view kMetalKey = "металл";
// A stopping voltage in the fit or left out of it: "да" or "нет".
inline constexpr std::string_view kInFitKey = "в подгонке";
inline constexpr std::string_view kYes = "да";
inline constexpr std::string_view kNo = "нет";

// The named cathodes' words, in the order of model::kMetals.
inline constexpr std::array<std::string_view, 7> kMetalWords = {
    "цезий", "калий", "натрий", "кальций", "цинк", "медь", "платина",
};

// The light switch in both files: the switch's own items.
inline constexpr std::string_view kLightOn = "включено";
inline constexpr std::string_view kLightOff = "выключено";

// The CSV table's header row, in order.
inline constexpr std::array<std::string_view, 13> kCsvColumns = {
    "№",
    "Серия",
    "Время",
    "Интенсивность, мВт/м²",
    "Частота, ТГц",
    "Положение движка",
    "Свет",
    "Энергия фотона, эВ",
    "Напряжение, В",
    "Фототок, мкА",
    "Энергия фотона точно, эВ",
    "Напряжение точно, В",
    "Фототок точно, мкА",
};

// The CSV table in English, for an English desktop's spreadsheet: its
// header row and its light.
inline constexpr std::array<std::string_view, 13> kEnglishCsvColumns = {
    "No.",
    "Series",
    "Time",
    "Intensity, mW/m²",
    "Frequency, THz",
    "Slider position",
    "Light",
    "Photon energy, eV",
    "Voltage, V",
    "Photocurrent, µA",
    "Photon energy exactly, eV",
    "Voltage exactly, V",
    "Photocurrent exactly, µA",
};
inline constexpr std::string_view kEnglishLightOn = "on";
inline constexpr std::string_view kEnglishLightOff = "off";

}  // namespace journal::keywords
