#include "VUVuECFDataRegis.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavoren {

using namespace campos;

namespace {

constexpr int EOT = 4, ACK = 6, BS = 8, CR = 13, SUB = 26, FE = 0xFE;

int byteEm(const QString& t, int i) { return i >= 0 && i < t.size() ? (t[i].unicode() & 0xFF) : -1; }

double arredonda2(double v) { return std::round(v * 100) / 100.0; }

const char* const kErros[][2] = {
    {"1", "Resposta do ECF inválida"},
    {"2", "Não foi possivel detectar o Erro"},
    {"A", "Memoria Fiscal Trocada"},
    {"B", "Buffer de impressão Cheia"},
    {"C", "Comando Não Executado"},
    {"D", "Desconto Acima do Permitido"},
    {"E", "EPROM Fiscal Desconectada"},
    {"F", "ERRO FISCAL"},
    {"G", "Sem CNPJ;IE/CCM"},
    {"H", "Quantidade ou´Número de Relatórios Gerenciais Inválido"},
    {"I", "COMANDO INVÁLIDO"},
    {"J", "Venda Sujeita ao ICMS sem Inscrição Estadual programada"},
    {"M", "Memória Fiscal sem Logotipo"},
    {"N", "ESTADO INVÁLIDO"},
    {"P", "FIM DE PAPEL"},
    {"R", "Redução Z Obrigatória"},
    {"S", "Venda Sujeita ao ISSQN sem Inscrição Municipal Programada"},
    {"T", "Indice do Tributo Inválido"},
    {"U", "Unidade de Medida Inválida"},
    {"V", "Valor Total do Item Acima do Permitido"},
    {"W", "Falta Senha para Permitir Gravação da Senha do Primeiro Usuário"},
    {"X", "Leitura X Obrigatória para abertura do Caixa"},
    {"Y", "Tentativa de Redução Z com Data/Hora anterior a última redução Gravada"},
    {"Z", "Redução Z Realizada"},
    {"a", "Sem Número de Fabricação"},
    {"b", "Item de Cancelamento não encontrado"},
    {"c", "Cancelamento Acima do Limite"},
    {"d", "Data Inválida"},
    {"e", "Versão Incorreta do Software Básico"},
    {"f", "Sem Cliche"},
    {"g", "Quantidade ou Número de Comprovante Inválido"},
    {"h", "Esgotado Número de Vias para o Vinculado"},
    {"i", "DADOS DO COMANDO INVÁLIDO"},
    {"n", "Número de Finalizadora Inválido"},
    {"p", "Falha na Impressora"},
    {"s", "Desconto em Subtotal com Venda Sujeita ao ICMS/ISSQN não Permitido"},
    {"t", "Palavra TOTAL e/ou suas variantes encontrada"},
    {"v", "Cancelamento do Cupom Totalizado em Zero"},
    {"y", "Tentativa de Ajusta Relógio com Data/Hora anterior a última redução Gravada"},
    {"z", "Esgotamento da Capacidade de Gravação de dados na MF"},
};

QString numeroIni(double v) { return QString::number(v, 'f', 4); }
double lerNumero(const IniFile& ini, const QString& s, const QString& k)
{
    return ini.readString(s, k, QStringLiteral("0")).replace(u',', u'.').toDouble();
}

} // namespace

TVUVuECFDataRegis::TVUVuECFDataRegis(TVUVuECF* o) : TVUVuECFClass(o)
{
    Device()->HandShake = hsDTR_DSR;
    ModeloStr = QStringLiteral("DataRegis");
    PrefixoArquivoCAT52 = QStringLiteral("DT");
    Colunas = 40;
}

TVUVuECFDataRegis::~TVUVuECFDataRegis() = default;

QString TVUVuECFDataRegis::Familia()
{
    const QString f = CacheVersao.right(2);
    if (f == u"03" || f == u"04")
        return f;
    if (f == u"05" || f == u"06")
        return QStringLiteral("05");
    return {};
}

