// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the command line with QCommandLineParser and checks its values.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTranslator>
#include <cmath>
#include <limits>

#include "app_info.h"

namespace shell {

namespace {

// The command line is read before any application object exists, so its
// texts are looked up in the run's translator itself; the sources are
// marked for lupdate under one context.
class Texts {
 public:
  // A null translator is accepted; the texts then stay in their source language.
  explicit Texts(const QTranslator* translator) : translator_(translator) {}

  // A missing translation comes back empty, and the source text then stands in for it. The sources
  // hold Cyrillic, so they are decoded as UTF-8, not as Latin-1.
  QString operator()(const char* source) const {
    const QString text =
        translator_ ? translator_->translate("shell::CommandLine", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
  }

 private:
  // Not owned: the translator must live as long as this object.
  const QTranslator* translator_;
};

// What a seed must be, for the messages.
QString seedRange(const Texts& texts) {
  // The limit is taken from the type parseSeed() reads into, so the message and the check agree on
  // 18446744073709551615.
  return texts(QT_TRANSLATE_NOOP("shell::CommandLine", "целое число от 0 до %1"))
      .arg(std::numeric_limits<std::uint64_t>::max());
}

// The program's options, in the order the help lists them.
struct Options {
  explicit Options(const Texts& t) : texts(t) {}

  // Must stay the first member: the options below call it in their initialisers, and members are
  // initialised in the order of declaration. It is a reference, so the Texts object has to outlive
  // this one.
  const Texts& texts;
  // A value name, here "N", is what makes the parser demand a value. An option built without one
  // is a plain flag, and giving it a value is a parse error.
  QCommandLineOption seed{
      QStringLiteral("seed"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "Задать начальное значение генератора случайных чисел, "
                              "чтобы повторить запуск: %1. Без него значение берётся "
                              "от часов."))
          .arg(seedRange(texts)),
      QStringLiteral("N")};
  QCommandLineOption teacherPub{
      QStringLiteral("teacher-pub"),
      texts(QT_TRANSLATE_NOOP(
          "shell::CommandLine",
          "Запечатывать работу выхода открытым ключом преподавателя из ФАЙЛА. Без "
          "него ключ teacher.pub ищется в папках настроек (~/.config/photoeffect/, "
          "/etc/xdg/photoeffect/).")),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "ФАЙЛ"))};
  QCommandLineOption teacherKeys{
      QStringLiteral("teacher-keys"),
      texts(QT_TRANSLATE_NOOP(
          "shell::CommandLine",
          "Создать ключи преподавателя в ПАПКЕ: teacher.key (секретный, остаётся у "
          "преподавателя) и teacher.pub (открытый, для компьютеров класса), и выйти.")),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "ПАПКА"))};
  QCommandLineOption check{
      QStringLiteral("check"),
      texts(QT_TRANSLATE_NOOP(
          "shell::CommandLine",
          "Проверить журналы (файлы, папки с ними, архивы zip) секретным ключом из --key и "
          "выйти: 0 — у каждой строки есть итог, 1 — у какой-то нет или журнал мог остаться "
          "непроверенным, 2 — неверные параметры или ключ не читается."))};
  QCommandLineOption key{
      QStringLiteral("key"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "Секретный ключ преподавателя для --check.")),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "ФАЙЛ"))};
  QCommandLineOption csv{
      QStringLiteral("csv"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "С --check: записать ещё и таблицу CSV для электронной "
                              "таблицы.")),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "ФАЙЛ"))};
  QCommandLineOption maxSigma{QStringLiteral("max-sigma"),
                              texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                                      "С --check: зачтено, если A не дальше N σ от "
                                                      "истинной (по умолчанию 3).")),
                              QStringLiteral("N")};
  QCommandLineOption maxEv{
      QStringLiteral("max-ev"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "С --check: и не дальше X эВ (по умолчанию 0,05).")),
      QStringLiteral("X")};
  QCommandLineOption maxPlanckPercent{
      QStringLiteral("max-h-percent"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "С --check: и h не дальше P % от табличного (по умолчанию 5).")),
      QStringLiteral("P")};
  // A flag with no value name: `--allow-typed=1` is refused by the parser and reported through
  // parserError().
  QCommandLineOption allowTyped{
      QStringLiteral("allow-typed"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "С --check: засчитывать и работу выхода, заданную студентом "
                              "вручную в окне «Задать работу выхода».")),
  };
  QCommandLineOption wide{
      QStringLiteral("wide"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "С --check: все столбцы в одной строке (шире 100 знаков).")),
  };
  QCommandLineOption report{
      QStringLiteral("report"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "Записать отчёт по файлу журнала ЖУРНАЛ в файл PDF, "
                              "указанный параметром -o, не открывая окна, и выйти.")),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "ЖУРНАЛ"))};
  // Both names belong to one option, so isSet() and value() answer alike for `-o` and `--output`.
  QCommandLineOption output{
      {QStringLiteral("o"), QStringLiteral("output")},
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "Файл PDF для отчёта (вместе с --report).")),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "ОТЧЁТ.pdf"))};
  QCommandLineOption lang{
      QStringLiteral("lang"),
      texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                              "Язык надписей: ru (русский) или en (английский). Без него — "
                              "язык рабочего стола, если программа на него переведена, "
                              "иначе русский.")),
      QStringLiteral("ru|en")};
  // An ordinary option, not the parser's built-in help: the parser only records it, and
  // readCommandLine() makes the text.
  QCommandLineOption help{
      {QStringLiteral("h"), QStringLiteral("help")},
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "Показать эту справку и выйти."))};
  QCommandLineOption version{
      {QStringLiteral("v"), QStringLiteral("version")},
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "Показать версию программы и выйти."))};

  // The pointers lead into this object and are valid only while it lives. The list feeds both the
  // parser's registration and the help text, so an option left out would be refused as unknown and
  // go undescribed.
  QList<const QCommandLineOption*> all() const {
    return {&seed,   &lang,     &teacherPub, &teacherKeys,      &check,      &key,
            &csv,    &maxSigma, &maxEv,      &maxPlanckPercent, &allowTyped, &wide,
            &report, &output,   &help,       &version};
  }
  // The options that only --check takes.
  QList<const QCommandLineOption*> checkOnly() const {
    // readCommandLine() refuses these when --check is absent. A new option of the check has to be
    // added here too, or it would be accepted and ignored in an ordinary run.
    return {&key, &csv, &maxSigma, &maxEv, &maxPlanckPercent, &allowTyped, &wide};
  }
};

