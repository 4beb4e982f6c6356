// "Help Nivora!": the daily page, a local page shown at start once a day.
#pragma once

#include <QDialog>
#include <string>

class QPushButton;
class QTextBrowser;

class THelpNivoraDlg : public QDialog {
    Q_OBJECT
  public:
    explicit THelpNivoraDlg(QWidget* parent = nullptr);
    // APP_DIR holds "date.time"; ADDRESS is the daily page; TODAY the date to write.
    void Setup(const std::string& app_dir, const std::string& address, const std::string& today);
    // The address the view shows now.
    std::string ShownAddress() const;
    void ButtonCloseClick();

    QTextBrowser* WebBrowser = nullptr;
    QPushButton* ButtonClose = nullptr;

  private:
    std::string app_dir_;
    std::string address_;
    std::string today_;
};
