// Reads the command line with QCommandLineParser and checks its values.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <limits>

namespace shell {

namespace {

// What a seed must be, for the messages.
QString seedRange() {
  return QStringLiteral("нужно целое число от 0 до %1")
      .arg(std::numeric_limits<std::uint64_t>::max());
}

CommandLine usageError(const QString& message) {
  CommandLine line;
  line.exitStatus = kUsageError;
  line.err = QStringLiteral("photoeffect: %1\n").arg(message);
  return line;
}

// The parser's own failures, in our words: a missing value or an unknown
// option, named with what was typed.
CommandLine parserError(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty()) {
    // The option as it was typed, dashes and any value included.
    const QString name = parser.unknownOptionNames().first();
    QString typed = QStringLiteral("--") + name;
    for (const QString& argument : arguments.mid(1)) {
      const QString bare = argument.section(u'=', 0, 0);
      if (bare.startsWith(u'-') && bare.mid(bare.startsWith(QLatin1String("--")) ? 2 : 1) == name) {
        typed = argument;
        break;
      }
    }
    return usageError(QStringLiteral("неизвестный параметр «%1»").arg(typed));
  }
  if (arguments.constLast().startsWith(QLatin1String("--seed")))
    return usageError(QStringLiteral("у параметра --seed нет значения (%1)").arg(seedRange()));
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
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption seedOption(
      QStringLiteral("seed"),
      QStringLiteral("Задать начальное значение генератора случайных чисел, чтобы повторить "
                     "запуск (%1).")
          .arg(seedRange()),
      QStringLiteral("N"));
  parser.addOption(seedOption);
  if (!parser.parse(arguments))
    return parserError(parser, arguments);
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(
        QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first()));
  }

  RunOptions options;
  if (parser.isSet(seedOption)) {
    const QString text = parser.value(seedOption);
    options.seed = parseSeed(text);
    if (!options.seed) {
      return usageError(QStringLiteral("недопустимое значение параметра --seed: «%1» (%2)")
                            .arg(text, seedRange()));
    }
  }
  CommandLine line;
  line.run = options;
  return line;
}

}  // namespace shell
