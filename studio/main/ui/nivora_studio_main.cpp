/*
 * Shows a project twice, as a flat list of screens and as a tree, and turns clicks, menu items and
 * drops into calls on project_. The widgets hold copies: list rows are indexes into
 * project_.Screens(), tree items carry node ids, and -1 stands for no selection. A change goes to
 * project_ first; RefreshTree and RefreshScreenList then rebuild the widgets and select again by
 * id or index, since rebuilding deletes the old items. Controls and menus are built once from the
 * constructor, and those that need a project stay disabled until EnableProject.
 */
#include "studio/main/ui/nivora_studio_main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/help_rules.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/rules/menu_rules.h"
#include "studio/main/rules/autostart.h"
#include "studio/main/ui/change_display_order_dlg.h"
#include "studio/main/ui/external_launcher_dlg.h"
#include "studio/main/ui/help_dlg.h"
#include "studio/main/ui/help_nivora_dlg.h"
#include "studio/main/ui/main_guard.h"
#include "studio/main/ui/new_project_dlg.h"
#include "studio/main/ui/new_screen_dlg.h"
#include "studio/main/ui/open_project_dlg.h"
#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/select_module_dlg.h"

using nivora::studio::ToQString;

namespace {

// Tree items carry their project node id under kNodeRole; list entries carry an icon index under
// kIconRole. Both lie above Qt::UserRole, so they do not clash with the roles Qt uses itself.
constexpr int kNodeRole = Qt::UserRole + 1;
constexpr int kIconRole = Qt::UserRole + 2;

// LoadIcons fills both lists in step, so one index means the same icon in either size. They sit at
// file scope because the delegate reads them too and has no pointer to the main window.
QList<QPixmap> g_big_icons;
QList<QPixmap> g_small_icons;

// The screen list's entries: grey background, a silver rounded box behind the selected one, the
// name in blue 34 pixels in, the icon at the top left; 16 or 32 pixels high.
class ScreenListDelegate final : public QStyledItemDelegate {
  public:
    ScreenListDelegate(QCheckBox* small, QObject* parent) : QStyledItemDelegate(parent), small_(small) {}
    // Paints the whole entry without calling the base class, so the style's own highlight and
    // focus frame do not appear. The save and restore pair keeps the font, pen and brush set here
    // from leaking into the next entry.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        const QRect r = option.rect;
        painter->fillRect(r, QColor(160, 160, 164));
        if (option.state & QStyle::State_Selected) {
            painter->setBrush(QColor(192, 192, 192));
            painter->setPen(Qt::NoPen);
            painter->drawRoundedRect(r.adjusted(34, 0, 0, 0), 5, 5);
        }
        QFont font = painter->font();
        font.setPointSize(10);
        painter->setFont(font);
        painter->setPen(QColor(0, 0, 255));
        painter->drawText(r.adjusted(34, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
        const int icon = index.data(kIconRole).toInt();
        const auto& icons = small_->isChecked() ? g_small_icons : g_big_icons;
        // An index outside the loaded icons draws nothing, and the name keeps its place. With 5
        // icons loaded, 4 draws the last one and 5 draws none.
        if (icon >= 0 && icon < icons.size()) painter->drawPixmap(r.topLeft(), icons[icon]);
        painter->restore();
    }
    // The base class supplies the width; the height is replaced so that a row is as tall as the
    // icon size in use. The check box is read on each call, so a new size shows once the list is
    // laid out again.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(small_->isChecked() ? 16 : 32);
        return s;
    }

  private:
    QCheckBox* small_;
};

// The hierarchy's drag and drop, handed to the main window's handlers.
class ScreenTreeWidget final : public QTreeWidget {
  public:
    ScreenTreeWidget(TNivoraStudioMain* main, QWidget* source) : main_(main), source_(source) {
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }

  protected:
    // A position over no item gives -1, which the main window's handlers receive as a drop outside
    // the existing nodes.
    int NodeAt(const QPoint& pos) const {
        QTreeWidgetItem* item = itemAt(pos);
        return item ? item->data(0, kNodeRole).toInt() : -1;
    }
    // Only drags that start in the screen list are taken. Qt sends move events to a widget only
    // after it has accepted the enter event, so the test per node can wait for dragMoveEvent.
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->source() == source_) e->acceptProposedAction();
        else e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->source() == source_ && main_->TreeScreensDragOver(NodeAt(e->position().toPoint()))) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        if (e->source() != source_) return e->ignore();
        main_->TreeScreensDragDrop(NodeAt(e->position().toPoint()));
        // The node is added through project_ and drawn by RefreshTree, so the base class's drop
        // code is not called. Reporting IgnoreAction tells the source list that nothing was moved,
        // and its entry stays there; accept still marks the event as handled.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
    }

  private:
    TNivoraStudioMain* main_;
    QWidget* source_;
};

} // namespace

// project_ is built from app_dir_ and services_, so both must be declared before it in the class:
// C++ initialises members in declaration order, not in the order of this list. The parameters have
// been moved from by then, which is why the members are passed on.
TNivoraStudioMain::TNivoraStudioMain(std::string app_dir, nivora::studio::StudioServices services, QWidget* parent)
    : QMainWindow(parent), app_dir_(std::move(app_dir)), services_(std::move(services)), project_(app_dir_, services_.prompts) {
    FormCreate();
}

TNivoraStudioMain::~TNivoraStudioMain() = default;

std::string TNivoraStudioMain::NotAvailableText(const std::string& caption) {
    return "\"" + caption + "\" is not available in this version of NivoraStudio yet.";
}

// The order counts: LoadIcons fills the combo box made by BuildControls, and BuildPluginMenu adds
// to the menu made by BuildMainMenu. The dialogs are created once, with this window as their
// parent, so Qt deletes them along with it.
void TNivoraStudioMain::FormCreate() {
    setWindowTitle("Nivora Studio");
    BuildControls();
    BuildMainMenu();
    CreateListEditors();
    CreateHardwareDialogs();
    BuildScreenMenus();
    // The icons and the plug-in menu are independent: a missing icon folder does not lose the plug-ins.
    Guard([&] { LoadIcons(); });
    Guard([&] { BuildPluginMenu(); });
    NewProjectDlg = new TNewProjectDlg(this);
    NewScreenDlg = new TNewScreenDlg(this);
    NewScreenDlg->Setup(&project_);
    OpenProjectDlg = new TOpenProjectDlg(this);
    HelpDlg = new THelpDlg(this);
    HelpNivoraDlg = new THelpNivoraDlg(this);
    ExternalLauncherDlg = new TExternalLauncherDlg(services_.pickers, this);
    ExternalLauncherDlg->SetProject(&project_);
    SelectModuleDlg = new TSelectModuleDlg(this);
    ChangeDisplayOrderDlg = new TChangeDisplayOrderDlg(this);
    CreateSettingDialogs();
    // The daily page: a setting of the studio itself, a local page by default.
    DailyPageAddress = nivora::studio::ReadConfigValue(app_dir_ + "\\NivoraStudio.cfg", "DAILYPAGE");
    if (DailyPageAddress.empty()) DailyPageAddress = app_dir_ + "\\projects\\helps\\daily.html";
}

