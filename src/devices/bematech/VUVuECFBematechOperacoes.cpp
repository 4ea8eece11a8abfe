// The Bematech printers' documents: coupons, non-fiscal and linked receipts, reports, readings and the Reducao Z,
// the printer's tables and cheques, each one or more commands of the frame of VUVuECFBematech.cpp.

#include "VUVuECFBematech.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <cmath>

namespace tavoren {

namespace {

const QChar NUL(0), LF(10);

// A number field: decimal digits padded on the left with '0' to `largura`.
QString num(qint64 v, int largura)
{
    return QString::number(v).rightJustified(largura, u'0');
}

// A text field: padded on the right with blanks to `largura` and cut to it.
QString txt(const QString& t, int largura)
{
    return t.leftJustified(largura, u' ', true);
}

qint64 centavos(double v)
{
    return std::llround(v * 100);
}

qint64 milesimos(double v)
{
    return std::llround(v * 1000);
}

QString ddmmyy(const QDateTime& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

} // namespace

QString TVUVuECFBematech::consumidorAbertura()
{
    TVUVuECFConsumidor& c = Consumidor();
    const QString documento = c.Documento().trimmed();
    if (documento.isEmpty())
        return {};
    QString r = txt(documento, 29);
    if (StatusEstendido && !c.Nome().trimmed().isEmpty()) {
        r += txt(c.Nome().trimmed(), 30);
        if (!c.Endereco().trimmed().isEmpty())
            r += txt(c.Endereco().trimmed(), 80);
    }
    return r;
}

int TVUVuECFBematech::cooLido() { return GetNumCupom().toInt(); }

std::function<TVUVuECFConferencia()> TVUVuECFBematech::conferirSaida(int Bits)
{
    return [this, Bits] {
        const int d = documentoLido();
        if (d < 0)
            return TVUVuECFConferencia::Desconhecido;
        return d & Bits ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito;
    };
}

TVUVuECFConferencia TVUVuECFBematech::conferirAbertura()
{
    const int b = estadoCupom();
    if ((b & 0x01) && !(b & 0x22))
        return TVUVuECFConferencia::Feito;
    return b & 0x03 ? TVUVuECFConferencia::Desconhecido : TVUVuECFConferencia::NaoFeito;
}

std::function<TVUVuECFConferencia()> TVUVuECFBematech::conferirCOO()
{
    return lendoEstado([this] { return ConferirPeloContador([this] { return cooLido(); }); });
}

std::function<TVUVuECFConferencia()> TVUVuECFBematech::conferirSubtotal()
{
    return lendoEstado([this] { return ConferirPelaMudanca([this] { return GetSubTotal(); }); });
}

std::function<TVUVuECFConferencia()> TVUVuECFBematech::conferirVenda()
{
    return [this, antes = m_itensCupom] {
        if (antes < 0 || !(estadoCupom() & 0x01))
            return TVUVuECFConferencia::Desconhecido;
        const int n = GetNumUltimoItem();
        if (n == antes + 1)
            return TVUVuECFConferencia::Feito;
        return n == antes ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
}

int TVUVuECFBematech::documentoLido() { return MFD && Termica ? byteRegistrador(65) : -1; }

// ---- fiscal coupon ---------------------------------------------------------------------------------------------

void TVUVuECFBematech::AbreCupom()
{
    const QString consumidor = consumidorAbertura();
    TotalPagoAcumulado = 0;
    UltimoAvisoPoucoPapel = 0;
    m_itensCupom = -1;
    enviarMemoria(QStringLiteral("abertura do cupom"), QString(QChar(0)) + consumidor,
                  [this] { return conferirAbertura(); },
                  QStringLiteral("se há um cupom aberto na impressora"), 0, 10, true);
    m_itensCupom = 0;
    if (!consumidor.isEmpty())
        Consumidor().SetEnviado(true);
}

void TVUVuECFBematech::AbreBilhetePassagem(const QString& Origem, const QString& Destino, const QString& Linha,
                                           const QString& Agencia, const QDateTime& DataHora, const QString& Poltrona,
                                           const QString& Plataforma, TVUVuECFTipoBilhete Tipo,
                                           const QString& UFDestino, const QString& PassageiroRG,
                                           const QString& PassageiroNome, const QString& PassageiroEnd)
{
    if (int(Tipo) > 8)
        throw EVUVuECFErro(QStringLiteral("Tipo de Bilhete de passagem desconhecido!"));
    const QString cmd = QStringLiteral("%011") + txt(Origem, 40) + txt(Destino, 40) + txt(Linha, 40)
                        + QString(80, u' ') + txt(Agencia, 40) + DataHora.toString(QStringLiteral("ddMMyy"))
                        + DataHora.toString(QStringLiteral("hhmmss")) + txt(Poltrona, 2) + txt(Plataforma, 3)
                        + QString::number(int(Tipo)) + txt(UFDestino, 2) + txt(PassageiroRG, 29)
                        + txt(PassageiroNome, 30) + txt(PassageiroEnd, 80);
    TotalPagoAcumulado = 0;
    UltimoAvisoPoucoPapel = 0;
    Consumidor().SetEnviado(false);
    m_itensCupom = -1;
    // Told as the coupon's opening: open, no items.
    enviarMemoria(QStringLiteral("abertura do bilhete de passagem"), cmd,
                  [this] { return conferirAbertura(); },
                  QStringLiteral("se há um bilhete de passagem aberto na impressora"), 0, 10, true);
    m_itensCupom = 0;
}

void TVUVuECFBematech::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                 double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                 const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                 const QString& DescontoAcrescimo, int CodDepartamento)
{
    Q_UNUSED(CodDepartamento);
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    const QString descricao = Descricao.trimmed();
    const QString unidade = txt(Unidade, 2);
    const bool percentual = TipoDescontoAcrescimo == QLatin1String("%");
    const bool acrescimo = DescontoAcrescimo == QLatin1String("A");
    const auto conferir = conferirVenda();
    const QString verificar = QStringLiteral("se o item \"") + descricao.left(29)
                              + QStringLiteral("\" foi registrado no cupom (o último item impresso)");
    const QString nome = QStringLiteral("venda do item");
    // The extended printers' sale, its discount or surcharge in money.
    const auto vendaEstendida = [&] {
        qint64 valor = 0;
        if (!percentual)
            valor = centavos(ValorDescontoAcrescimo);
        else if (GetArredonda())
            valor = std::llround(ValorDescontoAcrescimo * ArredondaABNT(Qtd * ValorUnitario, 2));
        else
            valor = qint64(TruncaCasas(ValorDescontoAcrescimo * ArredondaMeio(Qtd * ValorUnitario, 2), 0));
        const QString zeros(10, u'0');
        const QString campo = num(valor, 10);
        const bool desconto = DescontoAcrescimo == QLatin1String("D");
        return QStringLiteral("?") + AliquotaECF + num(milesimos(ValorUnitario), 9) + num(milesimos(Qtd), 7)
               + (desconto ? campo : zeros) + (desconto ? zeros : campo) + QStringLiteral("01") + QString(20, u'0')
               + unidade + Codigo.trimmed() + NUL + descricao.left(200) + NUL;
    };

    if (MFD && ArredondaItemMFD) {
        QString desconto = QStringLiteral("0000") + NUL, acres = QStringLiteral("0000") + NUL;
        if (ValorDescontoAcrescimo != 0) {
            const QString campo = num(centavos(ValorDescontoAcrescimo), percentual ? 4 : 8) + NUL;
            (acrescimo ? acres : desconto) = campo;
        }
        const QString detalhe = QStringLiteral(">I") + txt(Codigo, 14) + AliquotaECF + unidade + num(milesimos(Qtd), 7)
                                + num(milesimos(ValorUnitario), 8) + desconto + acres + descricao + NUL;
        const QString outra = vendaEstendida();
        bool peloDetalhe = true;
        ExecutarComandoMemoria(
            nome,
            [&] {
                if (!peloDetalhe)
                    return enviar(outra);
                try {
                    return enviar(detalhe);
                } catch (const EVUVuECFSemResposta&) {
                    // A printer without the detail-memory sale refuses it as an unknown command, and the other form
                    // goes instead - once the item counter read back says nothing was sold: a garbled status may
                    // read as that refusal.
                    if (!RespostaIncerta && (ST1 & 0x04)) {
                        peloDetalhe = false;
                        ArredondaItemMFD = false;
                        RespostaIncerta = true;
                    }
                    throw;
                }
            },
            [&] { return lendoEstado(conferir); }, verificar);
    } else if (StatusEstendido || (DescontoAcrescimo != QLatin1String("D") && ValorDescontoAcrescimo > 0)) {
        ArredondaItemMFD = false;
        enviarMemoria(nome, vendaEstendida(), conferir, verificar);
    } else {
        ArredondaItemMFD = false;
        const bool inteira = std::abs(Qtd - std::round(Qtd)) < 1e-9;
        const QString quantidade = inteira ? num(std::llround(Qtd), 4) : num(milesimos(Qtd), 7);
        const bool duasCasas = milesimos(ValorUnitario) % 10 == 0;
        const QString preco = duasCasas ? num(centavos(ValorUnitario), 8) : num(milesimos(ValorUnitario), 8);
        const QString desconto = num(centavos(ValorDescontoAcrescimo), percentual ? 4 : 8);
        if (firmware() >= 300) {
            if (!Unidade.trimmed().isEmpty())
                enviar(QStringLiteral(">3") + unidade);
            if (DescricaoGrande && descricao.size() > 29)
                enviar(QStringLiteral(">4") + descricao.left(200));
        }
        enviarMemoria(nome,
                      QString(duasCasas ? QChar(9) : QChar(56)) + txt(Codigo, 13) + txt(descricao, 29) + AliquotaECF
                          + quantidade + preco + desconto,
                      conferir, verificar);
    }
    if (m_itensCupom >= 0)
        ++m_itensCupom;
    TotalPagoAcumulado = 0;
    CacheTotalizadores.clear();
}

void TVUVuECFBematech::VendeItemEx(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                   double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                   const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                   const QString& DescontoAcrescimo, int)
{
    // The extended sale: the item's fields in fixed widths, the quantity and price with three decimals.
    const QString cmd = QString(QChar(10)) + txt(Codigo, 14) + txt(Descricao.trimmed(), 120) + txt(AliquotaECF, 2)
                        + txt(Unidade, 2) + num(milesimos(Qtd), 7) + num(milesimos(ValorUnitario), 8)
                        + txt(DescontoAcrescimo, 1) + txt(TipoDescontoAcrescimo, 1)
                        + num(centavos(ValorDescontoAcrescimo), 8);
    // Told as VendeItem's sale.
    enviarMemoria(QStringLiteral("venda do item"), cmd, conferirVenda(),
                  QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                      + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
    if (m_itensCupom >= 0)
        ++m_itensCupom;
    bool numerico = false;
    const qint64 codigo = Codigo.trimmed().toLongLong(&numerico);
    if (numerico)
        enviar(QStringLiteral(">_C") + num(GetNumUltimoItem(), 3) + QString::number(codigo));
    TotalPagoAcumulado = 0;
    CacheTotalizadores.clear();
}

void TVUVuECFBematech::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                                     const QString& TipoDescontoAcrescimo, int NumItem)
{
    if (!StatusEstendido)
        return;
    const int item = NumItem == 0 ? GetNumUltimoItem() : NumItem;
    const bool percentual = TipoDescontoAcrescimo == QLatin1String("%");
    // The discount moves the coupon's subtotal - unless it is worth less than the cent the subtotal shows, which a
    // percentage of an item this driver does not know the value of may be: then no read tells it.
    const auto conferir = percentual || AbaixoDoCentavo(ValorDescontoAcrescimo)
                              ? std::function<TVUVuECFConferencia()>([] { return TVUVuECFConferencia::Desconhecido; })
                              : conferirSubtotal();
    enviarMemoria(QStringLiteral("desconto/acréscimo do item"),
                  QStringLiteral("]") + (DescontoAcrescimo == QLatin1String("A") ? u'A' : u'D') + num(item, 3)
                      + num(centavos(ValorDescontoAcrescimo), percentual ? 4 : 8),
                  conferir, QStringLiteral("se o desconto ou acréscimo do item %1 foi registrado").arg(item));
    CacheTotalizadores.clear();
}

void TVUVuECFBematech::CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto)
{
    if (!StatusEstendido)
        return;
    const int item = NumItem == 0 ? GetNumUltimoItem() : NumItem;
    // The discount given back moves the coupon's subtotal.
    enviarMemoria(QStringLiteral("cancelamento do desconto/acréscimo do item"),
                  QStringLiteral("r") + (TipoAcrescimoDesconto == QLatin1String("A") ? u'A' : u'D') + num(item, 3),
                  conferirSubtotal(),
                  QStringLiteral("se o desconto ou acréscimo do item %1 foi cancelado").arg(item));
    CacheTotalizadores.clear();
}

void TVUVuECFBematech::CancelaItemVendido(int NumItem)
{
    // No register tells one item's cancellation from another's: an unclear answer is reported, never resent.
    enviarMemoria(QStringLiteral("cancelamento do item"), QString(QChar(31)) + num(NumItem, 4),
                  [] { return TVUVuECFConferencia::Desconhecido; },
                  QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

void TVUVuECFBematech::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    enviarMemoria(QStringLiteral("totalização do cupom"),
                  QStringLiteral(" ") + (DescontoAcrescimo >= 0 ? u'a' : u'd')
                      + num(centavos(std::abs(DescontoAcrescimo)), 14),
                  [this] {
                      const int b = estadoCupom();
                      if (b & 0x02)
                          return TVUVuECFConferencia::Feito;
                      return b & 0x01 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o cupom foi totalizado (com o desconto ou acréscimo)"));
    TotalPagoAcumulado = 0;
    CacheTotalizadores.clear();
}

void TVUVuECFBematech::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                       int)
{
    const double antes = TotalPagoAcumulado, valor = ArredondaMeio(Valor, 2);
    enviarMemoria(QStringLiteral("pagamento"), QStringLiteral("H") + CodFormaPagto + num(centavos(Valor), 14) + Observacao.left(80),
                  [this, antes, valor] {
                      // A non-fiscal receipt's payment shows in no coupon bit; its total paid is the same register.
                      if (m_pagandoNaoFiscal ? documentoLido() < 0 || !(documentoLido() & 0x01) : !(estadoCupom() & 0x02))
                          return TVUVuECFConferencia::Desconhecido;
                      bool ok = false;
                      const double pago = RetornaInfoECF(QStringLiteral("22")).toDouble(&ok) / 100;
                      if (ok && std::abs(pago - (antes + valor)) < 0.005)
                          return TVUVuECFConferencia::Feito;
                      if (ok && std::abs(pago - antes) < 0.005)
                          return TVUVuECFConferencia::NaoFeito;
                      return TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("o total pago do cupom (pagamento de %1)").arg(Dinheiro(valor)));
    TotalPagoAcumulado = antes + valor;
}

void TVUVuECFBematech::FechaCupom(const QString& Observacao, int)
{
    TVUVuECFConsumidor& c = Consumidor();
    QString texto;
    if (!c.Enviado() && !c.Documento().trimmed().isEmpty()) {
        texto = QStringLiteral("CNPJ/CPF: ") + c.Documento().trimmed() + LF;
        if (!c.Nome().trimmed().isEmpty()) {
            texto += QStringLiteral("Nome: ") + c.Nome().trimmed() + LF;
            if (!c.Endereco().trimmed().isEmpty())
                texto += QStringLiteral("Endereco: ") + c.Endereco().trimmed() + LF;
        }
    }
    texto += Observacao;
    if (!Operador.isEmpty())
        texto += (texto.isEmpty() || texto.endsWith(LF) ? QString() : QString(LF)) + QStringLiteral("Operador: ") + Operador;
    if (!texto.endsWith(LF))
        texto += LF;
    TotalPagoAcumulado = 0;
    enviarMemoria(QStringLiteral("fechamento do cupom"), QString(QChar(34)) + texto.left(492),
                  [this] {
                      if (m_fechandoNaoFiscal)
                          return conferirSaida(0x01)();
                      const int b = estadoCupom();
                      if (!(b & 0x03))
                          return TVUVuECFConferencia::Feito;
                      return b & 0x02 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o cupom foi fechado"), 0, 15, true);
    m_itensCupom = -1;
}

void TVUVuECFBematech::CancelaCupom(int)
{
    // A management report or linked receipt printed after the last coupon is closed first, through its own
    // conference: inside it the cancellation is refused. Only the detail-memory thermal printers name it, and a read
    // of it that fails stops here.
    if (MFD && Termica && (ExecutarLeitura([this] { return byteRegistrador(65); }) & 0x06))
        FechaRelatorio();
    const int b = byteRegistrador(17);
    if (!(b & 0x20)) {
        if (StatusEstendido) {
            int c = 0;
            try {
                c = byteRegistrador(65);
            } catch (const std::exception&) {
                c = 0;
            }
            if (c & 0x40) {
                // The reversal of the linked receipt still open: done once the printer no longer has it.
                try {
                    enviarMemoria(QStringLiteral("estorno do comprovante de crédito ou débito"), QStringLiteral("f"),
                                  ConferirPeloFechamento([this] { return (byteRegistrador(65) & 0x40) != 0; }),
                                  QStringLiteral("se o comprovante de crédito ou débito foi estornado"), 0, 5, true);
                } catch (const EVUVuECFEstadoIncerto&) {
                    throw;
                } catch (const std::exception& e) {
                    GravaLog(QStringLiteral("   estorno do comprovante: ") + QString::fromUtf8(e.what()));
                }
            }
        } else if (b & 0x01) {
            // A coupon without items cannot be cancelled: one item of 0,01 first.
            VendeItem(QStringLiteral("00000"), QStringLiteral("CUPOM SERA CANCELADO"), QStringLiteral("NN"), 1, 0.01, 0,
                      {}, QStringLiteral("%"), QStringLiteral("D"), -1);
        }
    }
    const bool aberto = b & 0x03;
    // An open coupon cancelled leaves the printer free; the last coupon's cancellation prints a document of its
    // own, the COO moved by one.
    const auto ultimo = aberto ? std::function<TVUVuECFConferencia()>() : conferirCOO();
    enviarMemoria(QStringLiteral("cancelamento do cupom"), QString(QChar(14)),
                  [this, aberto, ultimo] {
                      if (!aberto)
                          return ultimo();
                      return estadoCupom() & 0x03 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito;
                  },
                  QStringLiteral("se o cupom foi cancelado"), 0, 15, true);
    m_itensCupom = -1;
    TotalPagoAcumulado = 0;
    CacheTotalizadores.clear();
    // A linked receipt the cancellation left open is closed. A detail-memory printer says whether one is: its
    // closing's failure is the cancellation's. An older printer does not, so the closing goes blind and its refusal
    // only says nothing was open - but a closing left unknown is reported.
    if (MFD) {
        if (ExecutarLeitura([this] { return GetEstado(); }) == estRelatorio)
            FechaRelatorio();
        return;
    }
    const TMarca marca(m_recusaEsperada);
    try {
        FechaRelatorio();
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (const std::exception&) {
    }
}

// ---- non-fiscal receipts ---------------------------------------------------------------------------------------

void TVUVuECFBematech::esquecerNaoFiscal()
{
    CNFPendente.clear();
    FormaPagtoPendente.clear();
    ValorNaoFiscalPendente = 0;
}

void TVUVuECFBematech::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                         const QString& Obs, int IndiceBMP)
{
    CacheTotalizadores.clear();
    if (StatusEstendido) {
        TVUVuECFClass::NaoFiscalCompleto(CodCNF, Valor, CodFormaPagto, Obs, IndiceBMP);
        return;
    }
    TVUVuECFFormaPagamento* forma = AchaFPGIndice(CodFormaPagto);
    if (!forma)
        throw EVUVuECFErro(QStringLiteral("Forma de pagamento: ") + CodFormaPagto + QStringLiteral(" não encontrada"));
    // The whole receipt in one command: it prints a document, the COO moved by one.
    enviarMemoria(QStringLiteral("comprovante não fiscal"),
                  QString(QChar(25)) + CodCNF + num(centavos(Valor), 14) + txt(forma->Descricao, 16),
                  conferirCOO(),
                  QStringLiteral("se o comprovante não fiscal foi impresso"), 0, 13, true);
}

void TVUVuECFBematech::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    CacheTotalizadores.clear();
    if (!StatusEstendido) {
        esquecerNaoFiscal();
        return;
    }
    QString cmd = QStringLiteral("M");
    const QString documento = QString(CPF_CNPJ).replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
    if (!documento.isEmpty()) {
        cmd += txt(documento, 29);
        if (!Nome.trimmed().isEmpty()) {
            cmd += txt(Nome.trimmed(), 30);
            if (!Endereco.trimmed().isEmpty())
                cmd += txt(Endereco.trimmed(), 80);
        }
    }
    // The receipt takes the next COO.
    enviarMemoria(QStringLiteral("abertura do comprovante não fiscal"), cmd, conferirCOO(),
                  QStringLiteral("se há um comprovante não fiscal aberto na impressora"), 0, 5, true);
}

void TVUVuECFBematech::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    CacheTotalizadores.clear();
    if (!StatusEstendido) {
        if (!CNFPendente.isEmpty())
            throw EVUVuECFErro(QStringLiteral("Essa versão de ECF apenas permite o registro de 1 Item não Fiscal"));
        CNFPendente = CodCNF;
        ValorNaoFiscalPendente = Valor;
        return;
    }
    const QString indice = CodCNF == QLatin1String("SA") ? QStringLiteral("29")
                           : CodCNF == QLatin1String("SU") ? QStringLiteral("30") : CodCNF;
    // The item moves the receipt's subtotal, which only the detail-memory thermal printers tell.
    const auto conferir = documentoLido() >= 0 ? conferirSubtotal()
                                               : std::function<TVUVuECFConferencia()>(
                                                     [] { return TVUVuECFConferencia::Desconhecido; });
    enviarMemoria(QStringLiteral("item não fiscal"), QStringLiteral("N") + indice + num(centavos(Valor), 14), conferir,
                  QStringLiteral("se o item não fiscal foi registrado"));
}

void TVUVuECFBematech::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString&)
{
    CacheTotalizadores.clear();
    if (!StatusEstendido) {
        ValorNaoFiscalPendente = std::max(ValorNaoFiscalPendente + DescontoAcrescimo, 0.0);
        return;
    }
    enviarMemoria(QStringLiteral("totalização do comprovante não fiscal"),
                  QStringLiteral("O") + (DescontoAcrescimo >= 0 ? u'a' : u'd') + num(centavos(std::abs(DescontoAcrescimo)), 14),
                  [] { return TVUVuECFConferencia::Desconhecido; },
                  QStringLiteral("se o comprovante não fiscal foi totalizado"));
}

void TVUVuECFBematech::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                                bool ImprimeVinculado)
{
    CacheTotalizadores.clear();
    if (!StatusEstendido) {
        FormaPagtoPendente = CodFormaPagto;
        return;
    }
    const TMarca marca(m_pagandoNaoFiscal);
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}

void TVUVuECFBematech::FechaNaoFiscal(const QString& Observacao, int IndiceBMP)
{
    CacheTotalizadores.clear();
    if (!StatusEstendido) {
        if (!FormaPagtoPendente.isEmpty() && !CNFPendente.isEmpty() && ValorNaoFiscalPendente > 0)
            NaoFiscalCompleto(CNFPendente, ValorNaoFiscalPendente, FormaPagtoPendente, Observacao, IndiceBMP);
        esquecerNaoFiscal();
        return;
    }
    // Closed through the coupon's closing, told by the non-fiscal state instead of the coupon's.
    const TMarca marca(m_fechandoNaoFiscal);
    FechaCupom(Observacao, IndiceBMP);
}

void TVUVuECFBematech::CancelaNaoFiscal()
{
    CacheTotalizadores.clear();
    if (!StatusEstendido) {
        esquecerNaoFiscal();
        return;
    }
    // Cancelled, the printer no longer holds the receipt; only the detail-memory thermal printers tell it.
    enviarMemoria(QStringLiteral("cancelamento do comprovante não fiscal"), QStringLiteral("Q"), conferirSaida(0x01),
                  QStringLiteral("se o comprovante não fiscal foi cancelado"), 0, 5, true);
}

// ---- reports and linked receipts -------------------------------------------------------------------------------

void TVUVuECFBematech::AbreRelatorioGerencial(int Indice)
{
    // The report takes the next COO.
    const QString verificar = QStringLiteral("se há um relatório gerencial aberto na impressora");
    if (MFD && Indice > 0) {
        if (!AchaRGIndice(num(Indice, 2)))
            throw EVUVuECFErro(QStringLiteral("Relatório Gerencial: ") + num(Indice, 2) + QStringLiteral(" não foi cadastrado."));
        enviarMemoria(QStringLiteral("abertura do relatório gerencial"), QStringLiteral("S") + num(Indice, 2),
                      conferirCOO(), verificar, 0, 10, true);
    } else {
        enviarMemoria(QStringLiteral("abertura do relatório gerencial"), QString(QChar(20)),
                      conferirCOO(), verificar, 0, 30, true);
    }
}

void TVUVuECFBematech::linhas(const QString& Texto, const QString& Prefixo, bool Relatorio)
{
    const QString texto = AjustaLinhas(Texto, Colunas);
    if (!Termica) {
        ImprimirLinhaALinha(texto, Prefixo, [this](const QString& cmd) { return enviar(cmd, 0, 6); });
        return;
    }
    int p = 0;
    const int n = int(texto.size());
    while (p < n) {
        QString bloco = texto.mid(p);
        if (bloco.size() > 620) {
            const int lf = int(bloco.left(620).lastIndexOf(LF));
            bloco = lf >= 0 ? bloco.left(lf + 1) : bloco.left(Colunas);
        }
        p += int(bloco.size());
        if (Relatorio && bloco.size() == Colunas && !bloco.endsWith(LF) && p < n && texto[p] == LF)
            ++p;
        const int segundos = int(bloco.count(LF)) / 4;
        enviarLinha(Prefixo + bloco, segundos, segundos > 3);
    }
}

void TVUVuECFBematech::enviarLinha(const QString& cmd, int Segundos, bool Imprime)
{
    enviarMemoria(QStringLiteral("linha do relatório"), cmd, LinhaNaoConferida, VerificarLinha(cmd.mid(1).section(LF, 0, 0)),
                  0, Segundos, Imprime);
}

void TVUVuECFBematech::LinhaRelatorioGerencial(const QString& Linha, int)
{
    linhas(Linha, QString(QChar(20)), true);
}

void TVUVuECFBematech::LinhaCupomVinculado(const QString& Linha)
{
    linhas(Linha, QStringLiteral("C"), false);
}

void TVUVuECFBematech::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&,
                                          double Valor)
{
    TVUVuECFFormaPagamento* forma = AchaFPGIndice(CodFormaPagto);
    if (!forma)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    const QString coo = COO.trimmed().rightJustified(6, u'0');
    const QString descricao = txt(CodificarPaginaDeCodigo(forma->Descricao), 16);
    // The linked receipt takes the next COO.
    const QString nome = QStringLiteral("abertura do cupom vinculado");
    const QString verificar = QStringLiteral("se há um cupom vinculado aberto na impressora");
    if (Valor > 0 && (StatusEstendido || firmware() > 309)) {
        try {
            enviarMemoria(nome, QStringLiteral("B") + descricao + num(centavos(Valor), 14) + coo,
                          conferirCOO(), verificar, 0, 10, true);
            return;
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const EVUVuECFErro&) {
            // Refused with the value: the printer's older form, without it.
        }
    }
    enviarMemoria(nome, QStringLiteral("B") + descricao, conferirCOO(), verificar, 0,
                  10, true);
}

void TVUVuECFBematech::FechaRelatorio()
{
    // Closed, the printer is out of the report; only the detail-memory thermal printers tell it.
    enviarMemoria(QStringLiteral("fechamento do relatório"), QString(QChar(21)), conferirSaida(0x06),
                  QStringLiteral("se o relatório foi fechado"), 0, 10, true);
}

void TVUVuECFBematech::CortaPapel(bool CorteParcial)
{
    if (!MFD) {
        TVUVuECFClass::CortaPapel(CorteParcial);
        return;
    }
    if (GetEstado() != estRelatorio)
        return;
    try {
        enviar(QString(QChar(20)) + QChar(27) + (CorteParcial ? u'm' : u'w'));
        RelogioDispositivo().Pausar(100);
    } catch (const EVUVuECFSemResposta&) {
        if (!(ST1 & 0x04))
            throw;
        TVUVuECFClass::CortaPapel(CorteParcial);
    }
}

// ---- readings --------------------------------------------------------------------------------------------------

void TVUVuECFBematech::LeituraX()
{
    // The reading prints one document: its COO read before tells it done.
    enviarMemoria(QStringLiteral("leitura X"), QString(QChar(6)),
                  lendoEstado([this] { return conferirCOO(); }),
                  QStringLiteral("se a leitura X foi impressa"), 0, MFD ? 20 : 40, true);
}

void TVUVuECFBematech::LeituraXSerial(QStringList& Linhas)
{
    const QString dados = enviar(QStringLiteral("E"), -1, 10);
    Linhas.clear();
    Linhas = dados.split(LF);
}

void TVUVuECFBematech::ReducaoZ(const QDateTime& DataHora)
{
    QString cmd(QChar(5));
    if (DataHora.isValid())
        cmd += DataHora.toString(QStringLiteral("ddMMyyhhmmss"));
    // The closing moves the closings counter by one.
    enviarMemoria(QStringLiteral("redução Z"), cmd,
                  lendoEstado([this] { return ConferirPeloContador([this] { return GetNumCRZ().toInt(); }); }),
                  QStringLiteral("se a redução Z foi impressa"), 0, MFD ? 30 : 40, true);
}

void TVUVuECFBematech::leituraMemoriaFiscal(const QString& Faixa, bool Simplificada, int Segundos)
{
    // The printed reading is a document of its own: its COO read before tells it done.
    enviarMemoria(QStringLiteral("leitura da memória fiscal"), QString(QChar(8)) + Faixa + (Simplificada ? u'i' : u'I'),
                  conferirCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"), 0, Segundos, true);
}

void TVUVuECFBematech::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                   bool Simplificada)
{
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    leituraMemoriaFiscal(ddmmyy(DataInicial) + ddmmyy(DataFinal), Simplificada, dias + 80);
}

void TVUVuECFBematech::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    leituraMemoriaFiscal(num(ReducaoInicial, 6) + num(ReducaoFinal, 6), Simplificada, ReducaoFinal - ReducaoInicial + 80);
}

