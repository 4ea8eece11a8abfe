#include "VUVuECFDaruma.h"

#include "VUVuECFDarumaComum.h"
#include "devices/VUVuECF.h"
#include "devices/VUVuECFModelos.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <map>

namespace tavoren {

using namespace daruma;

namespace {

struct ModeloMFD {
    const char* codigo;
    int modelo;
    const char* nome;
};
const ModeloMFD kModelosMFD[] = {
    {"010053", 3, "FS-600"},   {"010054", 4, "FS-2100T"}, {"010058", 5, "FS-600 USB"}, {"010059", 6, "FS-700L"},
    {"010060", 7, "FS-700H"},  {"010061", 8, "FS-700M"},  {"010063", 9, "MACH1"},      {"010064", 10, "MACH2"},
    {"010062", 11, "MACH3"},
};

const std::map<int, const char*>& tabelaErros()
{
    static const std::map<int, const char*> t = {
        {1, "Comando disponível somente em modo de Intervenção Técnica"},
        {2, "Erro gravando memória fiscal"},
        {3, "Memória fiscal esgotada"},
        {4, "Erro no relógio interno"},
        {5, "Falha mecânica"},
        {6, "Erro lendo memória fiscal"},
        {10, "Documento sendo emitido"},
        {11, "Documento não foi aberto"},
        {12, "Não existe documento a cancelar"},
        {13, "Erro nos parâmetros: Não numérico"},
        {14, "Não há memória disponível para esta operação"},
        {15, "Item a cancelar não encontrado"},
        {16, "Erro de sintaxe no comando"},
        {17, "Numeric overflow"},
        {18, "Totalizador Tributário selecionado não possui aliquota definida"},
        {19, "Memória fiscal vazia"},
        {21, "Detectado proximidade do final da bobina de papel"},
        {22, "Redução Z já foi emitida. ECF Bloqueado ate 00:00"},
        {23, "Redução Z do dia anterior ainda pendente Efetue uma Redução Z."},
        {24, "Valor de desconto ou acrescimo inválido"},
        {25, "Caracter inválido nos Parâmetros"},
        {30, "Comprovante NÃO Fiscal inválido ou não programado"},
        {38, "Forma de pagamento selecionada não é‚ válida"},
        {39, "Erro na sequência de fechamento do cupom fiscal"},
        {41, "Data inválida. Data fornecida é inferior à última gravada na Memória Fiscal"},
        {42, "Leitura X inicial ainda não foi emitida"},
        {43, "Não pode mais emitir CNF Vinculado solicitado"},
        {50, "Sem Papel"},
        {61, "Queda de energia durante a emissão do Cupom Fiscal"},
        {84, "Impressora não está respondendo"},
    };
    return t;
}

// The extended codes whose texts the program relies on or shows most; the others read as a condition of the
// printer by its number.
const std::map<int, const char*>& tabelaErrosExtendidos()
{
    static const std::map<int, const char*> t = {
        {1, "ECF com falha mecânica"},
        {2, "MF não conectada"},
        {3, "Erro na gravação da MF"},
        {4, "MFD esgotada"},
        {5, "MFD não conectada"},
        {6, "Erro na gravação da MFD"},
        {7, "Relógio do ECF inconsistente"},
        {10, "Sem papel"},
        {11, "Tampa aberta"},
        {14, "Comando não suportado"},
        {15, "Parâmetro inválido"},
        {25, "Senha incorreta"},
        {31, "Item inexistente"},
        {33, "Total a pagar é zero"},
        {40, "Forma de pagamento não programada"},
        {50, "Alíquota não programada"},
        {72, "Fim do papel"},
        {78, "CF aberto"},
        {79, "CF não está aberto"},
        {88, "RZ do movimento anterior pendente"},
        {89, "Já emitiu RZ de hoje"},
        {144, "ECF OFF LINE"},
        {301, "CFBP Inibido"},
        {302, "Modalidade de Transporte inválida"},
        {303, "Categoria do bilhete inválida"},
        {304, "Bilhete de passagem não está aberto"},
        {305, "Comando disponível apenas em CF genérico"},
        {400, "Chave não carregada"},
        {401, "Chave inválida"},
        {402, "Erro na decodificação"},
        {403, "Erro na codificação"},
    };
    return t;
}

const std::map<int, const char*>& tabelaEscECF()
{
    static const std::map<int, const char*> t = {
        {1, "Falha mecânica reportada pela bios"},
        {4, "MFD esgotada"},
        {6, "Erro na gravação da MFD"},
        {8, "Erro na leitura da MF"},
        {9, "Erro na gravação da MF"},
        {12, "MF não inicializada"},
        {13, "Faltam parâmetros obrigató ios na MF"},
        {15, "Superaquecimento da cabeça térmica"},
        {16, "Dados da MT inconsistentes"},
        {17, "Erro no relógio"},
        {18, "Relógio inconsistente"},
        {19, "Tampa aberta"},
        {22, "Papel próximo do fim"},
        {25, "Senha incorreta"},
        {26, "Comando inválido"},
        {27, "Parâmetro inválido"},
        {28, "Campo numérico inválido"},
        {29, "Campo alfanumérico inválido"},
        {40, "Sem papel"},
        {41, "Mecanismo travado"},
        {47, "Data inválida"},
        {51, "Hora inválida"},
        {56, "Alíquota não programada"},
        {57, "Alíquota inválida"},
        {58, "Totalizador não programado"},
        {59, "Totalizador inválido"},
        {60, "Limite de totalizadores atingido"},
        {67, "Documento aberto"},
        {69, "Documento não aberto"},
        {70, "MF esgotada"},
        {71, "Limite de reduções atingido"},
        {73, "Redução Z pendente"},
        {74, "Redução Z já emitida"},
        {75, "Leitura X pendente"},
        {76, "Movimento não iniciado"},
        {77, "Intervenção técnica necessária"},
        {82, "CF não está aberto"},
        {83, "CF já aberto"},
        {84, "Item não encontrado"},
        {85, "Item já cancelado"},
        {86, "Quantidade inválida"},
        {90, "Valor inválido"},
        {91, "Desconto inválido"},
        {92, "Acréscimo inválido"},
        {93, "Subtotal não efetuado"},
        {94, "Ítem ainda nã   foi registrado"},
        {95, "Desconto não pode   er zero"},
        {118, "Pagamento não programado"},
        {140, "Relógio está travado"},
        {157, "MFD em falha"},
        {180, "Atingido o limite de documentos autorizados"},
        {206, "Inibido por comando"},
    };
    return t;
}

// Codes of the ESC/ECF table that have a text; the ones without a row of their own read by number.
bool codigoEscECFCatalogado(int c)
{
    static const int faixas[][2] = {{1, 1},     {4, 4},     {6, 6},     {8, 9},     {12, 13},   {15, 19},
                                    {22, 22},   {25, 29},   {40, 41},   {47, 47},   {51, 51},   {56, 60},
                                    {67, 67},   {69, 71},   {73, 77},   {82, 86},   {90, 95},   {97, 105},
                                    {107, 111}, {113, 119}, {126, 132}, {138, 138}, {140, 143}, {146, 146},
                                    {149, 153}, {155, 155}, {157, 160}, {166, 167}, {176, 180}, {184, 185},
                                    {194, 194}, {196, 206}};
    for (const auto& f : faixas)
        if (c >= f[0] && c <= f[1])
            return true;
    return false;
}

} // namespace

QString DarumaDescricaoErroEscECF(int, int Codigo2)
{
    if (!codigoEscECFCatalogado(Codigo2))
        return QStringLiteral("Erro não catalogado!");
    const auto& t = tabelaEscECF();
    const auto it = t.find(Codigo2);
    return it != t.end() ? QString::fromUtf8(it->second)
                         : QStringLiteral("Condição %1 reportada pelo ECF").arg(Codigo2);
}

QString DarumaTraduzirTag(const QString& Tag)
{
    static const std::map<QString, QString> t = {
        {QStringLiteral("<e>"), ESC + QStringLiteral("W") + b(1)},  {QStringLiteral("</e>"), ESC + QStringLiteral("W") + b(0)},
        {QStringLiteral("<n>"), ESC + QStringLiteral("G") + b(1)},  {QStringLiteral("</n>"), ESC + QStringLiteral("G") + b(0)},
        {QStringLiteral("<s>"), ESC + QStringLiteral("-") + b(1)},  {QStringLiteral("</s>"), ESC + QStringLiteral("-") + b(0)},
        {QStringLiteral("<c>"), ESC + b(0x0F)},                     {QStringLiteral("</c>"), b(0x12)},
    };
    const auto it = t.find(Tag.toLower());
    return it != t.end() ? it->second : QString();
}

QString DarumaComandoCodBarras(int Tipo, const QString& Conteudo, TVUVuECFClass* Driver)
{
    const TVUVuECFConfigBarras& c = Driver->GetConfigBarras();
    const bool escEcf = dynamic_cast<TVUVuECFEscECF*>(Driver) != nullptr;
    const int largura = std::clamp(c.LarguraLinha, 2, 5);
    const int altura = c.Altura == 0 ? (escEcf ? 50 : 5) : std::clamp(c.Altura, 5, 99);
    const int texto = c.MostrarCodigo ? 1 : 0;
    if (escEcf)
        return ESC + QStringLiteral("b") + b(Tipo) + b(largura) + b(altura) + b(texto) + Conteudo + NUL + b(0x16) +
               b(0x12);
    return ESC + QStringLiteral("b") + num(Tipo, 2) + num(largura, 1) + num(altura, 2) + num(texto, 2) + Conteudo + NUL;
}

QString DarumaTraduzirTagBloco(const QString& Tag, const QString& Conteudo, TVUVuECFClass* Driver)
{
    static const std::map<QString, int> tipos = {
        {QStringLiteral("<ean13>"), 1}, {QStringLiteral("<ean8>"), 2},   {QStringLiteral("<std>"), 3},
        {QStringLiteral("<inter>"), 4}, {QStringLiteral("<code128>"), 5}, {QStringLiteral("<code39>"), 6},
        {QStringLiteral("<code93>"), 7}, {QStringLiteral("<upca>"), 8},  {QStringLiteral("<codabar>"), 9},
        {QStringLiteral("<msi>"), 10},  {QStringLiteral("<code11>"), 11},
    };
    const auto it = tipos.find(Tag.toLower());
    return it == tipos.end() ? Conteudo : DarumaComandoCodBarras(it->second, Conteudo, Driver);
}

TVUVuECFDaruma::TVUVuECFDaruma(TVUVuECF* Owner) : TVUVuECFClass(Owner)
{
    Device()->HandShake = hsRTS_CTS;
    ModeloStr = QStringLiteral("Daruma");
    PrefixoArquivoCAT52 = QStringLiteral("DR");
    PaginaDeCodigo = 28591;
    IdentificaConsumidorRodape = true;
    ZeraEstadoPagamento();
    limparCaches();
    for (const QString& s :
         {b(0), b(3), b(0x0E), b(0x0F), b(0x12), b(0x14), b(0x16), ESC + b(0x0E), ESC + b(0x0F),
          ESC + QStringLiteral("W0"), ESC + QStringLiteral("W1"), ESC + QStringLiteral("G0"), ESC + QStringLiteral("G1"),
          ESC + QStringLiteral("E") + b(0), ESC + QStringLiteral("E") + b(1), ESC + QStringLiteral("-") + b(0),
          ESC + QStringLiteral("-") + b(1), ESC + QStringLiteral(".") + b(0), ESC + QStringLiteral(".") + b(1),
          ESC + QStringLiteral("*") + b(0), ESC + QStringLiteral("*") + b(1), ESC + b(0x40) + b(0x18), ESC + b(0x40)})
        SequenciasControle << s;
}

TVUVuECFDaruma::~TVUVuECFDaruma() = default;

void TVUVuECFDaruma::limparCaches()
{
    CacheNumVersao.clear();
    CacheNumECF.clear();
    CacheNumLoja.clear();
    CacheUsuarioAtual.clear();
    CacheRegistradoresF4.clear();
    CacheNumCRO.clear();
    COOAtual.clear();
    CCFAtual.clear();
    CacheSubModelo.clear();
    CacheArredonda = u' ';
    TipoRelatorio = u' ';
    SubTotalMFD = 0;
    UltimoItem = 0;
    MFD = Termica = false;
    RespostaLonga = false;
    ModeloDaruma = 12;
}

void TVUVuECFDaruma::ZeraEstadoPagamento()
{
    SaldoPagar = -987654;
    EmPagamento = false;
    CacheRegistradoresF4.clear();
}

bool TVUVuECFDaruma::UsaPreVenda() const { return ModoPreVenda && ModeloDaruma > 8; }

void TVUVuECFDaruma::FinalizaAtivacao()
{
    if (MFD)
        EnviaComando(GS + b(0x08));
}

// ---- the frame and the exchange --------------------------------------------------------------------------------

QString TVUVuECFDaruma::EmpacotaComando(const QString& cmd)
{
    if (cmd.isEmpty())
        return {};
    if (cmd[0] != FS && !cmd.startsWith(GS + b(0x06)))
        return cmd + CR;
    int x = 0;
    for (const QChar c : cmd)
        x ^= c.unicode() & 0xFF;
    QString q = cmd + b(x);
    if (cmd[0] == FS && (x == 0x1B || x == 0x1C || x == 0x1D))
        q += NUL;
    return q;
}

QString TVUVuECFDaruma::ExtraiResposta(const QString& Bruta)
{
    int p = int(Bruta.indexOf(u':'));
    if (p < 0)
        return {};
    while (p + 1 < Bruta.size() && Bruta[p + 1] == u':')
        ++p;
    return p < Bruta.lastIndexOf(CR) ? Bruta.mid(p) : QString();
}

bool TVUVuECFDaruma::VerificaFimLeitura(QString& Retorno, qint64&)
{
    if (Device()->BytesEsperando() > 0 || Retorno.isEmpty())
        return false;
    if (RespostaLonga)
        return Retorno.right(5).contains(b(0xFF) + CR);
    return !ExtraiResposta(Retorno).isEmpty();
}

QString TVUVuECFDaruma::DescricaoErro(int Codigo)
{
    const auto it = tabelaErros().find(Codigo);
    return it != tabelaErros().end() ? QString::fromUtf8(it->second)
                                     : QStringLiteral("Erro retornado pelo ECF: ") + num(Codigo, 2);
}

QString TVUVuECFDaruma::DescricaoErroExtendido(int Codigo)
{
    if (Codigo < 1 || Codigo > 403 || (Codigo >= 180 && Codigo <= 183) || (Codigo >= 200 && Codigo <= 300) ||
        (Codigo >= 306 && Codigo <= 399))
        return QStringLiteral("Erro não documentado");
    const auto it = tabelaErrosExtendidos().find(Codigo);
    return it != tabelaErrosExtendidos().end() ? QString::fromUtf8(it->second)
                                               : QStringLiteral("Condição %1 do ECF").arg(Codigo, 3, 10, QLatin1Char('0'));
}

QString TVUVuECFDaruma::EnviaComandoUmaVez(const QString& cmd)
{
    struct Fim {
        TVUVuECFDaruma& d;
        ~Fim() { d.RespostaLonga = false; }
    } fim{*this};
    Erro = ErroExtendido = Aviso = 0;
    ComandoEnviado.clear();
    RespostaComando.clear();
    const QString quadro = EmpacotaComando(cmd);
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    while (ComandoEnviado.isEmpty()) {
        porta.Limpar();
        if (TransmitirComando(quadro))
            ComandoEnviado = quadro;
    }
    try {
        LerResposta();
    } catch (...) {
        // The answer lost or cut (a garbled one never reaches its end): the command may be done.
        if (ComandoMemoria)
            RespostaIncerta = true;
        throw;
    }
    try {
        porta.Limpar();
    } catch (const std::exception&) {
    }
    const QString bruta = RespostaComando;
    const QString r = ExtraiResposta(RespostaComando);
    RespostaComando = r;
    if (ComandoMemoria && !RespostaLonga && !respostaInteira(cmd, bruta, r)) {
        // Whatever stood between a ':' and a CR is no answer to believe: the command may be done, a table is no
        // table.
        RespostaIncerta = true;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                  + QStringLiteral(" inválida"));
    }

