/*
 * Edits which sub-layout each game of a screen uses. Setup stores the paths, then FormShow calls
 * Fill, which loads the rows from the map file or makes default ones. From then on the list widget
 * holds the only working copy: filters change its selection, Apply rewrites the text of selected
 * rows, and nothing reaches the map file until Ok. Reset goes through Fill again without the file.
 */
#include "studio/main/ui/layout_map_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/layout_map.h"
#include "studio/main/rules/rom_files.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

namespace {

// Serves both as the entry added to the filter box and as the text btApplyFilterClick compares
// with, so the two cannot drift apart.
constexpr const char* kUnselectAll = "[UNSELECT ALL]";

// Two columns, the game at the left and the sub-layout 150 pixels in; alternating backgrounds.
class MapRowDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the drawing is split in columns; the item still holds the whole row as one string,
    // which Rows and Apply depend on.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? QColor(Qt::blue) : (index.row() % 2 == 0 ? QColor(208, 208, 160) : QColor(255, 255, 208)));
        painter->setPen(selected ? QColor(Qt::white) : QColor(Qt::blue));
        const std::string row = FromQString(index.data().toString());
        painter->drawText(option.rect, Qt::AlignVCenter | Qt::AlignLeft, ToQString(studio::MapRowGame(row)));
        // Moves only the left edge: a row spanning 0 to 400 gets its second text between 150 and
        // 400.
        painter->drawText(option.rect.adjusted(150, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, ToQString(studio::MapRowSubLayout(row)));
        painter->restore();
    }
};

} // namespace