void TNivoraStudioMain::BuildControls() {
    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    auto* column = new QVBoxLayout;
    // Buttons enter the column in the order of the calls, so the stretch added further down pushes
    // Save Project and Exit to the bottom. The click handler copies the member pointer, because
    // this lambda's parameter is gone by the time anyone clicks.
    auto button = [&](const char* caption, void (TNivoraStudioMain::*handler)()) {
        auto* b = new QPushButton(caption);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        column->addWidget(b);
        return b;
    };
    btNewProject = button("New Project", &TNivoraStudioMain::btNewProjectClick);
    btOpenProject = button("Open Project", &TNivoraStudioMain::btOpenProjectClick);
    btProjectProperties = button("Project Properties", &TNivoraStudioMain::btProjectPropertiesClick);
    btNewScreen = button("New Screen", &TNivoraStudioMain::btNewScreenClick);
    btNewExtPrg = button("New Ext. Prg ", &TNivoraStudioMain::btNewExtPrgClick);
    btScreenProperties = button("Screen Properties", &TNivoraStudioMain::btScreenPropertiesClick);
    btTestScreen = button("Test Screen", &TNivoraStudioMain::btTestScreenClick);
    btImportConfig = button("Import Config", &TNivoraStudioMain::btImportConfigClick);
    btImportPnp = button("Import link to Pnp", &TNivoraStudioMain::btImportPnpClick);
    column->addStretch();
    btSaveProject = button("Save Project", &TNivoraStudioMain::btSaveProjectClick);
    btExit = button("Exit", &TNivoraStudioMain::btExitClick);
    row->addLayout(column);

    auto* list_column = new QVBoxLayout;
    ListBoxScreens = new QListWidget;
    ListBoxScreens->setDragEnabled(true);
    ListBoxScreens->setDragDropMode(QAbstractItemView::DragOnly);
    ListBoxScreens->setContextMenuPolicy(Qt::CustomContextMenu);
    list_column->addWidget(ListBoxScreens);
    list_column->addWidget(new QLabel("Use Drag and Drop to place "));
    list_column->addWidget(new QLabel("screen in the hierarchy"));
    list_column->addWidget(new QLabel("Right Click on item to popup menu."));
    row->addLayout(list_column);

    auto* panel = new QVBoxLayout;
    panel->addWidget(new QLabel("Icone :"));
    ComboBoxIcones = new QComboBox;
    panel->addWidget(ComboBoxIcones);
    CheckBoxSmallIcone = new QCheckBox("Small Icons");
    panel->addWidget(CheckBoxSmallIcone);
    panel->addWidget(new QLabel("Layout Preview :"));
    PreviewLandscape = new QLabel;
    PreviewPortrait = new QLabel;
    NoPreview = new QLabel("No preview");
    // Scaled contents stretch a picture to the label's fixed size whatever its own proportions:
    // 160 by 120 is 4:3 and 90 by 120 is 3:4. Both start hidden, which leaves the "No preview"
    // text until RefreshPreview finds a picture.
    for (auto* p : {PreviewLandscape, PreviewPortrait}) {
        p->setScaledContents(true);
        p->hide();
    }
    PreviewLandscape->setFixedSize(160, 120);
    PreviewPortrait->setFixedSize(90, 120);
    panel->addWidget(PreviewLandscape);
    panel->addWidget(PreviewPortrait);
    panel->addWidget(NoPreview);
    panel->addStretch();
    row->addLayout(panel);
    // The delegate keeps a pointer to the check box, so this must come after the box is created. A
    // view does not take ownership of its delegate; the list passed as parent is what deletes it.
    ListBoxScreens->setItemDelegate(new ScreenListDelegate(CheckBoxSmallIcone, ListBoxScreens));

    auto* tree_column = new QVBoxLayout;
    tree_column->addWidget(new QLabel("HIERARCHY"));
    // The tree compares each drag's source with the list given here, so ListBoxScreens must exist
    // already.
    TreeScreens = new ScreenTreeWidget(this, ListBoxScreens);
    TreeScreens->setHeaderHidden(true);
    TreeScreens->setIndentation(35);
    TreeScreens->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeScreens->setIconSize(QSize(32, 32));
    tree_column->addWidget(TreeScreens);
    btActivateProject = new QPushButton("Activate Project");
    // A doubled ampersand shows as one; a single one would mark a shortcut key.
    btActivateRun = new QPushButton("Activate && Run");
    tree_column->addWidget(btActivateProject);
    tree_column->addWidget(btActivateRun);
    row->addLayout(tree_column);
    setCentralWidget(central);

    connect(btActivateProject, &QPushButton::clicked, this, [this] { btActivateProjectClick(); });
    connect(btActivateRun, &QPushButton::clicked, this, [this] { btActivateRunClick(); });
    connect(ListBoxScreens, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBoxScreens->setToolTip(item->text()); });
    connect(TreeScreens, &QTreeWidget::itemSelectionChanged, this, [this] { TreeScreensChange(); });
    // The signal activated fires only when the user picks an entry. TreeScreensChange can
    // therefore set the combo box to the selected node's icon without that coming back as an icon
    // change; currentIndexChanged would loop it into ComboBoxIconesChange.
    connect(ComboBoxIcones, &QComboBox::activated, this, [this](int i) { ComboBoxIconesChange(i); });
    connect(CheckBoxSmallIcone, &QCheckBox::clicked, this, [this] { CheckBoxSmallIconeClick(); });
    connect(ListBoxScreens, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenuListPopup();
        PopupMenuList->popup(ListBoxScreens->mapToGlobal(pos));
    });
    connect(TreeScreens, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenuTreePopup();
        PopupMenuTree->popup(TreeScreens->viewport()->mapToGlobal(pos));
    });

    // Until a project is open only three buttons work.
    for (auto* b : {btProjectProperties, btNewScreen, btNewExtPrg, btScreenProperties, btTestScreen, btImportConfig,
                    btImportPnp, btSaveProject, btActivateProject, btActivateRun})
        b->setEnabled(false);
    ListBoxScreens->setEnabled(false);
    TreeScreens->setEnabled(false);
}

