/*
 * Shows a local help page in the chosen language. FormShow and the language box both set HelpPage
 * from AppDir and a language name, then call OpenPage, which does the loading. AppDir must be set
 * before FormShow.
 */
#include "studio/main/ui/help_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/help_rules.h"
#include "studio/main/ui/qt_prompts.h"

THelpDlg::THelpDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Help");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select a language :"));
    ComboBoxLanguage = new QComboBox;
    layout->addWidget(ComboBoxLanguage);
    WebBrowser = new QTextBrowser;
    // Links to outside addresses go to the system's browser instead of loading in this view.
    WebBrowser->setOpenExternalLinks(true);
    layout->addWidget(WebBrowser);
    ButtonClose = new QPushButton("Close");
    layout->addWidget(ButtonClose);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    // The activated signal comes only from a choice by the user, so refilling the box in FormShow
    // does not open a page.
    connect(ComboBoxLanguage, &QComboBox::activated, this, [this] { ComboBoxLanguageChange(); });
}

void THelpDlg::FormShow() {
    ComboBoxLanguage->clear();
    for (const auto& name : nivora::studio::ListHelpLanguages(AppDir)) ComboBoxLanguage->addItem(nivora::studio::ToQString(name));
    HelpPage = nivora::studio::HelpPage(AppDir, "English");
    OpenPage();
}

void THelpDlg::ComboBoxLanguageChange() {
    HelpPage = nivora::studio::HelpPage(AppDir, nivora::studio::FromQString(ComboBoxLanguage->currentText()));
    OpenPage();
}

void THelpDlg::OpenPage() {
    // Resolve turns the program's path into one the system can open; without a result the path is
    // shown as text, which tells the user what was looked for.
    if (auto native = nivora::files::Resolve(HelpPage, nivora::files::EntryKind::File))
        WebBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(native->string())));
    else
        WebBrowser->setPlainText("No help page found: " + nivora::studio::ToQString(HelpPage));
}
