// The process-wide forms.
#include "app/AboutUnit.h"
#include "app/MainFormSrc.h"
#include "dialogs/DownloadLogFormSrc.h"
#include "dialogs/UpLoadUnit.h"

TForm1* Form1 = nullptr;
TDownloadLogForm* DownloadLogForm = nullptr;
TAbout* About = nullptr;
TUpLoadFrm* UpLoadFrm = nullptr;

namespace {

// A logbook the download dialog has saved: the window says so in its status bar and asks
// whether to open it; Yes closes the dialog and shows the downloaded dives, No leaves the dialog
// open on its "Done!".
void OfferDownloadedLogbook(TForm1& form, TDownloadLogForm& dialog, const QString& path) {
  form.LogbookDownloaded(path);
  if (!form.Ui().AskYesNo(&dialog, QStringLiteral("Download complete"), QStringLiteral("Open downloaded logbook file?"))) {
    return;
  }
  dialog.accept();
  OpenLogbookFile(form, path);
}

}  // namespace

void CreateForms(rq9::DeviceLink& link) {
  Form1 = new TForm1;
  // The dialogs belong to the main window: they stay on top of it and are centred on it. Both
  // transfers go over the one link.
  DownloadLogForm = new TDownloadLogForm(link, Form1);
  About = new TAbout(Form1);
  UpLoadFrm = new TUpLoadFrm(link, Form1);
  QObject::connect(DownloadLogForm, &TDownloadLogForm::LogbookSaved, Form1,
                   [](const QString& path) { OfferDownloadedLogbook(*Form1, *DownloadLogForm, path); });
}

void DestroyForms() {
  delete Form1;  // deletes the dialogs it owns
  Form1 = nullptr;
  DownloadLogForm = nullptr;
  About = nullptr;
  UpLoadFrm = nullptr;
}