    if (r.startsWith(QLatin1String(":E")))
        Erro = inteiro(pos(r, 3, 4));
    if (FS2000() && pos(r, 3, 4) != QLatin1String("00"))
        Erro = inteiro(pos(r, 3, 4));
    if (ComandoEnviado.size() > 2 && ComandoEnviado[0] == FS && ComandoEnviado[1] != u'R') {
        Erro = inteiro(pos(r, 2, 3));
        ErroExtendido = inteiro(pos(r, 4, 6));
        Aviso = inteiro(pos(r, 7, 8));
    }
    if (FS2000() && Erro == 8)
        Erro = 0;

    QString msg = Erro != 0 ? DescricaoErro(Erro) : QString();
    bool poucoPapel = false;
    if (Erro == 21) {
        msg.clear();
        poucoPapel = true;
    }
    if ((Aviso & 1) && msg.isEmpty())
        poucoPapel = true;
    if (poucoPapel)
        DoOnMsgPoucoPapel();
    if (!msg.isEmpty()) {
        msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") + msg;
        if (ErroExtendido != 0)
            msg += QStringLiteral("\r\nErro estendido (") + num(ErroExtendido, 3) + QStringLiteral(" -> ") +
                   DescricaoErroExtendido(ErroExtendido) + u')';
        if (Erro == 50 || ErroExtendido == 72)
            SemPapelNaResposta(msg);
        else
            throw EVUVuECFSemResposta(msg);
    } else {
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    return r;
}

bool TVUVuECFDaruma::respostaInteira(const QString& cmd, const QString& Bruta, const QString& r) const
{
    const auto digitos = [&r](int De, int Ate) {
        const QString d = pos(r, De, Ate);
        if (d.size() != Ate - De + 1)
            return false;
        for (const QChar c : d)
            if (!c.isDigit())
                return false;
        return true;
    };
    // The printer's answer is ':' .. CR and nothing around it.
    if (!Bruta.startsWith(u':') || !Bruta.endsWith(CR) || Bruta.count(CR) != 1)
        return false;
    if (!cmd.isEmpty() && cmd[0] == FS)
        return cmd.size() > 1 && cmd[1] == u'R' ? true : digitos(2, 8);
    if (r.startsWith(QLatin1String(":E")))
        return digitos(3, 4);
    if (FS2000())
        return digitos(2, 4);
    // The older printers answer a command that changes the memory with ':' alone.
    return !AlterandoMemoria || r == QString(u':') + CR;
}

QString TVUVuECFDaruma::EnviaComando_ECF(const QString& cmd)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            return EnviaComandoUmaVez(cmd);
        } catch (const std::exception&) {
            GravaLog(QStringLiteral("Daruma: Falha no Envio do CMD. Tentativa: ") + QString::number(tentativa) +
                     QStringLiteral(" - Erro: ") + QString::number(Erro) + QStringLiteral(" - Estendido: ") +
                     QString::number(ErroExtendido) + QStringLiteral(" -> ") + DescricaoErroExtendido(ErroExtendido) +
                     QStringLiteral(" Cod.Aviso: ") + QString::number(Aviso));
            const bool ocupada = Aviso == 40 || Erro == 35 || Erro == 99;
            // A printer still busy after the tenth try has not done the command: its last failure stands.
            if (!ocupada || tentativa >= 10)
                throw;
            GravaLog(QStringLiteral("        Tentando novamente"));
            RelogioDispositivo().Pausar(100);
        }
    }
}

