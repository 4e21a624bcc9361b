// Exposes a spin edit to assistive tools as a spin box with a value.
#include "toolkit/spin_edit_accessible.h"

#include <QLineEdit>

#include "toolkit/spin_edit.h"

namespace toolkit {

namespace {

QAccessibleInterface* spinEditFactory(const QString& className, QObject* object) {
  if (object && object->isWidgetType() &&
      className == QLatin1String(SpinEdit::staticMetaObject.className()))
    return new SpinEditAccessible(static_cast<SpinEdit*>(object));
  return nullptr;
}

}  // namespace

SpinEditAccessible::SpinEditAccessible(SpinEdit* spinEdit)
    : QAccessibleWidget(spinEdit, QAccessible::SpinBox) {}

SpinEdit* SpinEditAccessible::spinEdit() const {
  return static_cast<SpinEdit*>(widget());
}

int SpinEditAccessible::childCount() const {
  return 1;
}

QAccessibleInterface* SpinEditAccessible::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(spinEdit()->editor()) : nullptr;
}

int SpinEditAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && child->object() == spinEdit()->editor() ? 0 : -1;
}

QString SpinEditAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value)
    return spinEdit()->text();
  return QAccessibleWidget::text(t);
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface)
    return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QVariant SpinEditAccessible::currentValue() const {
  return spinEdit()->value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
  spinEdit()->setValue(value.toInt());
}

QVariant SpinEditAccessible::maximumValue() const {
  return spinEdit()->maximum();
}

QVariant SpinEditAccessible::minimumValue() const {
  return spinEdit()->minimum();
}

QVariant SpinEditAccessible::minimumStepSize() const {
  return 1;
}

QStringList SpinEditAccessible::actionNames() const {
  return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                          << QAccessibleActionInterface::decreaseAction();
}

void SpinEditAccessible::doAction(const QString& actionName) {
  if (actionName == QAccessibleActionInterface::increaseAction())
    spinEdit()->step(1);
  else if (actionName == QAccessibleActionInterface::decreaseAction())
    spinEdit()->step(-1);
  else
    QAccessibleWidget::doAction(actionName);
}

void installSpinEditAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&spinEditFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace toolkit
