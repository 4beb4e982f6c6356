// NivoraStudio: the studio of the cabinet front end. The program folder is NIVORA_HOME when it is
// set, else the folder of the program file; a program folder without the studio's own folders
// (icons, emulator templates, help) gets them from the program file's folder.
#include <QApplication>
#include <cstdlib>

#include "platform/system/system.h"
#include "studio/main/rules/studio_folders.h"
#include "studio/main/ui/nivora_studio_main.h"
#include "studio/main/ui/qt_prompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* home = std::getenv("NIVORA_HOME");
    const std::string app_dir = home && *home ? std::string(home) : nivora::sys::ProgramFolder().string();
    nivora::studio::SeedStudioFolders(app_dir, nivora::sys::ProgramFolder());
    nivora::studio::QtPrompts prompts;
    nivora::studio::QtPickers pickers;
    nivora::studio::SpawnStarter starter;
    nivora::studio::SystemClock clock;
    TNivoraStudioMain window(app_dir, {prompts, pickers, starter, clock, nivora::studio::RunDialogModally});
    window.show();
    return app.exec();
}
