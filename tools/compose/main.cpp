// compose OUTDIR: writes the music modules into OUTDIR.
#include "pieces.h"

#include <cstdio>
#include <fstream>
#include <iostream>

// Arranges each track's recipe into a Song, encodes it in the recipe's format and writes
// OUTDIR/file, printing its size and playing time. It exits with 2 on bad usage and with 1 at the
// first failed write.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: compose OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (const compose::Track &t : compose::allTracks()) {
        std::vector<std::uint8_t> bytes =
            compose::writeSong(compose::arrange(t.piece), t.piece.format);
        const std::string path = dir + "/" + t.file;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The stream is checked after the write, so a file that failed to open is caught here as
        // well.
        if (!out) {
            std::cerr << "compose: cannot write " << path << "\n";
            return 1;
        }
        std::printf("%-12s %-20s %8zu bytes %6.1f s\n", t.file.c_str(), t.title.c_str(),
                    bytes.size(), compose::pieceSeconds(t.piece));
    }
    return 0;
}
