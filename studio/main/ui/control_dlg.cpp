/*
 * Edits the key file under AppDir in two ways that share one dialog. On the first tab,
 * Button1Click starts capture_ and installs an application-wide event filter; eventFilter feeds it
 * keys as they are released until it is complete, and Button2Click saves its lines. On the second
 * tab the grid itself holds the data: FormShow fills it from the file, a double click or typing
 * changes a code, and Button4Click saves GridRows. AppDir must be set before the dialog is shown,
 * since showEvent runs FormShow, which builds the path from it.
 */
#include "studio/main/ui/control_dlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/ui/press_key_dlg.h"
#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/qt_virtual_keys.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

namespace {

// Codes typed into the grid: digits only, and only a code from 0 to 255 is kept.
class KeyCodeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        // The validator limits the length, not the range: 300 can be typed, and setModelData then
        // leaves the cell's old code in place.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), edit));
        return edit;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (studio::IsValidKeyCode(text.toStdString())) model->setData(index, text);
    }
};

} // namespace

TControlDlg::TControlDlg(studio::Prompts& prompts, studio::DialogRunner run_dialog, QWidget* parent)
    : QDialog(parent), prompts_(prompts), run_dialog_(std::move(run_dialog)) {
    setWindowTitle("Nivora Keys Manager");
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget;
    layout->addWidget(PageControl);

    OldPage = new QWidget;
    auto* old_layout = new QVBoxLayout(OldPage);
    LabelPush = new QLabel("Push Key for  ");
    LabelPrompt = new QLabel("Presser Start / Press Start");
    LabelPrompt->setAutoFillBackground(true);
    GroupFunction = new QGroupBox("Fonction / Function");
    auto* group_layout = new QVBoxLayout(GroupFunction);
    LabelDescription = new QLabel;
    group_layout->addWidget(LabelDescription);
    Button1 = new QPushButton("Start");
    Button1->setToolTip("Demarrer");
    Button2 = new QPushButton("Save and close");
    Button2->setToolTip("Sauvegarder et Quitter");
    Button3 = new QPushButton("Quit without saving");
    Button3->setToolTip("Quitter sans Sauver");
    old_layout->addWidget(LabelPush);
    old_layout->addWidget(LabelPrompt);
    old_layout->addWidget(GroupFunction);
    auto* old_buttons = new QHBoxLayout;
    for (auto* b : {Button1, Button2, Button3}) old_buttons->addWidget(b);
    old_layout->addLayout(old_buttons);
    PageControl->addTab(OldPage, "Old method");

    NewPage = new QWidget;
    auto* new_layout = new QVBoxLayout(NewPage);
    ValueListEditor1 = new QTableWidget(0, 2);
    ValueListEditor1->setHorizontalHeaderLabels({"Command", "Key_Code"});
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click is left out of the edit triggers because it opens PressKeyDlg instead; typing
    // on a cell still starts the editor.
    ValueListEditor1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The table does not take ownership of a delegate, so the delegate gets the table as parent to
    // be deleted with it.
    ValueListEditor1->setItemDelegateForColumn(1, new KeyCodeDelegate(ValueListEditor1));
    LabelFunctionText = new QLabel;
    LabelHint = new QLabel("Double-Click on a row to affect a new key");
    ButtonClear = new QPushButton("Clear Key Code");
    Button4 = new QPushButton("Save and Close");
    Button5 = new QPushButton("Quit without Saving");
    new_layout->addWidget(ValueListEditor1);
    new_layout->addWidget(LabelFunctionText);
    new_layout->addWidget(LabelHint);
    auto* new_buttons = new QHBoxLayout;
    for (auto* b : {ButtonClear, Button4, Button5}) new_buttons->addWidget(b);
    new_layout->addLayout(new_buttons);
    PageControl->addTab(NewPage, "New method");

    // Created once and reused for each double click. It is a window of its own, so eventFilter
    // does not take its keys.
    PressKeyDlg = new TPressKeyDlg(this);

    // Push buttons in a QDialog are auto-default, so Return in the grid could click one of them;
    // this turns that off.
    for (auto* b : {Button1, Button2, Button3, ButtonClear, Button4, Button5}) b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TControlDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TControlDlg::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonClear, &QPushButton::clicked, this, &TControlDlg::ButtonClearClick);
    connect(Button4, &QPushButton::clicked, this, &TControlDlg::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
    connect(ValueListEditor1, &QTableWidget::itemSelectionChanged, this, &TControlDlg::ValueListEditor1Click);
    connect(ValueListEditor1, &QTableWidget::cellDoubleClicked, this, [this] { ValueListEditor1DblClick(); });
    // Page 1 is the second tab, the grid; entering it refreshes the function text for the row
    // already selected.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) ValueListEditor1Click();
    });
}

void TControlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Removes the filter so that a hidden dialog no longer watches the application's keys.
// Button2Click has already saved its lines when accept() leads here, so the reset loses nothing
// then.
void TControlDlg::hideEvent(QHideEvent* event) {
    StopListening();
    capture_.Reset();
    QDialog::hideEvent(event);
}

// Does nothing when no filter is installed, so FormShow, hideEvent and the end of a capture call
// it without checking. listening_ tells whether the filter is in place.
void TControlDlg::StopListening() {
    if (!listening_) return;
    qApp->removeEventFilter(this);
    listening_ = false;
}

