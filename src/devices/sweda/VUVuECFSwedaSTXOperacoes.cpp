// The Sweda STX printers' documents: the coupon, the non-fiscal receipt, reports and linked receipts, the cheque, the
// readings and the Z, the tables, the last Z's record and the tags.

#include "VUVuECFSwedaSTX.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <cmath>

namespace tavoren {

namespace {

constexpr char STX = 2, ETX = 3;

QString dois(int n) { return QString::number(n).rightJustified(2, u'0'); }

QString ddmmyyyy(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

int numero(const QString& s, int Padrao = 0)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : Padrao;
}

double centavos(const QString& s)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? double(v) / 100.0 : 0;
}

// "#0.00": two decimals after a ",", no thousands.
QString dinheiro(double v) { return TVUVuECFSwedaSTX::FormataValor(v, 2); }

// The rate as the printer names it: "18,00".
QString taxa(double v) { return TVUVuECFSwedaSTX::FormataValor(v, 2).rightJustified(5, u'0'); }

} // namespace

QString TVUVuECFSwedaSTX::memoria(const QString& Nome, const QString& Comando,
                                  const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar,
                                  int TimeOutSegundos)
{
    return ExecutarComandoMemoria(
        Nome,
        [&] { return TimeOutSegundos > 0 ? EnviaComandoComTimeOut(Comando, TimeOutSegundos) : EnviaComando(Comando); },
        Conferir ? Conferir : [] { return TVUVuECFConferencia::Desconhecido; }, Verificar);
}

// ---- the coupon --------------------------------------------------------------------------------------------------

// The consumer prints in the coupon and shows in no read: unknown after an unclear answer.
void TVUVuECFSwedaSTX::enviaConsumidor(const QString& Final)
{
    TVUVuECFConsumidor& c = Consumidor();
    memoria(QStringLiteral("IdentificaConsumidor"),
            QStringLiteral("12|") + c.Documento().left(20) + u'|' + c.Nome().left(30) + u'|' + c.Endereco().left(79) +
                u'|' + Final,
            LinhaNaoConferida, QStringLiteral("se o consumidor foi identificado no cupom"));
    c.SetEnviado(true);
}

void TVUVuECFSwedaSTX::AbreCupom()
{
    if (!Consumidor().Documento().trimmed().isEmpty())
        enviaConsumidor(QStringLiteral("0"));
    UltimoAvisoPoucoPapel = 0;
    AguardaImpressao = true;
    memoria(QStringLiteral("AbreCupom"), QStringLiteral("01"),
            [this] {
                const TVUVuECFEstado e = GetEstado();
                return e == estVenda ? TVUVuECFConferencia::Feito
                       : e == estLivre ? TVUVuECFConferencia::NaoFeito
                                       : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o cupom foi aberto"));
}

void TVUVuECFSwedaSTX::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                 double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                 const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                 const QString& DescontoAcrescimo, int)
{
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    QString sufixo;
    if (LetraModelo > QStringLiteral("D"))
        sufixo = ArredondaItemMFD ? QStringLiteral("|A") : QStringLiteral("|T");
    else
        ArredondaItemMFD = false;
    QString aliquota = AliquotaECF;
    const QChar p = aliquota.isEmpty() ? QChar() : aliquota[0].toUpper();
    if (p != u'F' && p != u'I' && p != u'N') {
        TVUVuECFAliquota* a = AchaICMSIndice(aliquota);
        if (!a)
            throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota não encontrada: ") + AliquotaECF);
        aliquota = QString(a->Tipo()) + taxa(a->Aliquota) + u'%';
    }
    const QString cmd = QStringLiteral("02|") + FormataValor(Qtd, DecimaisQtd) + u'|' + Codigo.left(14).trimmed() +
                        u'|' + FormataValor(ValorUnitario, DecimaisPreco) + u'|' + Unidade.left(2).trimmed() + u'|' +
                        aliquota + u'|' + Descricao.left(DescricaoGrande ? 233 : 33).trimmed() + sufixo;
    // The item counter (L2) moved by one tells the sale.
    memoria(QStringLiteral("VendeItem"), cmd, ConferirPeloContador([this] { return itensLidos(); }),
            QStringLiteral("os itens do cupom"));
    if (ValorDescontoAcrescimo > 0)
        descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0, Qtd * ValorUnitario);
}

void TVUVuECFSwedaSTX::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                                     const QString& TipoDescontoAcrescimo, int NumItem)
{
    descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, NumItem, -1);
}