void TNivoraStudioMain::BuildMainMenu() {
    // The bar starts as a plain child of the window; EnableProject installs it with setMenuBar
    // once a project is open.
    MainMenu = new QMenuBar(this);
    auto item = [&](QMenu* menu, const char* caption, auto handler) {
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* project = MainMenu->addMenu("Project");
    item(project, "New", [this] { btNewProjectClick(); });
    item(project, "Open", [this] { btOpenProjectClick(); });
    item(project, "Save", [this] { btSaveProjectClick(); });
    item(project, "Properties (Global Settings)", [this] { btProjectPropertiesClick(); });
    item(project, "Import Layout", [this] { ImportLayoutClick(); });
    item(project, "Activate", [this] { btActivateProjectClick(); });
    item(project, "Activate and Run", [this] { btActivateRunClick(); });
    item(project, "Exit", [this] { btExitClick(); });
    QMenu* screen = MainMenu->addMenu("Screen");
    item(screen, "New", [this] { btNewScreenClick(); });
    item(screen, "New External Program Launcher", [this] { btNewExtPrgClick(); });
    item(screen, "Properties", [this] { btScreenPropertiesClick(); });
    item(screen, "Open in Layout Editor", [this] { OpenLayoutInEditorClick(); });
    item(screen, "Test", [this] { btTestScreenClick(); });
    item(screen, "Import Config", [this] { btImportConfigClick(); });
    QMenu* pnp = MainMenu->addMenu("PnP Module");
    item(pnp, "Import", [this] { btImportPnpClick(); });
    item(pnp, "Run Pandexo", [this] { RunPandexoClick(); });
    QMenu* controls = MainMenu->addMenu("Controls");
    item(controls, "Configure", [this] { ControlsConfigureClick(); });
    QMenu* tools = MainMenu->addMenu("Tools");
    item(tools, "Ledwiz / GPWiz Manager", [this] { HardwareManagerClick(); });
    item(tools, "Ini to Filter Convertor", [this] { IniToFilterClick(); });
    StartupItem = item(tools, "Nivora Starts at Computer start up", [this] { StartupItemClick(); });
    // Qt flips the check mark of a checkable action before it emits triggered, so StartupItemClick
    // runs with the new state already showing. FormShow's setChecked does not emit triggered and
    // so does not run the handler.
    StartupItem->setCheckable(true);
    QMenu* help = MainMenu->addMenu("Help");
    item(help, "Help", [this] { HelpClick(); });
    item(help, "About", [this] { AboutClick(); });
    PluginMenu = MainMenu->addMenu("NivoraStudio Plug'ins");
    // Detached until a project is open.
    MainMenu->hide();
    MainMenu->setEnabled(false);
}

// Builds both context menus from one table, where the two flags say which menu gets a row. The
// captions also serve as lookup keys: the popup methods match them against the captions from
// ScreenMenuVisibility, so each must agree to the letter. "Purge " with its trailing space belongs
// to the list and "Purge" to the tree, as do "LedWiz options" and "LED-Wiz options".
void TNivoraStudioMain::BuildScreenMenus() {
    PopupMenuList = new QMenu(this);
    PopupMenuTree = new QMenu(this);
    struct Item {
        const char* caption;
        bool list;
        bool tree;
        void (TNivoraStudioMain::*handler)();
    };
    const Item items[] = {
        {"New Screen", true, false, &TNivoraStudioMain::btNewScreenClick},
        {"New External Program Launcher", true, false, &TNivoraStudioMain::btNewExtPrgClick},
        {"Add To Hierarchy", true, false, &TNivoraStudioMain::AddToHierarchyClick},
        {"Remove From Hierarchy", false, true, &TNivoraStudioMain::RemoveFromHierarchyClick},
        {"Properties", true, true, &TNivoraStudioMain::btScreenPropertiesClick},
        {"View / Attach GameList", true, true, &TNivoraStudioMain::AttachGameListClick},
        {"Remove GameList", true, true, &TNivoraStudioMain::RemoveGameListClick},
        {"Change Display Names", true, true, &TNivoraStudioMain::ChangeDisplayNamesClick},
        {"Define Layout folders", true, true, &TNivoraStudioMain::LayoutFoldersClick},
        {"Layout Mapping", true, true, &TNivoraStudioMain::LayoutMappingClick},
        {"Options", true, true, &TNivoraStudioMain::OptionsClick},
        {"Attach Plug'ins", true, true, &TNivoraStudioMain::AttachPluginsClick},
        {"Open Layout in Editor", true, true, &TNivoraStudioMain::OpenLayoutInEditorClick},
        {"Associate Image", true, true, &TNivoraStudioMain::AssociateImageClick},
        {"Associate Video", true, true, &TNivoraStudioMain::AssociateVideoClick},
        {"Define a Start Up game", false, true, &TNivoraStudioMain::StartupGameClick},
        {"Change SubScreens Display Order", true, true, &TNivoraStudioMain::ChangeDisplayOrderClick},
        {"LedWiz options", true, false, &TNivoraStudioMain::LedWizOptionsClick},
        {"LED-Wiz options", false, true, &TNivoraStudioMain::LedWizOptionsClick},
        {"GP49Wiz options", true, false, &TNivoraStudioMain::GP49OptionsClick},
        {"GP49-Wiz options", false, true, &TNivoraStudioMain::GP49OptionsClick},
        {"Parental Control", true, false, &TNivoraStudioMain::ParentalControlClick},
        {"Parental control", false, true, &TNivoraStudioMain::ParentalControlClick},
        {"Define Exclude List", true, true, &TNivoraStudioMain::DefineExcludeListClick},
        {"Define Exceptions", true, true, &TNivoraStudioMain::DefineExceptionsClick},
        {"Check Screen", true, true, &TNivoraStudioMain::CheckScreenClick},
        {"Test Screen", true, true, &TNivoraStudioMain::btTestScreenClick},
        {"Purge ", true, false, &TNivoraStudioMain::PurgeClick},
        {"Purge", false, true, &TNivoraStudioMain::PurgeClick},
        {"Delete Screen", true, false, &TNivoraStudioMain::DeleteScreenClick},
        {"Rebuild/Repair List", true, false, &TNivoraStudioMain::RebuildListClick},
        {"Resync Tree", false, true, &TNivoraStudioMain::ResyncTreeClick},
    };
    for (const Item& it : items) {
        const std::string caption = it.caption;
        // The connected lambdas copy the handler or the caption, since the loop's variables do not
        // outlive their pass. A row with a null handler would be routed to NotYetAvailableClick
        // with its caption.
        auto add = [&](QMenu* menu, std::map<std::string, QAction*>& table) {
            QAction* a = menu->addAction(ToQString(caption));
            a->setObjectName(ToQString(caption));
            if (it.handler) {
                auto handler = it.handler;
                connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
            } else {
                connect(a, &QAction::triggered, this, [this, caption] { NotYetAvailableClick(caption, true); });
            }
            table[caption] = a;
        };
        if (it.list) add(PopupMenuList, list_items_);
        if (it.tree) add(PopupMenuTree, tree_items_);
    }
}

// Everything is cleared before the folder is checked, so a missing folder leaves no icons at all
// rather than a mix of old and new. FormCreate calls this under Guard because of the throw.
void TNivoraStudioMain::LoadIcons() {
    g_big_icons.clear();
    g_small_icons.clear();
    ComboBoxIcones->clear();
    const std::string folder = app_dir_ + "\\projects\\icones";
    if (!nivora::files::FolderExists(folder)) throw nivora::studio::StudioError("Cannot open folder \"" + folder + "\".");
    int n = 0;
    // An icon's number is its position in this listing, and the combo box shows that number beside
    // the picture. The small version is looked up under the same file name.
    for (const auto& name : nivora::files::ListFolder(folder, "*.BMP", nivora::files::EntryKind::File)) {
        auto big = nivora::files::Resolve(folder + "\\" + name);
        auto small = nivora::files::Resolve(folder + "\\small\\" + name);
        // A file that does not resolve still adds an empty pixmap, which keeps the two lists
        // aligned. If the second of three icons has no small version, small icon 1 is blank and
        // the third is still number 2.
        g_big_icons.push_back(big ? QPixmap(QString::fromStdString(big->string())) : QPixmap());
        g_small_icons.push_back(small ? QPixmap(QString::fromStdString(small->string())) : QPixmap());
        ComboBoxIcones->addItem(QIcon(g_big_icons.back()), QString::number(n++));
    }
}

// Adds to the menu without clearing it, so a second call would show each plug-in twice. The file
// name is copied into the click handler, as the loop variable is gone by then.
void TNivoraStudioMain::BuildPluginMenu() {
    plugins_ = nivora::studio::ListStudioPlugins(app_dir_);
    for (const auto& plugin : plugins_) {
        QAction* a = PluginMenu->addAction(ToQString(plugin.caption));
        a->setToolTip(ToQString(plugin.file));
        const std::string file = plugin.file;
        connect(a, &QAction::triggered, this, [this, file] { PluginItemClick(file); });
    }
}

// Qt sends a show event each time a hidden window is shown again, and the flag limits FormShow to
// the first. It is set before the call because FormShow may run a dialog, during which further
// events can arrive.
void TNivoraStudioMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        FormShow();
    }
}

