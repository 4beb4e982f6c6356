// A setting page built from a row table (setting_pages.h): one check box, text field or list per row,
// in table order. Pages with more than rows derive from it and add their own controls.
#pragma once

#include <map>
#include <span>
#include <string>

#include "studio/main/rules/setting_fields.h"
#include "studio/main/ui/nivora_wiz_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QFormLayout;

class TFieldFrame : public TNivoraWizardFrame {
    Q_OBJECT
  public:
    TFieldFrame(nivora::studio::StudioServices& services, const char* group_caption,
                std::span<const nivora::studio::SettingField> fields, QWidget* parent = nullptr);

    void LoadFromConfig() override;
    void SaveToConfig() override;

    // The controls of the row for KEY (nullptr when the row has none of that kind).
    QCheckBox* Box(const std::string& key) const;
    QLineEdit* Edit(const std::string& key) const;
    QComboBox* Choice(const std::string& key) const;
    // A "..." button beside the row's field; its click is the caller's.
    QPushButton* AddBrowseButton(const std::string& key);
    // A "..." button that fills the row's field from the folder picker (a cancel keeps the field).
    QPushButton* AddFolderButton(const std::string& key);

    // Hides the row for KEY (a value the page shows another way).
    void HideRow(const std::string& key);

    // The rows' values as the controls hold them, and back.
    nivora::studio::FieldValues Values() const;
    void ShowValues(const nivora::studio::FieldValues& values);

  protected:
    QGroupBox* Group() const { return group_; }
    QFormLayout* Rows() const { return rows_; }

  private:
    struct Row {
        QCheckBox* box = nullptr;
        QLineEdit* edit = nullptr;
        QComboBox* choice = nullptr;
        QWidget* line = nullptr;  // the field's row, for buttons
    };
    std::span<const nivora::studio::SettingField> fields_;
    std::vector<Row> controls_;
    QGroupBox* group_ = nullptr;
    QFormLayout* rows_ = nullptr;
    std::size_t Index(const std::string& key) const;
};