void TVUVuECFSwedaSTX::descontoItem(double Valor, const QString& DescontoAcrescimo, const QString& Tipo, int NumItem,
                                    double ValorItem)
{
    const bool percentual = Tipo == u"%";
    const QString cmd = (DescontoAcrescimo == u"A" ? QStringLiteral("03") : QStringLiteral("04")) + u'|' +
                        FormataValor(Valor, 2) + (percentual ? QStringLiteral("%") : QString()) +
                        (NumItem > 0 ? u'|' + QString::number(NumItem) : QString());
    // The discount moves the subtotal - unless it is worth less than the cent the subtotal shows, or is a percentage
    // of an item whose worth this driver does not know: then no read tells it.
    const double quantia = percentual ? (ValorItem < 0 ? 0 : ValorItem * Valor / 100) : Valor;
    const auto conferir = AbaixoDoCentavo(quantia) ? std::function<TVUVuECFConferencia()>(LinhaNaoConferida)
                                                   : ConferirPelaMudanca([this] { return GetSubTotal(); });
    memoria(QStringLiteral("DescontoAcrescimoItemAnterior"), cmd, conferir, QStringLiteral("os itens do cupom"));
}

void TVUVuECFSwedaSTX::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    if (DescontoAcrescimo < 0)
        memoria(QStringLiteral("SubtotalizaCupom"), QStringLiteral("55|") + FormataValor(-DescontoAcrescimo, 2),
                ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("o subtotal do cupom"));
    else if (DescontoAcrescimo > 0)
        memoria(QStringLiteral("SubtotalizaCupom"), QStringLiteral("54|") + FormataValor(DescontoAcrescimo, 2),
                ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("o subtotal do cupom"));
    // The coupon's or the non-fiscal receipt's payment bit of "34".
    memoria(QStringLiteral("SubtotalizaCupom"), QStringLiteral("64"),
            [this] {
                if (emPagamento())
                    return TVUVuECFConferencia::Feito;
                const TVUVuECFEstado e = GetEstado();
                return e == estVenda || e == estNaoFiscal ? TVUVuECFConferencia::NaoFeito
                                                          : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("o subtotal do cupom"));
}

