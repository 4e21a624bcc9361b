// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the command line with QCommandLineParser and checks its values.
#include "shell/command_line.h"

#include <QCommandLineParser>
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
    return {&seed, &report, &output, &help, &version};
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
      "Использование: photoeffect [параметры]\n\n"
      "Лабораторная работа «Фотоэффект»: модель установки для изучения внешнего "
      "фотоэффекта.\n\nПараметры:\n");
  for (const QCommandLineOption* option : options.all()) {
    text += QStringLiteral("  %1\n      %2\n").arg(namesOf(*option), option->description());
  }
  return text;
}

QString usageLine() {
  return QStringLiteral(
      "Использование: photoeffect [--seed N] [--report ЖУРНАЛ -o ОТЧЁТ.pdf] [--help] "
      "[--version]; подробнее: photoeffect --help\n");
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
  if (arguments.constLast().startsWith(QLatin1String("--report")))
    return usageError(QStringLiteral("у параметра --report нет значения (нужен файл журнала)"));
  if (arguments.constLast() == QLatin1String("-o") ||
      arguments.constLast().startsWith(QLatin1String("--output")))
    return usageError(QStringLiteral("у параметра -o нет значения (нужен файл PDF)"));
  return usageError(parser.errorText());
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
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(
        QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first()));
  }
  if (parser.isSet(options.help))
    return exitWith(helpText(options));
  if (parser.isSet(options.version))
    return exitWith(QStringLiteral("%1 %2\n").arg(app_info::kName, app_info::kVersion));

  RunOptions run;
  if (parser.isSet(options.seed)) {
    const QString text = parser.value(options.seed);
    run.seed = parseSeed(text);
    if (!run.seed) {
      return usageError(QStringLiteral("недопустимое значение параметра --seed: «%1» (нужно %2)")
                            .arg(text, seedRange()));
    }
  }
  if (parser.isSet(options.report) != parser.isSet(options.output)) {
    return usageError(parser.isSet(options.report)
                          ? QStringLiteral("у параметра --report нет файла отчёта -o ОТЧЁТ.pdf")
                          : QStringLiteral("параметр -o задаётся только вместе с --report"));
  }
  run.reportJournal = parser.value(options.report);
  run.reportOutput = parser.value(options.output);
  CommandLine line;
  line.run = run;
  return line;
}

}  // namespace shell
