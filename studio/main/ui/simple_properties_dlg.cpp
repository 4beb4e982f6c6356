#include "studio/main/ui/simple_properties_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/rules/setting_fields.h"
#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/select_layout_dlg.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TSimplePropertiesDlg::TSimplePropertiesDlg(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser,
                                           QWidget* parent)
    : QDialog(parent), services_(services), chooser_(chooser) {
    setWindowTitle("Screen Properties");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](const char* caption, QWidget* field, QPushButton* button = nullptr) {
        auto* label = new QLabel(caption);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (button) grid->addWidget(button, row, 2);
        ++row;
        return label;
    };
    ComboTemplates = new QComboBox;
    QLabel* template_label = add("Emulator Type :", ComboTemplates);
    EditEmulator = new QLineEdit;
    ButtonEmulator = new QPushButton("...");
    QLabel* emulator_label = add("Emulator EXE:", EditEmulator, ButtonEmulator);
    EditRomFolder = new QLineEdit;
    ButtonRomFolder = new QPushButton("...");
    LabelRomFolder = add("Roms Folder :", EditRomFolder, ButtonRomFolder);
    EditSnapFolder = new QLineEdit;
    ButtonSnapFolder = new QPushButton("...");
    add("Snap Folder :", EditSnapFolder, ButtonSnapFolder);
    EditLayout = new QLineEdit;
    EditLayout->setReadOnly(true);
    ButtonLayout = new QPushButton("...");
    add("Layout Folder :", EditLayout, ButtonLayout);
    EditRomExtension = new QLineEdit;
    EditRomExtension->setMaxLength(3);
    LabelRomExtension = add("Roms Extension :", EditRomExtension);
    EditSnapExtension = new QLineEdit;
    EditSnapExtension->setMaxLength(3);
    add("Snaps Extension :", EditSnapExtension);
    EditCommand = new QLineEdit;
    QLabel* command_label = add("Command Parameters :", EditCommand);
    ComboOrientation = new QComboBox;
    for (const auto o : nivora::studio::kOrientations) ComboOrientation->addItem(ToQString(std::string(o)));
    add("Screen Orientation :", ComboOrientation);
    layout->addLayout(grid);
    CheckWrapper = new QCheckBox("This emulator template uses wrapper : Quitrun");
    CheckWrapper->setEnabled(false);
    layout->addWidget(CheckWrapper);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("OK");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    emulator_rows_ = {template_label, ComboTemplates, emulator_label, EditEmulator, ButtonEmulator, command_label, EditCommand};

    connect(ComboTemplates, &QComboBox::activated, this, &TSimplePropertiesDlg::TemplateChange);
    connect(ButtonEmulator, &QPushButton::clicked, this, &TSimplePropertiesDlg::EmulatorBrowseClick);
    connect(ButtonLayout, &QPushButton::clicked, this, &TSimplePropertiesDlg::LayoutClick);
    auto folder = [this](QLineEdit* field) {
        if (auto chosen = services_.pickers.SelectFolder("Select a folder:")) field->setText(ToQString(*chosen));
    };
    connect(ButtonRomFolder, &QPushButton::clicked, this, [folder, this] { folder(EditRomFolder); });
    connect(ButtonSnapFolder, &QPushButton::clicked, this, [folder, this] { folder(EditSnapFolder); });
    connect(ButtonOk, &QPushButton::clicked, this, &TSimplePropertiesDlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSimplePropertiesDlg::FillTemplates() {
    const QSignalBlocker block(ComboTemplates);
    ComboTemplates->clear();
    for (const auto& name : nivora::studio::TemplateNames(Args.app_dir)) ComboTemplates->addItem(ToQString(name));
    ComboTemplates->setCurrentIndex(-1);
}

void TSimplePropertiesDlg::ShowProps() {
    EditLayout->setText(ToQString(Props.layout));
    EditRomFolder->setText(ToQString(Props.rom_folder));
    EditSnapFolder->setText(ToQString(Props.snap_folder));
    EditRomExtension->setText(ToQString(Props.rom_extension));
    EditSnapExtension->setText(ToQString(Props.snap_extension));
    EditEmulator->setText(ToQString(Props.emulator));
    EditCommand->setText(ToQString(Props.command));
    ComboOrientation->setCurrentIndex(Props.orientation);
    ComboTemplates->setCurrentIndex(Props.emulator_type.empty() ? -1 : ComboTemplates->findText(ToQString(Props.emulator_type)));
    CheckWrapper->setChecked(nivora::studio::UsesWrapper(Props.emulator_type));
}

void TSimplePropertiesDlg::ReadControls() {
    Props.layout = FromQString(EditLayout->text());
    Props.rom_folder = FromQString(EditRomFolder->text());
    Props.snap_folder = FromQString(EditSnapFolder->text());
    Props.rom_extension = FromQString(EditRomExtension->text());
    Props.snap_extension = FromQString(EditSnapExtension->text());
    Props.emulator = FromQString(EditEmulator->text());
    Props.command = FromQString(EditCommand->text());
    Props.orientation = ComboOrientation->currentIndex() < 0 ? 0 : ComboOrientation->currentIndex();
}

void TSimplePropertiesDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    Args = args;
    Loaded = false;
    Props = nivora::studio::NewSimpleProperties(args);
    const bool jukebox = Props.kind != nivora::studio::PropertiesKind::List;
    for (QWidget* w : emulator_rows_) w->setVisible(!jukebox);
    LabelRomExtension->setText(jukebox ? "Extension:" : "Roms Extension :");
    LabelRomFolder->setText(Props.kind == nivora::studio::PropertiesKind::Music   ? "MP3 Folder:"
                            : Props.kind == nivora::studio::PropertiesKind::Video ? "AVI Folder:"
                                                                                  : "Roms Folder :");
    FillTemplates();
    ShowProps();
}

