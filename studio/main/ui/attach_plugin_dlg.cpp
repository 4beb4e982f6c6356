/*
 * Edits the plug-in list of one screen in two list boxes: the left one shows the plug-in files
 * found, the right one those attached, in the order they are used. Setup names the screen and
 * FormShow then fills both boxes, so they are called in that order before the dialog runs. Moves
 * change only the right box; the Close button writes it to the order file. Source editing and
 * parameters open in two child dialogs, or in a plug-in's own tool where one starts.
 */
#include "studio/main/ui/attach_plugin_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/plugin_attach.h"
#include "studio/main/ui/code_editor_dlg.h"
#include "studio/main/ui/plug_cfg_dlg.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

TAttachPluginDlg::TAttachPluginDlg(studio::StudioServices services, QWidget* parent) : QDialog(parent), services_(std::move(services)) {
    setWindowTitle("Attach Plug'ins ");
    auto* layout = new QGridLayout(this);
    FileListBoxPlug = new QListWidget;
    ListBoxPlugactif = new QListWidget;
    btTransfertPlug = new QPushButton(">");
    btRemovePlug = new QPushButton("<");
    btPlugCfg = new QPushButton("Plugin Config");
    btViewCode = new QPushButton("Edit / View Source Code");
    btClose = new QPushButton("Close");
    layout->addWidget(new QLabel("Available Plug'ins :"), 0, 0);
    layout->addWidget(new QLabel("Activated Plug'ins :"), 0, 2);
    layout->addWidget(FileListBoxPlug, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addWidget(btTransfertPlug);
    moves->addWidget(btRemovePlug);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(ListBoxPlugactif, 1, 2);
    layout->addWidget(new QLabel("Order in this list determines order usage in Nivora"), 2, 2);
    layout->addWidget(btViewCode, 3, 0);
    layout->addWidget(btPlugCfg, 3, 2);
    layout->addWidget(btClose, 4, 2);
    // Built from services_, since the constructor's parameter has been moved from by now.
    CodeEditorDlg = new TCodeEditorDlg(services_.prompts, this);
    PlugCfgDlg = new TPlugCfgDlg(services_.prompts, services_.pickers, this);
    connect(btTransfertPlug, &QPushButton::clicked, this, &TAttachPluginDlg::btTransfertPlugClick);
    connect(btRemovePlug, &QPushButton::clicked, this, &TAttachPluginDlg::btRemovePlugClick);
    connect(ListBoxPlugactif, &QListWidget::itemClicked, this, [this] { ListBoxPlugactifClick(); });
    connect(btPlugCfg, &QPushButton::clicked, this, &TAttachPluginDlg::btPlugCfgClick);
    connect(btViewCode, &QPushButton::clicked, this, &TAttachPluginDlg::btViewCodeClick);
    connect(btClose, &QPushButton::clicked, this, &TAttachPluginDlg::btCloseClick);
}

// Stores the paths only; nothing is read until FormShow.
void TAttachPluginDlg::Setup(const studio::ScreenDialogArgs& args) {
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
    ConfigFile = args.FullPath();
}

void TAttachPluginDlg::FormShow() {
    FileListBoxPlug->clear();
    for (const auto& p : studio::ListPluginFiles(AppDir)) FileListBoxPlug->addItem(ToQString(p));
    ListBoxPlugactif->clear();
    // A screen without an order file starts with no attached plug-ins.
    if (const auto lines = nivora::files::ReadLines(studio::PluginOrderListPath(AppDir, ConfigFile)))
        for (const auto& l : *lines) ListBoxPlugactif->addItem(ToQString(l));
    // The button works on the attached row, so it stays hidden until a row is clicked.
    btPlugCfg->hide();
}

std::vector<std::string> TAttachPluginDlg::Attached() const {
    std::vector<std::string> out;
    for (int i = 0; i < ListBoxPlugactif->count(); ++i) out.push_back(FromQString(ListBoxPlugactif->item(i)->text()));
    return out;
}

void TAttachPluginDlg::btTransfertPlugClick() {
    auto* item = FileListBoxPlug->currentItem();
    // Qt keeps the current item and the selection apart, so a current item may be unselected; such
    // a click does nothing.
    if (!item || !item->isSelected()) return;
    auto attached = Attached();
    // AttachPlugin works on a copy of the rows, and its answer alone decides whether the list box
    // gets the new row.
    if (studio::AttachPlugin(attached, FromQString(item->text()))) ListBoxPlugactif->addItem(item->text());
}

void TAttachPluginDlg::btRemovePlugClick() {
    auto* item = ListBoxPlugactif->currentItem();
    if (!item || !item->isSelected()) return;
    // takeItem hands the item's ownership to the caller, so it has to be deleted here.
    delete ListBoxPlugactif->takeItem(ListBoxPlugactif->row(item));
}

void TAttachPluginDlg::ListBoxPlugactifClick() {
    // The button stays visible when the last row is removed later; btPlugCfgClick therefore tests
    // for a missing item.
    if (ListBoxPlugactif->count() > 0) btPlugCfg->show();
}

void TAttachPluginDlg::btPlugCfgClick() {
    auto* item = ListBoxPlugactif->currentItem();
    if (!item) return;
    const std::string param_file = studio::PluginsFolder(AppDir) + studio::PluginParamFileName(FromQString(item->text()));
    const auto lines = nivora::files::ReadLines(param_file);
    if (!lines) {
        services_.prompts.Message("No config file for this Plugin");
        return;
    }
    // Set before FormShow, which is called only if the plug-in names no tool of its own or that
    // tool does not start.
    PlugCfgDlg->ParamFile = param_file;
    const auto tool = studio::ConfigToolRequest(studio::ParamRowsFromLines(*lines), AppDir);
    if (tool && services_.starter.Start(*tool)) return;
    PlugCfgDlg->FormShow();
    services_.run_dialog(*PlugCfgDlg);
}

void TAttachPluginDlg::btViewCodeClick() {
    auto* item = FileListBoxPlug->currentItem();
    if (!item || !item->isSelected()) return;
    // The source comes from the left list, so a plug-in can be viewed without being attached.
    CodeEditorDlg->SourceFile = studio::PluginsFolder(AppDir) + FromQString(item->text());
    CodeEditorDlg->FormShow();
    services_.run_dialog(*CodeEditorDlg);
}

void TAttachPluginDlg::btCloseClick() {
    try {
        studio::SaveLines(studio::PluginOrderListPath(AppDir, ConfigFile), Attached());
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
        // A failed save leaves the dialog open with its rows, so the order is not lost and Close
        // can be tried again.
        return;
    }
    accept();
}