// "-h, --help", "--seed N": an option's names as the help shows them.
QString namesOf(const QCommandLineOption& option) {
  QStringList names;
  // One-letter names take one dash and longer ones two, so the names "o" and "output" come out as
  // "-o, --output".
  for (const QString& name : option.names())
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  QString text = names.join(QStringLiteral(", "));
  // Flags have an empty value name and end after their names, without a trailing space.
  if (!option.valueName().isEmpty())
    text += u' ' + option.valueName();
  return text;
}

// The forms the program is run in, one a line, each with its options: the
// help begins with them, and every refusal of a command line ends with
// them.
QString usageForms(const Texts& texts) {
  // One translatable text with its line breaks inside, so a translation has to keep the breaks and
  // the indents that align the forms.
  return texts(QT_TRANSLATE_NOOP(
      "shell::CommandLine",
      "Использование: photoeffect [--lang ru|en] [--seed N] [--teacher-pub ФАЙЛ]\n"
      "       photoeffect [--lang ru|en] --report ЖУРНАЛ -o ОТЧЁТ.pdf\n"
      "       photoeffect [--lang ru|en] --teacher-keys ПАПКА\n"
      "       photoeffect [--lang ru|en] --check --key teacher.key [--csv ФАЙЛ] [--max-sigma N]\n"
      "                   [--max-ev X] [--max-h-percent P] [--allow-typed] [--wide]\n"
      "                   ЖУРНАЛ_ИЛИ_ПАПКА...\n"
      "       photoeffect --help | --version\n"));
}

// The forms and every option with its description.
QString helpText(const Options& options, const Texts& texts) {
  QString text = usageForms(texts) +
                 texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                         "\nЛабораторная работа «Фотоэффект»: модель установки для "
                                         "изучения внешнего фотоэффекта.\n\nПараметры:\n"));
  // The order of all() is the order on the screen.
  for (const QCommandLineOption* option : options.all()) {
    // Both strings go into one arg() call, so a "%1" or "%2" inside the first would not be taken
    // for a placeholder while the second is filled in.
    text += QStringLiteral("  %1\n      %2\n").arg(namesOf(*option), option->description());
  }
  return text;
}

// What follows an error message: the forms and a pointer to --help, without the long list of
// options.
QString usageText(const Texts& texts) {
  return usageForms(texts) +
         texts(QT_TRANSLATE_NOOP("shell::CommandLine", "Подробнее: photoeffect --help\n"));
}

