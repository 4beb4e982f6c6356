// "Nivora Keys": waits for one key and closes; the key's virtual-key code is PressedKey.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;

class TPressKeyDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TPressKeyDlg(QWidget* parent = nullptr);
    // The function's description, shown under the request.
    void SetDescription(const std::string& description);

    std::uint16_t PressedKey = 0;
    QLabel* LabelText = nullptr;
    QLabel* LabelDescription = nullptr;

  protected:
    // The first key with a code answers (Escape and Return too: they are keys like the others);
    // held keys repeating are ignored.
    void keyPressEvent(QKeyEvent* event) override;
};