void TSimplePropertiesDlg::LoadConfig() {
    std::vector<std::string> names;
    for (int i = 0; i < ComboTemplates->count(); ++i) names.push_back(FromQString(ComboTemplates->itemText(i)));
    Props = nivora::studio::LoadSimpleProperties(nivora::studio::ConfigFile::LoadAsWritten(Args.FullPath()), Args, names);
    ShowProps();
    Loaded = true;
}

void TSimplePropertiesDlg::TemplateChange(int index) {
    if (index < 0) return;
    ReadControls();
    nivora::studio::ApplyTemplate(Props, Args.app_dir, FromQString(ComboTemplates->itemText(index)));
    ShowProps();
}

void TSimplePropertiesDlg::EmulatorBrowseClick() {
    if (auto file = services_.pickers.OpenFile("Emulator", "Programs|<executable>")) EditEmulator->setText(ToQString(*file));
}

void TSimplePropertiesDlg::LayoutClick() {
    chooser_.AppDir = Args.app_dir;
    chooser_.FormShow();
    if (services_.run_dialog(chooser_) == QDialog::Accepted && !chooser_.SelectedLayout.empty())
        EditLayout->setText(ToQString(chooser_.SelectedLayout));
}

void TSimplePropertiesDlg::ButtonOkClick() {
    ReadControls();
    try {
        auto lines = nivora::studio::ConfigFile::LoadAsWritten(Args.FullPath());
        nivora::studio::SaveSimpleProperties(lines, Args, Props);
        std::string report;
        if (nivora::studio::UsesWrapper(Props.emulator_type)) {
            const auto result = nivora::studio::InstallWrapper(Args.app_dir, Props.emulator_type, Props);
            if (result.emulator) nivora::studio::SetPageValue(lines, "MAMEEXE", *result.emulator);
            report = "The emulator template you choosed uses Quitrun.\r\n" + result.Text();
        }
        lines.Save(Args.FullPath());
        if (!report.empty()) services_.prompts.Message(report);
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
        return;
    }
    accept();
}