// Sets the flag itself as well, so a direct call before the window appears counts as the first
// showing.
void TNivoraStudioMain::FormShow() {
    shown_once_ = true;
    if (!project_.ProjectLoaded()) MainMenu->hide();
    // The date is read once and given both to the check and to the dialog, so the two agree even
    // if midnight passes in between.
    const std::string today = services_.clock.Today();
    // Both conditions must hold: the page is due for this date, and its address names an existing
    // file. An address that is not a local file is therefore passed over without a message.
    if (nivora::studio::DailyPageDue(app_dir_, today) && nivora::files::FileExists(DailyPageAddress)) {
        HelpNivoraDlg->Setup(app_dir_, DailyPageAddress, today);
        services_.run_dialog(*HelpNivoraDlg);
    }
    StartupItem->setChecked(nivora::studio::IsInStartup("NivoraFE"));
}

// Closing saves a loaded project without asking. With exiting_ set the save is skipped, and the
// event is accepted in both cases.
void TNivoraStudioMain::closeEvent(QCloseEvent* event) {
    if (!exiting_) Guard([&] { project_.SaveIfLoaded(); });
    event->accept();
}

// Undoes the disabling at the end of BuildControls. The two button lists must name the same
// buttons: one added only there would stay disabled with a project open.
void TNivoraStudioMain::EnableProject() {
    for (auto* b : {btProjectProperties, btNewScreen, btNewExtPrg, btScreenProperties, btTestScreen, btImportConfig,
                    btImportPnp, btSaveProject, btActivateProject, btActivateRun})
        b->setEnabled(true);
    ListBoxScreens->setEnabled(true);
    TreeScreens->setEnabled(true);
    // From here the main window owns the bar and gives it space in its layout.
    setMenuBar(MainMenu);
    MainMenu->setEnabled(true);
    MainMenu->show();
}

