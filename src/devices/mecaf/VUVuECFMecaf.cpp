#include "VUVuECFMecaf.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

constexpr int STX = 2, ETX = 3, ESC = 27;

const char* const kErros[][2] = {
    {"1", "Cabeçalho contém caracteres inválidos"},
    {"2", "Comando inexistente"},
    {"3", "Valor não numérico em campo numérico"},
    {"4", "Caracteres inválidos no Comando"},
    {"5", "Campo deve iniciar com `@´, `&´ ou `%´"},
    {"6", "Campo deve iniciar com `$´, `#´ ou `?´"},
    {"7", "O intervalo é inconsistente"},
    {"9", "A palavra TOTAL não é aceita"},
    {"10", "A sintaxe do comando está errada"},
    {"11", "Excedeu o nº máximo de linhas permitidas pelo comando"},
    {"12", "O terminador enviado não está obedecendo o protocolo de comunicação"},
    {"13", "O checksum enviado está incorreto"},
    {"14", "A situação tributária deve iniciar com `T´, `F´,`I´ ou ´N´"},
    {"16", "Data Inválida"},
    {"17", "Hora Inválida"},
    {"18", "Aliquota não programada ou fora do Intervalo"},
    {"20", "Comando só aceito em Intervenção Fiscal"},
    {"21", "Comando só aceito em Modo Normal"},
    {"22", "Necessário abrir cupom"},
    {"23", "Comando não aceito durante Cupom Fiscal"},
    {"26", "O relógio já está em horário de verão"},
    {"27", "O relógio não está em horário de verão"},
    {"28", "Necessário realizar Redução Z"},
    {"29", "Fechamento diário (Redução Z) já realizada"},
    {"31", "Item inexistente ou já cancelado"},
    {"32", "Cupom anterior não pode ser cancelado"},
    {"33", "Detectado falta de papel"},
    {"37", "Necessário realizar intervenção fiscal"},
    {"38", "Memória fiscal não permite mais realizar vendas. Só é possível efetuar Leitura X ou da Mem.Fiscal."},
    {"39", "OCORREU ALGUM PROBLEMA NA MEMORIA FISCAL. Será necessário realizar uma Intervenção Técnica Só é possível "
           "efetuar Leitura X ou da Mem.Fiscal."},
    {"40", "Necessário programar a Data do Relógio"},
    {"41", "Número máximo de itens por cupom ultrapassado"},
    {"44", "Impressora em Estado de impressão de cheque"},
    {"46", "Necessário inserir o cheque"},
    {"47", "Necessário inserir nova bobina"},
    {"48", "Necessário executar uma Leitura X"},
    {"49", "Detectado algum problema na Impressora. Papel encravado, sobretensão, etc..."},
    {"50", "Cupom já foi totalizado"},
    {"53", "Ocorreu erro de gravação na memória fiscal"},
    {"58", "Falta completar valor do pagamento"},
    {"61", "Troco não realizado"},
    {"63", "Impressora não está respondendo"},
};

double arred2(double v) { return std::round(v * 100) / 100; }

} // namespace

TVUVuECFMecaf::TVUVuECFMecaf(TVUVuECF* o) : TVUVuECFClass(o)
{
    Device()->HandShake = hsRTS_CTS;
    ModeloStr = QStringLiteral("Mecaf");
    Colunas = 40;
}

bool TVUVuECFMecaf::NovaGeracao() const
{
    for (const char* v : {"201", "301", "400", "302"})
        if (CacheNumVersao.contains(QLatin1String(v)))
            return true;
    return false;
}

QString TVUVuECFMecaf::DescricaoErro(int Codigo)
{
    for (const auto& e : kErros)
        if (QString::number(Codigo) == QLatin1String(e[0]))
            return QString::fromUtf8(e[1]);
    return QStringLiteral("Erro retornado pelo ECF: ") + QString::number(Codigo);
}

QString TVUVuECFMecaf::Limpa(const QString& Texto) { return TiraAcentos(Texto); }

QDate TVUVuECFMecaf::DataRegistro83(const QString& Resposta)
{
    // One reader for the state test and the day's date: the slashes, when the printer writes them, are dropped.
    const QString d = pos(Resposta, 6, 8).remove(u'/').left(6);
    return data(d);
}