void TVUVuECFSwedaSTX::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                       int)
{
    const double pago = ExecutarLeitura([this] { return GetTotalPago(); });
    memoria(QStringLiteral("EfetuaPagamento"),
            QStringLiteral("06|") + CodFormaPagto + u'|' + FormataValor(Valor, 2) + u'|' + Observacao.left(84),
            [this, pago, Valor] {
                const double agora = GetTotalPago();
                return std::abs(agora - (pago + Valor)) < 0.005 ? TVUVuECFConferencia::Feito
                       : std::abs(agora - pago) < 0.005      ? TVUVuECFConferencia::NaoFeito
                                                             : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("os pagamentos do cupom"));
}

void TVUVuECFSwedaSTX::FechaCupom(const QString& Observacao, int)
{
    TVUVuECFConsumidor& c = Consumidor();
    if (c.Atribuido() && !c.Enviado() && !c.Documento().trimmed().isEmpty())
        enviaConsumidor(QStringLiteral("1"));
    AguardaImpressao = true;
    // "07" closes whatever document is open: the printer free, done; still in it, not done.
    memoria(QStringLiteral("FechaCupom"), QStringLiteral("07|") + Observacao.left(800),
            [this] {
                const TVUVuECFEstado e = GetEstado();
                return e == estLivre ? TVUVuECFConferencia::Feito
                       : e == estPagamento || e == estRelatorio || e == estNaoFiscal ? TVUVuECFConferencia::NaoFeito
                                                                                    : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o documento foi fechado"));
}

void TVUVuECFSwedaSTX::CancelaCupom(int)
{
    try {
        FechaRelatorio();
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (const std::exception&) {
    }
    // Each linked receipt still open to reversal is reversed first: a reversal prints with the next COO.
    const int n = ExecutarLeitura([this] { return int(numeroLido(QStringLiteral("L8"), 3, 2)); });
    for (int i = 0; i < n; ++i) {
        try {
            FechaCupom({}, 0);
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const std::exception&) {
        }
        memoria(QStringLiteral("EstornoVinculado"), QStringLiteral("52"), ConferirPeloContador([this] { return cooLido(); }),
                QStringLiteral("se o comprovante foi estornado"), 30);
        FechaCupom({}, 0);
    }
    // A cancellation prints its own document: the COO moved by one with no coupon open is done; the COO and the
    // state as they were, not done.
    const int coo = ExecutarLeitura([this] { return cooLido(); });
    const TVUVuECFEstado estado = ExecutarLeitura([this] { return GetEstado(); });
    memoria(QStringLiteral("CancelaCupom"), QStringLiteral("08"),
            [this, coo, estado] {
                const int agora = cooLido();
                const TVUVuECFEstado e = GetEstado();
                if (agora == coo + 1 && e == estLivre)
                    return TVUVuECFConferencia::Feito;
                return agora == coo && e == estado ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o cupom foi cancelado"));
}

void TVUVuECFSwedaSTX::CancelaItemVendido(int NumItem)
{
    memoria(QStringLiteral("CancelaItemVendido"), QStringLiteral("05|") + QString::number(NumItem),
            ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("os itens do cupom"));
}

void TVUVuECFSwedaSTX::CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto)
{
    QString cmd = QStringLiteral("69");
    if (NumItem > 0)
        cmd += u'|' + QString::number(NumItem) + u'|' + (TipoAcrescimoDesconto == u"D" ? u'2' : u'1');
    memoria(QStringLiteral("CancelaDescontoAcrescimoItem"), cmd, ConferirPelaMudanca([this] { return GetSubTotal(); }),
            QStringLiteral("os itens do cupom"));
}

// ---- the non-fiscal receipt ----------------------------------------------------------------------------------------

void TVUVuECFSwedaSTX::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    memoria(QStringLiteral("AbreNaoFiscal"), QStringLiteral("20"),
            [this] {
                const TVUVuECFEstado e = GetEstado();
                return e == estNaoFiscal ? TVUVuECFConferencia::Feito
                       : e == estLivre   ? TVUVuECFConferencia::NaoFeito
                                         : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o comprovante foi aberto"));
}

void TVUVuECFSwedaSTX::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    bool ok = false;
    const int codigo = CodCNF.trimmed().toInt(&ok);
    TVUVuECFComprovanteNaoFiscal* cnf = ok ? AchaCNFIndice(dois(codigo)) : nullptr;
    if (!cnf)
        throw EVUVuECFErro(QStringLiteral("Indice não encontrado!"));
    memoria(QStringLiteral("RegistraItemNaoFiscal"),
            QStringLiteral("21|") + CodificarPaginaDeCodigo(cnf->Descricao).trimmed() + u'|' + dinheiro(Valor),
            ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("os itens do comprovante"));
}

void TVUVuECFSwedaSTX::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape)
{
    SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}

void TVUVuECFSwedaSTX::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor,
                                                const QString& Observacao, bool ImprimeVinculado)
{
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}

void TVUVuECFSwedaSTX::FechaNaoFiscal(const QString& Observacao, int IndiceBMP) { FechaCupom(Observacao, IndiceBMP); }
void TVUVuECFSwedaSTX::CancelaNaoFiscal() { CancelaCupom(0); }

// ---- the rest of the coupon's slots --------------------------------------------------------------------------------

void TVUVuECFSwedaSTX::AbreGaveta()
{
    EnviaComando(QStringLiteral("11"));
    RelogioDispositivo().Pausar(200);
}

void TVUVuECFSwedaSTX::IdentificaOperador(const QString& Nome) { EnviaComando_ECF(QStringLiteral("56|") + Nome.left(20)); }

void TVUVuECFSwedaSTX::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    EnviaComando(QStringLiteral("39|D|") + MD5.leftJustified(Colunas, u' ', true) +
                 NomeVersao.leftJustified(Colunas, u' ', true));
}

void TVUVuECFSwedaSTX::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

void TVUVuECFSwedaSTX::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    EnviaComando(QStringLiteral("35|") + (EHorarioVerao ? u'S' : u'N'));
}

void TVUVuECFSwedaSTX::CortaPapel(bool CorteParcial)
{
    QString cmd = QStringLiteral("62");
    if (LetraModelo > QStringLiteral("D"))
        cmd += CorteParcial ? QStringLiteral("|1") : QStringLiteral("|2");
    EnviaComando(cmd);
}

// ---- reports, linked receipts, cheque ------------------------------------------------------------------------------

void TVUVuECFSwedaSTX::AbreRelatorioGerencial(int Indice)
{
    const int i = std::max(2, Indice);
    TVUVuECFRelatorioGerencial* rg = AchaRGIndice(dois(i));
    if (!rg)
        throw EVUVuECFErro(QStringLiteral("Relatório Gerencial: ") + QString::number(i) +
                           QStringLiteral(" não foi cadastrado."));
    AguardaImpressao = true;
    // A report and a linked receipt print with the next COO.
    memoria(QStringLiteral("AbreRelatorioGerencial"), QStringLiteral("43|") + CodificarPaginaDeCodigo(rg->Descricao).left(15),
            ConferirPeloContador([this] { return cooLido(); }), QStringLiteral("se o relatório foi aberto"));
}

void TVUVuECFSwedaSTX::LinhaRelatorioGerencial(const QString& Linha, int)
{
    QString texto = Linha;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto = AjustaLinhas(texto, Colunas);
    if (!Termica) {
        ImprimirLinhaALinha(texto, QStringLiteral("25|"));
        return;
    }
    const int colunas = std::max(1, Colunas);
    while (!texto.isEmpty()) {
        const bool comando = texto[0] == QChar(STX);
        int n;
        if (comando) {
            const int etx = int(texto.indexOf(QChar(ETX)));
            n = etx < 0 ? int(texto.size()) : etx + 1;
        } else {
            const int stx = int(texto.indexOf(QChar(STX)));
            n = stx < 0 ? int(texto.size()) : stx;
        }
        if (n > 1190) {
            n = int(texto.left(1190).lastIndexOf(u'\n')) + 1;
            if (n <= 0)
                n = colunas;
        }
        const QString peca = texto.left(n);
        const int t = int(peca.count(u'\n')) / 4;
        // A piece printed shows in no read: unknown after an unclear answer.
        ExecutarComandoMemoria(
            QStringLiteral("LinhaRelatorioGerencial"),
            [&] {
                AguardaImpressao = t > 3;
                return comando ? EnviaComandoComTimeOut(peca.mid(1, std::max(0, int(peca.size()) - 2)), t)
                               : EnviaComandoComTimeOut(QStringLiteral("25|") + peca, t);
            },
            LinhaNaoConferida, VerificarLinha(peca));
        if (n == colunas && !peca.endsWith(u'\n') && n < texto.size() && texto[n] == u'\n')
            ++n;
        texto = texto.mid(n);
    }
}

void TVUVuECFSwedaSTX::AbreCupomVinculado(const QString&, const QString& CodFormaPagto, const QString&, double Valor)
{
    memoria(QStringLiteral("AbreCupomVinculado"), QStringLiteral("50|") + CodFormaPagto + u'|' + dinheiro(Valor),
            ConferirPeloContador([this] { return cooLido(); }), QStringLiteral("se o cupom vinculado foi aberto"));
}

void TVUVuECFSwedaSTX::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVUVuECFSwedaSTX::FechaRelatorio()
{
    if (ExecutarLeitura([this] { return GetEstado(); }) == estRelatorio)
        FechaCupom({}, 0);
}

void TVUVuECFSwedaSTX::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido,
                                     const QString& Cidade, const QDateTime& Data, const QString& Observacao)
{
    bool ok = false;
    int banco = Banco.trimmed().toInt(&ok);
    if (!ok)
        banco = 1;
    EnviaComando(QStringLiteral("14|") + QString::number(banco).rightJustified(3, u'0') + u'|' + dinheiro(Valor) +
                 u'|' + QStringLiteral("Real").leftJustified(20) + u'|' + QStringLiteral("Reais").leftJustified(20) +
                 u'|' + Favorecido.leftJustified(80, u' ', true) + u'|' + Cidade.leftJustified(30, u' ', true) + u'|' +
                 ddmmyyyy(Data) + QStringLiteral("|N|N|") + Observacao);
}

