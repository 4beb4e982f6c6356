// The studio's main window: the button column, the screen list, the icon and preview panel, the
// hierarchy, the main menu (attached once a project is open) and the two screen menus. Every other
// studio dialog is opened from here. Message boxes, pickers, dialogs, program starts and the clock
// come in through StudioServices.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/studio_plugins.h"
#include "studio/main/rules/studio_project.h"
#include "studio/main/ui/studio_services.h"

// Declares the window that ties the studio together: one project model, the widgets that display
// it and the commands that work on it. The command handlers share the project and the services
// held here, and a separate group of refresh methods brings the views in line with the model.
// Widgets, dialogs and menu entries are plain pointers that start out null. The types below are
// only named, not included, which is enough for pointers and keeps a change in a dialog's header
// from recompiling the users of this one.
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TChangeDisplayOrderDlg;
class TCheckconfigDlg;
class TControlParentDlg;
class TGlobalPropertiesDlg;
class TLayoutFolderDlg;
class TOptionsDlg;
class TPasswordDlg;
class TSelectLayoutDlg;
class TSelectionScreenDlg;
class TStartupgamedlg;
class TAttachPluginDlg;
class TControlDlg;
class TLayoutMapDlg;
class TMultiEmuListDlg;
class TExceptionDlg;
class TDisplayNamesDlg;
class TGameListDlg;
class TGameListTypeDlg;
class TInitConvertDialog;
class TExternalLauncherDlg;
class THelpDlg;
class THelpNivoraDlg;
class TNewProjectDlg;
class TNewScreenDlg;
class TOpenProjectDlg;
class TLedWizDlg;
class TLedWizOptionsDlg;
class TGP49Dlg;
class TSelectModuleDlg;

// Handlers, widgets and dialogs are public, so a command can be called and its effect read back
// from the controls without a mouse click. What stays hidden is the building steps, a few helpers,
// the stored state and Qt's event overrides.
class TNivoraStudioMain : public QMainWindow {
    Q_OBJECT
  public:
    // Both values are taken by copy. The SERVICES parameter ends with the constructor, while
    // setting pages keep a reference to the services they are given, so a page must be handed the
    // member services_ and not the parameter.
    TNivoraStudioMain(std::string app_dir, nivora::studio::StudioServices services, QWidget* parent = nullptr);
    ~TNivoraStudioMain() override;

    // Gives out the live model, not a copy, and refreshes nothing by itself. The reference is good
    // only as long as the window exists.
    nivora::studio::StudioProject& Project() { return project_; }
    // The caption of a dialog that a later version brings, shown when its menu item is chosen.
    static std::string NotAvailableText(const std::string& caption);

    // --- start-up ---
    void FormCreate();
    void FormShow();

    // --- buttons and the Project menu ---
    void btNewProjectClick();
    void btOpenProjectClick();
    void btSaveProjectClick();
    void btProjectPropertiesClick();
    void btNewScreenClick();
    void btNewExtPrgClick();
    void btScreenPropertiesClick();
    void btTestScreenClick();
    void btImportConfigClick();
    void btImportPnpClick();
    void btActivateProjectClick();
    void btActivateRunClick();
    void btExitClick();
    void ImportLayoutClick();
    void RunPandexoClick();
    void StartupItemClick();
    // The file comes in as an argument, so one handler can serve any number of plug-in items; the
    // connection has to supply it.
    void PluginItemClick(const std::string& file);
    void HelpClick();
    void AboutClick();

    // --- screen commands ---
    void AddToHierarchyClick();
    void RemoveFromHierarchyClick();
    void RemoveGameListClick();
    void DeleteScreenClick();
    void RebuildListClick();
    void ResyncTreeClick();
    void PurgeClick();
    void AssociateImageClick();
    void AssociateVideoClick();
    void ChangeDisplayOrderClick();
    void OpenLayoutInEditorClick();
    void NotYetAvailableClick(const std::string& caption, bool needs_screen);

    // --- setting pages and screen dialogs (main_setting_commands.cpp) ---
    void OptionsClick();
    void LayoutFoldersClick();
    void ParentalControlClick();
    void StartupGameClick();
    void CheckScreenClick();
    // The property dialog of screen INDEX; true when it closed with OK.
    bool RunScreenProperties(const nivora::studio::ScreenDialogArgs& args, bool existing);
    // --- the list editors, the key editor and the plug-ins (main_list_editors.cpp) ---
    void ControlsConfigureClick();
    void IniToFilterClick();
    void AttachGameListClick();
    void DefineExcludeListClick();
    void ChangeDisplayNamesClick();
    void DefineExceptionsClick();
    void LayoutMappingClick();
    void AttachPluginsClick();
    void HardwareManagerClick();
    void LedWizOptionsClick();
    void GP49OptionsClick();

    // --- the views ---
    // Prepares a screen menu for the selection; false (with "No Screen Selected!") without one.
    bool PopupMenuListPopup();
    bool PopupMenuTreePopup();
    void TreeScreensChange();
    // Const, so the question can be asked again for each move of a drag without altering the
    // window's own members; the change belongs to TreeScreensDragDrop.
    bool TreeScreensDragOver(int node) const;
    void TreeScreensDragDrop(int node);
    void ComboBoxIconesChange(int index);
    void CheckBoxSmallIconeClick();
    void RefreshPreview();

