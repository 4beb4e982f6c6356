/*
 * Implements the studio's message, question and picker interfaces with Qt dialogs, each placed
 * over the active window. Texts from the rest of the studio are Windows-1252 and pass through
 * ToQString before Qt sees them. OpenFile also translates the studio's filter notation into Qt's,
 * with AnyCase and ExecutableFilter as its helpers. Both pickers answer nullopt when the user
 * cancels.
 */
#include "studio/main/ui/qt_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>

#include "platform/system/system.h"

namespace nivora::studio {

QString ToQString(const std::string& bytes) { return QString::fromStdString(sys::Cp1252ToUtf8(bytes)); }

std::string FromQString(const QString& text) { return sys::Utf8ToCp1252(text.toStdString()); }

void QtPrompts::Message(std::string_view text) {
    QMessageBox::information(QApplication::activeWindow(), "NivoraStudio", ToQString(std::string(text)));
}

// Only Ok gives true. Closing the box or pressing Escape counts as Cancel, because that button is
// present.
bool QtPrompts::Confirm(std::string_view text) {
    return QMessageBox::question(QApplication::activeWindow(), "Confirm", ToQString(std::string(text)),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

namespace {

// A wildcard pattern that matches without regard to case: "*.png" becomes "*.[pP][nN][gG]".
QString AnyCase(const QString& pattern) {
    QString out;
    for (const QChar c : pattern) {
        // Digits, "*", "." and letters without a separate upper case are copied unchanged, so a
        // bracket set always holds two different characters.
        if (c.isLetter() && c.toLower() != c.toUpper()) out += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else out += c;
    }
    return out;
}

// Shows folders and the files that may be run.
class ExecutableFilter final : public QSortFilterProxyModel {
  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!model) return true;
        const QFileInfo info = model->fileInfo(model->index(row, 0, parent));
        // Folders pass whatever their permissions, or the user could not browse down to a program.
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

std::optional<std::string> QtPickers::OpenFile(const std::string& title, const std::string& filter) {
    // "Text|*.a;*.b|Text2|*.c" becomes Qt's "Text (*.a *.b);;Text2 (*.c)", each pattern matching any case.
    // The pattern "<executable>" lists the files that may be run.
    QStringList filters;
    bool executables = false;
    const QStringList parts = ToQString(filter).split('|');
    // Labels and patterns come in pairs. A last label without a pattern is dropped: "A|*.a|B" has
    // 3 parts, so i = 0 is read and i = 2 fails the test 3 < 3.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i + 1] == "<executable>") {
            executables = true;
            // This pair adds no name filter; the proxy model below does the selecting instead.
            continue;
        }
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) patterns << AnyCase(p.trimmed());
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    QFileDialog dialog(QApplication::activeWindow(), ToQString(title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (executables) {
        // A proxy model has no effect on the platform's native dialog, so Qt's own dialog is
        // required here.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new ExecutableFilter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The path leaves as UTF-8, whereas title and filter come in as Windows-1252.
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtPickers::SelectFolder(const std::string& title) {
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), ToQString(title));
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

int RunDialogModally(QDialog& dialog) { return dialog.exec(); }

} // namespace nivora::studio