void TVUVuECFSwedaSTX::CancelaImpressaoCheque() { EnviaComando(QStringLiteral("47")); }

QString TVUVuECFSwedaSTX::LeituraCMC7()
{
    EnviaComando(QStringLiteral("24|1|0|1000"));
    TVUVuDevice& porta = *Device();
    const int anterior = porta.TimeOut();
    porta.SetTimeOut(std::max(anterior, 10000));
    try {
        GravaLog(QStringLiteral("         Aguardando Resposta CMC7"));
        LerResposta();
    } catch (...) {
        porta.SetTimeOut(anterior);
        throw;
    }
    porta.SetTimeOut(anterior);
    RespostaComando = RemoveBlocosEstado(RespostaCompleta);
    const int p = int(RespostaComando.indexOf(QLatin1String("!0110")));
    if (p < 0)
        return {};
    const int etx = int(RespostaComando.indexOf(QChar(ETX), p));
    const int inicio = p + 11;  // position p+12 counted from the "!" at p+1
    return etx < 0 ? QString() : RespostaComando.mid(inicio, std::max(0, etx - 2 - inicio));
}

// ---- readings ------------------------------------------------------------------------------------------------------

void TVUVuECFSwedaSTX::LeituraX()
{
    // The reading prints a document of its own: the COO moved by one.
    const auto conferir = ConferirPeloContador([this] { return cooLido(); });
    AguardaImpressao = true;
    memoria(QStringLiteral("LeituraX"), QStringLiteral("15"), conferir, QStringLiteral("se a Leitura X foi emitida"));
}

