// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the command line with QCommandLineParser and checks its values.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <cmath>
#include <limits>

#include "app_info.h"

namespace shell {

namespace {

// What a seed must be, for the messages.
QString seedRange() {
  return QStringLiteral("целое число от 0 до %1").arg(std::numeric_limits<std::uint64_t>::max());
}

// The program's options, in the order the help lists them.
struct Options {
  QCommandLineOption seed{QStringLiteral("seed"),
                          QStringLiteral("Задать начальное значение генератора случайных чисел, "
                                         "чтобы повторить запуск: %1. Без него значение берётся "
                                         "от часов.")
                              .arg(seedRange()),
                          QStringLiteral("N")};
  QCommandLineOption teacherPub{
      QStringLiteral("teacher-pub"),
      QStringLiteral("Запечатывать работу выхода открытым ключом преподавателя из ФАЙЛА. Без "
                     "него ключ teacher.pub ищется в папках настроек (~/.config/photoeffect/, "
                     "/etc/xdg/photoeffect/)."),
      QStringLiteral("ФАЙЛ")};
  QCommandLineOption teacherKeys{
      QStringLiteral("teacher-keys"),
      QStringLiteral("Создать ключи преподавателя в ПАПКЕ: teacher.key (секретный, остаётся у "
                     "преподавателя) и teacher.pub (открытый, для компьютеров класса), и выйти."),
      QStringLiteral("ПАПКА")};
  QCommandLineOption check{
      QStringLiteral("check"),
      QStringLiteral("Проверить журналы (файлы или папки с ними) секретным ключом из --key и "
                     "выйти: 0 — у каждой строки есть итог, 1 — у какой-то нет, 2 — неверные "
                     "параметры или ключ не читается.")};
  QCommandLineOption key{QStringLiteral("key"),
                         QStringLiteral("Секретный ключ преподавателя для --check."),
                         QStringLiteral("ФАЙЛ")};
  QCommandLineOption csv{QStringLiteral("csv"),
                         QStringLiteral("С --check: записать ещё и таблицу CSV для электронной "
                                        "таблицы."),
                         QStringLiteral("ФАЙЛ")};
  QCommandLineOption maxSigma{QStringLiteral("max-sigma"),
                              QStringLiteral("С --check: зачтено, если A не дальше N σ от "
                                             "истинной (по умолчанию 2)."),
                              QStringLiteral("N")};
  QCommandLineOption maxEv{QStringLiteral("max-ev"),
                           QStringLiteral("С --check: и не дальше X эВ (по умолчанию 0,05)."),
                           QStringLiteral("X")};
  QCommandLineOption maxPlanckPercent{
      QStringLiteral("max-h-percent"),
      QStringLiteral("С --check: и h не дальше P % от табличного (по умолчанию 5)."),
      QStringLiteral("P")};
  QCommandLineOption report{QStringLiteral("report"),
                            QStringLiteral("Записать отчёт по файлу журнала ЖУРНАЛ в файл PDF, "
                                           "указанный параметром -o, не открывая окна, и выйти."),
                            QStringLiteral("ЖУРНАЛ")};
  QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                            QStringLiteral("Файл PDF для отчёта (вместе с --report)."),
                            QStringLiteral("ОТЧЁТ.pdf")};
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Показать эту справку и выйти.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Показать версию программы и выйти.")};

  QList<const QCommandLineOption*> all() const {
    return {&seed,  &teacherPub,       &teacherKeys, &check,  &key,  &csv,    &maxSigma,
            &maxEv, &maxPlanckPercent, &report,      &output, &help, &version};
  }
  // The options that only --check takes.
  QList<const QCommandLineOption*> checkOnly() const {
    return {&key, &csv, &maxSigma, &maxEv, &maxPlanckPercent};
  }
};

// "-h, --help", "--seed N": an option's names as the help shows them.
QString namesOf(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names())
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  QString text = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty())
    text += u' ' + option.valueName();
  return text;
}

// The usage line and every option with its description, in Russian.
QString helpText(const Options& options) {
  QString text = QStringLiteral(
      "Использование: photoeffect [параметры]\n"
      "       photoeffect --teacher-keys ПАПКА\n"
      "       photoeffect --check --key teacher.key ЖУРНАЛ_ИЛИ_ПАПКА...\n\n"
      "Лабораторная работа «Фотоэффект»: модель установки для изучения внешнего "
      "фотоэффекта.\n\nПараметры:\n");
  for (const QCommandLineOption* option : options.all()) {
    text += QStringLiteral("  %1\n      %2\n").arg(namesOf(*option), option->description());
  }
  return text;
}

QString usageLine() {
  return QStringLiteral(
      "Использование: photoeffect [--seed N] [--teacher-pub ФАЙЛ] [--report ЖУРНАЛ -o "
      "ОТЧЁТ.pdf] [--help] [--version]; подробнее: photoeffect --help\n");
}

CommandLine usageError(const QString& message) {
  CommandLine line;
  line.exitStatus = kUsageError;
  line.err = QStringLiteral("photoeffect: %1\n").arg(message) + usageLine();
  return line;
}

CommandLine exitWith(const QString& out) {
  CommandLine line;
  line.out = out;
  return line;
}

