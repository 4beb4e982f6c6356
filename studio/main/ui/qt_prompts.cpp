#include "studio/main/ui/qt_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/system/system.h"

namespace nivora::studio {

QString ToQString(const std::string& bytes) { return QString::fromStdString(sys::Cp1252ToUtf8(bytes)); }

std::string FromQString(const QString& text) { return sys::Utf8ToCp1252(text.toStdString()); }

void QtPrompts::Message(std::string_view text) {
    QMessageBox::information(QApplication::activeWindow(), "NivoraStudio", ToQString(std::string(text)));
}

bool QtPrompts::Confirm(std::string_view text) {
    return QMessageBox::question(QApplication::activeWindow(), "Confirm", ToQString(std::string(text)),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<std::string> QtPickers::OpenFile(const std::string& title, const std::string& filter) {
    // "Text|*.a;*.b" becomes Qt's "Text (*.a *.b)".
    QString qt_filter;
    const auto bar = filter.find('|');
    if (bar != std::string::npos)
        qt_filter = ToQString(filter.substr(0, bar)) + " (" + ToQString(filter.substr(bar + 1)).replace(';', ' ') + ")";
    const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), ToQString(title), QString(), qt_filter);
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

std::optional<std::string> QtPickers::SelectFolder(const std::string& title) {
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), ToQString(title));
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

int RunDialogModally(QDialog& dialog) { return dialog.exec(); }

} // namespace nivora::studio
