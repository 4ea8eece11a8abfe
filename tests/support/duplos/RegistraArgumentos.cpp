// Stands in for an outside program: writes its arguments, one a line, to the file TAVOREN_REGISTRO_ARGUMENTOS
// names (written aside and renamed, so a reader never sees half of it), then ends. With TAVOREN_REGISTRO_FALHA set it
// writes that text to its error output and ends with 1 (a viewer that failed).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* destino = std::getenv("TAVOREN_REGISTRO_ARGUMENTOS");
    if (!destino)
        return 1;
    const std::string provisorio = std::string(destino) + ".tmp";
    std::FILE* f = std::fopen(provisorio.c_str(), "w");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    if (const char* falha = std::getenv("TAVOREN_REGISTRO_FALHA")) {
        std::fprintf(stderr, "%s\n", falha);
        std::rename(provisorio.c_str(), destino);
        return 1;
    }
    return std::rename(provisorio.c_str(), destino) == 0 ? 0 : 1;
}