QString TVUVuECFDataRegis::DescricaoErro(QChar Codigo)
{
    if (Codigo == u'K')
        return {};
    for (const auto& e : kErros)
        if (QString(Codigo) == QLatin1String(e[0]))
            return QString::fromUtf8(e[1]);
    return QStringLiteral("Erro Código (") + Codigo + u')';
}

// ---- the exchange -----------------------------------------------------------------------------------------------

QString TVUVuECFDataRegis::MontaQuadro(const QString& Comando)
{
    Sequencia = Sequencia >= 250 ? 1 : Sequencia + 1;
    const QString letra = Comando.left(1), params = Comando.mid(1);
    const QString corpo = letra + b(int(params.size())) + params;
    int soma = 0;
    for (QChar c : corpo)
        soma += c.unicode() & 0xFF;
    return b(FE) + b(Sequencia) + corpo + b(soma);
}

std::optional<QString> TVUVuECFDataRegis::DadosDosBlocos(const QString& Resposta, int Inicio, int Sequencia, int Letra)
{
    QString dados;
    for (int i = Inicio;;) {
        if (byteEm(Resposta, i) != FE || byteEm(Resposta, i + 1) != Sequencia || byteEm(Resposta, i + 2) != Letra)
            return std::nullopt;
        const int n = byteEm(Resposta, i + 3);
        if (n < 0 || i + 5 + n > Resposta.size())
            return std::nullopt;
        const QString bloco = Resposta.mid(i + 4, n);
        int soma = Letra + n;
        for (QChar c : bloco)
            soma += c.unicode() & 0xFF;
        if (byteEm(Resposta, i + 4 + n) != (soma & 0xFF))
            return std::nullopt;
        dados += bloco;
        const int fim = i + 5 + n;
        if (byteEm(Resposta, fim) == SUB && byteEm(Resposta, fim + 1) == CR && fim + 2 == Resposta.size())
            return dados;
        if (byteEm(Resposta, fim) != CR)
            return std::nullopt;
        i = fim + 1;
    }
}

QString TVUVuECFDataRegis::EnviaComando_ECF(const QString& cmd)
{
    ComandoEnviado.clear();
    RespostaComando.clear();
    const bool reTentar = ReTentar;
    struct Volta {
        TVUVuECFDataRegis& d;
        bool r;
        ~Volta() { d.ReTentar = r; }
    } volta{*this, reTentar};
    if (cmd == u"R")
        ReTentar = false;
    TVUVuDevice& porta = *Device();
    const QString quadro = MontaQuadro(cmd);
    porta.DeadLockTimeOut = 2000;
    // The line took nothing: the same frame again while the user asks for it (a refusal raises), the port purged
    // first each time so a frame left waiting in its buffer never goes as well.
    TransmitirAteEnviar(*this, quadro);
    if (!porta.CTS())
        porta.SetRTS(false);
    // A command that changes the memory goes once: its acknowledgement or the status after it lost, cut or garbled
    // (then it never ends in CR) may follow a command the printer did.
    try {
        LerResposta();
    } catch (...) {
        RespostaIncerta = ComandoMemoria;
        throw;
    }

    // Only the printer's own answers tell anything: EOT CR alone, ACK and the blocks of the status "R" asked after
    // it, the blocks of the command's own data - each block of the sequence and the letter it answers, its length
    // and its checksum whole.
    QString dados;
    QChar codigo = u'1';
    const int primeiro = byteEm(RespostaComando, 0);
    if (byteEm(RespostaComando, 1) == CR) {
        if (primeiro == EOT) {
            if (RespostaComando.size() == 2)
                codigo = u'K';
        } else if (primeiro == ACK) {
            const auto status = byteEm(RespostaComando, 2) == BS && byteEm(RespostaComando, 3) == CR
                                    ? DadosDosBlocos(RespostaComando, 4, m_sequenciaStatus, 'R')
                                    : std::nullopt;
            if (status) {
                dados = *status;
                codigo = dados.size() >= 6 ? dados[5] : QChar(u'2');
            }
        } else if (primeiro == BS) {
            if (const auto d = DadosDosBlocos(RespostaComando, 2, byteEm(quadro, 1), byteEm(quadro, 2))) {
                dados = *d;
                codigo = u'K';
            }
        }
    }
    // An answer not echoing the command, or a status too short to name the error, tells nothing of it.
    if (codigo == u'1' || codigo == u'2')
        RespostaIncerta = ComandoMemoria;
    const QString texto = DescricaoErro(codigo);
    if (!texto.isEmpty()) {
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\n\n") + texto;
        if (codigo != u'P')
            throw EVUVuECFSemResposta(msg);
        SemPapelNaResposta(msg);
    } else {
        RelogioDispositivo().Pausar(std::max(IntervaloAposComando, Familia() == u"03" ? 300 : 100));
    }
    return dados;
}

