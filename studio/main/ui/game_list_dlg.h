// "Game List Editor" / "Exclude List Editor": moves ROMs of the screen's ROM folder into its game list
// or its exclusion list, one by one or a filter at a time.
#pragma once

#include <QDialog>
#include <string>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/game_list_editor.h"
#include "studio/main/rules/prompts.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class TGameListDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGameListDlg(nivora::studio::Prompts& prompts, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // Fills the lists for the mode in ExcludeMode; false (after the message) when the ROM folder is
    // missing, and then the dialog is not to be shown.
    bool FormShow();

    void ComboBoxFilterChange();
    void btAddToGameListClick();
    void BtAddAllClick();
    void BtRemoveGameClick();
    void BtRemoveAllClick();
    void btOkClick();
    void BtOkExcludeClick();

    const nivora::studio::GameListModel& Model() const { return model_; }

    unsigned char ExcludeMode = 0;
    std::string ConfigFile, ScreenName, ProjectDir, AppDir, GameListFile;

    QListWidget* ListBoxRoms = nullptr;
    QListWidget* ListBoxGameList = nullptr;
    QComboBox* ComboBoxFilter = nullptr;
    QPushButton* btAddToGameList = nullptr;
    QPushButton* BtAddAll = nullptr;
    QPushButton* BtRemoveGame = nullptr;
    QPushButton* BtRemoveAll = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BtOkExclude = nullptr;

  private:
    void Refill();
    nivora::studio::Prompts& prompts_;
    nivora::studio::GameListModel model_;
};