// Every refusal in this file ends here, so each has the same shape: the program's name, the
// message, the usage. No command is set in the result, only the status and the error text.
CommandLine usageError(const QString& message, const Texts& texts) {
  CommandLine line;
  line.exitStatus = kUsageError;
  // The usage is appended after arg() has run, so nothing in it can be taken for a placeholder.
  line.err = QStringLiteral("photoeffect: %1\n").arg(message) + usageText(texts);
  return line;
}

// For requests answered by text alone, such as --help and --version: no command is set, and the
// exit status keeps its default.
CommandLine exitWith(const QString& out) {
  CommandLine line;
  line.out = out;
  return line;
}

// The option as it was typed, dashes and any value included.
QString typedOption(const QString& name, const QStringList& arguments) {
  // Starts from 1 because the first argument is the program's own name.
  for (const QString& argument : arguments.mid(1)) {
    // Only the part before "=" is compared, but the whole argument is returned: for the name
    // "sed", `--sed=5` matches as "--sed" and is shown with its "=5".
    const QString bare = argument.section(u'=', 0, 0);
    if (bare.startsWith(u'-') && bare.mid(bare.startsWith(QLatin1String("--")) ? 2 : 1) == name)
      return argument;
  }
  // Reached when no argument matches the name; the message then still gets an option with its
  // dashes.
  return QStringLiteral("--") + name;
}

// The name of an option as the parser reports it ("--seed", "-seed"), without
// its dashes.
QString bareName(const QString& option) {
  // Counts every leading dash, so "-seed" and "--seed" both give "seed"; a string of dashes alone
  // gives an empty name.
  qsizetype dashes = 0;
  while (dashes < option.size() && option[dashes] == u'-')
    ++dashes;
  return option.mid(dashes);
}

// The option `typed` (as the student typed it) given no value.
CommandLine missingValue(const QString& typed, const Texts& texts) {
  // The bare name picks the message, so one dash or two make no difference. Options with a narrow
  // set of values get a hint at what is wanted; the rest share the general message, which shows
  // the option as typed.
  const QString name = bareName(typed);
  if (name == QLatin1String("seed"))
    return usageError(
        texts(QT_TRANSLATE_NOOP("shell::CommandLine", "у параметра --seed нет значения (нужно %1)"))
            .arg(seedRange(texts)),
        texts);
  // Both names are tested because the parser reports the one that was typed, not the option's
  // first name.
  if (name == QLatin1String("o") || name == QLatin1String("output"))
    return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                              "у параметра -o нет значения (нужен файл PDF)")),
                      texts);
  if (name == QLatin1String("lang"))
    return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                              "у параметра --lang нет значения (нужно ru или en)")),
                      texts);
  return usageError(
      texts(QT_TRANSLATE_NOOP("shell::CommandLine", "у параметра %1 нет значения")).arg(typed),
      texts);
}

// The parser's own failures, in our words: an unknown option, a missing
// value, or a value given to an option that takes none, named as typed. The
// parser has no application object to translate its texts with, so it says
// them in its English source, which is read here.
CommandLine parserError(const QCommandLineParser& parser, const QStringList& arguments,
                        const Texts& texts) {
  // Asked before the error text is read, since neither pattern below describes an unknown option.
  // Only the first unknown name is reported.
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString typed = typedOption(parser.unknownOptionNames().first(), arguments);
    return usageError(
        texts(QT_TRANSLATE_NOOP("shell::CommandLine", "неизвестный параметр «%1»")).arg(typed),
        texts);
  }
  // These patterns depend on Qt's exact English wording. They are anchored at both ends, so a
  // quote inside the option's name stays in the capture. Being static, they are built once.
  static const QRegularExpression kMissing(QStringLiteral("^Missing value after '(.*)'\\.$"));
  static const QRegularExpression kUnexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
  const QString error = parser.errorText();
  if (const QRegularExpressionMatch m = kMissing.match(error); m.hasMatch())
    return missingValue(m.captured(1), texts);
  if (const QRegularExpressionMatch m = kUnexpected.match(error); m.hasMatch())
    return usageError(
        texts(QT_TRANSLATE_NOOP("shell::CommandLine", "параметр %1 задаётся без значения"))
            .arg(m.captured(1)),
        texts);
  // An error in any other wording is shown as the parser gave it, so a change in Qt's texts costs
  // the translation but not the refusal.
  return usageError(error, texts);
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