bool TVUVuECFDataRegis::VerificaFimLeitura(QString& Retorno, qint64&)
{
    // Every answer starts EOT, ACK or 0x08 and CR: anything else is no answer of the printer's, whole as it came.
    const int primeiro = byteEm(Retorno, 0);
    if (Retorno.size() >= 2 && ((primeiro != EOT && primeiro != ACK && primeiro != BS) || byteEm(Retorno, 1) != CR))
        return true;
    if (Retorno.size() < 2 || byteEm(Retorno, int(Retorno.size()) - 1) != CR)
        return false;
    TVUVuDevice& porta = *Device();
    if (Retorno.size() == 2) {
        const int c = byteEm(Retorno, 0);
        if (c == EOT)
            return true;
        if (c == ACK) {
            // The printer says the command is taken: its outcome comes as the answer to a status request.
            const QString r = MontaQuadro(QStringLiteral("R"));
            m_sequenciaStatus = Sequencia;
            porta.Limpar();
            porta.EnviaString(r);
            return false;
        }
        return c != BS;
    }
    porta.EnviaByte(EOT);
    return Retorno.endsWith(b(SUB) + b(CR));
}

bool TVUVuECFDataRegis::VerificaFimImpressao(qint64&)
{
    if (!EmLinha(1)) {
        RelogioDispositivo().Pausar(100);
        return false;
    }
    TVUVuDevice& porta = *Device();
    QString r;
    qint64 limite = 0;
    try {
        porta.Limpar();
        porta.EnviaString(MontaQuadro(QStringLiteral("R")));
    } catch (const std::exception&) {
    }
    bool completo = false;
    for (int i = 0; i < 10 && !completo; ++i) {
        try {
            r += porta.LeString(100);
        } catch (const std::exception&) {
        }
        completo = VerificaFimLeitura(r, limite);
    }
    const auto status = byteEm(r, 0) == BS && byteEm(r, 1) == CR ? DadosDosBlocos(r, 2, Sequencia, 'R') : std::nullopt;
    return completo && status && !status->startsWith(u'X');
}

QString TVUVuECFDataRegis::EnviaImprimindo(const QString& Comando, int t)
{
    AguardaImpressao = true;
    return EnviaComandoComTimeOut(Comando, t);
}

// ---- activation and the state file ------------------------------------------------------------------------------

void TVUVuECFDataRegis::Ativar()
{
    Device()->HandShake = hsDTR_DSR;
    AtivarSerial(*this, QStringLiteral("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)"), [this] {
        CacheVersao.clear();
        CacheNumSerie.clear();
        CacheNumECF.clear();
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        m_arquivo.SetCaminho(ArquivoPastaDados(QStringLiteral("VUVuECFDataRegis") + num(inteiro(GetNumECF()), 3)
                                               + QStringLiteral(".ini")));
        m_arquivo.Travar(ModeloStr);
        CarregaEstado();
    });
}

