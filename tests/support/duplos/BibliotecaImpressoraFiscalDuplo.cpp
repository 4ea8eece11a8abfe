// A stand-in for the fiscal printer vendor's library, loaded by the program's own loader (QLibrary) as the real one
// would be. Tests set what it answers through Duplo_Definir and read how often it was called.

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {

int g_retorno = 1;  // what every call returns
int g_gaveta = 1;   // the drawer's state
int g_ack = 6, g_st1 = 0, g_st2 = 0, g_st3 = 0;
int g_acionamentos = 0;

} // namespace

EXPORTAR void Duplo_Definir(int retorno, int gaveta, int ack, int st1, int st2)
{
    g_retorno = retorno;
    g_gaveta = gaveta;
    g_ack = ack;
    g_st1 = st1;
    g_st2 = st2;
    g_acionamentos = 0;
}

EXPORTAR int Duplo_Acionamentos()
{
    return g_acionamentos;
}

EXPORTAR int Bematech_FI_VerificaEstadoGaveta(int* estado)
{
    *estado = g_gaveta;
    return g_retorno;
}

EXPORTAR int Bematech_FI_AcionaGaveta()
{
    ++g_acionamentos;
    return g_retorno;
}

EXPORTAR int Bematech_FI_RetornoImpressoraMFD(int* ack, int* st1, int* st2, int* st3)
{
    *ack = g_ack;
    *st1 = g_st1;
    *st2 = g_st2;
    *st3 = g_st3;
    return g_retorno;
}

// The printer's serial number: 15 characters written over the caller's buffer of 15 blanks.
EXPORTAR int Bematech_FI_NumeroSerie(char* serie)
{
    const char numero[] = "BE0912345678901";
    for (int i = 0; i < 15; ++i)
        serie[i] = numero[i];
    return g_retorno;
}

// The version over the caller's 10 blanks, as the maker's library writes it (commas, left-aligned).
EXPORTAR int Bematech_FI_VersaoDll(char* versao)
{
    const char texto[] = "6,1,1,6";
    for (int i = 0; texto[i]; ++i)
        versao[i] = texto[i];
    return g_retorno;
}

// A signed file: -2 (the library's invalid parameter) unless the origin is null and every text is there.
EXPORTAR int Bematech_FI_ArquivoMFDPath(const char* origem, const char* arquivo, const char* inicio, const char* fim,
                                        const char* tipo, const char* usuario, int finalidade, const char* chave1,
                                        const char* chave2, int assinar)
{
    if (origem || !arquivo || !inicio || !fim || !tipo || !usuario || !chave1 || !chave2 || finalidade < 0 ||
        assinar != 1)
        return -2;
    return g_retorno;
}