bool TVUVuECFDaruma::VerificaFimImpressao(qint64& TempoLimite)
{
    if (!EmLinha(1)) {
        RelogioDispositivo().Pausar(100);
        return false;
    }
    const QString pedido = FS2000() ? GS + b(0x05) : MFD ? GS + b(0x06) : GS + b(0xFF);
    TVUVuDevice& porta = *Device();
    QString chegou;
    try {
        RelogioDispositivo().Pausar(100);
        porta.Limpar();
        porta.EnviaString(EmpacotaComando(pedido));
    } catch (const std::exception&) {
    }
    int falhas = 0;
    qint64 semUso = 0;
    while (falhas <= 5) {
        try {
            chegou += porta.LeString(200);
        } catch (const std::exception&) {
            if (porta.BytesEsperando() == 0) {
                ++falhas;
                RelogioDispositivo().Pausar(50);
            }
        }
        if (VerificaFimLeitura(chegou, semUso))
            break;
    }
    const QString r = ExtraiResposta(chegou);
    try {
        porta.Limpar();
    } catch (const std::exception&) {
    }
    if (r.isEmpty())
        return false;
    TempoLimite = RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000;
    const int h = hexa(r, FS2000() ? 6 : MFD ? 7 : 9);
    if (h < 0)
        return false;
    return FS2000() ? (h & 1) != 0 : (h & 1) == 0;
}