// Rows are added in the order of project_.Screens(), which is what lets a row number serve as a
// screen index elsewhere. Clearing loses the selection, so the caller passes the row to select; -1
// or a row past the end selects none.
void TNivoraStudioMain::RefreshScreenList(int select) {
    ListBoxScreens->clear();
    for (const auto& s : project_.Screens()) {
        auto* item = new QListWidgetItem(ToQString(s.Name));
        item->setData(kIconRole, s.Icone);
        ListBoxScreens->addItem(item);
    }
    if (select >= 0 && select < ListBoxScreens->count()) ListBoxScreens->setCurrentRow(select);
}

void TNivoraStudioMain::RefreshTree(int select_node) {
    // Clearing and reselecting would otherwise emit itemSelectionChanged and run TreeScreensChange
    // in the middle of the rebuild, which would move the list's selection and reload the preview.
    QSignalBlocker block(TreeScreens);
    std::map<int, bool> expanded;
    // The open or closed state is kept by node id, because the items themselves are about to be
    // deleted.
    for (QTreeWidgetItemIterator it(TreeScreens); *it; ++it) expanded[(*it)->data(0, kNodeRole).toInt()] = (*it)->isExpanded();
    TreeScreens->clear();
    std::map<int, QTreeWidgetItem*> items;
    const auto& icons = CheckBoxSmallIcone->isChecked() ? g_small_icons : g_big_icons;
    TreeScreens->setIconSize(CheckBoxSmallIcone->isChecked() ? QSize(16, 16) : QSize(32, 32));
    // A parent must come before its children in this order: items.at looks up the parent's new
    // item and throws if it has not been made yet. A negative parent marks a top-level node.
    for (auto [id, depth] : project_.Tree().InTreeOrder()) {
        const auto* node = project_.Tree().Find(id);
        QTreeWidgetItem* item = node->parent < 0 ? new QTreeWidgetItem(TreeScreens) : new QTreeWidgetItem(items.at(node->parent));
        item->setText(0, ToQString(node->text));
        item->setData(0, kNodeRole, id);
        if (node->icon >= 0 && node->icon < icons.size()) item->setIcon(0, QIcon(icons[node->icon]));
        items[id] = item;
    }
    // Nodes that were not in the tree before start closed. If node 4 was open and node 7 is new, 4
    // opens again and 7 stays shut. This waits until the tree is complete, as an item needs its
    // children before it can open.
    for (auto& [id, item] : items) item->setExpanded(expanded.count(id) ? expanded[id] : false);
    if (auto it = items.find(select_node); it != items.end()) TreeScreens->setCurrentItem(it->second);
}

