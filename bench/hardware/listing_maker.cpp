#include "bench/hardware/listing_maker.h"

#include <cstdio>
#include <string>

namespace nivora::bench {

namespace {

void AppendMachine(std::string& out, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "game%05d", i);
    const bool device = i % 10 == 3;
    const bool bios = i % 97 == 5;
    out += "\t<machine name=\"";
    out += name;
    out += "\" sourcefile=\"drivers/driver";
    out += std::to_string(i % 800);
    out += ".cpp\"";
    if (device) out += " isdevice=\"yes\" runnable=\"no\"";
    if (bios) out += " isbios=\"yes\"";
    if (i % 5 == 1) out += " cloneof=\"game00000\" romof=\"game00000\"";
    out += ">\n\t\t<description>Generated Game Number ";
    out += std::to_string(i);
    out += " (World, revision &amp; more)</description>\n\t\t<year>19";
    out += std::to_string(80 + i % 20);
    out += "</year>\n\t\t<manufacturer>Maker &lt;";
    out += std::to_string(i % 50);
    out += "&gt;</manufacturer>\n";
    for (int r = 0; r < 34; ++r) {
        char rom[256];
        std::snprintf(rom, sizeof rom,
                      "\t\t<rom name=\"%s.%02d\" size=\"%d\" crc=\"%08x\" sha1=\"%08x%08x%08x%08x%08x\" "
                      "region=\"maincpu\" offset=\"%x\"/>\n",
                      name, r, 4096 << (r % 6), i * 7919 + r, i, r, i ^ r, i + r, i * r, r * 0x1000);
        out += rom;
    }
    out += "\t\t<device_ref name=\"z80\"/>\n\t\t<device_ref name=\"ym2151\"/>\n\t\t<device_ref name=\"speaker\"/>\n";
    out += "\t\t<chip type=\"cpu\" tag=\"maincpu\" name=\"Zilog Z80\" clock=\"4000000\"/>\n";
    out += "\t\t<chip type=\"audio\" tag=\"ymsnd\" name=\"Yamaha YM2151\" clock=\"3579545\"/>\n";
    out += "\t\t<display tag=\"screen\" type=\"raster\" rotate=\"0\" width=\"256\" height=\"224\" refresh=\"60.000000\" "
           "pixclock=\"6000000\" htotal=\"384\" hbend=\"0\" hbstart=\"256\" vtotal=\"264\" vbend=\"16\" vbstart=\"240\"/>\n";
    out += "\t\t<sound channels=\"2\"/>\n";
    const int players = 1 + i % 4;
    out += "\t\t<input players=\"" + std::to_string(players) + "\" coins=\"" + std::to_string(1 + i % 3) +
           "\" service=\"yes\">\n";
    static const char* const kControls[] = {"type=\"joy\" ways=\"8\"", "type=\"joy\" ways=\"4\"",
                                            "type=\"joy\" ways=\"2\"", "type=\"dial\"",
                                            "type=\"trackball\"", "type=\"doublejoy\" ways=\"8\" ways2=\"8\""};
    for (int p = 1; p <= players; ++p)
        out += "\t\t\t<control " + std::string(kControls[i % 6]) + " player=\"" + std::to_string(p) +
               "\" buttons=\"" + std::to_string(i % 7) + "\"/>\n";
    out += "\t\t</input>\n";
    for (int d = 0; d < 5; ++d) {
        out += "\t\t<dipswitch name=\"Switch " + std::to_string(d) + "\" tag=\"DSW\" mask=\"3\">\n";
        out += "\t\t\t<diplocation name=\"SW1\" number=\"1\"/>\n\t\t\t<diplocation name=\"SW1\" number=\"2\"/>\n";
        for (int v = 0; v < 4; ++v)
            out += "\t\t\t<dipvalue name=\"Setting " + std::to_string(v) + "\" value=\"" + std::to_string(v) +
                   "\"" + (v == 0 ? " default=\"yes\"" : "") + "/>\n";
        out += "\t\t</dipswitch>\n";
    }
    out += "\t\t<driver status=\"good\" emulation=\"good\" savestate=\"supported\"/>\n\t</machine>\n";
}

} // namespace

std::uint64_t MakeMameListing(const std::filesystem::path& path, int machines) {
    std::string probe;
    AppendMachine(probe, 0);
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path, ec);
    if (!ec && existing > probe.size() * static_cast<std::uint64_t>(machines) / 2) return existing;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::string chunk = "<?xml version=\"1.0\"?>\n<!DOCTYPE mame [\n<!ELEMENT mame (machine+)>\n]>\n"
                        "<mame build=\"0.250 (generated)\" debug=\"no\" mameconfig=\"10\">\n";
    std::uint64_t size = 0;
    for (int i = 0; i < machines; ++i) {
        AppendMachine(chunk, i);
        if (chunk.size() > (1 << 20) || i + 1 == machines) {
            if (i + 1 == machines) chunk += "</mame>\n";
            size += std::fwrite(chunk.data(), 1, chunk.size(), file);
            chunk.clear();
        }
    }
    std::fclose(file);
    return size;
}

} // namespace nivora::bench
