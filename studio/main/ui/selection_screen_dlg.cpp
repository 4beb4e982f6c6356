/*
 * Edits the layout and orientation of one selection screen and writes them to its configuration
 * file. Setup must come first, because it stores the Args that loading, choosing a layout and
 * saving all rely on. It shows the values of a new screen, which LoadConfig replaces with those of
 * an existing file. The layout comes from a chooser dialog that the caller owns, and nothing
 * reaches the file until Ok is pressed.
 */
#include "studio/main/ui/selection_screen_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/select_layout_dlg.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TSelectionScreenDlg::TSelectionScreenDlg(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser,
                                         QWidget* parent)
    : QDialog(parent), services_(services), chooser_(chooser) {
    setWindowTitle("Selection Screen");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* row = new QHBoxLayout;
    EditLayout = new QLineEdit;
    EditLayout->setReadOnly(true);
    ButtonLayout = new QPushButton("...");
    row->addWidget(EditLayout);
    row->addWidget(ButtonLayout);
    form->addRow("Layout :", row);
    ComboOrientation = new QComboBox;
    // The orientation is handled as an index into kOrientations, so the items must keep that
    // order.
    for (const auto o : nivora::studio::kOrientations) ComboOrientation->addItem(ToQString(std::string(o)));
    form->addRow("Screen Orientation :", ComboOrientation);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("Ok");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonLayout, &QPushButton::clicked, this, &TSelectionScreenDlg::LayoutClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TSelectionScreenDlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectionScreenDlg::Show(const nivora::studio::SelectionScreenValues& v) {
    EditLayout->setText(ToQString(v.layout));
    ComboOrientation->setCurrentIndex(v.orientation);
}

void TSelectionScreenDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    // Kept as a copy, because the later handlers need it after this call has returned.
    Args = args;
    Show(nivora::studio::NewSelectionScreen(args));
}

void TSelectionScreenDlg::LoadConfig() {
    Show(nivora::studio::LoadSelectionScreen(nivora::studio::ConfigFile::LoadAsWritten(Args.FullPath()), Args));
}

void TSelectionScreenDlg::LayoutClick() {
    chooser_.AppDir = Args.app_dir;
    // The chooser is shared and may still hold a layout from an earlier use; this clears it and
    // rebuilds the list for the AppDir just set.
    chooser_.FormShow();
    // Cancelling keeps the layout already shown in the field.
    if (services_.run_dialog(chooser_) == QDialog::Accepted && !chooser_.SelectedLayout.empty())
        EditLayout->setText(ToQString(chooser_.SelectedLayout));
}

void TSelectionScreenDlg::ButtonOkClick() {
    try {
        // The file is read again at the moment of saving, so the two values are put into its
        // present contents rather than into those seen by LoadConfig.
        auto lines = nivora::studio::ConfigFile::LoadAsWritten(Args.FullPath());
        nivora::studio::SaveSelectionScreen(lines, Args, {FromQString(EditLayout->text()), ComboOrientation->currentIndex()});
        lines.Save(Args.FullPath());
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
        // After a failure the dialog stays open with the user's entries, so Ok can be tried again.
        return;
    }
    accept();
}
