// The process-wide forms.
#include "app/AboutUnit.h"
#include "app/MainFormSrc.h"
#include "transfer/DownloadLogFormSrc.h"
#include "transfer/UpLoadUnit.h"

TForm1* Form1 = nullptr;
TDownloadLogForm* DownloadLogForm = nullptr;
TAbout* About = nullptr;
TUpLoadFrm* UpLoadFrm = nullptr;

void CreateForms() {
  Form1 = new TForm1;
  // The dialogs belong to the main window: they stay on top of it and are centred on it.
  DownloadLogForm = new TDownloadLogForm(Form1);
  About = new TAbout(Form1);
  UpLoadFrm = new TUpLoadFrm(Form1);
}

void DestroyForms() {
  delete Form1;  // deletes the dialogs it owns
  Form1 = nullptr;
  DownloadLogForm = nullptr;
  About = nullptr;
  UpLoadFrm = nullptr;
}