void TVUVuECFBematech::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                         QStringList& Linhas, bool Simplificada)
{
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    const QString d = enviar(QString(QChar(8)) + ddmmyy(DataInicial) + ddmmyy(DataFinal) + (Simplificada ? u'r' : u'R'),
                             -1, dias / 2 + 30);
    Linhas = d.split(LF);
}

void TVUVuECFBematech::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                            bool Simplificada)
{
    const QString d = enviar(QString(QChar(8)) + num(ReducaoInicial, 6) + num(ReducaoFinal, 6)
                                 + (Simplificada ? u'r' : u'R'),
                             -1, (ReducaoFinal - ReducaoInicial) / 2 + 30);
    Linhas = d.split(LF);
}

void TVUVuECFBematech::LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                               QStringList& Linhas, const TVUVuECFTipoDocumentoSet&)
{
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    Linhas = enviar(QStringLiteral(">ED") + ddmmyy(DataInicial) + ddmmyy(DataFinal), -1, dias / 2 + 30).split(LF);
}

void TVUVuECFBematech::LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                              const TVUVuECFTipoDocumentoSet&)
{
    Linhas = enviar(QStringLiteral(">EC") + num(COOInicial, 6) + num(COOFinal, 6) + UsuarioAtual(), -1,
                    2 * (COOFinal - COOInicial) + 30)
                 .split(LF);
}