// ---- activation, model and registers ---------------------------------------------------------------------------

QString TVUVuECFDaruma::GetNumVersao()
{
    if (!CacheNumVersao.isEmpty())
        return CacheNumVersao;
    const bool retentar = ReTentar;
    const int espera = TimeOut();
    struct Volta {
        TVUVuECFDaruma& d;
        bool retentar;
        int espera;
        ~Volta()
        {
            d.ReTentar = retentar;
            d.SetTimeOut(espera);
        }
    } volta{*this, retentar, espera};
    SetTimeOut(1);
    ReTentar = false;
    const QString registrador82 = u':' + b(0xC8) + QStringLiteral("082");
    QString c3;  // the older printers' identification
    const auto identificarMFD = [this](const QString& r) {
        const QString codigo = pos(r, 6, 11);
        CacheSubModelo.clear();
        for (const auto& m : kModelosMFD)
            if (codigo == QLatin1String(m.codigo)) {
                ModeloDaruma = m.modelo;
                CacheSubModelo = QString::fromUtf8(m.nome);
            }
        MFD = Termica = true;
    };
    try {
        identificarMFD(EnviaComando(FS + QStringLiteral("R") + b(0xC8) + QStringLiteral("082")));
    } catch (const std::exception&) {
        MFD = Termica = false;
        // The older printers never answer the register read; an answer echoing register 82 after its time-out is a
        // detail-memory printer's, late: waiting on the line before ESC C3 purges it, or read as ESC C3's answer.
        QString tardia;
        try {
            if (Device()->BytesEsperando() > 0)
                tardia = ExtraiResposta(Device()->LeString(0));
        } catch (const std::exception&) {
        }
        if (!tardia.startsWith(registrador82))
            c3 = EnviaComandoComTimeOut(ESC + b(0xC3), 1);
        if (tardia.startsWith(registrador82) || c3.startsWith(registrador82)) {
            GravaLog(QStringLiteral("Daruma: resposta do registrador 082 depois do tempo esgotado: impressora MFD"));
            identificarMFD(tardia.startsWith(registrador82) ? tardia : c3);
        }
    }
    if (!MFD) {
        const QString r = c3.left(6);
        if (r == QLatin1String(":10043")) {
            CacheNumVersao = QStringLiteral("345");
            ModeloDaruma = 1;
            CacheSubModelo = QStringLiteral("FS-345");
        } else if (r == QLatin1String(":10033")) {
            CacheNumVersao = QStringLiteral("315");
            ModeloDaruma = 0;
            CacheSubModelo = QStringLiteral("FS-315");
        } else if (r == QLatin1String(":10004")) {
            CacheNumVersao = QStringLiteral("2000");
            ModeloDaruma = 2;
            CacheSubModelo = QStringLiteral("FS-2000");
        } else {
            CacheNumVersao = r.mid(1, 4);
            ModeloDaruma = 12;
            CacheSubModelo.clear();
        }
    }
    if (MFD) {
        CacheNumVersao = RetornaInfoECF(QStringLiteral("83"));
        DecimaisQtd = 3;
        DecimaisPreco = 2;
        const QString d = RetornaInfoECF(QStringLiteral("139"));
        bool ok = false;
        const int q = d.mid(0, 1).toInt(&ok);
        if (ok)
            DecimaisQtd = q;
        const int p = d.mid(1, 1).toInt(&ok);
        if (ok)
            DecimaisPreco = p;
    }
    return CacheNumVersao;
}