QString TVUVuECFMecaf::EnviaComando_ECF(const QString& cmd)
{
    RespostaComando.clear();
    ComandoEnviado.clear();
    const QString quadro = b(STX) + b(ESC) + u'$' + cmd + b(ETX);
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    TransmitirAteEnviar(*this, quadro);
    RelogioDispositivo().Pausar(20);
    // A command that changes the memory is never framed again here: an answer lost, cut or garbled (it then never
    // ends in ETX) may follow a command the printer did; only "+" and "-" are the printer's own answers.
    try {
        LerResposta();
    } catch (...) {
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    const QString r = RespostaComando.mid(1, RespostaComando.size() - 2);
    if (!RespostaInteira(RespostaComando, AlterandoMemoria)) {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr + QStringLiteral(" inválida"));
    }
    const int codigo = int(inteiro(pos(r, 6, 2)));
    QString texto;
    if (r.startsWith(u'-'))
        texto = DescricaoErro(codigo);
    else if (r.startsWith(u'+') && codigo == 1)
        DoOnMsgPoucoPapel();
    if (!texto.isEmpty()) {
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\n\n") + texto;
        if (codigo != 33)
            throw EVUVuECFSemResposta(msg);
        SemPapelNaResposta(msg);
    } else {
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    return r;
}

bool TVUVuECFMecaf::RespostaInteira(const QString& Resposta, bool Comando)
{
    // STX, "+" or "-", four characters, the two-digit code (where a register's value starts) and ETX, nothing
    // around it; a refusal, and the answer to a command that changes the memory, are that and no more.
    const QString r = Resposta.mid(1, Resposta.size() - 2);
    if (Resposta.size() < 9 || Resposta.front().unicode() != STX || Resposta.back().unicode() != ETX
        || r.contains(QChar(STX)) || r.contains(QChar(ETX)) || (!r.startsWith(u'+') && !r.startsWith(u'-')))
        return false;
    if (r.startsWith(u'+') && !Comando)
        return true;
    return r.size() == 7 && r[5].isDigit() && r[6].isDigit();
}

bool TVUVuECFMecaf::VerificaFimLeitura(QString& Retorno, qint64&)
{
    // An answer not starting with STX is no frame of the printer's: nothing more makes it one.
    return !Retorno.isEmpty() && (Retorno.back().unicode() == ETX || Retorno.front().unicode() != STX);
}

void TVUVuECFMecaf::Ativar()
{
    Device()->HandShake = hsRTS_CTS;
    AtivarSerial(*this, MensagemRequerSerial(ModeloStr), [this] {
        CacheNumVersao.clear();
        CacheNumCRO.clear();
        CacheCNPJ.clear();
        CacheIE.clear();
        CacheNumECF.clear();
        CacheArredonda = u' ';
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        if (NovaGeracao())
            Colunas = 48;
        if (CacheNumVersao.contains(QLatin1String("302")))
            Colunas = 40;
    });
}

QString TVUVuECFMecaf::Registro(int Numero)
{
    const QString r = EnviaComando(QStringLiteral("34M") + num(Numero, 2));
    return r.startsWith(u'+') ? r : QString();
}

double TVUVuECFMecaf::quantia(int Numero, int De, int Tamanho)
{
    return arred2(valor(pos(Registro(Numero), De, Tamanho)));
}

int TVUVuECFMecaf::hexa(const QString& Resposta, int De) const
{
    bool ok = false;
    const int v = pos(Resposta, De, 2).toInt(&ok, 16);
    return ok ? v : 0;
}

QString TVUVuECFMecaf::status() { return EnviaComando(QStringLiteral("32")); }

TVUVuECFEstado TVUVuECFMecaf::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    const QString r = status();
    const int a = hexa(r, 6), c = hexa(r, 12), d = hexa(r, 14);
    QDate fechado;
    if (a & 0x04)
        fechado = DataRegistro83(Registro(83));
    if (a & 0x20)
        Estado = estRequerZ;
    else if (c & 0x80)
        Estado = estRequerX;
    else if ((a & 0x04) && fechado == GetDataHora().date())
        Estado = estBloqueada;
    else if ((a & 0x01) && (d & (0x02 | 0x10 | 0x20)))
        Estado = estPagamento;
    else if (a & 0x01)
        Estado = estVenda;
    else {
        // Register 84: a non-fiscal receipt open (0x04), a report or linked receipt (0x01, 0x02).
        const int documento = hexa(Registro(84), 6);
        Estado = documento & 0x04 ? estNaoFiscal : documento & 0x03 ? estRelatorio : estLivre;
    }
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

QDateTime TVUVuECFMecaf::GetDataHora()
{
    const QString r = EnviaComando(QStringLiteral("33"));
    const QString d = pos(r, 6, 8);
    const QDate dia(2000 + d.mid(6, 2).toInt(), d.mid(3, 2).toInt(), d.left(2).toInt());
    return QDateTime(dia, QTime(pos(r, 15, 2).toInt(), pos(r, 18, 2).toInt(), pos(r, 21, 2).toInt()));
}

QString TVUVuECFMecaf::GetNumCupom()
{
    const QString r = Registro(41);
    return r.isEmpty() ? QString() : num(inteiro(pos(r, 6, 6)), 6);
}

QString TVUVuECFMecaf::GetNumCCF() { return pos(Registro(82), 6, 6); }
QString TVUVuECFMecaf::GetNumCOOInicial() { return pos(Registro(82), 12, 6); }

QString TVUVuECFMecaf::GetNumCRO()
{
    if (CacheNumCRO.isEmpty()) {
        const QString r = Registro(43);
        if (!r.isEmpty())
            CacheNumCRO = num(inteiro(pos(r, 6, 4)), 4);
    }
    return CacheNumCRO;
}

QString TVUVuECFMecaf::GetNumECF()
{
    if (CacheNumECF.isEmpty()) {
        const QString r = Registro(48);
        if (!r.isEmpty())
            CacheNumECF = num(inteiro(pos(r, 6, 6)), 4);
    }
    return CacheNumECF;
}

QString TVUVuECFMecaf::GetNumSerie() { return pos(Registro(49), 6, 10); }

QString TVUVuECFMecaf::GetNumVersao()
{
    if (CacheNumVersao.isEmpty())
        CacheNumVersao = pos(Registro(47), 6, 7);
    return CacheNumVersao;
}

QString TVUVuECFMecaf::GetNumCRZ() { return pos(Registro(42), 6, 4); }

QString TVUVuECFMecaf::GetNumGNF()
{
    const QString r = EnviaComando(QStringLiteral("31"));
    return r.startsWith(u'+') ? num(inteiro(pos(r, 352, 4)), 4) : QString();
}

QString TVUVuECFMecaf::GetCNPJ()
{
    if (CacheCNPJ.isEmpty()) {
        const QString r = Registro(88);
        CacheCNPJ = pos(r, 6, 18);
        CacheIE = pos(r, 24, 15);
    }
    return CacheCNPJ;
}

QString TVUVuECFMecaf::GetIE()
{
    if (CacheCNPJ.isEmpty())
        GetCNPJ();
    return CacheIE;
}

QDateTime TVUVuECFMecaf::GetDataMovimento() { return QDateTime(DataRegistro83(Registro(83)), QTime(0, 0)); }

double TVUVuECFMecaf::GetSubTotal() { return quantia(96); }

double TVUVuECFMecaf::GetTotalPago()
{
    const QString r = Registro(97);
    const double v = arred2(valor(pos(r, 6, 15)));
    const double st = GetSubTotal();
    return arred2(r.endsWith(u'-') ? st - v : st + v);
}

double TVUVuECFMecaf::GetGrandeTotal() { return quantia(39, 6, 19); }
double TVUVuECFMecaf::GetVendaBruta() { return quantia(40, 6, 19); }
double TVUVuECFMecaf::GetTotalAcrescimos() { return quantia(37); }
double TVUVuECFMecaf::GetTotalCancelamentos() { return quantia(38); }
double TVUVuECFMecaf::GetTotalDescontos() { return quantia(36); }
double TVUVuECFMecaf::GetTotalIsencao() { return quantia(32); }
double TVUVuECFMecaf::GetTotalNaoTributado() { return quantia(33); }
double TVUVuECFMecaf::GetTotalSubstituicaoTributaria() { return quantia(34); }
double TVUVuECFMecaf::GetTotalDescontosISSQN() { return quantia(87, 6); }
double TVUVuECFMecaf::GetTotalAcrescimosISSQN() { return quantia(87, 21); }
double TVUVuECFMecaf::GetTotalCancelamentosISSQN() { return quantia(87, 36); }

bool TVUVuECFMecaf::GetGavetaAberta() { return hexa(status(), 10) & 0x02; }
bool TVUVuECFMecaf::GetPoucoPapel() { return hexa(status(), 10) & 0x40; }
bool TVUVuECFMecaf::GetHorarioVerao() { return hexa(status(), 6) & 0x40; }
bool TVUVuECFMecaf::GetChequePronto() { return hexa(status(), 12) & 0x04; }

bool TVUVuECFMecaf::GetArredonda()
{
    if (CacheArredonda == u' ')
        CacheArredonda = (hexa(Registro(84), 6) & 0x40) ? u'S' : u'N';
    return CacheArredonda == u'S';
}

// ---- readings, drawer, clock ------------------------------------------------------------------------------------

void TVUVuECFMecaf::LeituraX()
{
    // Told by the COO, which the reading moves by one.
    const int coo = ExecutarLeitura([this] { return contador(41); });
    memoria(QStringLiteral("leitura X"), QStringLiteral("150"), 40,
            [this, coo] { return conferirValor(coo, contador(41), 1); }, QStringLiteral("se a leitura X foi impressa"));
}

void TVUVuECFMecaf::ReducaoZ(const QDateTime&)
{
    // Told by the closings counter.
    const int crz = ExecutarLeitura([this] { return contador(42); });
    memoria(QStringLiteral("redução Z"), QStringLiteral("160"), 40,
            [this, crz] { return conferirValor(crz, contador(42), 1); }, QStringLiteral("se a redução Z foi impressa"));
}

void TVUVuECFMecaf::AbreGaveta()
{
    RelogioDispositivo().Pausar(300);
    EnviaComando(QStringLiteral("240") + b(20) + u'P');
}

void TVUVuECFMecaf::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }
void TVUVuECFMecaf::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    EnviaComandoComTimeOut(QStringLiteral("27") + (EHorarioVerao ? u'+' : u'-'), 3);
}