// ---- tables ----------------------------------------------------------------------------------------------------

void TVUVuECFBematech::CarregaAliquotas()
{
    const QString mapa = RetornaInfoECF(QStringLiteral("29"));
    const QString taxas = BCDParaTexto(enviar(QString(QChar(26)), 33).mid(1));
    TVUVuECFClass::CarregaAliquotas();
    int ultima = 0;
    for (int k = 1; k * 4 <= taxas.size(); ++k)
        if (taxas.mid((k - 1) * 4, 4).toInt() != 0)
            ultima = k;
    const int m1 = mapa.size() > 0 ? mapa[0].unicode() & 0xFF : 0, m2 = mapa.size() > 1 ? mapa[1].unicode() & 0xFF : 0;
    for (int k = 1; k <= ultima; ++k) {
        auto* a = new TVUVuECFAliquota;
        a->Indice = num(k, 2);
        a->Aliquota = ArredondaMeio(taxas.mid((k - 1) * 4, 4).toInt() / 100.0, 2);
        const bool iss = k <= 8 ? (m1 >> (8 - k)) & 1 : (m2 >> (16 - k)) & 1;
        a->SetTipo(iss ? u'S' : u'T');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFBematech::LerTotaisAliquota()
{
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    CacheTotalizadores.clear();
    int i = 0;
    for (auto* a : *ListaAliquotas())
        a->Total = ArredondaMeio(totalizador(1 + 7 * i++), 2);
}

void TVUVuECFBematech::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    enviar(QString(QChar(7)) + num(centavos(Aliquota), 4) + (Tipo.toUpper() == u'S' ? u'1' : u'0'));
    RecarregarTabela(TTabelaECF::Aliquotas);
}

TVUVuECFAliquota* TVUVuECFBematech::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    if (AliquotaICMS.startsWith(u'T') || AliquotaICMS.startsWith(u't'))
        AliquotaICMS = QStringLiteral("T") + AliquotaICMS.mid(1, 2).rightJustified(2, u'0');
    TVUVuECFAliquota* a = TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
    const QChar c = AliquotaICMS.isEmpty() ? QChar() : AliquotaICMS[0];
    if (c == u'F' || c == u'I' || c == u'N')
        AliquotaICMS = AliquotaICMS.size() > 1 && AliquotaICMS[1] == u'S' ? QStringLiteral("S") + c : QString(c) + c;
    return a;
}