QString TVUVuECFDaruma::GetSubModeloECF()
{
    if (CacheSubModelo.trimmed().isEmpty())
        CacheSubModelo = RetornaInfoECF(QStringLiteral("81")).trimmed();
    return CacheSubModelo;
}

void TVUVuECFDaruma::Ativar()
{
    if (Ativo())
        return;
    // A port not set at all gets the base's own message.
    if (!Device()->Porta().trimmed().isEmpty() && Device()->DeviceType() != dtSerial)
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ModeloStr +
                           QStringLiteral(" requer\nPorta Serial:  (COM1, COM2, COM3, ...)"));
    TVUVuECFClass::Ativar();
    limparCaches();
    try {
        GetEstado();
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        FinalizaAtivacao();
    } catch (...) {
        Desativar();
        throw;
    }
}

QString TVUVuECFDaruma::RetornaInfoECF(const QString& Registrador)
{
    bool ok = false;
    const int n = Registrador.trimmed().toInt(&ok);
    if (!ok || n <= 0 || n > 578)
        throw EVUVuECFErro(QStringLiteral("Não existe nenhum Informação com o Registrador: ") + Registrador +
                           QStringLiteral("(") + QString::number(ok ? n : 0) + QStringLiteral(")"));
    if (!MFD)
        return {};
    const QString prefixo = u':' + b(0xC8) + num(n, 3);
    QString r;
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        r = EnviaComando(FS + QStringLiteral("R") + b(0xC8) + num(n, 3));
        if (r.left(5) == prefixo) {
            QString v = r.mid(5);
            v.chop(1);
            return v.replace(NUL, u' ').trimmed();
        }
        RelogioDispositivo().Pausar(200);
    }
    // An answer of another register or none at all is no value of this one.
    throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr +
                              QStringLiteral("\r\n\r\nResposta inválida ao ler o Registrador: ") + num(n, 3));
}

