// "Display Names Editor": the titles the front end shows for the items of one screen.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/display_names.h"
#include "studio/main/rules/prompts.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// Paths, controls and click handlers are public, so the code that opens the dialog can reach them
// directly; the title table, the prompts reference and the two grid helpers stay private.
class TDisplayNamesDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TDisplayNamesDlg(nivora::studio::Prompts& prompts, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    void FormShow();
    void ButtonRefreshListClick();
    void Button1Click();
    void btPerformRemoveClick();
    void btPerformReplaceClick();
    void btOkClick();

    // The grid's rows, in grid order.
    std::vector<nivora::studio::NameRow> Rows() const;

    std::string ConfigFile, ScreenName, ProjectDir, AppDir, DictionaryFile;
    // These pointers start null and do not free what they point to, so a control needs a Qt parent
    // to be deleted with the dialog.
    QTableWidget* NameListEditor = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* ButtonRefreshList = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* EditSequenceStart = nullptr;
    QPushButton* btPerformRemove = nullptr;
    QLineEdit* EditReplace = nullptr;
    QLineEdit* EditBy = nullptr;
    QPushButton* btPerformReplace = nullptr;
    QProgressBar* Gauge = nullptr;

  private:
    void SetRows(const std::vector<nivora::studio::NameRow>& rows);
    void LoadTable();
    // Held by reference, so the object given to the constructor must outlive the dialog.
    nivora::studio::Prompts& prompts_;
    // A plain member, so it lasts as long as this dialog object; keeping the titles between
    // openings depends on reusing the same instance.
    std::vector<nivora::studio::NameRow> title_table_;  // ValueListMame: kept while the program runs
};
