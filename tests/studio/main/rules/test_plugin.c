/* A studio plug-in for the tests: writes the three texts it receives, one a line, to the file named by
   STUDIO_PLUGIN_RECORD. */
#include <stdio.h>
#include <stdlib.h>

void CallPlugin(const char* config_file, const char* project_dir, const char* app_dir) {
    const char* record = getenv("STUDIO_PLUGIN_RECORD");
    if (!record) return;
    FILE* f = fopen(record, "wb");
    if (!f) return;
    fprintf(f, "%s\n%s\n%s\n", config_file, project_dir, app_dir);
    fclose(f);
}