    // The views as the model has them; the list entry, node and their selections.
    void RefreshScreenList(int select);
    void RefreshTree(int select_node);
    // A screen index and a tree node are both plain int, so the compiler does not notice when one
    // is passed for the other.
    int SelectedScreen() const;
    int SelectedNode() const;
    // The tree widget owns its items: a pointer obtained here must not be kept across a rebuild of
    // the tree, which deletes them.
    QTreeWidgetItem* ItemOfNode(int node) const;

    QAction* ListMenuItem(const std::string& caption) const;
    QAction* TreeMenuItem(const std::string& caption) const;

    QPushButton* btNewProject = nullptr;
    QPushButton* btOpenProject = nullptr;
    QPushButton* btProjectProperties = nullptr;
    QPushButton* btNewScreen = nullptr;
    QPushButton* btNewExtPrg = nullptr;
    QPushButton* btScreenProperties = nullptr;
    QPushButton* btTestScreen = nullptr;
    QPushButton* btImportConfig = nullptr;
    QPushButton* btImportPnp = nullptr;
    QPushButton* btSaveProject = nullptr;
    QPushButton* btExit = nullptr;
    QPushButton* btActivateProject = nullptr;
    QPushButton* btActivateRun = nullptr;
    QListWidget* ListBoxScreens = nullptr;
    QTreeWidget* TreeScreens = nullptr;
    QComboBox* ComboBoxIcones = nullptr;
    QCheckBox* CheckBoxSmallIcone = nullptr;
    QLabel* PreviewLandscape = nullptr;
    QLabel* PreviewPortrait = nullptr;
    QLabel* NoPreview = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu* PopupMenuList = nullptr;
    QMenu* PopupMenuTree = nullptr;
    QMenu* PluginMenu = nullptr;
    QAction* StartupItem = nullptr;

    // Null until the dialog is created, so a command that calls through one of these relies on
    // that having happened. Such code must also include the dialog's own header, as only the names
    // are known here.
    TNewProjectDlg* NewProjectDlg = nullptr;
    TNewScreenDlg* NewScreenDlg = nullptr;
    TOpenProjectDlg* OpenProjectDlg = nullptr;
    THelpDlg* HelpDlg = nullptr;
    THelpNivoraDlg* HelpNivoraDlg = nullptr;
    TExternalLauncherDlg* ExternalLauncherDlg = nullptr;
    TSelectModuleDlg* SelectModuleDlg = nullptr;
    TChangeDisplayOrderDlg* ChangeDisplayOrderDlg = nullptr;
    TPasswordDlg* PasswordDlg = nullptr;
    TSelectLayoutDlg* SelectLayoutDlg = nullptr;
    TOptionsDlg* OptionsDlg = nullptr;
    TGlobalPropertiesDlg* GlobalPropertiesDlg = nullptr;
    TLayoutFolderDlg* LayoutFolderDlg = nullptr;
    TSelectionScreenDlg* SelectionScreenDlg = nullptr;
    TCheckconfigDlg* CheckconfigDlg = nullptr;
    TControlParentDlg* ControlParentDlg = nullptr;
    TStartupgamedlg* Startupgamedlg = nullptr;
    TControlDlg* ControlDlg = nullptr;
    TGameListDlg* GameListDlg = nullptr;
    TGameListTypeDlg* GameListTypeDlg = nullptr;
    TInitConvertDialog* InitConvertDialog = nullptr;
    TDisplayNamesDlg* DisplayNamesDlg = nullptr;
    TExceptionDlg* ExceptionDlg = nullptr;
    TMultiEmuListDlg* MultiEmuListDlg = nullptr;
    TLayoutMapDlg* LayoutMapDlg = nullptr;
    TAttachPluginDlg* AttachPluginDlg = nullptr;
    TLedWizDlg* LedWizDlg = nullptr;
    TLedWizOptionsDlg* LedWizOptionsDlg = nullptr;
    TGP49Dlg* GP49Dlg = nullptr;

    std::string DailyPageAddress;

  protected:
    // Qt asks here before the window closes, for the title bar as well as for a call to close();
    // ignoring the event keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // A template, so each source file that wraps a command in it needs to see its body and not
    // just this declaration.
    template <typename F> void Guard(F&& command);
    void BuildControls();
    void BuildMainMenu();
    void BuildScreenMenus();
    void LoadIcons();
    void BuildPluginMenu();
    void CreateSettingDialogs();
    void CreateListEditors();
    void CreateHardwareDialogs();
    void EnableProject();
    int RequireScreen();
    std::string ScreenPathOf(int index) const { return project_.ScreenPath(index); }
    // Title, filter and extension are parameters, so one routine can serve different kinds of
    // associated file.
    void AssociateFile(const char* title, const char* filter, const char* extension);

    std::string app_dir_;
    // Declared before project_, hence built before it and destroyed after it. Child widgets left
    // to Qt's base destructor go later still, so their destructors must not use any of these
    // members.
    nivora::studio::StudioServices services_;
    nivora::studio::StudioProject project_;
    // The two screen menus have separate maps, so the same caption can stand in both. Within one
    // menu a caption must be unique, because a map holds one action for each key.
    std::map<std::string, QAction*> list_items_;
    std::map<std::string, QAction*> tree_items_;
    std::vector<nivora::studio::StudioPlugin> plugins_;
    bool shown_once_ = false;
    bool exiting_ = false;
};