void TVUVuECFSwedaSTX::leituraSerial(const QString& Comando, int TimeOutSegundos, QStringList& Linhas)
{
    const QString r = TimeOutSegundos > 0 ? EnviaComandoComTimeOut(Comando, TimeOutSegundos) : EnviaComando(Comando);
    Linhas = TextoBlocosRelatorio(r).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TVUVuECFSwedaSTX::LeituraXSerial(QStringList& Linhas)
{
    leituraSerial(QStringLiteral("15|TXT|CPWIN"), 0, Linhas);
}

void TVUVuECFSwedaSTX::reducaoZ(const QDateTime& DataHora, qint64 Limite)
{
    const bool comData = DataHora.isValid() && DataHora.toMSecsSinceEpoch() != 0;
    QString cmd = QStringLiteral("16");
    if (comData) {
        const QDateTime relogio = GetDataHora();
        QDateTime d = DataHora;
        if (relogio.isValid())
            d = std::clamp(d, relogio.addSecs(-300), relogio.addSecs(300));
        cmd += u'|' + ddmmyyyy(d) + u'|' + d.toString(QStringLiteral("hh:mm:ss"));
    }
    // The closing moves the closings counter by one.
    const auto conferir = ConferirPeloContador([this] { return crzLido(); });
    AguardaImpressao = true;
    try {
        memoria(QStringLiteral("ReducaoZ"), cmd, conferir, QStringLiteral("se a Redução Z foi feita"), 30);
    } catch (const EVUVuECFErro& e) {
        // "0058": a document is open. Cancelled and asked again, but only while the port's time-out lasts: a printer
        // that refuses every time ends with its error instead of a loop without end.
        if (!e.Mensagem().contains(QLatin1String("0058")) || RelogioDispositivo().AgoraMs() > Limite)
            throw;
        CancelaCupom(0);
        reducaoZ(DataHora, Limite);
    }
}

void TVUVuECFSwedaSTX::ReducaoZ(const QDateTime& DataHora)
{
    reducaoZ(DataHora, RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000);
}

void TVUVuECFSwedaSTX::CorrigeEstadoErro(bool ReducaoZ)
{
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
    if (GetEstado() != estDesconhecido)
        return;
    // A state the printer names none of asks for an X; refused for the clock (216), the clock is set and the
    // correction made again. Any other failure reaches the caller, and a reading left unknown is reported: nothing
    // goes after it.
    try {
        LeituraX();
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (const EVUVuECFErro& e) {
        if (!e.Mensagem().contains(QLatin1String("216")))
            throw;
        EnviaComando(QStringLiteral("23|") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy|hh:mm:ss")));
        TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
    }
}

// The printed reading is a document of its own: its COO read before tells it done.
void TVUVuECFSwedaSTX::leituraMemoriaFiscal(const QString& Comando)
{
    const auto conferir = ConferirPeloContador([this] { return cooLido(); });
    AguardaImpressao = true;
    memoria(QStringLiteral("leitura da memória fiscal"), Comando, conferir,
            QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFSwedaSTX::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    leituraMemoriaFiscal(QStringLiteral("17|") + QString::number(ReducaoInicial) + u'|' + QString::number(ReducaoFinal) +
                         u'|' + (Simplificada ? u'S' : u'C'));
}

void TVUVuECFSwedaSTX::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                   bool Simplificada)
{
    leituraMemoriaFiscal(QStringLiteral("18|") + ddmmyyyy(DataInicial) + u'|' + ddmmyyyy(DataFinal) + u'|' +
                         (Simplificada ? u'S' : u'C'));
}

namespace {

int tempoDatas(const QDateTime& a, const QDateTime& b) { return int(a.date().daysTo(b.date()) / 2 + 30); }

} // namespace

void TVUVuECFSwedaSTX::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal,
                                                            QStringList& Linhas, bool Simplificada)
{
    leituraSerial(QStringLiteral("17|") + QString::number(ReducaoInicial) + u'|' + QString::number(ReducaoFinal) +
                      u'|' + (Simplificada ? u'S' : u'C') + QStringLiteral("|TXT|CPWIN"),
                  (ReducaoFinal - ReducaoInicial) / 2 + 30, Linhas);
}

void TVUVuECFSwedaSTX::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                         QStringList& Linhas, bool Simplificada)
{
    leituraSerial(QStringLiteral("18|") + ddmmyyyy(DataInicial) + u'|' + ddmmyyyy(DataFinal) + u'|' +
                      (Simplificada ? u'S' : u'C') + QStringLiteral("|TXT||CPWIN"),
                  tempoDatas(DataInicial, DataFinal), Linhas);
}

void TVUVuECFSwedaSTX::LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                               QStringList& Linhas, const TVUVuECFTipoDocumentoSet&)
{
    leituraSerial(QStringLiteral("45|") + ddmmyyyy(DataInicial) + u'|' + ddmmyyyy(DataFinal) +
                      QStringLiteral("|TXT|CPWIN"),
                  tempoDatas(DataInicial, DataFinal), Linhas);
}

