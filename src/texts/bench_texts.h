// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the bench's window, the work-function dialog and the journal: captions,
// units, buttons, the light switch's items and the names a screen reader
// says. The desktop's windows and the page both take them from here (UTF-8).
#pragma once

#include <string_view>

namespace texts {

inline constexpr std::string_view kWindowTitle = "Лабораторная работа №1 -- Фотоэффект";
inline constexpr std::string_view kStatusBarName = "Строка состояния";

inline constexpr std::string_view kGuideName = "Указания";
inline constexpr std::string_view kGuideStart = "начать";
inline constexpr std::string_view kGuideNext = "далее >>";

inline constexpr std::string_view kControlPanelName = "Управление";
inline constexpr std::string_view kIntensityCaption = "Интенсивность";
inline constexpr std::string_view kIntensityUnit = "мВт/м*м";
inline constexpr std::string_view kIntensityDescription = "милливатт на квадратный метр";
inline constexpr std::string_view kFrequencyCaption = "Частота";
inline constexpr std::string_view kFrequencyUnit = "ТГц";
inline constexpr std::string_view kFrequencyDescription = "терагерц";
inline constexpr std::string_view kPhotonEnergyCaption = "Энергия фотона";
inline constexpr std::string_view kPhotonEnergyUnit = "эВ";
inline constexpr std::string_view kPhotonEnergyDescription = "Энергия фотона, эВ";
inline constexpr std::string_view kSliderCaption = "Позиция движка";
inline constexpr std::string_view kLightCaption = "Источник света";
inline constexpr std::string_view kLightOn = "включено";
inline constexpr std::string_view kLightOff = "выключено";
inline constexpr std::string_view kSetWorkFunction = "Задать работу выхода";

inline constexpr std::string_view kPictureName = "Установка";
inline constexpr std::string_view kPictureDescription =
    "Установка: фотоэлемент, микроамперметр, вольтметр, реостат";
inline constexpr std::string_view kVoltmeterName = "Показание вольтметра";
inline constexpr std::string_view kMicroammeterName = "Показание микроамперметра";
inline constexpr std::string_view kSliderIndicatorName = "Движок реостата";

inline constexpr std::string_view kDialogTitle = "Ввод данных -- работа выхода";
inline constexpr std::string_view kDialogPrompt = "Задайте работу выхода:";
inline constexpr std::string_view kDialogDraw = "задать автоматически";

inline constexpr std::string_view kRecordCommand = "Записать показания";
inline constexpr std::string_view kJournalCommand = "Журнал измерений";
// Said after a record; %1 is the point's number.
inline constexpr std::string_view kRecordedPoint = "Записано: точка %1";
inline constexpr std::string_view kAboutCommand = "О программе";

// The journal window's.
inline constexpr std::string_view kAllPoints = "Все измерения";
inline constexpr std::string_view kCurveTable = "Таблица 1-А";
inline constexpr std::string_view kIntensityTable = "Таблица 1-1";
inline constexpr std::string_view kFrequencyTable = "Таблица 1-2";
inline constexpr std::string_view kCurveChoice = "Группа:";
inline constexpr std::string_view kIntensityChoice = "Серия и частота:";
inline constexpr std::string_view kFrequencyChoice = "Серия и интенсивность:";
inline constexpr std::string_view kRecordButton = "Записать";
inline constexpr std::string_view kRecordTip = "Записать показания приборов (Ctrl+R)";
inline constexpr std::string_view kImportCsv = "Импорт CSV";
inline constexpr std::string_view kExportCsv = "Экспорт CSV";

}  // namespace texts