void TVUVuECFBematech::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    auto bytes = [](const QString& r, int de, int ate) { return r.mid(de - 1, ate - de + 1); };
    if (StatusEstendido) {
        const QString r = RetornaInfoECF(QStringLiteral("49"));
        for (int i = 1; i <= 20; ++i) {
            const QString descricao = bytes(r, 16 * i - 15, 16 * i).trimmed();
            if (descricao.isEmpty())
                continue;
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = num(i, 2);
            f->Descricao = descricao;
            f->PermiteVinculado = i >= 2 && bytes(r, 600 + i, 600 + i) == QLatin1String("U");
            f->Total = ArredondaMeio(BCDParaTexto(bytes(r, 7 * i + 314, 7 * i + 320)).toDouble() / 100, 4);
            ListaFormasPagamento()->Add(f);
        }
    } else {
        const QString r = RetornaInfoECF(QStringLiteral("32"));
        for (int i = 1; i <= 50; ++i) {
            const QString descricao = bytes(r, 16 * i - 14, 16 * i + 1).trimmed();
            if (descricao.isEmpty())
                continue;
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = num(i, 2);
            f->Descricao = descricao;
            f->PermiteVinculado = i > 1;
            f->Total = ArredondaMeio(BCDParaTexto(bytes(r, 10 * i + 824, 10 * i + 833)).toDouble() / 10000, 4);
            ListaFormasPagamento()->Add(f);
        }
    }
}

