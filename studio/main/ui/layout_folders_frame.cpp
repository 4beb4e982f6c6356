/*
 * Gives each folder field a button: the layout field opens the layout chooser, the others pick a
 * folder. The chooser is borrowed and must outlive the page, and AppDir must be set before the
 * layout button is used.
 */
#include "studio/main/ui/layout_folders_frame.h"

#include <QLineEdit>
#include <QPushButton>

#include "studio/main/rules/setting_pages.h"
#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/select_layout_dlg.h"

TLayoutFoldersFrame::TLayoutFoldersFrame(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser,
                                         QWidget* parent)
    : TFieldFrame(services, "Layout Folder", nivora::studio::LayoutFolderFields(), parent), chooser_(chooser) {
    // Blocks typing only; LayoutClick can still set the text.
    Edit("TEMPLATEDIR")->setReadOnly(true);
    for (const auto& f : nivora::studio::LayoutFolderFields()) {
        const std::string key(f.key);
        if (key == "TEMPLATEDIR") {
            buttons_[key] = AddBrowseButton(key);
            connect(buttons_[key], &QPushButton::clicked, this, &TLayoutFoldersFrame::LayoutClick);
        } else {
            buttons_[key] = AddFolderButton(key);
        }
    }
}

void TLayoutFoldersFrame::LayoutClick() {
    chooser_.AppDir = AppDir;
    chooser_.FormShow();
    // Cancelling, or accepting with no layout selected, leaves the field as it was.
    if (services_.run_dialog(chooser_) != QDialog::Accepted || chooser_.SelectedLayout.empty()) return;
    Edit("TEMPLATEDIR")->setText(nivora::studio::ToQString(chooser_.SelectedLayout));
}

void TLayoutFoldersFrame::EnableRow(const std::string& key, bool enabled) {
    Edit(key)->setEnabled(enabled);
    // The key must be one of LayoutFolderFields, as at() throws for a key that has no button.
    buttons_.at(key)->setEnabled(enabled);
}