TLayoutMapDlg::TLayoutMapDlg(studio::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle("Layout Mapping");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select Games (multi selection using Shift or Control Key) or use selection filter : "));
    ValueListEditor1 = new QListWidget;
    ValueListEditor1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted along with it.
    ValueListEditor1->setItemDelegate(new MapRowDelegate(ValueListEditor1));
    layout->addWidget(ValueListEditor1);
    auto* filter = new QHBoxLayout;
    ComboBoxFilter = new QComboBox;
    btApplyFilter = new QPushButton("Add to selection");
    filter->addWidget(ComboBoxFilter);
    filter->addWidget(btApplyFilter);
    layout->addLayout(filter);
    layout->addWidget(new QLabel("Choose Sub Layout to associate :"));
    auto* sub = new QHBoxLayout;
    sub->addWidget(new QLabel("Sub Layout :"));
    ComboBoxSubLayout = new QComboBox;
    btApply = new QPushButton("Apply");
    sub->addWidget(ComboBoxSubLayout);
    sub->addWidget(btApply);
    layout->addLayout(sub);
    auto* buttons = new QHBoxLayout;
    btReset = new QPushButton("Reset");
    btOk = new QPushButton("Ok");
    ButtonCancel = new QPushButton("Cancel");
    for (auto* b : {btReset, btOk, ButtonCancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(btApplyFilter, &QPushButton::clicked, this, &TLayoutMapDlg::btApplyFilterClick);
    connect(btApply, &QPushButton::clicked, this, &TLayoutMapDlg::btApplyClick);
    connect(btReset, &QPushButton::clicked, this, &TLayoutMapDlg::btResetClick);
    connect(btOk, &QPushButton::clicked, this, &TLayoutMapDlg::btOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TLayoutMapDlg::Setup(const studio::ScreenDialogArgs& args) {
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
    ConfigFile = args.FullPath();
}

bool TLayoutMapDlg::FormShow() { return Fill(true); }

// Returns false, after a message, when the layout has no sub-layouts. That test comes before any
// widget is changed, so a Reset that fails here keeps the present rows.
bool TLayoutMapDlg::Fill(bool from_file) {
    // The suffix is added to the full name: "Arcade.cfg" gives "Arcade.cfg.layoutmap".
    MapFile = ConfigFile + ".layoutmap";
    const studio::ConfigFile config = studio::ConfigFile::Load(ConfigFile);
    const auto entries = studio::ListSubLayouts(studio::FromProgramFolder(AppDir, config.Get("TEMPLATEDIR")));
    if (entries.empty()) {
        prompts_.Message("The Layout(skin) associated to this screen does not contain \"sub layout\". Mapping is not possible for "
                         "that kind of layout.");
        return false;
    }
    ComboBoxSubLayout->clear();
    for (const auto& e : entries) ComboBoxSubLayout->addItem(ToQString(e));
    // Starts with nothing chosen, so that Apply asks for a sub-layout instead of silently using
    // the first.
    ComboBoxSubLayout->setCurrentIndex(-1);
    // With from_file false this stays empty, so Reset takes the same path as a map file that
    // cannot be read: default rows built from the ROM folder and extension.
    const auto lines = from_file ? nivora::files::ReadLines(MapFile) : std::nullopt;
    SetRows(lines ? *lines
                  : studio::DefaultMapRows(studio::FromProgramFolder(AppDir, config.Get("ROMDIR")), config.Get("ROMEXTENSION")));
    ComboBoxFilter->clear();
    for (const auto& f : studio::ListFilterNames(AppDir)) ComboBoxFilter->addItem(ToQString(f));
    ComboBoxFilter->addItem(kUnselectAll);
    // With no filter chosen, btApplyFilterClick does nothing.
    ComboBoxFilter->setCurrentIndex(-1);
    return true;
}

void TLayoutMapDlg::SetRows(const std::vector<std::string>& rows) {
    // Clearing also drops the selection, so after a Reset the games have to be selected again.
    ValueListEditor1->clear();
    for (const auto& r : rows) ValueListEditor1->addItem(ToQString(r));
}

// Entry i is the text of list row i; btApplyFilterClick relies on this to match its flags to
// items.
std::vector<std::string> TLayoutMapDlg::Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < ValueListEditor1->count(); ++i) rows.push_back(FromQString(ValueListEditor1->item(i)->text()));
    return rows;
}

void TLayoutMapDlg::btApplyFilterClick() {
    if (ComboBoxFilter->currentIndex() < 0) return;
    const std::string name = FromQString(ComboBoxFilter->currentText());
    if (name == kUnselectAll) {
        ValueListEditor1->clearSelection();
        return;
    }
    const auto rows = Rows();
    // The flags start from the current selection, not from all false, so SelectByFilter knows what
    // is already picked and filters can be applied one after another.
    std::vector<bool> selected(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) selected[i] = ValueListEditor1->item(static_cast<int>(i))->isSelected();
    studio::SelectByFilter(rows, studio::ReadFilter(AppDir, name), selected);
    for (std::size_t i = 0; i < rows.size(); ++i) ValueListEditor1->item(static_cast<int>(i))->setSelected(selected[i]);
}

void TLayoutMapDlg::btApplyClick() {
    if (ComboBoxSubLayout->currentIndex() < 0) {
        prompts_.Message("Choose the sub layout to associate first.");
        return;
    }
    const std::string entry = FromQString(ComboBoxSubLayout->currentText());
    for (int i = 0; i < ValueListEditor1->count(); ++i) {
        auto* item = ValueListEditor1->item(i);
        // Only the text changes, so the rows stay selected and another sub-layout can be applied
        // to them straight away.
        if (item->isSelected()) item->setText(ToQString(studio::ApplySubLayout(FromQString(item->text()), entry)));
    }
}

void TLayoutMapDlg::btResetClick() {
    if (!prompts_.Confirm("Do you confirm you want reset the layout mapping?")) return;
    // Drops the edits made in the list and fills both boxes again; the map file keeps its content
    // until Ok, so Cancel still undoes a Reset.
    Fill(false);
}

void TLayoutMapDlg::btOkClick() {
    try {
        studio::SaveLines(MapFile, Rows());
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        // A failed save leaves the dialog open with the rows intact, so the user can try again.
        return;
    }
    accept();
}