void TVUVuECFSwedaSTX::LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                              const TVUVuECFTipoDocumentoSet&)
{
    leituraSerial(QStringLiteral("44|") + QString::number(COOInicial) + u'|' + QString::number(COOFinal) +
                      QStringLiteral("||TXT|CPWIN"),
                  (COOFinal - COOInicial) / 2 + 30, Linhas);
}

// ---- tables --------------------------------------------------------------------------------------------------------

void TVUVuECFSwedaSTX::CarregaAliquotas()
{
    const QString icms = registro(QStringLiteral("D4"), false, true);
    const QString iss = registro(QStringLiteral("E4"), false, true);
    TVUVuECFClass::CarregaAliquotas();
    auto carregar = [&](const QString& t, QChar tipo) {
        for (int i = 1; i <= t.size() / 4; ++i) {
            auto* a = new TVUVuECFAliquota;
            a->SetTipo(tipo);
            a->Indice = QString(tipo) + dois(i);
            a->Aliquota = numero(t.mid((i - 1) * 4, 4)) / 100.0;
            ListaAliquotas()->Add(a);
        }
    };
    carregar(icms, u'T');
    carregar(iss, u'S');
}

void TVUVuECFSwedaSTX::LerTotaisAliquota()
{
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    const QString t = registro(QStringLiteral("D2"), false, true) + registro(QStringLiteral("E2"), false, true);
    int i = 0;
    for (auto* a : *ListaAliquotas())
        a->Total = centavos(t.mid(13 * i++, 13));
}

void TVUVuECFSwedaSTX::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    EnviaComando(QStringLiteral("32|") + Tipo.toUpper() + taxa(Aliquota));
}

TVUVuECFAliquota* TVUVuECFSwedaSTX::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QChar p = AliquotaICMS.isEmpty() ? QChar() : AliquotaICMS[0].toUpper();
    if (p == u'T' || p == u'S')
        AliquotaICMS = QString(p) + p + AliquotaICMS.mid(1, 2).rightJustified(2, u'0');
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFSwedaSTX::CarregaTotalizadoresNaoTributados()
{
    const QString h8 = Dono().RetornaInfoECF(QStringLiteral("H8"));
    auto lista = std::make_unique<TVUVuECFTotalizadoresNaoTributados>();
    const char* nomes[] = {"F", "I", "N", "FS", "IS", "NS"};
    const int padrao[] = {1, 1, 1, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        const QChar c = k < h8.size() ? h8[k] : QChar();
        const int n = c.isDigit() ? c.digitValue() : padrao[k];
        for (int i = 1; i <= n; ++i) {
            auto* t = lista->New();
            t->Indice = QLatin1String(nomes[k]) + QString::number(i);
            t->SetTipo(k >= 3 ? u'S' : u'T');
        }
    }
    ListaTotalizadores() = std::move(lista);
}

void TVUVuECFSwedaSTX::LerTotaisTotalizadoresNaoTributados()
{
    if (!ListaTotalizadores())
        RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    const QString d1 = registro(QStringLiteral("D1"), true), e1 = registro(QStringLiteral("E1"), true);
    const std::pair<const char*, int> posicoes[] = {{"F1", 40}, {"F2", 53},  {"F3", 66},  {"N1", 79}, {"N2", 92},
                                                    {"N3", 105}, {"I1", 118}, {"I2", 131}, {"I3", 144}};
    for (const auto& [nome, p] : posicoes) {
        const QString n = QLatin1String(nome);
        if (auto* t = AchaTotalizadorNaoTributadoIndice(n))
            t->Total = centavos(d1.mid(p - 1, 13));
        if (auto* t = AchaTotalizadorNaoTributadoIndice(n.left(1) + u'S' + n.mid(1)))
            t->Total = centavos(e1.mid(p - 1, 13));
    }
}

double TVUVuECFSwedaSTX::GetTotalSubstituicaoTributaria()
{
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("F"));
}

double TVUVuECFSwedaSTX::GetTotalNaoTributado()
{
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("N"));
}

double TVUVuECFSwedaSTX::GetTotalIsencao()
{
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("I"));
}

double TVUVuECFSwedaSTX::GetTotalSubstituicaoTributariaISSQN()
{
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("FS"));
}

double TVUVuECFSwedaSTX::GetTotalNaoTributadoISSQN()
{
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("NS"));
}

double TVUVuECFSwedaSTX::GetTotalIsencaoISSQN()
{
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("IS"));
}

