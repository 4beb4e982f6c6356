/*
 * Lists the layouts found under AppDir, previews the current one and leaves its folder in
 * SelectedLayout for the caller. The caller sets AppDir before the dialog is shown, since each
 * show runs FormShow, which rebuilds the list and forgets the previous choice. Moving through the
 * list runs ListLayoutsClick, which fills SelectedLayout, and ButtonSelectClick accepts only when
 * that is set. An import ends with the same refresh, so a layout must be picked again afterwards.
 */
#include "studio/main/ui/select_layout_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/layout_import.h"
#include "studio/main/rules/parental_control.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TSelectLayoutDlg::TSelectLayoutDlg(nivora::studio::StudioServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle("Select a Layout");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Available Layouts : "));
    auto* row = new QHBoxLayout;
    ListLayouts = new QListWidget;
    row->addWidget(ListLayouts);
    Preview = new QLabel;
    Preview->setFixedSize(200, 150);
    // The picture is stretched to 200 by 150 whatever its own proportions.
    Preview->setScaledContents(true);
    Preview->hide();
    NoPreview = new QLabel("No Preview Available");
    row->addWidget(Preview);
    row->addWidget(NoPreview);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    ButtonImport = new QPushButton("Import Layout");
    ButtonSelect = new QPushButton("Select");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonImport);
    buttons->addWidget(ButtonSelect);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ListLayouts, &QListWidget::itemClicked, this, [this] { ListLayoutsClick(); });
    // This signal covers moves with the arrow keys, while itemClicked covers a click on the row
    // that is already current. A click on another row runs the handler twice, with the same
    // result.
    connect(ListLayouts, &QListWidget::currentRowChanged, this, [this] { ListLayoutsClick(); });
    connect(ButtonImport, &QPushButton::clicked, this, &TSelectLayoutDlg::ButtonImportClick);
    connect(ButtonSelect, &QPushButton::clicked, this, &TSelectLayoutDlg::ButtonSelectClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectLayoutDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TSelectLayoutDlg::FormShow() {
    SelectedLayout.clear();
    // Until the function returns, changes of the current row during the refill do not reach
    // ListLayoutsClick, which would set SelectedLayout again.
    const QSignalBlocker block(ListLayouts);
    ListLayouts->clear();
    for (const auto& name : nivora::studio::LayoutNames(AppDir)) ListLayouts->addItem(ToQString(name));
    Preview->hide();
    NoPreview->show();
}

void TSelectLayoutDlg::ListLayoutsClick() {
    QListWidgetItem* item = ListLayouts->currentItem();
    if (!item) return;
    const std::string name = FromQString(item->text());
    const std::string preview = nivora::studio::LayoutPreview(AppDir, name);
    // A layout without a preview path, a path that does not resolve and a picture that fails to
    // load all leave the pixmap null, and the label "No Preview Available" is shown.
    const auto native = preview.empty() ? std::nullopt : nivora::files::Resolve(preview);
    QPixmap picture;
    if (native) picture.load(QString::fromStdString(native->string()));
    if (!picture.isNull()) {
        Preview->setPixmap(picture);
        Preview->show();
        NoPreview->hide();
    } else {
        Preview->hide();
        NoPreview->show();
    }
    // Set even when there is no preview, so such a layout can still be selected.
    SelectedLayout = nivora::studio::LayoutFolder(AppDir, name);
}

void TSelectLayoutDlg::ButtonImportClick() {
    setWindowTitle("Importing Layout... please wait!");
    auto source = services_.pickers.SelectFolder("Please specify a directory");
    // A cancelled picker and a blank path both skip the import without a message.
    if (source && !nivora::studio::Trim(*source).empty()) {
        try {
            const std::string target = nivora::studio::ImportLayout(AppDir, *source, services_.clock.TickCount());
            // Reached only when ImportLayout did not throw; otherwise the handler shows the
            // exception's text, and the title and list are still restored below.
            services_.prompts.Message("Layout has been imported in NivoraStudio in :" + target);
        } catch (const std::exception& e) {
            services_.prompts.Message(e.what());
        }
    }
    setWindowTitle("Select a Layout");
    FormShow();
}

void TSelectLayoutDlg::ButtonSelectClick() {
    if (SelectedLayout.empty()) {
        services_.prompts.Message("Please choose a layout first.");
        return;
    }
    accept();
}
