// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the bench's window, the work-function dialog and the journal: captions,
// units, buttons, the light switch's items and the names a screen reader
// says. The desktop's windows and the page both take them from here (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "texts/translation.h"

namespace texts {

// One of the words below in the lexicon's language (each is marked for lupdate
// in the context "texts::Bench"; the page shows them as written).
inline std::string benchText(const Lexicon& lexicon, std::string_view word) {
  return lexicon.localized("texts::Bench", std::string(word).c_str());
}

// QT_TRANSLATE_NOOP only marks the literal and yields it unchanged, so each constant holds the
// Russian source and has to go through benchText to be shown in the run's language. The literal is
// also what a translation is found by: rewording one here leaves its existing translation behind
// until the catalogue is updated.
inline constexpr std::string_view kWindowTitle =
    QT_TRANSLATE_NOOP("texts::Bench", "Лабораторная работа №1 -- Фотоэффект");
inline constexpr std::string_view kStatusBarName =
    QT_TRANSLATE_NOOP("texts::Bench", "Строка состояния");

inline constexpr std::string_view kGuideName = QT_TRANSLATE_NOOP("texts::Bench", "Указания");
inline constexpr std::string_view kGuideStart = QT_TRANSLATE_NOOP("texts::Bench", "начать");
// The ">>" belongs to the word, so a translation has to carry it too.
inline constexpr std::string_view kGuideNext = QT_TRANSLATE_NOOP("texts::Bench", "далее >>");

inline constexpr std::string_view kControlPanelName =
    QT_TRANSLATE_NOOP("texts::Bench", "Управление");
inline constexpr std::string_view kIntensityCaption =
    QT_TRANSLATE_NOOP("texts::Bench", "Интенсивность");
inline constexpr std::string_view kIntensityUnit = QT_TRANSLATE_NOOP("texts::Bench", "мВт/м²");
inline constexpr std::string_view kIntensityDescription =
    QT_TRANSLATE_NOOP("texts::Bench", "милливатт на квадратный метр");
inline constexpr std::string_view kFrequencyCaption = QT_TRANSLATE_NOOP("texts::Bench", "Частота");
inline constexpr std::string_view kFrequencyUnit = QT_TRANSLATE_NOOP("texts::Bench", "ТГц");
inline constexpr std::string_view kFrequencyDescription =
    QT_TRANSLATE_NOOP("texts::Bench", "терагерц");
inline constexpr std::string_view kPhotonEnergyCaption =
    QT_TRANSLATE_NOOP("texts::Bench", "Энергия фотона");
inline constexpr std::string_view kPhotonEnergyUnit = QT_TRANSLATE_NOOP("texts::Bench", "эВ");
inline constexpr std::string_view kPhotonEnergyDescription =
    QT_TRANSLATE_NOOP("texts::Bench", "Энергия фотона, эВ");
inline constexpr std::string_view kSliderCaption =
    QT_TRANSLATE_NOOP("texts::Bench", "Позиция движка");
inline constexpr std::string_view kLightCaption =
    QT_TRANSLATE_NOOP("texts::Bench", "Источник света");
inline constexpr std::string_view kLightOn = QT_TRANSLATE_NOOP("texts::Bench", "включено");
inline constexpr std::string_view kLightOff = QT_TRANSLATE_NOOP("texts::Bench", "выключено");
inline constexpr std::string_view kSetWorkFunction =
    QT_TRANSLATE_NOOP("texts::Bench", "Задать работу выхода");

inline constexpr std::string_view kPictureName = QT_TRANSLATE_NOOP("texts::Bench", "Установка");
// Describes the picture as a whole; the voltmeter, the microammeter and the slider also have names
// of their own below.
inline constexpr std::string_view kPictureDescription =
    QT_TRANSLATE_NOOP("texts::Bench", "Установка: фотоэлемент, микроамперметр, вольтметр, реостат");
inline constexpr std::string_view kVoltmeterName =
    QT_TRANSLATE_NOOP("texts::Bench", "Показание вольтметра");
inline constexpr std::string_view kMicroammeterName =
    QT_TRANSLATE_NOOP("texts::Bench", "Показание микроамперметра");
inline constexpr std::string_view kSliderIndicatorName =
    QT_TRANSLATE_NOOP("texts::Bench", "Движок реостата");

inline constexpr std::string_view kDialogTitle =
    QT_TRANSLATE_NOOP("texts::Bench", "Ввод данных -- работа выхода");
inline constexpr std::string_view kDialogPrompt =
    QT_TRANSLATE_NOOP("texts::Bench", "Задайте работу выхода:");
inline constexpr std::string_view kDialogDraw =
    QT_TRANSLATE_NOOP("texts::Bench", "задать автоматически");
// The unit of the typed work function, beside the field, and as a reader says it.
inline constexpr std::string_view kDialogUnit = QT_TRANSLATE_NOOP("texts::Bench", "эВ");
inline constexpr std::string_view kDialogUnitDescription =
    QT_TRANSLATE_NOOP("texts::Bench", "электронвольт");
// The dialog's list of named metals to practise on, and its button.
inline constexpr std::string_view kMetalsPrompt =
    QT_TRANSLATE_NOOP("texts::Bench", "Или катод из металла для тренировки:");
inline constexpr std::string_view kMetalsChoose = QT_TRANSLATE_NOOP("texts::Bench", "Выбрать");
inline constexpr std::string_view kMetalsChooseTip = QT_TRANSLATE_NOOP(
    "texts::Bench", "Катод из выбранного металла с его табличной работой выхода (Enter в списке)");

// Recording has three wordings that should stay in step: this command, the short kRecordButton and
// kRecordTip, which adds the shortcut.
inline constexpr std::string_view kRecordCommand =
    QT_TRANSLATE_NOOP("texts::Bench", "Записать показания");
inline constexpr std::string_view kJournalCommand =
    QT_TRANSLATE_NOOP("texts::Bench", "Журнал измерений");
// Said after a record; %1 is the point's number.
inline constexpr std::string_view kRecordedPoint =
    QT_TRANSLATE_NOOP("texts::Bench", "Записано: точка %1");
inline constexpr std::string_view kAboutCommand = QT_TRANSLATE_NOOP("texts::Bench", "О программе");

// The animation's pause and single step: the commands, the status bar's
// panel and messages while it stands, and what a reader hears.
inline constexpr std::string_view kPauseCommand = QT_TRANSLATE_NOOP("texts::Bench", "Пауза");
inline constexpr std::string_view kStepCommand = QT_TRANSLATE_NOOP("texts::Bench", "Шаг");
inline constexpr std::string_view kPauseTip = QT_TRANSLATE_NOOP(
    "texts::Bench", "Остановить или продолжить полёт электронов (Пробел, Ctrl+Пробел)");
inline constexpr std::string_view kStepTip =
    QT_TRANSLATE_NOOP("texts::Bench", "Один шаг полёта электронов на паузе (F6)");
inline constexpr std::string_view kPausedPanel = QT_TRANSLATE_NOOP("texts::Bench", "На паузе");
inline constexpr std::string_view kPausedStatus = QT_TRANSLATE_NOOP(
    "texts::Bench",
    "Пауза: электроны стоят, приборы показывают. F6 — шаг, Ctrl+Пробел — продолжить");
inline constexpr std::string_view kResumedStatus =
    QT_TRANSLATE_NOOP("texts::Bench", "Электроны снова летят");
// Said after a step; %1 is how many electrons are in flight.
inline constexpr std::string_view kSteppedStatus =
    QT_TRANSLATE_NOOP("texts::Bench", "Шаг: электронов в полёте %1");

// The journal window's.
inline constexpr std::string_view kAllPoints = QT_TRANSLATE_NOOP("texts::Bench", "Все измерения");
inline constexpr std::string_view kCurveTable = QT_TRANSLATE_NOOP("texts::Bench", "Таблица 1-А");
inline constexpr std::string_view kIntensityTable =
    QT_TRANSLATE_NOOP("texts::Bench", "Таблица 1-1");
inline constexpr std::string_view kFrequencyTable =
    QT_TRANSLATE_NOOP("texts::Bench", "Таблица 1-2");
inline constexpr std::string_view kCurveChoice = QT_TRANSLATE_NOOP("texts::Bench", "Группа:");
inline constexpr std::string_view kIntensityChoice =
    QT_TRANSLATE_NOOP("texts::Bench", "Серия и частота:");
inline constexpr std::string_view kFrequencyChoice =
    QT_TRANSLATE_NOOP("texts::Bench", "Серия и интенсивность:");
inline constexpr std::string_view kRecordButton = QT_TRANSLATE_NOOP("texts::Bench", "Записать");
inline constexpr std::string_view kRecordTip =
    QT_TRANSLATE_NOOP("texts::Bench", "Записать показания приборов (Ctrl+R)");
inline constexpr std::string_view kImportCsv = QT_TRANSLATE_NOOP("texts::Bench", "Импорт CSV");
inline constexpr std::string_view kExportCsv = QT_TRANSLATE_NOOP("texts::Bench", "Экспорт CSV");
// The name an exported CSV table is offered under.
inline constexpr std::string_view kCsvFileName = QT_TRANSLATE_NOOP("texts::Bench", "журнал.csv");

// The page's own: its button that prints the report (or saves it as PDF
// through the browser's printing), and what a second tab of the page says.
inline constexpr std::string_view kPrintReport =
    QT_TRANSLATE_NOOP("texts::Bench", "Напечатать отчёт…");
// The page's form of the report's signature, under the report's name.
inline constexpr std::string_view kReportForm = QT_TRANSLATE_NOOP("texts::Bench", "Отчёт");
inline constexpr std::string_view kStudentCaption = QT_TRANSLATE_NOOP("texts::Bench", "Студент:");
inline constexpr std::string_view kGroupCaption = QT_TRANSLATE_NOOP("texts::Bench", "Группа:");
inline constexpr std::string_view kConclusionCaption = QT_TRANSLATE_NOOP("texts::Bench", "Вывод:");
inline constexpr std::string_view kOtherTab = QT_TRANSLATE_NOOP(
    "texts::Bench", "Журнал открыт в другой вкладке: здесь он только показывается.");

}  // namespace texts