void TVUVuECFSwedaSTX::CarregaFormasPagamento()
{
    const QString b4 = registro(QStringLiteral("B4"), false, true);
    const QString b2 = registro(QStringLiteral("B2"));
    TVUVuECFClass::CarregaFormasPagamento();
    for (int i = 1; i <= b4.size() / 21; ++i) {
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = dois(i);
        f->Descricao = b4.mid((i - 1) * 21, 21);
        f->PermiteVinculado = i <= b2.size() && b2[i - 1] == u'2';
        ListaFormasPagamento()->Add(f);
    }
}

void TVUVuECFSwedaSTX::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento())
        RecarregarTabela(TTabelaECF::FormasPagamento);
    const QString b8 = registro(QStringLiteral("B8"), false, true);
    int i = 0;
    for (auto* f : *ListaFormasPagamento())
        f->Total = centavos(b8.mid(13 * i++, 13));
}

void TVUVuECFSwedaSTX::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString&)
{
    EnviaComando(QStringLiteral("36|") + (PermiteVinculado ? u'2' : u'0') + u'|' + Descricao);
}

void TVUVuECFSwedaSTX::CarregaRelatoriosGerenciais()
{
    const QString f1 = registro(QStringLiteral("F1"), false, true);
    const QString f2 = registro(QStringLiteral("F2"), false, true);
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    for (int i = 1; i <= f1.size() / 26; ++i) {
        auto* r = new TVUVuECFRelatorioGerencial;
        r->Indice = dois(i);
        r->Descricao = f1.mid((i - 1) * 26, 25);
        r->Contador = numero(f2.mid((i - 1) * 4, 4));
        ListaRelatoriosGerenciais()->Add(r);
    }
}

void TVUVuECFSwedaSTX::LerTotaisRelatoriosGerenciais() { RecarregarTabela(TTabelaECF::RelatoriosGerenciais); }

void TVUVuECFSwedaSTX::ProgramaRelatorioGerencial(QString& Descricao, const QString&)
{
    EnviaComando(QStringLiteral("42|") + Descricao);
}

void TVUVuECFSwedaSTX::CarregaComprovantesNaoFiscais()
{
    const QString c4 = registro(QStringLiteral("C4"), false, true);
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    for (int i = 1; i <= c4.size() / 20; ++i) {
        auto* n = new TVUVuECFComprovanteNaoFiscal;
        n->Indice = dois(i);
        n->Descricao = c4.mid((i - 1) * 20 + 1, 19);
        ListaComprovantesNaoFiscais()->Add(n);
    }
}

void TVUVuECFSwedaSTX::LerTotaisComprovanteNaoFiscal()
{
    if (!ListaComprovantesNaoFiscais())
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    const QString c2 = registro(QStringLiteral("C2")), c8 = registro(QStringLiteral("C8"));
    int i = 0;
    for (auto* n : *ListaComprovantesNaoFiscais()) {
        n->Total = centavos(c2.mid(13 * i, 13));
        n->Contador = numero(c8.mid(4 * i, 4));
        ++i;
    }
}

void TVUVuECFSwedaSTX::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString&)
{
    EnviaComando(QStringLiteral("37|") + Tipo + Descricao);
}

// ---- the last Z's record -------------------------------------------------------------------------------------------

QString TVUVuECFSwedaSTX::GetNumCOOInicial()
{
    const QString r = LimpaTexto(EnviaComando(QStringLiteral("65|0000"))).mid(16);
    return r.mid(209, 6);
}