// The option as it was typed, dashes and any value included.
QString typedOption(const QString& name, const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    const QString bare = argument.section(u'=', 0, 0);
    if (bare.startsWith(u'-') && bare.mid(bare.startsWith(QLatin1String("--")) ? 2 : 1) == name)
      return argument;
  }
  return QStringLiteral("--") + name;
}

// The parser's own failures, in our words: an unknown option, or a missing
// value, named with what was typed.
CommandLine parserError(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString typed = typedOption(parser.unknownOptionNames().first(), arguments);
    return usageError(QStringLiteral("неизвестный параметр «%1»").arg(typed));
  }
  if (arguments.constLast().startsWith(QLatin1String("--seed")))
    return usageError(
        QStringLiteral("у параметра --seed нет значения (нужно %1)").arg(seedRange()));
  if (arguments.constLast() == QLatin1String("-o"))
    return usageError(QStringLiteral("у параметра -o нет значения (нужен файл PDF)"));
  if (arguments.constLast().startsWith(QLatin1String("--")))
    return usageError(QStringLiteral("у параметра %1 нет значения").arg(arguments.constLast()));
  return usageError(parser.errorText());
}

// A threshold of the check: a finite number not below 0, with a decimal
// comma or point.
std::optional<double> thresholdOf(QString text) {
  text.replace(u',', u'.');
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < 0.0)
    return std::nullopt;
  return value;
}

CommandLine checkLine(const Options& options, const QCommandLineParser& parser) {
  CheckCommand check;
  if (!parser.isSet(options.key))
    return usageError(QStringLiteral("для --check нужен секретный ключ: --key teacher.key"));
  check.key = parser.value(options.key);
  check.paths = parser.positionalArguments();
  if (check.paths.isEmpty())
    return usageError(QStringLiteral("для --check нужны журналы или папки с ними"));
  if (parser.isSet(options.csv))
    check.csv = parser.value(options.csv);
  struct Threshold {
    const QCommandLineOption& option;
    double& value;
  };
  for (const Threshold& t :
       {Threshold{options.maxSigma, check.sigmas}, Threshold{options.maxEv, check.electronVolts},
        Threshold{options.maxPlanckPercent, check.planckPercent}}) {
    if (!parser.isSet(t.option))
      continue;
    const std::optional<double> value = thresholdOf(parser.value(t.option));
    if (!value)
      return usageError(QStringLiteral("недопустимое значение параметра --%1: «%2» (нужно "
                                       "число не меньше 0, например 0,05)")
                            .arg(t.option.names().constFirst(), parser.value(t.option)));
    t.value = *value;
  }
  CommandLine line;
  line.check = check;
  return line;
}

}  // namespace

std::optional<std::uint64_t> parseSeed(const QString& text) {
  if (text.isEmpty())
    return std::nullopt;
  std::uint64_t value = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (const QChar c : text) {
    if (c < u'0' || c > u'9')
      return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
    if (value > (kMax - digit) / 10)
      return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

CommandLine readCommandLine(const QStringList& arguments) {
  const Options options;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption* option : options.all())
    parser.addOption(*option);
  if (!parser.parse(arguments))
    return parserError(parser, arguments);
  if (parser.isSet(options.help))
    return exitWith(helpText(options));
  if (parser.isSet(options.version))
    return exitWith(QStringLiteral("%1 %2\n").arg(app_info::kName, app_info::kVersion));
  const bool checking = parser.isSet(options.check);
  if (!checking && !parser.positionalArguments().isEmpty()) {
    return usageError(
        QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first()));
  }
  if (!checking) {
    for (const QCommandLineOption* option : options.checkOnly()) {
      if (parser.isSet(*option))
        return usageError(QStringLiteral("параметр --%1 задаётся только вместе с --check")
                              .arg(option->names().constFirst()));
    }
  }
  const bool reporting = parser.isSet(options.report);
  if (parser.isSet(options.output) && !reporting)
    return usageError(QStringLiteral("параметр -o задаётся только вместе с --report"));
  const int commands = int{checking} + int{parser.isSet(options.teacherKeys)} + int{reporting};
  if (commands > 1 ||
      (commands > 0 && (parser.isSet(options.seed) || parser.isSet(options.teacherPub)))) {
    return usageError(
        QStringLiteral("--teacher-keys, --check, --report и запуск установки "
                       "(--seed, --teacher-pub) не сочетаются"));
  }
  if (reporting) {
    if (!parser.isSet(options.output))
      return usageError(QStringLiteral("для --report нужен файл отчёта: -o ОТЧЁТ.pdf"));
    CommandLine line;
    line.report = ReportCommand{parser.value(options.report), parser.value(options.output)};
    return line;
  }
  if (checking)
    return checkLine(options, parser);
  if (parser.isSet(options.teacherKeys)) {
    CommandLine line;
    line.teacherKeys = TeacherKeysCommand{parser.value(options.teacherKeys)};
    return line;
  }

  RunOptions run;
  if (parser.isSet(options.seed)) {
    const QString text = parser.value(options.seed);
    run.seed = parseSeed(text);
    if (!run.seed) {
      return usageError(QStringLiteral("недопустимое значение параметра --seed: «%1» (нужно %2)")
                            .arg(text, seedRange()));
    }
  }
  if (parser.isSet(options.teacherPub))
    run.teacherPub = parser.value(options.teacherPub);
  CommandLine line;
  line.run = run;
  return line;
}

}  // namespace shell