void TVUVuECFMecaf::MudaArredondamento(bool Arredondar)
{
    EnviaComando(QStringLiteral("50") + (Arredondar ? u'1' : u'0'));
    CacheArredonda = u' ';
}

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFMecaf::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, bool)
{
    abrirDocumento(QStringLiteral("leitura da memória fiscal"),
                   QStringLiteral("17") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()),
                   int(DataInicial.date().daysTo(DataFinal.date())) + 400,
                   QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFMecaf::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool)
{
    abrirDocumento(QStringLiteral("leitura da memória fiscal"),
                   QStringLiteral("18") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4), ReducaoFinal - ReducaoInicial + 400,
                   QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFMecaf::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                      QStringList& Linhas, bool)
{
    Linhas.clear();
    Linhas << EnviaComandoComTimeOut(QStringLiteral("36") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()),
                                     int(DataInicial.date().daysTo(DataFinal.date())) + 60)
                  .replace(QChar(0), u' ');
}

void TVUVuECFMecaf::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                         bool)
{
    Linhas.clear();
    Linhas << EnviaComandoComTimeOut(QStringLiteral("37") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4),
                                     ReducaoFinal - ReducaoInicial + 60)
                  .replace(QChar(0), u' ');
}

// ---- commands that change the memory --------------------------------------------------------------------------

