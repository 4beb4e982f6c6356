// "Layout Mapping": the sub-layout each game of a list screen is shown with.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/prompts.h"

class QComboBox;
class QListWidget;
class QPushButton;

class TLayoutMapDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TLayoutMapDlg(nivora::studio::Prompts& prompts, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // Lists the sub-layouts, the rows and the filters; false (after the message) when the layout has
    // no sub-layout, and then the dialog is not to be shown.
    bool FormShow();
    void btApplyFilterClick();
    void btApplyClick();
    // Asks, then shows every game mapped to its own name again; the map file is replaced on "Ok" only,
    // so "Cancel" still keeps it.
    void btResetClick();
    void btOkClick();
    std::vector<std::string> Rows() const;

    std::string ConfigFile, ScreenName, ProjectDir, AppDir, MapFile;
    QListWidget* ValueListEditor1 = nullptr;
    QComboBox* ComboBoxFilter = nullptr;
    QPushButton* btApplyFilter = nullptr;
    QComboBox* ComboBoxSubLayout = nullptr;
    QPushButton* btApply = nullptr;
    QPushButton* btReset = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    bool Fill(bool from_file);
    void SetRows(const std::vector<std::string>& rows);
    nivora::studio::Prompts& prompts_;
};
