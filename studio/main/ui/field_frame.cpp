/*
 * Turns a table of setting descriptions into a form and moves values between its controls and the
 * configuration. The table, controls_ and the FieldValues vector run in parallel: position i means
 * the same setting in each, and lookups by key depend on that. The constructor builds the controls
 * and shows the initial values, which LoadFromConfig later replaces; both it and SaveToConfig do
 * nothing while ConfigStrings is null. The table is held as a span, so its data must outlive the
 * frame.
 */
#include "studio/main/ui/field_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FieldRule;
using nivora::studio::FromQString;
using nivora::studio::ToQString;

TFieldFrame::TFieldFrame(nivora::studio::StudioServices& services, const char* group_caption,
                         std::span<const nivora::studio::SettingField> fields, QWidget* parent)
    : TNivoraWizardFrame(services, parent), fields_(fields) {
    group_ = new QGroupBox(group_caption);
    rows_ = new QFormLayout(group_);
    PanelLayout()->addWidget(group_);
    PanelLayout()->addStretch();
    for (const auto& f : fields_) {
        Row row;
        const QString caption = ToQString(std::string(f.caption));
        if (f.rule == FieldRule::Fixed) {
            // A fixed field shows nothing but still takes a slot. With fields A, fixed, B, the
            // control of B must be at index 2, where Index looks for it.
            controls_.push_back(row);
            continue;
        }
        if (nivora::studio::IsBox(f.rule)) {
            row.box = new QCheckBox(caption);
            row.box->setObjectName(ToQString(std::string(f.key)));
        }
        if (f.rule == FieldRule::Choice) {
            row.choice = new QComboBox;
            row.choice->setObjectName(ToQString(std::string(f.key)));
            // The caption is what the user sees and the value travels as item data, which is what
            // Values and ShowValues work with.
            for (const auto& c : f.choices) row.choice->addItem(ToQString(std::string(c.caption)), ToQString(std::string(c.value)));
        } else if (nivora::studio::HasText(f.rule)) {
            row.edit = new QLineEdit;
            row.edit->setObjectName(ToQString(std::string(f.key)));
        }
        // At most one of the two is set, as they come from exclusive branches. The cast gives both
        // pointers a common type.
        QWidget* field = row.edit ? static_cast<QWidget*>(row.edit) : row.choice;
        if (field) {
            // The field sits in a small container with its own layout, so that AddBrowseButton can
            // later put a button beside it.
            row.line = new QWidget;
            auto* h = new QHBoxLayout(row.line);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(field);
        }
        // A field with both parts takes two form rows, and the check box carries the caption; a
        // text or list alone gets the caption as its label.
        if (row.box && row.line) {
            rows_->addRow(row.box);
            rows_->addRow(row.line);
        } else if (row.box) {
            rows_->addRow(row.box);
        } else {
            rows_->addRow(caption, row.line);
        }
        controls_.push_back(row);
    }
    ShowValues(nivora::studio::InitialValues(fields_));
}

std::size_t TFieldFrame::Index(const std::string& key) const { return nivora::studio::FieldIndex(fields_, key); }

// These lookups are not range-checked, so the key must be in the table.
QCheckBox* TFieldFrame::Box(const std::string& key) const { return controls_[Index(key)].box; }
QLineEdit* TFieldFrame::Edit(const std::string& key) const { return controls_[Index(key)].edit; }
QComboBox* TFieldFrame::Choice(const std::string& key) const { return controls_[Index(key)].choice; }

QPushButton* TFieldFrame::AddBrowseButton(const std::string& key) {
    auto* button = new QPushButton("...");
    button->setObjectName(ToQString(key + "_browse"));
    // Works just for rows with a text field or a list, since other rows have no line container.
    controls_[Index(key)].line->layout()->addWidget(button);
    return button;
}

QPushButton* TFieldFrame::AddFolderButton(const std::string& key) {
    QPushButton* button = AddBrowseButton(key);
    // The key is captured by value because the click comes long after this call has returned. The
    // folder string carries the current text in and the chosen folder out.
    connect(button, &QPushButton::clicked, this, [this, key] {
        std::string folder = FromQString(Edit(key)->text());
        if (BrowseFolder(folder)) Edit(key)->setText(ToQString(folder));
    });
    return button;
}

// Hiding affects the display alone: the controls keep their values, and Values still returns them.
// The check box and the field are separate form rows, so each is hidden by itself.
void TFieldFrame::HideRow(const std::string& key) {
    const Row& row = controls_[Index(key)];
    if (row.line) rows_->setRowVisible(row.line, false);
    if (row.box) rows_->setRowVisible(row.box, false);
}

nivora::studio::FieldValues TFieldFrame::Values() const {
    nivora::studio::FieldValues out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        nivora::studio::FieldValue v;
        const Row& row = controls_[i];
        if (row.box) v.checked = row.box->isChecked();
        if (row.edit) v.text = FromQString(row.edit->text());
        if (row.choice) {
            // Nothing is selected when ShowValues was given a value that is not among the choices,
            // as findData() then returns -1; the table's initial value stands in for it.
            v.text = row.choice->currentIndex() >= 0 ? FromQString(row.choice->currentData().toString())
                                                     : std::string(fields_[i].initial);
        }
        out.push_back(v);
    }
    return out;
}

void TFieldFrame::ShowValues(const nivora::studio::FieldValues& values) {
    // Stops at the shorter of the two, so a short vector leaves the remaining controls unchanged.
    for (std::size_t i = 0; i < fields_.size() && i < values.size(); ++i) {
        const Row& row = controls_[i];
        if (row.box) row.box->setChecked(values[i].checked);
        if (row.edit) row.edit->setText(ToQString(values[i].text));
        if (row.choice) row.choice->setCurrentIndex(row.choice->findData(ToQString(values[i].text)));
    }
}

void TFieldFrame::LoadFromConfig() {
    if (ConfigStrings) ShowValues(nivora::studio::LoadFields(*ConfigStrings, fields_));
}

void TFieldFrame::SaveToConfig() {
    if (ConfigStrings) nivora::studio::SaveFields(*ConfigStrings, fields_, Values());
}