void TVUVuECFDataRegis::Desativar()
{
    m_arquivo.Liberar();
    TVUVuECFClass::Desativar();
}

void TVUVuECFDataRegis::LimpaCupom()
{
    ItensVendidos.clear();
    TotalPagoCupom = DescontoAcrescimoSubtotal = TotalAcumulado = 0;
}

void TVUVuECFDataRegis::GravaEstado()
{
    if (CacheNumSerie.isEmpty())
        GetNumSerie();
    IniFile ini = m_arquivo.Ler();
    ini.setAutoSave(false);
    ini.writeString(QStringLiteral("ECF"), QStringLiteral("NumECF"), CacheNumECF);
    ini.writeString(QStringLiteral("ECF"), QStringLiteral("NumSerie"), CacheNumSerie);
    ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("TotalPago"), numeroIni(TotalPagoCupom));
    ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("DescontoAcrescimo"), numeroIni(DescontoAcrescimoSubtotal));
    ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("TotalAcumulado"), numeroIni(TotalAcumulado));
    ini.eraseSection(QStringLiteral("Itens"));
    if (TotalPagoCupom != 0)
        ItensVendidos.clear();
    else
        for (int i = 0; i < ItensVendidos.size(); ++i)
            ini.writeString(QStringLiteral("Itens"), num(i, 3), ItensVendidos[i]);
    m_arquivo.Gravar(ini);
}

void TVUVuECFDataRegis::CarregaEstado()
{
    LimpaCupom();
    const TVUVuECFEstado estado = GetEstado();
    if (m_arquivo.Existe()) {
        if (CacheNumECF.isEmpty())
            GetNumECF();
        if (CacheNumSerie.isEmpty())
            GetNumSerie();
        IniFile ini = m_arquivo.Ler();
        // Another printer's file (the same number on another machine's printer) says nothing of this one.
        if (ini.readString(QStringLiteral("ECF"), QStringLiteral("NumECF")).trimmed() != CacheNumECF.trimmed()
            || ini.readString(QStringLiteral("ECF"), QStringLiteral("NumSerie")).trimmed() != CacheNumSerie.trimmed())
            return;
        TotalPagoCupom = lerNumero(ini, QStringLiteral("Variaveis"), QStringLiteral("TotalPago"));
        DescontoAcrescimoSubtotal = lerNumero(ini, QStringLiteral("Variaveis"), QStringLiteral("DescontoAcrescimo"));
        TotalAcumulado = lerNumero(ini, QStringLiteral("Variaveis"), QStringLiteral("TotalAcumulado"));
        if (TotalAcumulado > 0) {
            const double st = GetSubTotal();
            if (st != TotalAcumulado)
                TotalAcumulado = st;
        }
        if (estado == estVenda) {
            for (int i = 0;; ++i) {
                const QString r = ini.readString(QStringLiteral("Itens"), num(i, 3), QStringLiteral("*FIM*"));
                if (r == u"*FIM*")
                    break;
                ItensVendidos << r;
            }
        } else {
            ini.setAutoSave(false);
            ini.eraseSection(QStringLiteral("Itens"));
            ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("TotalAcumulado"), numeroIni(0));
            m_arquivo.Gravar(ini);
        }
    } else if (estado == estVenda) {
        TotalAcumulado = GetSubTotal();
    }
}

TVUVuECFEstado TVUVuECFDataRegis::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    const QString r = EnviaComando(QStringLiteral("R"));
    if (r.isEmpty())
        return Estado;
    switch (r[0].unicode()) {
    case 'A': Estado = estRequerX; break;
    case 'F': Estado = estPagamento; break;
    case 'I': Estado = estNaoFiscal; break;
    case 'L': Estado = estLivre; break;
    case 'O': Estado = estRequerZ; break;
    case 'R': Estado = estRelatorio; break;
    case 'V': Estado = estVenda; break;
    case 'X': Estado = estBloqueada; break;
    default: Estado = estDesconhecido; break;
    }
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

