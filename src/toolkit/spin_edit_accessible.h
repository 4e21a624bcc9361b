// The accessible interface of the spin edit, so that assistive tools can read and drive its value.
#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class SpinEdit;

// Role SpinBox with a value interface (current value, minimum, maximum,
// step 1) and increase/decrease actions. Its one child is the line edit;
// the buttons are reached through the actions.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* spinEdit);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  SpinEdit* spinEdit() const;
};

// Installs, once per process, the factory that gives every SpinEdit this
// interface.
void installSpinEditAccessibility();

}  // namespace toolkit