bool TVUVuECFMecaf::cupomAberto(bool* EmPagamento)
{
    const QString r = status();
    if (!r.startsWith(u'+'))
        throw EVUVuECFSemResposta(QStringLiteral("Estado da impressora ") + ModeloStr + QStringLiteral(" não lido"));
    const bool aberto = hexa(r, 6) & 0x01;
    if (EmPagamento)
        *EmPagamento = aberto && (hexa(r, 14) & (0x02 | 0x10 | 0x20));
    return aberto;
}

int TVUVuECFMecaf::contador(int Registrador)
{
    bool ok = false;
    // The COO in six digits, the closings counter in four.
    const int n = pos(Registro(Registrador), 6, Registrador == 41 ? 6 : 4).trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Registrador %1 da impressora não lido").arg(Registrador));
    return n;
}

double TVUVuECFMecaf::valorLido(int Registrador, QString* Resposta)
{
    bool ok = false;
    const QString r = Registro(Registrador);
    const QString campo = pos(r, 6, 15);
    const qint64 v = campo.toLongLong(&ok);
    if (!ok || campo.size() != 15)
        throw EVUVuECFSemResposta(QStringLiteral("Registrador %1 da impressora não lido").arg(Registrador));
    if (Resposta)
        *Resposta = r;
    return arred2(v / 100.0);
}

TVUVuECFMecaf::TPagamentoLido TVUVuECFMecaf::pagamentoLido()
{
    // Register 97 holds what the payments differ from the subtotal, "-" behind it while they fall short.
    QString r;
    const double diferenca = valorLido(97, &r);
    const double subtotal = valorLido(96);
    return {subtotal, arred2(r.endsWith(u'-') ? subtotal - diferenca : subtotal + diferenca)};
}

