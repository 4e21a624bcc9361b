// SPDX-License-Identifier: GPL-3.0-or-later
// Records the accessibility events that widgets send, as a screen reader connected to the
// program would receive them, so that tests can check what a reader is told.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// While one exists, accessibility is active (as when a reader connects; the
// offscreen platform has none connected) and every event that reaches the
// platform is recorded instead: only events whose object has a valid
// accessible interface get that far, as on a real desktop.
class AccessibilityRecorder {
 public:
  struct Record {
    QAccessible::Event type;
    QPointer<QObject> object;  // the object of the interface the event is about
    QString detail;            // see describe()
  };

  AccessibilityRecorder() {
    current() = this;
    QAccessible::installUpdateHandler(&AccessibilityRecorder::handle);
    if (QPlatformAccessibility* platform = platformAccessibility())
      platform->setActive(true);
  }

  ~AccessibilityRecorder() {
    if (QPlatformAccessibility* platform = platformAccessibility())
      platform->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current() = nullptr;
  }

  AccessibilityRecorder(const AccessibilityRecorder&) = delete;
  AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

  static bool available() { return platformAccessibility() != nullptr; }

  void clear() { records_.clear(); }
  const QList<Record>& records() const { return records_; }

  // The events about `object`, each as describe() writes it, in the order
  // they came, keeping only those of the given types (all when empty).
  QStringList about(const QObject* object, const QList<QAccessible::Event>& types = {}) const {
    QStringList out;
    for (const Record& r : records_) {
      if (r.object == object && (types.isEmpty() || types.contains(r.type)))
        out << r.detail;
    }
    return out;
  }

  // Whether any event was about `object`.
  bool anyAbout(const QObject* object) const {
    for (const Record& r : records_) {
      if (r.object == object)
        return true;
    }
    return false;
  }

  // "focus", "value 301", "updated 0 '300' '301'", "inserted 2 '0'",
  // "removed 2 '1'", "caret 3", "selection 0-3" (or "selection none"),
  // "name 'X'" and "show 'X'" with the object's name as it stands at the
  // event, and the event's number in hexadecimal for anything else.
  static QString describe(QAccessibleEvent* event) {
    const auto quoted = [](const QString& s) { return u'\'' + s + u'\''; };
    const auto nameNow = [event] {
      QAccessibleInterface* face = event->accessibleInterface();
      return face ? face->text(QAccessible::Name) : QString();
    };
    switch (event->type()) {
      case QAccessible::Focus:
        return QStringLiteral("focus");
      case QAccessible::NameChanged:
        return QStringLiteral("name ") + quoted(nameNow());
      case QAccessible::ObjectShow:
        return QStringLiteral("show ") + quoted(nameNow());
      case QAccessible::ValueChanged:
        return QStringLiteral("value ") +
               static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
      case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        return QStringLiteral("updated %1 %2 %3")
            .arg(e->changePosition())
            .arg(quoted(e->textRemoved()), quoted(e->textInserted()));
      }
      case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        return QStringLiteral("inserted %1 %2")
            .arg(e->changePosition())
            .arg(quoted(e->textInserted()));
      }
      case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        return QStringLiteral("removed %1 %2")
            .arg(e->changePosition())
            .arg(quoted(e->textRemoved()));
      }
      case QAccessible::TextCaretMoved:
        return QStringLiteral("caret %1")
            .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
      case QAccessible::TextSelectionChanged: {
        auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        if (e->selectionStart() < 0)
          return QStringLiteral("selection none");
        return QStringLiteral("selection %1-%2").arg(e->selectionStart()).arg(e->selectionEnd());
      }
      default:
        return QStringLiteral("event 0x%1").arg(static_cast<int>(event->type()), 0, 16);
    }
  }

 private:
  static QPlatformAccessibility* platformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
  }

  static AccessibilityRecorder*& current() {
    static AccessibilityRecorder* recorder = nullptr;
    return recorder;
  }

  static void handle(QAccessibleEvent* event) {
    AccessibilityRecorder* recorder = current();
    if (!recorder)
      return;
    QAccessibleInterface* face = event->accessibleInterface();
    recorder->records_.append({event->type(), face ? face->object() : nullptr, describe(event)});
  }

  QList<Record> records_;
};
