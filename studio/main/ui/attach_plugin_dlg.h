// "Attach Plug'ins ": which plug-ins a screen runs, in which order, and their parameters and source.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/ui/studio_services.h"

// Forward declarations are enough, as the class holds only pointers to these types.
class QListWidget;
class QPushButton;
class TCodeEditorDlg;
class TPlugCfgDlg;

class TAttachPluginDlg : public QDialog {
    Q_OBJECT
  public:
    TAttachPluginDlg(nivora::studio::StudioServices services, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // Refills both lists from disk, dropping moves that were not saved.
    void FormShow();
    void btTransfertPlugClick();
    void btRemovePlugClick();
    void ListBoxPlugactifClick();
    void btPlugCfgClick();
    void btViewCodeClick();
    void btCloseClick();
    std::vector<std::string> Attached() const;

    // Empty until Setup fills them.
    std::string ConfigFile, ScreenName, ProjectDir, AppDir;
    QListWidget* FileListBoxPlug = nullptr;
    // Its rows are the only copy of the edited order until btCloseClick saves them.
    QListWidget* ListBoxPlugactif = nullptr;
    QPushButton* btTransfertPlug = nullptr;
    QPushButton* btRemovePlug = nullptr;
    QPushButton* btPlugCfg = nullptr;
    QPushButton* btViewCode = nullptr;
    QPushButton* btClose = nullptr;
    // Both child dialogs have this one as parent, so Qt deletes them with it; they are reused for
    // each opening.
    TCodeEditorDlg* CodeEditorDlg = nullptr;
    TPlugCfgDlg* PlugCfgDlg = nullptr;

  private:
    nivora::studio::StudioServices services_;
};
