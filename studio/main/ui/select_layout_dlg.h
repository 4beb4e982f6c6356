// "Select a Layout": the layouts of the studio's layout store with their previews; "Import Layout"
// copies a folder into the store. "Select" with no layout chosen is refused, so it never empties the
// caller's layout field.
#pragma once

#include <QDialog>
#include <string>

#include "studio/main/ui/studio_services.h"

class QLabel;
class QListWidget;
class QPushButton;

class TSelectLayoutDlg : public QDialog {
    Q_OBJECT
  public:
    TSelectLayoutDlg(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void FormShow();
    void ListLayoutsClick();
    void ButtonImportClick();
    void ButtonSelectClick();

    std::string AppDir;
    std::string SelectedLayout;
    QListWidget* ListLayouts = nullptr;
    QLabel* Preview = nullptr;
    QLabel* NoPreview = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonSelect = nullptr;
    QPushButton* ButtonCancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    nivora::studio::StudioServices& services_;
};