// Returns both tabs to their starting state and reloads the grid from the file; unsaved codes and
// a half-done capture are dropped.
void TControlDlg::FormShow() {
    StopListening();
    capture_.Reset();
    LabelPush->hide();
    LabelPrompt->setText("");
    LabelDescription->setText("");
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    ValueListEditor1->setRowCount(0);
    const auto lines = nivora::files::ReadLines(studio::KeyFilePath(AppDir));
    if (lines) {
        ValueListEditor1->setEnabled(true);
        LabelHint->setText("Double-Click on a row to affect a new key");
        const auto rows = studio::KeyRowsFromLines(*lines);
        ValueListEditor1->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            auto* name = new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].name));
            // The command name identifies the row when saving and looking up its description, so
            // only the code column can be edited.
            name->setFlags(name->flags() & ~Qt::ItemIsEditable);
            ValueListEditor1->setItem(i, 0, name);
            ValueListEditor1->setItem(i, 1, new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].code)));
        }
    } else {
        // Without a readable file there are no rows to edit. The disabled grid also makes
        // Button4Click do nothing, and the guided capture is brought to the front.
        ValueListEditor1->setEnabled(false);
        LabelHint->setText("For the First usage of NivoraKey use the old method");
        PageControl->setCurrentWidget(OldPage);
    }
}

void TControlDlg::ShowPrompt() {
    const auto& f = capture_.Current();
    LabelPrompt->setText(f.prompt);
    LabelDescription->setText(f.description);
}

void TControlDlg::Button1Click() {
    capture_.Start();
    LabelPush->show();
    ShowPrompt();
    // Both buttons stay disabled until eventFilter sees the capture complete, so a partial set
    // can't be saved.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    if (!listening_) {
        qApp->installEventFilter(this);
        listening_ = true;
    }
}

bool TControlDlg::eventFilter(QObject* watched, QEvent* event) {
    // Passes on everything but key presses and releases sent to widgets of this window during a
    // capture. The isWidgetType test must precede the cast. Qt also sends key events to the
    // QWindow, which is not a widget, so that delivery goes through untouched.
    if (!capture_.Running() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Repeats of a held key are swallowed; their releases would otherwise answer several prompts
    // with one key.
    if (key->isAutoRepeat()) return true;
    QPalette palette = LabelPrompt->palette();
    // A press only turns the prompt green; the answer is taken on release.
    if (event->type() == QEvent::KeyPress) {
        palette.setColor(QPalette::Window, Qt::green);
        LabelPrompt->setPalette(palette);
        return true;
    }
    LabelPrompt->setPalette(QPalette());
    const std::uint16_t vk = studio::VirtualKeyOf(*key);
    // A key without a virtual-key code is swallowed and the same prompt goes on waiting.
    if (vk == 0) return true;
    capture_.Answer(vk);
    if (capture_.Running()) {
        ShowPrompt();
        return true;
    }
    LabelPrompt->setText("Completed!");
    LabelDescription->setText("Completed!");
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    LabelPush->hide();
    // With the filter gone, keys reach the buttons and tabs again.
    StopListening();
    return true;
}

void TControlDlg::Button2Click() {
    if (!capture_.Completed()) return;
    try {
        studio::SaveLines(studio::KeyFilePath(AppDir), capture_.FileLines());
    } catch (const std::exception& e) {
        // The dialog stays open and capture_ keeps its answers, so saving can be tried again
        // without pressing all keys once more.
        prompts_.Message(e.what());
        return;
    }
    accept();
}

// A cell without an item counts as empty text, so each vector index equals its grid row, which
// DuplicateKeyWarning's row argument relies on.
std::vector<studio::KeyRow> TControlDlg::GridRows() const {
    std::vector<studio::KeyRow> rows;
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i) {
        const auto* name = ValueListEditor1->item(i, 0);
        const auto* code = ValueListEditor1->item(i, 1);
        rows.push_back({name ? FromQString(name->text()) : "", code ? FromQString(code->text()) : ""});
    }
    return rows;
}

void TControlDlg::ValueListEditor1Click() {
    const int row = ValueListEditor1->currentRow();
    // Selection changes can arrive with no current row or before the row has its items, hence both
    // tests.
    if (row < 0 || !ValueListEditor1->item(row, 0)) return;
    if (auto d = studio::KeyDescription(FromQString(ValueListEditor1->item(row, 0)->text()))) FunctionText = *d;
    LabelFunctionText->setText(ToQString(FunctionText));
}

void TControlDlg::ValueListEditor1DblClick() {
    const int row = ValueListEditor1->currentRow();
    if (row < 0) return;
    // Cleared first because the dialog is reused; a 0 afterwards means no key was taken, and the
    // row stays as it is.
    PressKeyDlg->PressedKey = 0;
    PressKeyDlg->SetDescription(FunctionText);
    if (run_dialog_(*PressKeyDlg) != QDialog::Accepted || PressKeyDlg->PressedKey == 0) return;
    const std::string code = std::to_string(PressKeyDlg->PressedKey);
    // The check sees the grid before the change and gets the row's own index. The warning only
    // informs: the code is stored even after it.
    if (auto warning = studio::DuplicateKeyWarning(GridRows(), static_cast<std::size_t>(row), code)) prompts_.Message(*warning);
    ValueListEditor1->item(row, 1)->setText(ToQString(code));
}

void TControlDlg::ButtonClearClick() {
    const int row = ValueListEditor1->currentRow();
    if (row < 0) return;
    ValueListEditor1->item(row, 1)->setText("0");
}

void TControlDlg::Button4Click() {
    // A disabled grid means FormShow could not read the file; saving now would write one from an
    // empty row list.
    if (!ValueListEditor1->isEnabled()) return;
    try {
        studio::SaveLines(studio::KeyFilePath(AppDir), studio::KeyRowLines(GridRows()));
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    accept();
}
