// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one of the program's translations (a Qt Linguist .ts file) into the
// table the page's core takes (texts::Lexicon's [context, source,
// translation] triples, as JSON), so that the page speaks the program's own
// translation and no second list of texts exists. Texts with no finished
// translation are left out: the page shows their Russian source, as the
// program does.
//   photo_translation_table <file.ts> <file.json>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// The finished messages of the .ts file being read.
QJsonArray tableOf(QXmlStreamReader& xml) {
  QJsonArray table;
  QString context;
  QString source;
  QString translation;
  bool finished = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        source.clear();
        translation.clear();
        finished = false;
      } else if (name == u"source") {
        source = xml.readElementText();
      } else if (name == u"translation") {
        finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
        translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      }
    } else if (xml.isEndElement() && xml.name() == u"message") {
      if (finished && !translation.isEmpty())
        table.append(QJsonArray{context, source, translation});
    }
  }
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: photo_translation_table <file.ts> <file.json>\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
    return 1;
  }
  QXmlStreamReader xml(&in);
  const QJsonArray table = tableOf(xml);
  if (xml.hasError() || table.isEmpty()) {
    std::fprintf(stderr, "%s: no translation read (%s)\n", argv[1],
                 qPrintable(xml.hasError() ? xml.errorString() : QStringLiteral("empty")));
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(QJsonDocument(table).toJson(QJsonDocument::Compact)) < 0) {
    std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
    return 1;
  }
  return 0;
}