QString TVUVuECFSwedaSTX::GetDadosUltimaReducaoZ()
{
    IniciaDadosRZ();
    if (!ListaAliquotas())
        LerTotaisAliquota();
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    const QString R = LimpaTexto(EnviaComando(QStringLiteral("65|9999"))).mid(16);
    auto c = [&](int p, int l) { return R.mid(p - 1, l); };
    auto quantia = [&](int p, int l) {
        bool ok = false;
        const qint64 v = c(p, l).trimmed().toLongLong(&ok);
        return ok ? ArredondaABNT(double(v) / 100.0, 2) : 0.0;
    };
    rz.NumSerie = c(51, 22).trimmed();
    rz.NumECF = c(73, 3).trimmed();
    rz.NumSerieMFD = c(76, 21).trimmed();
    rz.CRZ = numero(c(168, 4));
    rz.DataHoraEmissao =
        QDateTime::fromString(c(172, 10) + u' ' + c(183, 8), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    rz.COO = numero(c(193, 6));
    const QDate mov = QDate::fromString(c(199, 10), QStringLiteral("dd/MM/yyyy"));
    if (mov.isValid())
        rz.SetDataDoMovimento(QDateTime(mov, QTime()));
    rz.NumCOOInicial = c(210, 6);
    rz.CRO = numero(c(216, 4));
    rz.VendaLiquida = quantia(272, 18);
    rz.TotalNaoFiscal = quantia(344, 18);
    auto chave = [&](const QString& k) {
        const int p = int(R.indexOf(k.leftJustified(5)));
        if (p < 0)
            return 0.0;
        bool ok = false;
        const qint64 v = R.mid(p + 5, 18).trimmed().toLongLong(&ok);
        return ok ? ArredondaABNT(double(v) / 100.0, 2) : 0.0;
    };
    for (auto* a : *ListaAliquotas()) {
        auto* x = new TVUVuECFAliquota;
        x->Assign(*a);
        x->Total = chave(QString(a->Tipo()) + QString::number(std::llround(a->Aliquota * 100)).rightJustified(4, u'0'));
        rz.AdicionaAliquota(x);
    }
    rz.GrandeTotal = chave(QStringLiteral("GT"));
    rz.VendaBruta = chave(QStringLiteral("VB"));
    rz.TotalDescontos = chave(QStringLiteral("DT"));
    rz.TotalDescontosISSQN = chave(QStringLiteral("DS"));
    rz.TotalAcrescimos = chave(QStringLiteral("AT"));
    rz.TotalAcrescimosISSQN = chave(QStringLiteral("AS"));
    rz.TotalCancelamentos = chave(QStringLiteral("CT"));
    rz.TotalCancelamentosISSQN = chave(QStringLiteral("CS"));
    auto soma = [&](const char* p) {
        double s = 0;
        for (int i = 1; i <= 3; ++i)
            s += chave(QLatin1String(p) + QString::number(i));
        return ArredondaABNT(s, 2);
    };
    rz.TotalSubstituicaoTributaria = soma("F");
    rz.TotalNaoTributado = soma("N");
    rz.TotalIsencao = soma("I");
    rz.TotalSubstituicaoTributariaISSQN = soma("FS");
    rz.TotalNaoTributadoISSQN = soma("NS");
    rz.TotalIsencaoISSQN = soma("IS");
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

// ---- tags ----------------------------------------------------------------------------------------------------------

QString TVUVuECFSwedaSTX::TraduzirTag(const QString& Tag)
{
    const QChar SYN(0x16);
    if (Tag == u"<e>")
        return QString(SYN) + QChar(0xAB);
    if (Tag == u"<n>")
        return QString(SYN) + QChar(0xA7);
    if (Tag == u"<s>")
        return QString(SYN) + QChar(0xA3);
    if (Tag == u"<c>")
        return QString(SYN) + QChar(0x41);
    if (Tag == u"</e>" || Tag == u"</n>" || Tag == u"</s>" || Tag == u"</c>")
        return QString(SYN) + QChar(0xAF);
    return {};
}

QString TVUVuECFSwedaSTX::MontaCodigoBarras(QChar Tipo, const QString& Codigo, int Tamanho)
{
    QString codigo = Codigo.trimmed();
    if (Tamanho > 0)
        codigo = codigo.rightJustified(Tamanho, u'0', true);
    const TVUVuECFConfigBarras& cfg = GetConfigBarras();
    const int altura = cfg.Altura == 0 ? 16 : std::clamp(cfg.Altura, 3, 32);
    const int largura = cfg.LarguraLinha == 0 ? 2 : std::clamp(cfg.LarguraLinha, 1, 5);
    return QChar(STX) + QStringLiteral("10|") + Tipo + u'|' + codigo + QStringLiteral("|1|") + QString::number(altura) +
           u'|' + QString::number(largura) + u'|' + (cfg.MostrarCodigo ? u'2' : u'0') + QStringLiteral("|A|0") +
           QChar(ETX);
}

QString TVUVuECFSwedaSTX::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    const bool depoisE = LetraModelo > QStringLiteral("E");
    if (Tag == u"<ean8>")
        return MontaCodigoBarras(u'D', Conteudo, 7);
    if (Tag == u"<ean13>")
        return MontaCodigoBarras(u'C', Conteudo, 12);
    if (Tag == u"<inter>")
        return MontaCodigoBarras(u'F', Conteudo, 0);
    if (Tag == u"<code39>")
        return MontaCodigoBarras(u'E', Conteudo, 0);
    if (Tag == u"<code93>")
        return depoisE ? MontaCodigoBarras(u'I', Conteudo, 0) : QString();
    if (Tag == u"<code128>")
        return depoisE ? MontaCodigoBarras(u'J', Conteudo, 0) : QString();
    if (Tag == u"<upca>")
        return MontaCodigoBarras(u'A', Conteudo, 11);
    if (Tag == u"<codabar>")
        return MontaCodigoBarras(u'G', Conteudo, 0);
    return Conteudo;
}

} // namespace tavoren