// A value the printer moved by `Passo` (done) or kept (not done); anything else is not known.
TVUVuECFConferencia TVUVuECFMecaf::conferirValor(double Antes, double Agora, double Passo)
{
    if (std::abs(Passo) < 0.005)
        return TVUVuECFConferencia::Desconhecido;
    if (std::abs(Agora - (Antes + Passo)) < 0.005)
        return TVUVuECFConferencia::Feito;
    return std::abs(Agora - Antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
}

QString TVUVuECFMecaf::memoria(const QString& Nome, const QString& Cmd, int TimeOut,
                               const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    return ExecutarComandoMemoria(Nome, [&] { return EnviaComandoComTimeOut(Cmd, TimeOut); }, Conferir, Verificar);
}

// ---- coupon -----------------------------------------------------------------------------------------------------

void TVUVuECFMecaf::AbreCupom()
{
    UltimoAvisoPoucoPapel = 0;
    TVUVuECFConsumidor& c = Consumidor();
    const QString doc = c.Documento().trimmed();
    const bool envia = !NovaGeracao() && !doc.isEmpty();
    // Told by the COO, which the opening moves by one, and the coupon open.
    const int coo = ExecutarLeitura([this] { return contador(41); });
    memoria(QStringLiteral("abertura do cupom"), QStringLiteral("10") + (envia ? preenche(doc, 28) : QString()), 8,
            [this, coo] {
                const bool aberto = cupomAberto();
                const int agora = contador(41);
                if (aberto && agora == coo + 1)
                    return TVUVuECFConferencia::Feito;
                return !aberto && agora == coo ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se há um cupom aberto na impressora"));
    c.SetEnviado(envia && c.Nome().trimmed().isEmpty() && c.Endereco().trimmed().isEmpty());
}

void TVUVuECFMecaf::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == u"A")
        throw EVUVuECFCMDInvalido(QStringLiteral("ECF ") + ModeloStr + QStringLiteral(" não permite Acréscimo por Item"));
    QString qtd, marca, preco;
    if (NovaGeracao()) {
        qtd = num(std::llround(Qtd * 1000), 6);
        marca = DescricaoGrande ? QString() : QStringLiteral("-");
        preco = num(std::llround(ValorUnitario * 100), 11);
    } else {
        qtd = num(std::llround(Qtd * 1000), 7);
        if (std::abs(ValorUnitario - std::round(ValorUnitario * 100) / 100) > 1e-9) {
            marca = QStringLiteral("H");
            preco = num(std::llround(ValorUnitario * 1000), 11);
        } else {
            marca = QStringLiteral("G");
            preco = num(std::llround(ValorUnitario * 100), 11);
        }
    }
    const QString desconto = TipoDescontoAcrescimo == u"%" ? u'%' + num(std::llround(ValorDescontoAcrescimo * 100), 4)
                                                          : u'&' + num(std::llround(ValorDescontoAcrescimo * 100), 15);
    QString d = Descricao;
    while (d.endsWith(u' '))
        d.chop(1);
    d = Limpa(d.left(190));
    int n = 0;
    if (d.size() > 20 && DescricaoGrande) {
        n = d.size() > 38 ? int((d.size() + 37) / 38) : 1;
        d = preenche(d, 38 * n);
    } else {
        d = preenche(d, 20);
    }
    // The printer keeps no item counter to read: the coupon's subtotal, read before, moved tells the item sold (its
    // value after the discount, as the printer rounds it, is the printer's own) - unless the item is worth less than
    // the cent the subtotal shows, a discount taking it all included.
    const double bruto = Qtd * ValorUnitario;
    const double liquido = bruto - (TipoDescontoAcrescimo == u"%" ? bruto * ValorDescontoAcrescimo / 100 : ValorDescontoAcrescimo);
    const bool abaixo = AbaixoDoCentavo(liquido);
    const double antes = ExecutarLeitura([this] { return valorLido(96); });
    memoria(QStringLiteral("venda do item"),
            QStringLiteral("11") + marca + qtd + preco + AliquotaECF + desconto + preenche(Unidade, 2)
                + preenche(Codigo, 13) + QString::number(n) + d,
            2,
            [this, antes, abaixo] {
                if (abaixo || !cupomAberto())
                    return TVUVuECFConferencia::Desconhecido;
                const double agora = valorLido(96);
                if (agora > antes + 0.005)
                    return TVUVuECFConferencia::Feito;
                return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
}

void TVUVuECFMecaf::CancelaItemVendido(int NumItem)
{
    // The item's value leaves the subtotal; a printer refuses an item cancelled twice.
    const double antes = ExecutarLeitura([this] { return valorLido(96); });
    memoria(QStringLiteral("cancelamento do item"), QStringLiteral("12") + num(NumItem, 3), 1,
            [this, antes] {
                const double agora = valorLido(96);
                if (agora < antes - 0.005)
                    return TVUVuECFConferencia::Feito;
                return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

void TVUVuECFMecaf::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    // The coupon in payment tells it totalled (with its discount or surcharge, in the same command).
    memoria(QStringLiteral("totalização do cupom"),
            QStringLiteral("06") + (DescontoAcrescimo > 0 ? QStringLiteral("@") : QString()) + u'&'
                + centavos(std::abs(DescontoAcrescimo), 15),
            2,
            [this] {
                bool pagamento = false;
                const bool aberto = cupomAberto(&pagamento);
                return pagamento ? TVUVuECFConferencia::Feito
                       : aberto  ? TVUVuECFConferencia::NaoFeito
                                 : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o cupom foi totalizado"));
    VinculadoPendente = false;
}

void TVUVuECFMecaf::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                    bool ImprimeVinculado, int)
{
    if (ImprimeVinculado) {
        if (VinculadoPendente)
            throw EVUVuECFErro(QStringLiteral("Já existe Forma de Pagamento com \ncomprovante NAO fiscal vinculado "
                                              "pendente. \nImpressora: ")
                               + ModeloStr + QStringLiteral(" aceita apenas um \nComprovante não Fiscal Viculado por Cupom."));
        VinculadoPendente = true;
    }
    QString obs = NovaGeracao() ? QString() : Limpa(Observacao);
    QString tipo;
    if (obs.size() > 41) {
        tipo = QStringLiteral("4");
        obs = preenche(obs, 80);
    } else if (obs.size() > 1) {
        tipo = QStringLiteral("2");
        obs = preenche(obs, 40);
    } else {
        obs.clear();
    }
    // The amount paid ("34M97" against the subtotal), read before, moved by the payment. What is paid then is
    // known from that read and the payment itself, never from a read after it: the change is told by them.
    const TPagamentoLido antes = ExecutarLeitura([this] { return pagamentoLido(); });
    memoria(QStringLiteral("pagamento"), QStringLiteral("07") + CodFormaPagto + centavos(Valor, 15) + tipo + obs, 5,
            [this, antes, Valor] { return conferirValor(antes.Pago, pagamentoLido().Pago, Valor); },
            QStringLiteral("se o pagamento de ") + Dinheiro(Valor) + QStringLiteral(" foi registrado no cupom"));
    if (antes.Pago + Valor > antes.Subtotal + 0.005) {
        // The payment of nothing that gives the change moves no amount the printer tells.
        TVUVuECFFormaPagamento* f = AchaFPGDescricao(QStringLiteral("Dinheiro"));
        memoria(QStringLiteral("troco"), QStringLiteral("07") + (f ? f->Indice : QStringLiteral("00")) + QString(15, u'0'), 5,
                [] { return TVUVuECFConferencia::Desconhecido; }, QStringLiteral("se o troco foi impresso no cupom"));
    }
}

void TVUVuECFMecaf::FechaCupom(const QString& Observacao, int)
{
    QString texto;
    QStringList l = AjustaLinhas(Limpa(Observacao), Colunas, 8).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (const QString& x : l)
        texto += preenche(x, Colunas);
    // Closed, no coupon is open; still open, it was not.
    memoria(QStringLiteral("fechamento do cupom"), QStringLiteral("08S") + num(texto.size(), 3) + texto,
            int(texto.count(u'\n')) + 7,
            [this] { return cupomAberto() ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito; },
            QStringLiteral("se o cupom foi fechado"));
    VinculadoPendente = false;
}

// The open coupon cancelled leaves none open; the last coupon closed cancelled prints its cancellation, which takes
// the next COO.
void TVUVuECFMecaf::cancelar()
{
    const bool aberto = ExecutarLeitura([this] { return cupomAberto(); });
    const int coo = aberto ? 0 : ExecutarLeitura([this] { return contador(41); });
    memoria(QStringLiteral("cancelamento do cupom"), QStringLiteral("14"), 18,
            [this, aberto, coo] {
                if (!aberto)
                    return conferirValor(coo, contador(41), 1);
                return cupomAberto() ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito;
            },
            QStringLiteral("se o cupom foi cancelado (o último documento impresso)"));
}

void TVUVuECFMecaf::CancelaCupom(int)
{
    // A report or linked receipt open is closed first: the cancellation is the coupon's.
    if (ExecutarLeitura([this] { return bitsDocumento(); }) & 0x03)
        FechaRelatorio();
    try {
        cancelar();
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (const EVUVuECFErro& e) {
        if (!e.Mensagem().contains(QLatin1String("51")))
            throw;
        // An open coupon of no item cannot be cancelled: a cent's item first.
        VendeItem(QStringLiteral("00000"), QStringLiteral("CUPOM SERA CANCELADO"), QStringLiteral("NN"), 1, 0.01, 0, {},
                  QStringLiteral("%"), QStringLiteral("D"), 0);
        cancelar();
    }
    FechaRelatorio();
}

// ---- non-fiscal, reports, cheque --------------------------------------------------------------------------------

// A document that prints by itself - a non-fiscal receipt, a report, a linked receipt - takes the next COO.
void TVUVuECFMecaf::abrirDocumento(const QString& Nome, const QString& Cmd, int TimeOut, const QString& Verificar)
{
    const int coo = ExecutarLeitura([this] { return contador(41); });
    memoria(Nome, Cmd, TimeOut, [this, coo] { return conferirValor(coo, contador(41), 1); }, Verificar);
}

// Closed (or cancelled), the document's bits of register 84 are clear; still set, it was not.
void TVUVuECFMecaf::fecharDocumento(const QString& Nome, const QString& Cmd, int TimeOut, const QString& Verificar)
{
    memoria(Nome, Cmd, TimeOut, ConferirPeloFechamento([this] { return documentoAberto(); }), Verificar);
}

int TVUVuECFMecaf::bitsDocumento()
{
    const QString r = Registro(84);
    bool ok = false;
    const int bits = pos(r, 6, 2).toInt(&ok, 16);
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Registrador 84 da impressora não lido"));
    return bits;
}

bool TVUVuECFMecaf::documentoAberto() { return bitsDocumento() & 0x07; }

void TVUVuECFMecaf::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    abrirDocumento(QStringLiteral("abertura do comprovante não fiscal"), QStringLiteral("22"), 10,
                   QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
}

void TVUVuECFMecaf::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    // The receipt's subtotal ("34M96"), read before, moved by the item.
    const double antes = ExecutarLeitura([this] { return valorLido(96); });
    memoria(QStringLiteral("item não fiscal"),
            QStringLiteral("23") + CodCNF + centavos(Valor, 15) + u'&' + QString(15, u'0'), 5,
            [this, antes, Valor] { return conferirValor(antes, valorLido(96), Valor); },
            QStringLiteral("se o item não fiscal de ") + Dinheiro(Valor) + QStringLiteral(" foi registrado"));
    if (!Obs.trimmed().isEmpty())
        LinhaRelatorioGerencial(Obs.left(2 * Colunas));
}

void TVUVuECFMecaf::FechaNaoFiscal(const QString&, int)
{
    fecharDocumento(QStringLiteral("fechamento do comprovante não fiscal"), QStringLiteral("21"), 12,
                    QStringLiteral("se o comprovante não fiscal foi fechado"));
}

void TVUVuECFMecaf::CancelaNaoFiscal()
{
    fecharDocumento(QStringLiteral("cancelamento do comprovante não fiscal"), QStringLiteral("25"), 10,
                    QStringLiteral("se o comprovante não fiscal foi cancelado"));
}

void TVUVuECFMecaf::AbreRelatorioGerencial(int)
{
    abrirDocumento(QStringLiteral("abertura do relatório gerencial"), QStringLiteral("151"), 40,
                   QStringLiteral("se há um relatório gerencial aberto na impressora"));
}

void TVUVuECFMecaf::LinhaRelatorioGerencial(const QString& Linha, int)
{
    ImprimirLinhaALinha(Limpa(Linha), QStringLiteral("260"));
}

void TVUVuECFMecaf::AbreCupomVinculado(const QString&, const QString&, const QString&, double)
{
    abrirDocumento(QStringLiteral("abertura do cupom vinculado"), QStringLiteral("20"), 8,
                   QStringLiteral("se há um comprovante vinculado aberto na impressora"));
}

void TVUVuECFMecaf::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha); }

void TVUVuECFMecaf::FechaRelatorio()
{
    if (ExecutarLeitura([this] { return documentoAberto(); }))
        fecharDocumento(QStringLiteral("fechamento do relatório"), QStringLiteral("21"), 12,
                        QStringLiteral("se o relatório foi fechado"));
}

void TVUVuECFMecaf::ImprimeCheque(const QString&, double Valor, const QString& Favorecido, const QString& Cidade,
                                  const QDateTime& Data, const QString& Observacao)
{
    EnviaComando(QStringLiteral("011"));
    const QString layout = QStringLiteral("$KH\n$\n$$($$K");
    EnviaComandoComTimeOut(QStringLiteral("02") + layout + centavos(Valor, 15) + preenche(Limpa(Favorecido), 80)
                               + preenche(Limpa(Cidade), 20) + u'1' + Data.toString(QStringLiteral("ddMMyy"))
                               + Limpa(Observacao.left(160)),
                           10);
}

void TVUVuECFMecaf::CancelaImpressaoCheque() { EnviaComando(QStringLiteral("04")); }

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFMecaf::CarregaAliquotas()
{
    const QString iss = Registro(86);
    const int altas = hexa(iss, 8), baixas = hexa(iss, 10);
    const QString r = EnviaComando(QStringLiteral("30"));
    TVUVuECFClass::CarregaAliquotas();
    for (int i = 0; i < 16; ++i) {
        const double taxa = arred2(valor(pos(r, 6 + 4 * i, 4)));
        if (taxa <= 0)
            continue;
        auto* a = new TVUVuECFAliquota;
        a->Indice = u'T' + num(i, 2);
        a->Aliquota = taxa;
        const bool ehIss = i >= 8 ? (altas >> (i - 8)) & 1 : (baixas >> i) & 1;
        a->SetTipo(ehIss ? u'S' : u'T');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFMecaf::LerTotaisAliquota()
{
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    for (auto* a : *ListaAliquotas()) {
        bool ok = false;
        const int k = a->Indice.mid(1, 2).toInt(&ok);
        if (ok)
            a->Total = quantia(k);
    }
}

TVUVuECFAliquota* TVUVuECFMecaf::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    QString t = AliquotaICMS.trimmed().toUpper();
    if (t.startsWith(QLatin1String("TT")))
        t = t.mid(1);
    if (t == u"F" || t == u"I" || t == u"N") {
        AliquotaICMS = t + QStringLiteral("00");
        return nullptr;
    }
    if (t.startsWith(u'T') && t.size() > 1 && t[1].isDigit()) {
        // The base takes the "T" away and finds the rate by its index, "T" and two digits.
        AliquotaICMS = QStringLiteral("TT") + t.mid(1, 2).rightJustified(2, u'0');
        return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
    }
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFMecaf::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    const QString valorTaxa = num(std::llround(Aliquota * 100), 4);
    const bool iss = Tipo.toUpper() == u'S';
    RecarregarTabela(TTabelaECF::Aliquotas);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 15) {
        n = 1;
        while (n <= 16 && AchaICMSIndice(u'T' + num(n, 2)))
            ++n;
    }
    if (n > 15)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Aliquotas"));
    EnviaComando(QStringLiteral("46") + num(n, 2) + valorTaxa + (iss ? QStringLiteral("001") : QStringLiteral("000")));
    auto* a = new TVUVuECFAliquota;
    a->Indice = u'T' + num(n, 2);
    a->Aliquota = Aliquota;
    a->SetTipo(iss ? u'S' : u'T');
    ListaAliquotas()->Add(a);
}

void TVUVuECFMecaf::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        for (int i = 0; i < 16; ++i) {
            const QString r = Registro(50 + i);
            const QString d = pos(r, 6, 16).trimmed();
            if (d.isEmpty())
                continue;
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = num(i, 2);
            f->Descricao = d;
            f->Total = arred2(valor(pos(r, 22, 15)));
            ListaFormasPagamento()->Add(f);
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFMecaf::ProgramaFormaPagamento(QString& Descricao, bool, const QString& Posicao)
{
    Descricao = preenche(Descricao, 16);
    RecarregarTabela(TTabelaECF::FormasPagamento);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 15) {
        n = 0;
        while (n <= 16 && AchaFPGIndice(num(n, 2)))
            ++n;
    }
    if (n > 15)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
    EnviaComando(QStringLiteral("29") + num(n, 2) + Descricao);
    auto* f = new TVUVuECFFormaPagamento;
    f->Indice = num(n, 2);
    f->Descricao = Descricao;
    ListaFormasPagamento()->Add(f);
}

void TVUVuECFMecaf::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        for (int i = 16; i < 32; ++i) {
            const QString r = Registro(50 + i);
            const QString d = pos(r, 6, 16).trimmed();
            if (d.isEmpty())
                continue;
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(i, 2);
            c->Descricao = d;
            c->Total = arred2(valor(pos(r, 22, 15)));
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFMecaf::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString&, const QString& Posicao)
{
    Descricao = preenche(Descricao, 16);
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    if (!ok || n < 16 || n > 31) {
        n = 16;
        while (n <= 32 && AchaCNFIndice(num(n, 2)))
            ++n;
    }
    if (n >= 32)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos Comprovantes não Fiscais"));
    EnviaComando(QStringLiteral("29") + num(n, 2) + Descricao);
    auto* c = new TVUVuECFComprovanteNaoFiscal;
    c->Indice = num(n, 2);
    c->Descricao = Descricao;
    ListaComprovantesNaoFiscais()->Add(c);
}

} // namespace tavoren
