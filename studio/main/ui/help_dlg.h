// "Help": the local help pages, one folder per language under "projects\helps".
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QPushButton;
class QTextBrowser;

class THelpDlg : public QDialog {
    Q_OBJECT
  public:
    explicit THelpDlg(QWidget* parent = nullptr);
    // Fills the language list and opens the English page.
    void FormShow();
    void ComboBoxLanguageChange();
    void OpenPage();

    std::string AppDir;
    std::string HelpPage;
    QComboBox* ComboBoxLanguage = nullptr;
    QTextBrowser* WebBrowser = nullptr;
    QPushButton* ButtonClose = nullptr;
};