QString TVUVuECFDataRegis::registro(const QString& Cmd, int De, int Tamanho)
{
    return pos(EnviaComando(Cmd), De, Tamanho);
}

QChar TVUVuECFDataRegis::letraEstado()
{
    const QString r = EnviaComando(QStringLiteral("R"));
    if (r.isEmpty())
        ilegivel(QStringLiteral("Estado"));
    return r[0];
}

int TVUVuECFDataRegis::contador(const QString& Texto)
{
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    if (!ok)
        ilegivel(QStringLiteral("Contador"));
    return n;
}

std::function<TVUVuECFConferencia()> TVUVuECFDataRegis::peloCOO()
{
    return ConferirPeloContador([this] { return contador(GetNumCupom()); });
}

QString TVUVuECFDataRegis::respostaC()
{
    const QString r = EnviaComando(QStringLiteral("C"));
    bool ok = false;
    r.mid(1, 14).toLongLong(&ok);
    if (!ok || (!r.startsWith(u'S') && !r.startsWith(u'T')))
        ilegivel(QStringLiteral("Subtotal"));
    return r;
}

double TVUVuECFDataRegis::restoLido()
{
    const QString r = respostaC();
    const double v = r.mid(1, 14).toLongLong() / 100.0;
    return arredonda2(r.startsWith(u'S') ? v : -v);
}

void TVUVuECFDataRegis::ilegivel(const QString& OQue)
{
    RespostaIncerta = ComandoMemoria;
    throw EVUVuECFSemResposta(OQue + QStringLiteral(" da impressora ") + ModeloStr + QStringLiteral(" não lido"));
}

QString TVUVuECFDataRegis::GetNumVersao()
{
    if (CacheVersao.isEmpty()) {
        const bool reTentar = ReTentar;
        ReTentar = false;
        struct Volta {
            bool& r;
            bool v;
            ~Volta() { r = v; }
        } volta{ReTentar, reTentar};
        const std::tuple<const char*, int> tentativas[] = {{"PS", 1}, {"l", 39}, {"PA", 1}};
        for (const auto& [cmd, de] : tentativas) {
            try {
                const QString v = registro(QLatin1String(cmd), de, 5).trimmed();
                if (!v.isEmpty()) {
                    CacheVersao = v;
                    break;
                }
            } catch (const std::exception&) {
            }
        }
    }
    return CacheVersao;
}

double TVUVuECFDataRegis::GetTotalPago() { return TotalPagoCupom; }

double TVUVuECFDataRegis::subtotalLido()
{
    const QString r = respostaC();
    const double x = r.mid(1, 14).toLongLong() / 100.0 + DescontoAcrescimoSubtotal;
    return arredonda2(r.startsWith(u'S') ? TotalPagoCupom + x : TotalPagoCupom - x);
}

double TVUVuECFDataRegis::GetSubTotal()
{
    try {
        return subtotalLido();
    } catch (const std::exception&) {
    }
    return 0;
}

QDateTime TVUVuECFDataRegis::GetDataHora()
{
    const QString r = EnviaComando(QStringLiteral("d"));
    const QString d = r.mid(0, 8);
    const QDate dia(2000 + d.mid(6, 2).toInt(), d.mid(3, 2).toInt(), d.left(2).toInt());
    return QDateTime(dia, QTime(pos(r, 10, 2).toInt(), pos(r, 13, 2).toInt()));
}

QDateTime TVUVuECFDataRegis::GetDataMovimento() { return GetDataHora(); }

QString TVUVuECFDataRegis::GetNumCupom() { return registro(QStringLiteral("d"), Familia34() ? 16 : 15, 6); }

QString TVUVuECFDataRegis::GetNumECF()
{
    if (CacheNumECF.isEmpty()) {
        const QString f = Familia();
        CacheNumECF = f == u"03"   ? registro(QStringLiteral("PS"), 7, 3)
                      : f == u"04" ? registro(QStringLiteral("PA"), 7, 3)
                                   : registro(QStringLiteral("l"), 15, 3);
    }
    return CacheNumECF;
}

