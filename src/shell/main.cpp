// The program: builds the main window and the work-function dialog, then runs
// the event loop until the main window is closed.
#include <memory>

#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/unit1.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

int main(int argc, char* argv[]) {
  toolkit::Application app(argc, argv);
  app.setFont(toolkit::uiFont(11));

  auto form1 = std::make_unique<shell::TForm1>();
  shell::Form1 = form1.get();
  // The dialog is built hidden, right after the main window, and reused.
  shell::Form3 = new shell::TForm3(form1.get());

  form1->show();
  const int code = app.exec();
  shell::Form3 = nullptr;
  shell::Form1 = nullptr;
  return code;
}