// ---- state and status ------------------------------------------------------------------------------------------

TVUVuECFEstado TVUVuECFDaruma::GetEstado()
{
    Estado = estNaoInicializada;
    if (!Ativo())
        return Estado;
    Estado = estDesconhecido;
    if (MFD) {
        const QString r56 = RetornaInfoECF(QStringLiteral("56")).trimmed();
        if (r56 == QLatin1String("1")) {
            const QString r57 = RetornaInfoECF(QStringLiteral("57")).trimmed();
            if (r57 == QLatin1String("1"))
                Estado = estVenda;
            else if (r57 == QLatin1String("2") || r57 == QLatin1String("3") || r57 == QLatin1String("4"))
                Estado = estPagamento;
        } else if (r56 == QLatin1String("2")) {
            Estado = estNaoFiscal;
        } else if (r56 == QLatin1String("3") || r56 == QLatin1String("4")) {
            Estado = estRelatorio;
        } else {
            Estado = estLivre;
        }
    } else if (FS2000()) {
        if (EmPagamento)
            Estado = estPagamento;
        else {
            const QChar c = EnviaComando(ESC + b(0xEB)).mid(6, 1).leftJustified(1, QChar(0))[0];
            if (c == u'0')
                Estado = estLivre;
            else if (c == u'1')
                Estado = estVenda;
            else if (c >= u'2' && c <= u'5')
                Estado = estRelatorio;
            else if (c >= u'7' && c <= u'9')
                Estado = estPagamento;
        }
    } else {
        if (EmPagamento)
            Estado = estPagamento;
        else {
            const QChar c = EnviaComando(ESC + b(0xEF)).mid(7, 1).leftJustified(1, QChar(0))[0];
            Estado = c == u'1' ? estVenda : (c == u'0' || c == u'3') ? estRelatorio : estLivre;
        }
    }
    if (Estado != estLivre)
        return Estado;

    if (MFD) {
        int h = 255;
        for (int i = 0; i < 3; ++i) {
            const int espera = std::max(TimeOut(), 1);
            h = hexa(EnviaComandoComTimeOut(GS + b(0x06), espera), 5);
            if (h < 0)
                h = 255;
            if (h != 255)
                break;
            RelogioDispositivo().Pausar(200);
        }
        if (h & 8)
            Estado = estBloqueada;
        else if (h & 4)
            Estado = estRequerZ;
    } else if (FS2000()) {
        const int h = hexa(EnviaComando(GS + b(0x05)), 5);
        if (h >= 0 && (h & 4))
            Estado = estBloqueada;
        else if (h >= 0 && !(h & 2))
            Estado = estRequerX;
    } else {
        const QString r = EnviaComando(GS + b(0xFF));
        const int p5 = hexa(r, 5), p7 = hexa(r, 7), p3 = hexa(r, 3);
        if (p5 >= 0 && (p5 & 4))
            Estado = estVenda;
        else if (p7 >= 0 && (p7 & 2))
            Estado = estBloqueada;
        else if (p3 >= 0 && (p3 & 2))
            Estado = estRequerZ;
        else if (p7 >= 0 && !(p7 & 4))
            Estado = estRequerX;
    }
    return Estado;
}

