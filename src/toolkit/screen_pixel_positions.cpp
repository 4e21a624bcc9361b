// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in in front of Qt's AT-SPI objects that answers where things are in the screen's pixels.
#include "toolkit/screen_pixel_positions.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <optional>

namespace toolkit {

namespace {

// The bridge's connection to the accessibility bus and the path under which
// its objects stand, as Qt names them.
const QString kConnectionName = QStringLiteral("a11y");
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kStandInName = QStringLiteral("toolkit::ScreenPixelPositions");

// AT-SPI's coordinate types.
constexpr uint kScreenCoordinates = 0;
constexpr uint kWindowCoordinates = 1;
constexpr uint kParentCoordinates = 2;

QAccessibleInterface* interfaceAt(const QString& path) {
  if (path == kRootPath)
    return QAccessible::queryAccessibleInterface(qApp);
  if (!path.startsWith(kObjectsPath + u'/'))
    return nullptr;
  bool isNumber = false;
  const QAccessible::Id id = path.mid(kObjectsPath.size() + 1).toUInt(&isNumber);
  return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

QString pathOf(QAccessibleInterface* iface) {
  if (!iface || !iface->isValid())
    return kNullPath;
  if (iface->role() == QAccessible::Application)
    return kRootPath;
  return kObjectsPath + u'/' + QString::number(QAccessible::uniqueId(iface));
}

// The window whose scale a position of `iface` is in: its own, or the
// nearest ancestor's.
const QWindow* windowOf(QAccessibleInterface* iface) {
  for (QAccessibleInterface* at = iface; at; at = at->parent()) {
    if (const QWindow* window = at->window())
      return window;
  }
  return nullptr;
}

// A rectangle in the program's global device-independent pixels, in the
// screen's.
QRect toScreen(const QRect& rect, const QWindow* window) {
  if (!window || !rect.isValid())
    return rect;
  const QPoint topLeft = QHighDpi::toNativeGlobalPosition(rect.topLeft(), window);
  const QPoint end = QHighDpi::toNativeGlobalPosition(
      rect.topLeft() + QPoint(rect.width(), rect.height()), window);
  return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// A screen's point in the program's global device-independent pixels.
QPoint fromScreen(const QPoint& point, const QWindow* window) {
  return window ? QHighDpi::fromNativeGlobalPosition(point, window) : point;
}

// Where the coordinates of `type` start, in the screen's pixels: the screen's
// origin, the window's client area, or the parent object.
QPoint originOf(QAccessibleInterface* iface, uint type) {
  const QWindow* window = windowOf(iface);
  if (type == kWindowCoordinates && window)
    return QHighDpi::toNativeGlobalPosition(window->geometry().topLeft(), window);
  if (type == kParentCoordinates && iface->parent())
    return toScreen(iface->parent()->rect(), windowOf(iface->parent())).topLeft();
  return {};
}

QRect inCoordinates(QAccessibleInterface* iface, const QRect& logical, uint type) {
  const QRect screen = toScreen(logical, windowOf(iface));
  return screen.isValid() ? screen.translated(-originOf(iface, type)) : screen;
}

// A point of coordinate type `type` in the program's global device-independent
// pixels.
QPoint toLogical(QAccessibleInterface* iface, const QPoint& point, uint type) {
  return fromScreen(point + originOf(iface, type), windowOf(iface));
}

QVariant rectStruct(const QRect& rect) {
  QDBusArgument argument;
  argument.beginStructure();
  argument << rect.x() << rect.y() << rect.width() << rect.height();
  argument.endStructure();
  return QVariant::fromValue(argument);
}

QVariant objectReference(const QDBusConnection& connection, const QString& path) {
  QDBusArgument argument;
  argument.beginStructure();
  argument << connection.baseService() << QDBusObjectPath(path);
  argument.endStructure();
  return QVariant::fromValue(argument);
}

class ScreenPixelPositions : public QDBusVirtualObject {
 public:
  ScreenPixelPositions(QDBusVirtualObject* bridge, QObject* parent)
      : QDBusVirtualObject(parent), bridge_(bridge) {
    setObjectName(kStandInName);
  }

  QString introspect(const QString& path) const override {
    return bridge_ ? bridge_->introspect(path) : QString();
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.type() == QDBusMessage::MethodCallMessage) {
      QAccessibleInterface* iface = interfaceAt(message.path());
      if (iface && iface->isValid()) {
        const QVariantList args = message.arguments();
        std::optional<QVariantList> reply;
        if (message.interface() == kComponent)
          reply = componentReply(iface, message.member(), args, connection);
        else if (message.interface() == kText && iface->textInterface())
          reply = textReply(iface, message.member(), args);
        if (reply) {
          connection.send(message.createReply(*reply));
          return true;
        }
      }
    }
    return bridge_ && bridge_->handleMessage(message, connection);
  }

 private:
  static std::optional<QVariantList> componentReply(QAccessibleInterface* iface,
                                                    const QString& member, const QVariantList& args,
                                                    const QDBusConnection& connection) {
    if (member == u"GetExtents" && args.size() == 1)
      return QVariantList{rectStruct(inCoordinates(iface, iface->rect(), args[0].toUInt()))};
    if (member == u"GetPosition" && args.size() == 1) {
      const QRect box = inCoordinates(iface, iface->rect(), args[0].toUInt());
      return QVariantList{box.x(), box.y()};
    }
    if (member == u"GetSize" && args.isEmpty()) {
      const QRect box = inCoordinates(iface, iface->rect(), kScreenCoordinates);
      return QVariantList{box.width(), box.height()};
    }
    if ((member == u"Contains" || member == u"GetAccessibleAtPoint") && args.size() == 3) {
      const QPoint at = toLogical(iface, {args[0].toInt(), args[1].toInt()}, args[2].toUInt());
      if (member == u"Contains")
        return QVariantList{iface->rect().contains(at)};
      // The deepest object under the point, as the bridge looks for it.
      QAccessibleInterface* found = nullptr;
      for (QAccessibleInterface* child = iface->childAt(at.x(), at.y()); child;
           child = child->childAt(at.x(), at.y()))
        found = child;
      return QVariantList{objectReference(connection, pathOf(found))};
    }
    return std::nullopt;
  }

  static std::optional<QVariantList> textReply(QAccessibleInterface* iface, const QString& member,
                                               const QVariantList& args) {
    QAccessibleTextInterface* text = iface->textInterface();
    const auto box = [&](const QRect& logical, uint type) {
      const QRect r = inCoordinates(iface, logical, type);
      return QVariantList{r.x(), r.y(), r.width(), r.height()};
    };
    if (member == u"GetCharacterExtents" && args.size() == 2)
      return box(text->characterRect(args[0].toInt()), args[1].toUInt());
    if (member == u"GetRangeExtents" && args.size() == 3) {
      const int start = args[0].toInt();
      const int end = args[1].toInt();
      QRect all = text->characterRect(start);
      for (int i = start + 1; i < end; ++i)
        all |= text->characterRect(i);
      return box(all, args[2].toUInt());
    }
    if (member == u"GetOffsetAtPoint" && args.size() == 3) {
      const QPoint at = toLogical(iface, {args[0].toInt(), args[1].toInt()}, args[2].toUInt());
      return QVariantList{text->offsetAtPoint(at)};
    }
    return std::nullopt;
  }

  QPointer<QDBusVirtualObject> bridge_;
};

// Puts the stand-in in front of the bridge's objects, once they are there.
// Returns whether there is nothing more to wait for.
bool standInFront() {
  QDBusConnection connection(kConnectionName);
  if (!connection.isConnected())
    return false;
  QObject* registered = connection.objectRegisteredAt(kObjectsPath);
  if (!registered)
    return false;
  // Another copy of this library in the process (a loaded module) may have
  // put its stand-in there already.
  if (registered->objectName() == kStandInName)
    return true;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
  if (!bridge)
    return true;
  auto* standIn = new ScreenPixelPositions(bridge, bridge);
  connection.unregisterObject(kObjectsPath);
  if (!connection.registerVirtualObject(kObjectsPath, standIn, QDBusConnection::SubPath)) {
    // Give the bridge its place back rather than leave the tool with nothing.
    delete standIn;
    connection.registerVirtualObject(kObjectsPath, bridge, QDBusConnection::SubPath);
  }
  return true;
}

// The bridge registers its objects right after accessibility turns on; the
// stand-in follows a moment later, tried a few times.
void standInSoon(int triesLeft = 25) {
  QTimer::singleShot(triesLeft == 25 ? 0 : 200, qApp, [triesLeft] {
    if (!standInFront() && triesLeft > 1)
      standInSoon(triesLeft - 1);
  });
}

class ActivationWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active)
      standInSoon();
  }
};

}  // namespace

void installScreenPixelPositions() {
  static const bool installed = [] {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
      return false;
    static ActivationWatch watch;
    QAccessible::installActivationObserver(&watch);
    if (QAccessible::isActive())
      standInSoon();
    return true;
  }();
  (void)installed;
}

}  // namespace toolkit
