// "Multi-emulator GameList": a screen's list of games taken from other screens of the project, each
// with the configuration of the screen it comes from.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TGAMEDetailsDlg;

class TMultiEmuListDlg : public QDialog {
    Q_OBJECT
  public:
    TMultiEmuListDlg(nivora::studio::Prompts& prompts, nivora::studio::Pickers& pickers,
                     nivora::studio::DialogRunner run_dialog, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // Loads the screen's list; the origin, the games offered, the titles and the options start afresh
    // for every screen.
    void FormShow();
    void BtConfigOriginClick();
    void BitBtn3Click();  // >>
    void BitBtn1Click();  // >
    void BitBtn2Click();  // <
    void BitBtn4Click();  // <<
    void CheckBoxSortMultiGameListClick();
    void btModifyExtendlistClick();
    void btOkClick();

    const std::vector<std::string>& Rows() const { return rows_; }

    std::string ConfigFile, ScreenName, ProjectDir, AppDir;
    QLineEdit* EditConfigOrigine = nullptr;
    QPushButton* BtConfigOrigin = nullptr;
    QListWidget* ListBoxGameDispo = nullptr;
    QCheckBox* CheckBoxAddSmartText = nullptr;
    QLineEdit* EditSmartTextToAdd = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QListWidget* ListBoxEnhancedList = nullptr;
    QCheckBox* CheckBoxSortMultiGameList = nullptr;
    QPushButton* btModifyExtendlist = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    TGAMEDetailsDlg* GAMEDetailsDlg = nullptr;

  private:
    void LoadOrigin();
    void AddGames(bool selected_only);
    void Refill();
    nivora::studio::Prompts& prompts_;
    nivora::studio::Pickers& pickers_;
    nivora::studio::DialogRunner run_dialog_;
    std::vector<std::string> rows_;
    std::vector<std::string> titles_;
};
