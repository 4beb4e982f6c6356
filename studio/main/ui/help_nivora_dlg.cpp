/*
 * Shows the daily page and, on Close, passes the date and the address then on view to
 * CloseDailyPage. Setup must come first, as it stores the three values that Close uses.
 */
#include "studio/main/ui/help_nivora_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/help_rules.h"
#include "studio/main/ui/qt_prompts.h"

THelpNivoraDlg::THelpNivoraDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Help Nivora!");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Did you help Nivora today ?"));
    WebBrowser = new QTextBrowser;
    WebBrowser->setOpenLinks(true);
    layout->addWidget(WebBrowser);
    layout->addWidget(new QLabel("Visit our sponsors,   thanks :o))"));
    ButtonClose = new QPushButton("Close");
    layout->addWidget(ButtonClose);
    connect(ButtonClose, &QPushButton::clicked, this, &THelpNivoraDlg::ButtonCloseClick);
}

void THelpNivoraDlg::Setup(const std::string& app_dir, const std::string& address, const std::string& today) {
    app_dir_ = app_dir;
    address_ = address;
    today_ = today;
    // If the file is not found the view keeps an empty source, which ShownAddress covers.
    if (auto native = nivora::files::Resolve(address, nivora::files::EntryKind::File))
        WebBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(native->string())));
}

// The view knows its page as a file URL, while address_ is a program path. As long as the daily
// page is still shown, address_ is returned in its own spelling, so CloseDailyPage can compare the
// two as equal strings.
std::string THelpNivoraDlg::ShownAddress() const {
    const QUrl source = WebBrowser->source();
    if (source.isEmpty()) return address_;
    if (auto native = nivora::files::Resolve(address_, nivora::files::EntryKind::File);
        native && source == QUrl::fromLocalFile(QString::fromStdString(native->string())))
        return address_;
    // Here the user has followed a link, so the URL of that page is returned.
    return source.toString().toStdString();
}

void THelpNivoraDlg::ButtonCloseClick() {
    try {
        nivora::studio::CloseDailyPage(app_dir_, today_, ShownAddress(), address_);
    } catch (const std::exception&) {
        // Not remembering the day only brings the page back tomorrow.
    }
    accept();
}
