// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window shows or tells a screen reader: its title, each
// widget's texts, tips and accessible name and description, its actions and
// their menus, its tables' headers and cells, its charts' titles, axes and
// series, and the whole accessibility tree under it. For the tests of the
// program's languages.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace visible_texts {

// One text and where it was found, for the failure message.
struct Found {
  QString where;
  QString text;
};

class Harvest {
 public:
  void addWidgetTree(QWidget* root) {
    addWidget(root);
    for (QWidget* w : root->findChildren<QWidget*>())
      addWidget(w);
    addAccessible(QAccessible::queryAccessibleInterface(root), 0);
  }

  void add(const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty())
      found_.push_back({where, text});
  }

  const QList<Found>& found() const { return found_; }

  // The texts matching `pattern`, as "where: text" lines.
  QStringList matching(const QRegularExpression& pattern) const {
    QStringList lines;
    for (const Found& f : found_) {
      if (pattern.match(f.text).hasMatch())
        lines << f.where + QStringLiteral(": ") + f.text;
    }
    lines.removeDuplicates();
    return lines;
  }

 private:
  static QString nameOf(const QObject* o) {
    return QString::fromLatin1(o->metaObject()->className()) + u'/' + o->objectName();
  }

  void addActions(const QString& where, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      add(where + QStringLiteral(" action"), a->text());
      add(where + QStringLiteral(" action tip"), a->toolTip());
      if (a->menu() && !menus_.contains(a->menu())) {
        menus_.insert(a->menu());
        add(where + QStringLiteral(" menu"), a->menu()->title());
        addActions(where + QStringLiteral(" menu"), a->menu()->actions());
      }
    }
  }

  void addWidget(QWidget* w) {
    const QString where = nameOf(w);
    if (w->isWindow())
      add(where + QStringLiteral(" title"), w->windowTitle());
    add(where + QStringLiteral(" tip"), w->toolTip());
    add(where + QStringLiteral(" name"), w->accessibleName());
    add(where + QStringLiteral(" description"), w->accessibleDescription());
    addActions(where, w->actions());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      add(where, b->text());
    if (auto* l = qobject_cast<QLabel*>(w))
      add(where, l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      add(where, e->text());
      add(where + QStringLiteral(" placeholder"), e->placeholderText());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
      add(where, g->title());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i)
        add(where + QStringLiteral(" item"), c->itemText(i));
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i)
        add(where + QStringLiteral(" tab"), t->tabText(i));
    }
    if (auto* m = qobject_cast<QMenuBar*>(w))
      addActions(where, m->actions());
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
      addModel(where, v->model(), v->rootIndex());
    if (auto* v = qobject_cast<QChartView*>(w))
      addChart(where, v->chart());
  }

  // The rows the view shows: those under its root.
  void addModel(const QString& where, const QAbstractItemModel* model, const QModelIndex& root) {
    for (int c = 0; c < model->columnCount(root); ++c)
      add(where + QStringLiteral(" header"), model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < std::min(model->rowCount(root), 40); ++r) {
      add(where + QStringLiteral(" row header"), model->headerData(r, Qt::Vertical).toString());
      for (int c = 0; c < model->columnCount(root); ++c) {
        const QModelIndex i = model->index(r, c, root);
        add(where + QStringLiteral(" cell"), i.data().toString());
        add(where + QStringLiteral(" cell tip"), i.data(Qt::ToolTipRole).toString());
      }
    }
  }

  void addChart(const QString& where, const QChart* chart) {
    if (!chart)
      return;
    add(where + QStringLiteral(" chart title"), chart->title());
    for (const QAbstractAxis* axis : chart->axes())
      add(where + QStringLiteral(" axis"), axis->titleText());
    for (const QAbstractSeries* series : chart->series())
      add(where + QStringLiteral(" series"), series->name());
  }

  void addAccessible(QAccessibleInterface* a, int depth) {
    if (!a || !a->isValid() || depth > 30)
      return;
    const QString where = QStringLiteral("accessible ") +
                          (a->object() ? nameOf(a->object()) : QStringLiteral("(no object)"));
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
      add(where, a->text(t));
    for (int i = 0; i < a->childCount(); ++i)
      addAccessible(a->child(i), depth + 1);
  }

  QList<Found> found_;
  QSet<const QMenu*> menus_;
};

// A letter of the Cyrillic alphabet.
inline QRegularExpression cyrillic() {
  return QRegularExpression(QStringLiteral("\\p{Cyrillic}"));
}

// A word of two or more Latin letters, not all capitals (an abbreviation
// such as "CSV" or "PDF" is the same in Russian).
inline QRegularExpression latinWord() {
  return QRegularExpression(QStringLiteral("\\b(?![A-Z]+\\b)[A-Za-z]{2,}\\b"));
}

}  // namespace visible_texts