// Turns a parsed line with --check into a CheckCommand, or into the first refusal met: the key,
// then the paths, then the thresholds. It relies on readCommandLine() having already ruled out the
// other commands and the options of an ordinary run.
CommandLine checkLine(const Options& options, const QCommandLineParser& parser,
                      const Texts& texts) {
  CheckCommand check;
  if (!parser.isSet(options.key))
    return usageError(
        texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                "для --check нужен секретный ключ: --key teacher.key")),
        texts);
  check.key = parser.value(options.key);
  // Everything that is not an option or an option's value counts as a path; whether the paths
  // exist is not tested here.
  check.paths = parser.positionalArguments();
  if (check.paths.isEmpty())
    return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                              "для --check нужны журналы или папки с ними")),
                      texts);
  if (parser.isSet(options.csv))
    check.csv = parser.value(options.csv);
  check.allowTyped = parser.isSet(options.allowTyped);
  check.wide = parser.isSet(options.wide);
  // Ties an option to the field it fills. Both members are references, so writing `value` writes
  // straight into `check`, which must outlive the entry.
  struct Threshold {
    const QCommandLineOption& option;
    double& value;
  };
  for (const Threshold& t :
       {Threshold{options.maxSigma, check.sigmas}, Threshold{options.maxEv, check.electronVolts},
        Threshold{options.maxPlanckPercent, check.planckPercent}}) {
    // An option not given leaves its field at CheckCommand's own default.
    if (!parser.isSet(t.option))
      continue;
    const std::optional<double> value = thresholdOf(parser.value(t.option));
    // The message names the option by its first name and quotes the value as typed, comma
    // included, not as thresholdOf() rewrote it.
    if (!value)
      return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                                "недопустимое значение параметра --%1: «%2» (нужно "
                                                "число не меньше 0, например 0,05)"))
                            .arg(t.option.names().constFirst(), parser.value(t.option)),
                        texts);
    t.value = *value;
  }
  CommandLine line;
  line.check = check;
  return line;
}

}  // namespace