void TVUVuECFBematech::LerTotaisFormaPagamento() { RecarregarTabela(TTabelaECF::FormasPagamento); }

TVUVuECFFormaPagamento* TVUVuECFBematech::AchaFPGDescricao(const QString& Descricao, bool BuscaExata,
                                                           bool IgnorarCase, bool IgnorarAcentos)
{
    if (!StatusEstendido) {
        // The older printers tell a form's index only when it is programmed.
        QString descricao = Descricao;
        ProgramaFormaPagamento(descricao, true, {});
    }
    return TVUVuECFClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

void TVUVuECFBematech::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString&)
{
    QString cmd = QStringLiteral("G") + txt(Descricao, 16);
    if (StatusEstendido)
        cmd += PermiteVinculado ? u'1' : u'2';
    else
        PermiteVinculado = true;
    const int indice = enviar(cmd, 2).toInt();
    if (indice > 0 && ListaFormasPagamento()) {
        TVUVuECFFormaPagamento* forma = TVUVuECFClass::AchaFPGIndice(num(indice, 2));
        if (!forma) {
            forma = new TVUVuECFFormaPagamento;
            forma->Indice = num(indice, 2);
            forma->Descricao = Descricao.trimmed();
            forma->PermiteVinculado = PermiteVinculado;
            ListaFormasPagamento()->Add(forma);
        }
        Descricao = forma->Descricao;
    }
}