bool TVUVuECFDaruma::GetGavetaAberta()
{
    const int h = hexa(EnviaComando(FS2000() ? GS + b(0x05) : GS + b(0xFF)), 2);
    return h >= 0 && (h & 8);
}

bool TVUVuECFDaruma::GetPoucoPapel()
{
    if (FS2000()) {
        const int h = hexa(EnviaComando(GS + b(0x05)), 3);
        return h >= 0 && (h & 3);
    }
    const QString r = EnviaComando(GS + b(0xFF));
    const int p3 = hexa(r, 3), p2 = hexa(r, 2);
    return (p3 >= 0 && (p3 & 1)) || (p2 >= 0 && (p2 & 1));
}

bool TVUVuECFDaruma::GetHorarioVerao()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("108")) == QLatin1String("1");
    return EnviaComando(ESC + b(0xE5)).mid(FS2000() ? 8 : 6, 1) == QLatin1String("1");
}

bool TVUVuECFDaruma::GetArredonda()
{
    if (CacheArredonda == u' ') {
        if (MFD || FS2000())
            CacheArredonda = u'N';
        else
            CacheArredonda = EnviaComando(ESC + b(0xE5)).mid(5, 1) == QLatin1String("1") ? u'S' : u'N';
    }
    return CacheArredonda == u'S';
}

bool TVUVuECFDaruma::GetPermiteISS()
{
    return MFD && RetornaInfoECF(QStringLiteral("109")) == QLatin1String("1");
}

QString TVUVuECFDaruma::RemoveSequenciasControle(const QString& Texto) const
{
    QStringList s = SequenciasControle;
    std::stable_sort(s.begin(), s.end(), [](const QString& a, const QString& c) { return a.size() > c.size(); });
    QString t = Texto;
    for (const QString& x : s)
        t.remove(x);
    return t;
}

QString TVUVuECFDaruma::TraduzirTag(const QString& Tag) { return DarumaTraduzirTag(Tag); }

QString TVUVuECFDaruma::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    return DarumaTraduzirTagBloco(Tag, Conteudo, this);
}

QString TVUVuECFDaruma::enviar(const QString& cmd, int Segundos)
{
    return Segundos > 0 ? EnviaComandoComTimeOut(cmd, Segundos) : EnviaComando(cmd);
}