// An entry can stay current after it has been deselected, so being current is not enough; without
// the isSelected test a menu command could act on a screen that is not highlighted.
int TNivoraStudioMain::SelectedScreen() const {
    const int row = ListBoxScreens->currentRow();
    return ListBoxScreens->currentItem() && ListBoxScreens->currentItem()->isSelected() ? row : -1;
}

// Returns the project's node id rather than a position in the tree, with the same test for a real
// selection as SelectedScreen.
int TNivoraStudioMain::SelectedNode() const {
    QTreeWidgetItem* item = TreeScreens->currentItem();
    return item && item->isSelected() ? item->data(0, kNodeRole).toInt() : -1;
}

// Walks the whole tree, so the result reflects the items as last rebuilt. The pointer goes stale
// at the next RefreshTree, so look it up again instead of keeping it.
QTreeWidgetItem* TNivoraStudioMain::ItemOfNode(int node) const {
    for (QTreeWidgetItemIterator it(TreeScreens); *it; ++it)
        if ((*it)->data(0, kNodeRole).toInt() == node) return *it;
    return nullptr;
}

// Gives null for a caption this menu lacks. The popup methods rely on that to skip such captions,
// and find, unlike operator[], adds no empty entry.
QAction* TNivoraStudioMain::ListMenuItem(const std::string& caption) const {
    auto it = list_items_.find(caption);
    return it == list_items_.end() ? nullptr : it->second;
}

QAction* TNivoraStudioMain::TreeMenuItem(const std::string& caption) const {
    auto it = tree_items_.find(caption);
    return it == tree_items_.end() ? nullptr : it->second;
}

// Hides or shows the items to suit the selected screen, so it has to run before the menu opens.
// Without a selection it tells the user, leaves the items as they were and returns false.
bool TNivoraStudioMain::PopupMenuListPopup() {
    const int index = SelectedScreen();
    if (index < 0) {
        services_.prompts.Message(nivora::studio::kNoScreenSelected);
        return false;
    }
    const auto& s = project_.Screens()[static_cast<std::size_t>(index)];
    for (const auto& [caption, visible] :
         nivora::studio::ScreenMenuVisibility(nivora::studio::ScreenMenu::List, s.ScreenType != 0, nivora::studio::IsLauncherFile(s.Config)))
        if (QAction* a = ListMenuItem(caption)) a->setVisible(visible);
    return true;
}