void TVUVuECFBematech::CarregaRelatoriosGerenciais()
{
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    if (!MFD)
        return;
    try {
        const QString r = RetornaInfoECF(QStringLiteral("51"));
        for (int i = 0; i < 30; ++i) {
            const QString registro = r.mid(i * 19, 19);
            const QString descricao = registro.mid(2).trimmed();
            if (descricao.isEmpty() || (registro.size() > 1 && (registro[1].unicode() & 0xFF) == 255))
                continue;
            auto* rg = new TVUVuECFRelatorioGerencial;
            rg->Indice = num(i + 1, 2);
            rg->Descricao = descricao;
            rg->Contador = BCDParaTexto(registro.left(2)).toInt();
            ListaRelatoriosGerenciais()->Add(rg);
        }
    } catch (...) {
        ListaRelatoriosGerenciais().reset();
        throw;
    }
}

void TVUVuECFBematech::LerTotaisRelatoriosGerenciais() { RecarregarTabela(TTabelaECF::RelatoriosGerenciais); }

void TVUVuECFBematech::ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao)
{
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    Descricao = Descricao.trimmed();
    if (!MFD)
        throw EVUVuECFErro(QStringLiteral("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais"));
    for (auto* rg : *ListaRelatoriosGerenciais())
        if (rg->Descricao.compare(Descricao, Qt::CaseInsensitive) == 0)
            throw EVUVuECFErro(QStringLiteral("Relatório Gerencial (") + Descricao + QStringLiteral(") já existe."));
    int posicao = Posicao.trimmed().toInt();
    if (posicao < 2 || posicao > 30) {
        posicao = 0;
        for (int i = 2; i <= 30 && posicao == 0; ++i)
            if (!TVUVuECFClass::AchaRGIndice(num(i, 2)))
                posicao = i;
        if (posicao == 0)
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos RGs"));
    }
    enviar(QStringLiteral("R") + num(posicao, 2) + txt(Descricao, 17));
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
}