// Reads a whole string of decimal digits. Empty text, signs, spaces and numbers above the 64-bit
// limit give nothing, while leading zeros are allowed: "007" is 7.
std::optional<std::uint64_t> parseSeed(const QString& text) {
  if (text.isEmpty())
    return std::nullopt;
  std::uint64_t value = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (const QChar c : text) {
    // Compared with the ASCII digits on purpose: QChar::isDigit() would let in digits of other
    // scripts, for which the subtraction below gives wrong values.
    if (c < u'0' || c > u'9')
      return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
    // Tests before multiplying, because unsigned overflow would wrap silently. With value
    // 1844674407370955161, the digit 5 gives the limit (kMax - 5) / 10 = 1844674407370955161 and
    // passes, making exactly kMax; the digit 6 gives 1844674407370955160 and is refused.
    if (value > (kMax - digit) / 10)
      return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Scans the raw arguments without the parser and reports no error: a bad value just gives no
// language here, and readCommandLine() is what refuses it. The last --lang decides, so `--lang en
// --lang xx` gives none.
std::optional<Language> requestedLanguage(const QStringList& arguments) {
  std::optional<Language> language;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // After a bare "--" the parser takes everything as positional, so a later "--lang" is not an
    // option.
    if (argument == QLatin1String("--"))
      break;
    // The single dash is accepted because the parser, in its long-option mode, accepts it too. The
    // `++i` below consumes the value, so it is not examined as an option itself; a --lang at the
    // very end changes nothing.
    if (argument == QLatin1String("--lang") || argument == QLatin1String("-lang")) {
      if (i + 1 < arguments.size())
        language = languageNamed(arguments[++i]);
    } else if (argument.startsWith(QLatin1String("--lang=")) ||
               argument.startsWith(QLatin1String("-lang="))) {
      // Takes everything after the first "=", so `--lang=en` gives "en" and `--lang=` gives an
      // empty name.
      language = languageNamed(argument.section(u'=', 1));
    }
  }
  return language;
}

// Parses, answers --help and --version, refuses bad combinations, and only then fills in one
// command or the options of an ordinary run. The checks return at the first failure, so their
// order decides which message a line with several mistakes gets.
CommandLine readCommandLine(const QStringList& arguments, const QTranslator* translator) {
  // Has to be declared before `options`, which keeps a reference to it.
  const Texts texts(translator);
  const Options options(texts);
  QCommandLineParser parser;
  // In the parser's default mode `-seed` would be read as the bundled letters s, e, e and d; here
  // it means the same as `--seed`.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption* option : options.all())
    parser.addOption(*option);
  // parse() only reports failure, whereas process() would print the message and end the program
  // itself, and it needs an application object.
  if (!parser.parse(arguments))
    return parserError(parser, arguments, texts);
  // Comes before the checks of combinations, so `--check --help` shows the help rather than asking
  // for a key. A line the parser cannot read is still refused first.
  if (parser.isSet(options.help))
    return exitWith(helpText(options, texts));
  if (parser.isSet(options.version))
    return exitWith(QStringLiteral("%1 %2\n").arg(app_info::kName, app_info::kVersion));
  // Checked first, as every command takes it.
  std::optional<Language> language;
  // An unknown language is an error for any command, even one that does not otherwise use the
  // value.
  if (parser.isSet(options.lang)) {
    const QString text = parser.value(options.lang);
    language = languageNamed(text);
    if (!language) {
      return usageError(
          texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                  "недопустимое значение параметра --lang: «%1» (нужно ru или en)"))
              .arg(text),
          texts);
    }
  }
  const bool checking = parser.isSet(options.check);
  // Only --check takes positional arguments; elsewhere a stray word is refused rather than
  // ignored.
  if (!checking && !parser.positionalArguments().isEmpty()) {
    return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine", "лишний аргумент «%1»"))
                          .arg(parser.positionalArguments().first()),
                      texts);
  }
  // The first option in checkOnly()'s order is named, not the first one typed.
  if (!checking) {
    for (const QCommandLineOption* option : options.checkOnly()) {
      if (parser.isSet(*option))
        return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                                  "параметр --%1 задаётся только вместе с --check"))
                              .arg(option->names().constFirst()),
                          texts);
    }
  }
  const bool reporting = parser.isSet(options.report);
  if (parser.isSet(options.output) && !reporting)
    return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                              "параметр -o задаётся только вместе с --report")),
                      texts);
  // Counts the commands given, as they exclude one another: `--check --report` makes 2 and is
  // refused. `--check --seed 5` makes 1, but the seed belongs to an ordinary run, so it is refused
  // as well. --lang is left out of the test because it goes with everything.
  const int commands = int{checking} + int{parser.isSet(options.teacherKeys)} + int{reporting};
  if (commands > 1 ||
      (commands > 0 && (parser.isSet(options.seed) || parser.isSet(options.teacherPub)))) {
    return usageError(
        texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                "--teacher-keys, --check, --report и запуск установки "
                                "(--seed, --teacher-pub) не сочетаются")),
        texts);
  }
  if (reporting) {
    // The reverse case, -o without --report, was refused above, so from here the two stand
    // together.
    if (!parser.isSet(options.output))
      return usageError(texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                                "для --report нужен файл отчёта: -o ОТЧЁТ.pdf")),
                        texts);
    CommandLine line;
    line.report = ReportCommand{parser.value(options.report), parser.value(options.output)};
    return line;
  }
  // Called only now, so its messages about a missing key or paths appear once the combination is
  // known to be valid.
  if (checking)
    return checkLine(options, parser, texts);
  if (parser.isSet(options.teacherKeys)) {
    CommandLine line;
    line.teacherKeys = TeacherKeysCommand{parser.value(options.teacherKeys)};
    return line;
  }

  // No command was given, so this is an ordinary run of the bench; each field stays unset unless
  // its option is present.
  RunOptions run;
  if (parser.isSet(options.seed)) {
    const QString text = parser.value(options.seed);
    run.seed = parseSeed(text);
    // Since the option is present, an empty result can only mean a bad value, `--seed=` included.
    // The text and the range go into one arg() call: with chained calls, a typed "%2" would be
    // replaced by the range.
    if (!run.seed) {
      return usageError(
          texts(QT_TRANSLATE_NOOP("shell::CommandLine",
                                  "недопустимое значение параметра --seed: «%1» (нужно %2)"))
              .arg(text, seedRange(texts)),
          texts);
    }
  }
  // Empty when --lang was not given; a given one was validated above.
  run.language = language;
  // Only the path is passed on; the file is not opened here.
  if (parser.isSet(options.teacherPub))
    run.teacherPub = parser.value(options.teacherPub);
  CommandLine line;
  line.run = run;
  return line;
}

}  // namespace shell