QString TVUVuECFDataRegis::GetNumSerie()
{
    if (CacheNumSerie.isEmpty()) {
        const QString f = Familia();
        CacheNumSerie = (f == u"03"   ? registro(QStringLiteral("PS"), 14, 6)
                         : f == u"04" ? registro(QStringLiteral("PA"), 14, 6)
                                      : registro(QStringLiteral("l"), 32, 7))
                            .trimmed();
    }
    return CacheNumSerie;
}

QString TVUVuECFDataRegis::GetCNPJ()
{
    const QString f = Familia();
    return f == u"03" ? registro(QStringLiteral("PS"), 141, 20)
           : f == u"04" ? registro(QStringLiteral("PA"), 141, 20)
                        : registro(QStringLiteral("l"), 195, 20);
}

QString TVUVuECFDataRegis::GetIE()
{
    const QString f = Familia();
    return f == u"03" ? registro(QStringLiteral("PS"), 161, 20)
           : f == u"04" ? registro(QStringLiteral("PA"), 161, 20)
                        : registro(QStringLiteral("l"), 214, 20);
}

QString TVUVuECFDataRegis::GetNumCRO()
{
    const QString f = Familia();
    return f == u"04" || f == u"05" ? registro(QStringLiteral("o"), 1, 3) : QString();
}

QString TVUVuECFDataRegis::GetNumCCF()
{
    const QString f = Familia();
    return f == u"04" || f == u"05" ? registro(QStringLiteral("o"), 8, 6) : QString();
}

QString TVUVuECFDataRegis::GetNumCRZ()
{
    return Familia34() ? registro(QStringLiteral("gSN"), 88, 6) : registro(QStringLiteral("o"), 4, 4);
}

QString TVUVuECFDataRegis::GetNumCOOInicial()
{
    return Familia34() ? registro(QStringLiteral("gSN"), 94, 6) : registro(QStringLiteral("o"), 38, 6);
}

double TVUVuECFDataRegis::GetGrandeTotal()
{
    return arredonda2(valor(Familia34() ? registro(QStringLiteral("gSN"), 118, 16) : registro(QStringLiteral("d"), 21, 16)));
}

double TVUVuECFDataRegis::GetVendaBruta()
{
    return arredonda2(valor(Familia34() ? registro(QStringLiteral("gSN"), 150, 14) : registro(QStringLiteral("V"), 33, 16)));
}

namespace {
// Two fields of the "V" register added.
double soma(const QString& r, int a, int b) { return std::round((valor(pos(r, a, 14)) + valor(pos(r, b, 14))) * 100) / 100.0; }
} // namespace

double TVUVuECFDataRegis::GetTotalCancelamentos()
{
    if (Familia34())
        return arredonda2(valor(registro(QStringLiteral("gSN"), 164, 14)));
    return soma(EnviaComando(QStringLiteral("V")), 49, 91);
}

double TVUVuECFDataRegis::GetTotalAcrescimos()
{
    if (Familia34())
        return arredonda2(valor(registro(QStringLiteral("gSN"), 178, 14)));
    return soma(EnviaComando(QStringLiteral("V")), 63, 105);
}

double TVUVuECFDataRegis::GetTotalDescontos()
{
    if (Familia34())
        return arredonda2(valor(registro(QStringLiteral("gSN"), 192, 14)));
    return soma(EnviaComando(QStringLiteral("V")), 77, 119);
}

bool TVUVuECFDataRegis::GetHorarioVerao()
{
    return car(EnviaComando(QStringLiteral("d")), Familia34() ? 15 : 9) == u'V';
}

bool TVUVuECFDataRegis::GetGavetaAberta() { return car(EnviaComando(QStringLiteral("R")), 4) != u'N'; }
bool TVUVuECFDataRegis::GetPoucoPapel() { return car(EnviaComando(QStringLiteral("R")), 2) == u'N'; }