void TVUVuECFBematech::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        const QString r = RetornaInfoECF(QStringLiteral("33"));
        for (int i = 0; (i + 1) * 31 <= r.size(); ++i) {
            const QString registro = r.mid(i * 31, 31);
            const QString descricao = registro.mid(12, 19).trimmed();
            if (descricao.isEmpty())
                continue;
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(i + 1, 2);
            c->Descricao = descricao;
            c->Contador = BCDParaTexto(registro.left(2)).toInt();
            c->Total = ArredondaMeio(BCDParaTexto(registro.mid(2, 10)).toDouble() / 10000, 4);
            ListaComprovantesNaoFiscais()->Add(c);
        }
        QString contadores;
        if (StatusEstendido)
            contadores = RetornaInfoECF(QStringLiteral("47"));
        const bool estendido = StatusEstendido;
        auto especial = [&](const char* indice, const char* descricao, double total, int de) {
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = QLatin1String(indice);
            c->Descricao = QLatin1String(descricao);
            c->Total = total;
            c->Contador = estendido ? contadores.mid(de - 1, 4).toInt() : 0;
            return c;
        };
        auto* lista = ListaComprovantesNaoFiscais().get();
        lista->Insert(0, especial("SA", "Sangria", totalizador(estendido ? 393 : 197), 113));
        lista->Insert(1, especial("SU", "Suprimento", totalizador(estendido ? 400 : 204), 117));
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFBematech::LerTotaisComprovanteNaoFiscal() { RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais); }

void TVUVuECFBematech::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString&, const QString& Posicao)
{
    const QString descricao = txt(Descricao, 19);
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    int posicao = Posicao.trimmed().toInt();
    if (posicao < 1 || posicao > 50)
        posicao = ListaComprovantesNaoFiscais()->Count() + 1;
    if (posicao > 50)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos Comprovantes não Fiscais"));
    enviar(QStringLiteral("(") + num(posicao, 2) + descricao);
    auto* c = new TVUVuECFComprovanteNaoFiscal;
    c->Indice = num(posicao, 2);
    c->Descricao = Descricao.trimmed();
    ListaComprovantesNaoFiscais()->Add(c);
}

// ---- the last Reducao Z ----------------------------------------------------------------------------------------