bool TNivoraStudioMain::PopupMenuTreePopup() {
    const int node_id = SelectedNode();
    const auto* node = project_.Tree().Find(node_id);
    if (!node) {
        services_.prompts.Message(nivora::studio::kNoScreenSelected);
        return false;
    }
    // A node without a record counts as an ordinary screen, not a selector. The launcher flag
    // comes from the row selected in the list, which TreeScreensChange sets when a node is
    // selected; with no row selected it is false.
    const bool selection = node->record && node->record->ScreenType != 0;
    const int index = SelectedScreen();
    const bool launcher = index >= 0 && nivora::studio::IsLauncherFile(project_.Screens()[static_cast<std::size_t>(index)].Config);
    for (const auto& [caption, visible] :
         nivora::studio::ScreenMenuVisibility(nivora::studio::ScreenMenu::Tree, selection, launcher))
        if (QAction* a = TreeMenuItem(caption)) a->setVisible(visible);
    return true;
}

void TNivoraStudioMain::TreeScreensChange() {
    const int node = SelectedNode();
    if (node < 0) return;
    // When SelectNode yields no index, the combo box, list and preview keep what they show. The
    // test is for a result being present, so index 0, the first screen, counts.
    if (auto index = project_.SelectNode(node)) {
        ComboBoxIcones->setCurrentIndex(project_.Tree().Find(node)->icon);
        ListBoxScreens->setCurrentRow(*index);
        RefreshPreview();
    }
}

bool TNivoraStudioMain::TreeScreensDragOver(int node) const { return project_.AcceptsDrop(node); }

void TNivoraStudioMain::TreeScreensDragDrop(int node) {
    Guard([&] {
        const int added = project_.Drop(node, SelectedScreen());
        // After a drop on a node that node is selected; after a drop on empty space, where node is
        // -1, the newly added one is.
        RefreshTree(node >= 0 ? node : added);
        // The lookup has to follow RefreshTree, which replaced the items. RefreshTree also leaves
        // new nodes closed, so the target is opened here to bring the dropped screen into view.
        if (QTreeWidgetItem* item = ItemOfNode(node)) {
            item->setExpanded(true);
            for (QTreeWidgetItemIterator it(item); *it; ++it) (*it)->setExpanded(true);
        }
    });
}

void TNivoraStudioMain::ComboBoxIconesChange(int index) {
    Guard([&] {
        const int node = SelectedNode();
        // This return leaves only the lambda, and with it the handler: without a selected node
        // there is nothing to give the icon to.
        if (node < 0) return;
        project_.ChooseIcon(node, SelectedScreen(), index);
        RefreshTree(node);
        // The selected row is read before the list is cleared, since arguments are evaluated
        // before the call, so the same screen is selected afterwards.
        RefreshScreenList(SelectedScreen());
    });
}

// Both views choose icons and sizes from the check box while they are rebuilt, so each is refilled
// with its current selection passed back in.
void TNivoraStudioMain::CheckBoxSmallIconeClick() {
    RefreshTree(SelectedNode());
    RefreshScreenList(SelectedScreen());
}

void TNivoraStudioMain::RefreshPreview() {
    Guard([&] {
        const auto* node = project_.Tree().Find(SelectedNode());
        // A launcher's file is not read as a screen configuration. In these cases the method
        // returns before it touches a label.
        if (!node || !node->record || nivora::studio::IsLauncherFile(node->record->Config)) return;
        const auto config = nivora::studio::ConfigFile::LoadStrict(project_.InProject(node->record->Config));
        const std::string dir = config.Get("TEMPLATEDIR");
        const auto picture = nivora::files::Resolve(dir + "\\preview.bmp", nivora::files::EntryKind::File);
        // Without a picture both preview labels are hidden, since either may still show the one
        // from the node selected before.
        if (!picture) {
            NoPreview->show();
            PreviewLandscape->hide();
            PreviewPortrait->hide();
            return;
        }
        // Only the exact value "1" means landscape; anything else, an empty value included, uses
        // the portrait label. One label is then shown and the other two hidden, so a single one is
        // visible at a time.
        const bool landscape = config.Get("LAYOUTORIENTATION") == "1";
        QLabel* shown = landscape ? PreviewLandscape : PreviewPortrait;
        shown->setPixmap(QPixmap(QString::fromStdString(picture->string())));
        shown->show();
        (landscape ? PreviewPortrait : PreviewLandscape)->hide();
        NoPreview->hide();
    });
}