QString TVUVuECFDaruma::enviarMemoria(const QString& Nome, const QString& cmd,
                                      const std::function<TVUVuECFConferencia()>& conferir, const QString& verificar,
                                      int Segundos)
{
    return ExecutarComandoMemoria(Nome, [&] { return enviar(cmd, Segundos); }, conferir, verificar);
}

int TVUVuECFDaruma::estadoCupomLido()
{
    // A state the family does not have is no state: -1, never read as free.
    if (MFD) {
        const int documento = registradorEstado(56);
        if (documento == 1) {
            const int fase = registradorEstado(57);
            return fase == 1 ? 1 : fase >= 2 ? 2 : -1;
        }
        return documento == 0 ? 0 : -1;
    }
    const QChar c = letraEstado();
    if (FS2000())
        return c == u'0' ? 0 : c == u'1' ? 1 : (c >= u'7' && c <= u'9') ? 2 : -1;
    return c == u'1' ? 1 : (c == u'0' || c == u'3') ? -1 : 0;
}

int TVUVuECFDaruma::registradorEstado(int Registrador)
{
    const QString r = RetornaInfoECF(QString::number(Registrador)).trimmed();
    if (r.size() != 1 || r[0] < u'0' || r[0] > u'4')
        semValor(QStringLiteral("registrador ") + num(Registrador, 3));
    return r[0].digitValue();
}

QChar TVUVuECFDaruma::letraEstado()
{
    const QString r = FS2000() ? respostaEB() : respostaEF();
    const int p = FS2000() ? 6 : 7;
    if (r.size() <= p || !r[p].isDigit())
        semValor(QStringLiteral("estado"));
    return r[p];
}

int TVUVuECFDaruma::itensLidos()
{
    if (MFD)
        return contador(RetornaInfoECF(QStringLiteral("58")), QStringLiteral("contador de itens"));
    if (FS2000())
        return contador(pos(respostaEB(), 14, 16), QStringLiteral("contador de itens"));
    return -1;
}

int TVUVuECFDaruma::cooLido()
{
    COOAtual.clear();
    if (MFD)
        return contador(RetornaInfoECF(QStringLiteral("26")), QStringLiteral("COO"));
    if (FS2000())
        return contador(pos(respostaEB(), 8, 13), QStringLiteral("COO"));
    // Free ("2"), the FS-345's counter already names the next document.
    const QString r = respostaEF();
    const int coo = contador(pos(r, 9, 14), QStringLiteral("COO"));
    return pos(r, 8, 8) == QLatin1String("2") ? coo - 1 : coo;
}

int TVUVuECFDaruma::contador(const QString& Texto, const QString& Nome)
{
    bool ok = false;
    const QString t = Texto.trimmed();
    const int n = t.toInt(&ok);
    if (!ok || t.startsWith(u'-') || t.startsWith(u'+'))
        semValor(Nome);
    return n;
}

void TVUVuECFDaruma::semValor(const QString& Nome)
{
    RespostaIncerta = ComandoMemoria;
    throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não informou o ") + Nome);
}

double TVUVuECFDaruma::valorLido(const QString& Campo, const QString& Nome)
{
    bool ok = false;
    const QString t = Campo.trimmed();
    const qint64 v = t.toLongLong(&ok);
    if (!ok || t.isEmpty() || t.startsWith(u'-') || t.startsWith(u'+'))
        semValor(Nome);
    return double(v) / 100.0;
}

double TVUVuECFDaruma::subtotalLido()
{
    const QString nome = QStringLiteral("subtotal");
    if (MFD)
        return valorLido(RetornaInfoECF(QStringLiteral("47")), nome);
    if (FS2000())
        return valorLido(pos(respostaEB(), 29, 40), nome);
    const QString r = respostaEF();
    return valorLido(NumVersao() < 345 ? pos(r, 31, 51) : pos(r, 29, 42), nome);
}

double TVUVuECFDaruma::pagoLido()
{
    return valorLido(RetornaInfoECF(QStringLiteral("48")), QStringLiteral("total pago"));
}

int TVUVuECFDaruma::crzLido()
{
    CacheRegistradoresF4.clear();
    return contador(GetNumCRZ(), QStringLiteral("CRZ"));
}

QString TVUVuECFDaruma::longa(const QString& cmd, int Segundos)
{
    RespostaLonga = true;
    return RemoveSequenciasControle(enviar(cmd, Segundos));
}

void TVUVuECFDaruma::linhasLonga(const QString& cmd, int Segundos, QStringList& Linhas)
{
    const QString t = longa(cmd, Segundos);
    Linhas.clear();
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(CR, LF);
    Linhas = s.split(LF);
}

} // namespace tavoren