QString TVUVuECFBematech::GetDadosUltimaReducaoZ()
{
    IniciaDadosRZ();
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    if (!ListaComprovantesNaoFiscais())
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    auto total = [](const QString& d, int de) { return ArredondaMeio(valorBCD(d, de, de + 13), 2); };
    auto inteiro = [](const QString& d, int de, int ate) { return d.mid(de - 1, ate - de + 1).toInt(); };
    QString d;
    QList<double> totaisAliquotas, totaisCNF;
    QList<int> contadoresCNF;
    if (!MFD) {
        ComandoLOG = QStringLiteral("GetDadosUltimaReducaoZ");
        d = BCDParaTexto(enviar(QStringLiteral(">7"), 308, 5));
        rz.CRO = Owner()->NumCRO().toInt();
        rz.CRZ = Owner()->NumCRZ().toInt();
        rz.SetDataDoMovimento(DataHoraImpressora(d.mid(582, 6)));
        rz.COO = inteiro(d, 569, 574);
        rz.GrandeTotal = ArredondaMeio(valorBCD(d, 3, 20), 2);
        rz.TotalCancelamentos = total(d, 21);
        rz.TotalDescontos = total(d, 35);
        for (int i = 0; i < ListaAliquotas()->Count(); ++i)
            totaisAliquotas << (113 + 14 * i + 13 <= 336 ? total(d, 113 + 14 * i) : 0);
        rz.TotalIsencao = total(d, 337);
        rz.TotalNaoTributado = total(d, 351);
        rz.TotalSubstituicaoTributaria = total(d, 365);
        int i = 0;
        for (auto* c : *ListaComprovantesNaoFiscais()) {
            Q_UNUSED(c);
            totaisCNF << (379 + 14 * i + 13 <= 532 ? total(d, 379 + 14 * i) : 0);
            contadoresCNF << -1;
            ++i;
        }
        rz.TotalAcrescimos = total(d, 589);
    } else {
        if (!ListaRelatoriosGerenciais())
            RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
        rz.DataHoraEmissao = Owner()->DataHoraUltimaReducaoZ();
        ComandoLOG = QStringLiteral("GetDadosUltimaReducaoZ_MFD");
        d = BCDParaTexto(enviar(QStringLiteral("X"), 621, 5));
        rz.CRO = inteiro(d, 3, 6);
        rz.CRZ = inteiro(d, 7, 10);
        rz.COO = inteiro(d, 11, 16);
        rz.GNF = inteiro(d, 17, 22);
        rz.CCF = inteiro(d, 23, 28);
        rz.GRG = inteiro(d, 29, 34);
        rz.CFD = inteiro(d, 35, 40);
        rz.GNFC = inteiro(d, 41, 44);
        rz.CFC = inteiro(d, 45, 48);
        rz.CDC = inteiro(d, 289, 292);
        rz.NCN = inteiro(d, 293, 296);
        rz.CCDC = inteiro(d, 297, 300);
        rz.GrandeTotal = ArredondaMeio(valorBCD(d, 301, 318), 2);
        for (int i = 0; i < ListaAliquotas()->Count(); ++i)
            totaisAliquotas << (319 + 14 * i + 13 <= 542 ? total(d, 319 + 14 * i) : 0);
        rz.TotalIsencao = total(d, 543);
        rz.TotalNaoTributado = total(d, 557);
        rz.TotalSubstituicaoTributaria = total(d, 571);
        rz.TotalIsencaoISSQN = total(d, 585);
        rz.TotalNaoTributadoISSQN = total(d, 599);
        rz.TotalSubstituicaoTributariaISSQN = total(d, 613);
        rz.TotalDescontos = total(d, 627);
        rz.TotalDescontosISSQN = total(d, 641);
        rz.TotalAcrescimos = total(d, 655);
        rz.TotalAcrescimosISSQN = total(d, 669);
        rz.TotalCancelamentos = total(d, 683);
        rz.TotalCancelamentosISSQN = total(d, 697);
        rz.TotalDescontosOPNF = total(d, 1131);
        rz.TotalAcrescimosOPNF = total(d, 1145);
        rz.TotalCancelamentosOPNF = total(d, 1159);
        rz.SetDataDoMovimento(DataHoraImpressora(d.mid(1236, 6)));
        // Totals and counters of the non-fiscal receipts: withdrawal and supply first, then the 28 programmable.
        QList<double> totais;
        QList<int> contadores;
        for (int k = 0; k < 2; ++k) {
            totais << total(d, 1103 + 14 * k);
            contadores << inteiro(d, 161 + 4 * k, 164 + 4 * k);
        }
        for (int k = 0; k < 28; ++k) {
            totais << total(d, 711 + 14 * k);
            contadores << inteiro(d, 49 + 4 * k, 52 + 4 * k);
        }
        int i = 0;
        for (auto* c : *ListaComprovantesNaoFiscais()) {
            bool numerico = false;
            const int x = c->Indice.toInt(&numerico);
            const int n = numerico ? x + 1 : i;
            totaisCNF << totais.value(n);
            contadoresCNF << contadores.value(n);
            ++i;
        }
        i = 0;
        for (auto* rg : *ListaRelatoriosGerenciais()) {
            auto* copia = new TVUVuECFRelatorioGerencial;
            copia->Assign(*rg);
            copia->Contador = inteiro(d, 169 + 4 * i, 172 + 4 * i);
            rz.RelatoriosGerenciais.Add(copia);
            ++i;
        }
    }
    int i = 0;
    for (auto* a : *ListaAliquotas()) {
        auto* copia = new TVUVuECFAliquota;
        copia->Assign(*a);
        copia->Total = totaisAliquotas.value(i++);
        rz.AdicionaAliquota(copia);
    }
    i = 0;
    for (auto* c : *ListaComprovantesNaoFiscais()) {
        auto* copia = new TVUVuECFComprovanteNaoFiscal;
        copia->Assign(*c);
        copia->Total = totaisCNF.value(i);
        if (contadoresCNF.value(i) >= 0)
            copia->Contador = contadoresCNF.value(i);
        rz.TotalizadoresNaoFiscais.Add(copia);
        ++i;
    }
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

// ---- other operations ------------------------------------------------------------------------------------------

void TVUVuECFBematech::AbreGaveta()
{
    enviar(QString(QChar(22)) + QChar(100));
    RelogioDispositivo().Pausar(100);
}

void TVUVuECFBematech::MudaHorarioVerao() { enviar(QString(QChar(18))); }

void TVUVuECFBematech::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    if (EHorarioVerao != GetHorarioVerao())
        MudaHorarioVerao();
}

void TVUVuECFBematech::MudaArredondamento(bool Arredondar)
{
    enviar(QStringLiteral("'") + QChar(Arredondar ? 1 : 0));
    CacheArredonda = u' ';
}

void TVUVuECFBematech::AjustaImpactoAgulhas(int NivelForca)
{
    if (StatusEstendido || firmware() < 310)
        throw EVUVuECFErro(
            QStringLiteral("Comando para aumentar o impacto das agulhas não disponível neste modelo de ECF."));
    enviar(QStringLiteral("|") + QString::number(std::clamp(NivelForca, 1, 3)));
}

void TVUVuECFBematech::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    const QString texto = txt(MD5, 42) + txt(NomeVersao, 42);
    enviar(QStringLiteral(">@") + texto);
    TextoPAF = texto;
}

void TVUVuECFBematech::CorrigeEstadoErro(bool ReducaoZ)
{
    // Each step's failure reaches the caller, a state that does not read included, and nothing is sent after an
    // unknown one. A coupon the printer still names after the base's correction is opened (refused while one is
    // open, which is what is wanted) and cancelled: the cancellation's failure is the one told.
    enviar(QStringLiteral("F"));
    RelogioDispositivo().Pausar(200);
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
    const TVUVuECFEstado estado = GetEstado();
    if (estado == estVenda || estado == estPagamento) {
        try {
            AbreCupom();
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const EVUVuECFErro&) {
        }
        CancelaCupom(0);
    }
}

void TVUVuECFBematech::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido,
                                     const QString& Cidade, const QDateTime& Data, const QString& Observacao)
{
    bool ok = false;
    const int banco = Banco.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("'%1' não é um valor inteiro válido").arg(Banco));
    const QString codigo = num(banco, 3);
    TVUVuCHQModelo* modelo = m_modelos->AchaModeloBanco(codigo);
    if (!modelo)
        throw EVUVuECFErro(QStringLiteral("Modelo de cheque do Banco: ") + codigo + QStringLiteral(" não encontrado"));
    QString cmd = QStringLiteral("9") + num(centavos(std::abs(Valor)), 14) + txt(Favorecido, 45)
                  + Cidade.trimmed().rightJustified(27, u' ', true) + Data.toString(QStringLiteral("ddMMyyyy"));
    for (int n : modelo->Numeros)
        cmd += QChar(n & 0xFF);
    cmd += Observacao.left(120);
    enviar(cmd);
}

void TVUVuECFBematech::CancelaImpressaoCheque() { enviar(QStringLiteral(">1")); }

} // namespace tavoren