double TVUVuECFDataRegis::totalDeAliquota(const QString& Indice)
{
    LerTotaisAliquota();
    if (Indice.isEmpty())
        return 0;
    TVUVuECFAliquota* a = AchaICMSIndice(Indice);
    return a ? a->Total : 0;
}

double TVUVuECFDataRegis::GetTotalSubstituicaoTributaria() { return totalDeAliquota(IndiceF); }
double TVUVuECFDataRegis::GetTotalNaoTributado() { return totalDeAliquota(IndiceN); }
double TVUVuECFDataRegis::GetTotalIsencao() { return totalDeAliquota(IndiceI); }

// ---- readings ---------------------------------------------------------------------------------------------------

void TVUVuECFDataRegis::LeituraX()
{
    // Told by the COO, which the reading moves by one.
    ExecutarComandoMemoria(
        QStringLiteral("leitura X"),
        [this] { return EnviaImprimindo(Familia34() ? QStringLiteral("GNS") : QStringLiteral("G"), Familia34() ? 75 : 33); },
        peloCOO(), QStringLiteral("se a leitura X foi impressa"));
    LimpaCupom();
    GravaEstado();
}

void TVUVuECFDataRegis::LeituraXSerial(QStringList& Linhas)
{
    Linhas.clear();
    Linhas = EnviaComandoComTimeOut(QStringLiteral("GSN"), 15).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TVUVuECFDataRegis::ReducaoZ(const QDateTime&)
{
    // Told by the closings counter.
    ExecutarComandoMemoria(
        QStringLiteral("redução Z"),
        [this] { return EnviaImprimindo(Familia34() ? QStringLiteral("HN") : QStringLiteral("H"), Familia34() ? 145 : 35); },
        ConferirPeloContador([this] { return contador(GetNumCRZ()); }), QStringLiteral("se a redução Z foi impressa"));
    LimpaCupom();
    GravaEstado();
}

namespace {
const QString kSemRecurso = QStringLiteral("Essa Impressora Fiscal não possui este recurso");
}

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFDataRegis::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, bool)
{
    if (Familia34())
        throw EVUVuECFErro(kSemRecurso);
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    ExecutarComandoMemoria(
        QStringLiteral("leitura da memória fiscal"),
        [&] { return EnviaImprimindo(QStringLiteral("IN") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()), 20 + dias); },
        peloCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFDataRegis::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool)
{
    ExecutarComandoMemoria(
        QStringLiteral("leitura da memória fiscal"),
        [&] {
            return EnviaImprimindo(QStringLiteral("iN") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4),
                                   (ReducaoFinal - ReducaoInicial) / 2 + 10);
        },
        peloCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFDataRegis::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                          QStringList& Linhas, bool)
{
    if (Familia34())
        throw EVUVuECFErro(kSemRecurso);
    Linhas.clear();
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    Linhas = EnviaComandoComTimeOut(QStringLiteral("IS") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()),
                                    dias / 2 + 10)
                 .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TVUVuECFDataRegis::LeituraMemoriaFiscalSerialPorReducao(int, int, QStringList&, bool)
{
    throw EVUVuECFErro(QStringLiteral("Impressora fiscal não possui este recurso"));
}

void TVUVuECFDataRegis::IdentificaOperador(const QString& Nome)
{
    QString digitos;
    for (QChar c : Nome)
        if (c.isDigit())
            digitos += c;
    if (digitos.isEmpty())
        return;
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    const bool f34 = Familia34();
    if (!ok || n < 0 || (f34 && n > 999999) || (!f34 && digitos.size() > 10))
        throw EVUVuECFErro(QStringLiteral("Valor Inválido para o Operador"));
    EnviaComando(QStringLiteral("O") + num(n, f34 ? 6 : 10));
}

} // namespace tavoren
