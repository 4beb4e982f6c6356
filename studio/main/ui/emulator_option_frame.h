// "Emulator options" of a screen's options: launch flags, the ROM=>CODE transformation file (the
// "*.emu" files of the studio's folder) and the extension list written as "EXT=" lines.
#pragma once

#include "studio/main/ui/field_frame.h"

class QListWidget;

class TEmulatorOptionFrame : public TFieldFrame {
    Q_OBJECT
  public:
    TEmulatorOptionFrame(nivora::studio::StudioServices& services, std::string app_dir, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void SaveToConfig() override;
    // Lists the transformation files again, keeping the chosen one.
    void FillTransformations();
    void AddExtensionClick();
    void DeleteExtensionClick();

    QComboBox* ComboTransFile = nullptr;
    QListWidget* ListExtensions = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonDelete = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string app_dir_;
};
