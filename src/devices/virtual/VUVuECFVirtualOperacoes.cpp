// The virtual printer's fiscal operations. Each writes the command the component named to the log, refuses what a
// printer would refuse before anything changes, then changes the memory, calls its hook and writes the state file
// in one protected step: a failure there reloads memory from the file and goes on to the caller.

#include "VUVuECFVirtual.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "framework/data/Arredondamento.h"

#include <cmath>

namespace tavoren {

namespace {

double arredondado(double v) { return ArredondarValor(v, 2); }
// Rounds first, then stops at zero: taking 10.01 out of a total of 10.00 leaves 0, not -0.01.
double naoNegativo(double v) { return std::max(0.0, arredondado(v)); }
// A null rate counts as not being a service, so an item whose position finds no rate still moves
// the ordinary totals and not the ISSQN ones.
bool servico(const TVUVuECFAliquota* a) { return a && a->Tipo() == u'S'; }
// Expects text with bare line feeds, as the hooks are handed carriage return and line feed pairs.
QString crlf(QString t) { return t.replace(QLatin1String("\n"), QLatin1String("\r\n")); }

// The text opens a parenthesis that resto has to close, so every caller's resto begins with one.
// It is read as UTF-8 because the messages carry accents.
EVUVuECFErro erroItem(int n, const char* resto)
{
    return EVUVuECFErro(QStringLiteral("Item (") + NumeroItemCupom(n) + QString::fromUtf8(resto));
}

} // namespace

// ---- documents -------------------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::AbreDocumento()
{
    GravaLog(QStringLiteral("AbreDocumento"));
    const QDateTime agora = AgoraDispositivo();
    // The time of day counts too: with DiaMovimento at 10:00, a clock showing 09:59 on the same
    // day is refused, although the message prints the dates alone.
    if (agora < DiaMovimento)
        throw EVUVuECFErro(QStringLiteral("Erro ! A Data: ") + DiaMovimento.toString(QStringLiteral("dd/MM/yyyy"))
                           + QStringLiteral("‚ maior do que a Data atual: ")
                           + agora.toString(QStringLiteral("dd/MM/yyyy")));
    // The number is taken after the date test, so a refused date uses up no number.
    ++NumCupom;
    COOFinal = NumCupom;
    // This is also the save for AbreCupom, AbreNaoFiscal, LeituraX, ReducaoZ and
    // AbreCupomVinculado, which write no state file themselves. Whatever they change has to be
    // changed before they call AbreDocumento, or it would miss the file.
    Protegido([&] {
        AoAbrirDocumento();
        GravaArqINI();
    });
}

// Changes memory alone. LeituraX and ReducaoZ call it just before AbreDocumento, which tests the
// new DiaMovimento and saves it.
void TVUVuECFVirtualClass::AbreDia()
{
    GravaLog(QStringLiteral("AbreDia"));
    DiaMovimento = AgoraDispositivo();
    // Taken before AbreDocumento counts up: with NumCupom at 120, COOInicial becomes 120 and the
    // document opened next is 121.
    COOInicial = NumCupom;
}

void TVUVuECFVirtualClass::AbreCupom()
{
    GravaLog(QStringLiteral("AbreCupom"));
    // Stands before LimpaCupom so that a refusal leaves the last coupon in m_cupom, where
    // CancelaCupom and AbreCupomVinculado still need it.
    TestaPodeAbrirCupom();
    Protegido([&] {
        // From here the previous coupon can no longer be cancelled or get a linked receipt, unless
        // a failure brings it back from the file.
        LimpaCupom();
        SetEstadoECFVirtual(estVenda);
        ++NumCCF;
        MarcaConsumidorEnviado();
        AbreDocumento();
    });
}

// ---- items -----------------------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                     double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                     const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                     const QString& DescontoAcrescimo, int CodDepartamento)
{
    LogComando();
    if (Estado != estVenda)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"VENDA\" Cupom não Aberto"));
    // A quantity of zero is the mark of a cancelled item in CancelaItemVendido and CancelaCupom,
    // so a sale must not enter with it.
    if (Qtd <= 0 || ValorUnitario <= 0 || Codigo.isEmpty() || Descricao.isEmpty())
        throw EVUVuECFErro(QStringLiteral("Erro. Parâmetros inválidos."));
    TVUVuECFAliquota* aliquota = AchaICMSIndice(AliquotaECF);
    if (!aliquota)
        throw EVUVuECFErro(QStringLiteral("Aliquota ") + AliquotaECF + QStringLiteral(" Inválida"));
    // The item's discount or surcharge is written with it, so a refused one leaves no item behind either.
    Protegido([&] {
        // The item keeps the position of its rate in AliqPos, not a pointer. Later operations find
        // the rate again through AliquotaNaPosicao and have to allow for null.
        TVUVuECFVirtualClassItemCupom* item =
            m_cupom.AdicionaItem(Codigo, Descricao, CodDepartamento, Unidade, *aliquota, Qtd, ValorUnitario);
        // GrandeTotal and VendaBruta take the gross value and are not lowered by discounts here or
        // later; the rate's total takes the net one.
        GrandeTotal += item->TotalBruto();
        VendaBruta += item->TotalBruto();
        aliquota->Total += item->TotalLiquido();
        AoVenderItem(*item);
        // The discount method saves the file itself, hence the save in the other branch alone. It
        // takes the discount letter before the type, the reverse of this method's own order; both
        // are strings, so a swap would still compile. The final 0 means the item just added.
        if (ValorDescontoAcrescimo > 0)
            DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
        else
            GravaArqINI();
    });
}

// Works out the signed value of the adjustment first and refuses what is out of range, then moves
// the item, the day's totals and the rate together. A discount ends up negative in DescAcres, a
// surcharge positive.
void TVUVuECFVirtualClass::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                                         const QString& TipoDescontoAcrescimo, int NumItem)
{
    LogComando();
    if (Estado != estVenda)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"VENDA\""));
    // Zero stands for the last item. On an empty coupon n stays 0, so the check of n must remain
    // ahead of the index n - 1.
    const int n = NumItem == 0 ? m_cupom.Itens().Count() : NumItem;
    VerificaNumItem(n);
    TVUVuECFVirtualClassItemCupom& item = *m_cupom.Itens()[n - 1];
    // An item carries one adjustment at a time. CancelaDescontoAcrescimoItem sets DescAcres back
    // to 0 and so makes room for another.
    if (item.DescAcres > 0)
        throw erroItem(n, ") já recebeu Acréscimo.");
    if (item.DescAcres < 0)
        throw erroItem(n, ") já recebeu Desconto.");
    // Case and surrounding blanks do not matter, and whatever is not D is taken as a surcharge. In
    // the same way, a type other than the percent sign is taken as an amount.
    const bool desconto = DescontoAcrescimo.trimmed().toUpper() == QLatin1String("D");
    const bool percentual = TipoDescontoAcrescimo.trimmed() == QLatin1String("%");
    const double base = item.TotalBruto();
    double porcento = 0, valor = 0;
    if (percentual) {
        porcento = ValorDescontoAcrescimo;
        // On a gross value of 50.00, 10 percent gives 5.00.
        valor = ArredondaValor(base * ValorDescontoAcrescimo / 100);
    } else {
        // For an amount the percentage serves the limit test below: 5.00 on a gross value of 50.00
        // is 10 percent.
        porcento = arredondado(ValorDescontoAcrescimo / base * 100);
        valor = ArredondaValor(ValorDescontoAcrescimo);
    }
    // The limit holds for surcharges as well as discounts, and for amounts as well as percentages:
    // 50.00 on an item of 50.00 comes to 100 and is refused, 49.00 comes to 98 and passes.
    if (porcento >= 100)
        throw EVUVuECFErro((desconto ? QStringLiteral("DESCONTO") : QStringLiteral("ACRESCIMO"))
                           + QStringLiteral(" maior do que 99,99%"));
    if (desconto)
        valor = -valor;
    // The hook receives a percentage just when the caller gave one; 0 tells it that the adjustment
    // was an amount.
    if (!percentual)
        porcento = 0;
    Protegido([&] {
        m_cupom.AplicaDescAcresItem(n, valor);
        TVUVuECFAliquota* aliquota = AliquotaNaPosicao(item.AliqPos);
        // The discount totals are kept as positive sums, so the sign is turned there. A surcharge
        // also raises the grand total and the gross sale, while a discount leaves both alone.
        if (valor >= 0) {
            (servico(aliquota) ? TotalAcrescimosISSQN : TotalAcrescimos) += valor;
            GrandeTotal += valor;
            VendaBruta += valor;
        } else {
            (servico(aliquota) ? TotalDescontosISSQN : TotalDescontos) += -valor;
        }
        // Adding the signed value lowers the rate for a discount and raises it for a surcharge.
        // The floor at zero keeps a rounding difference from leaving a negative rate total.
        if (aliquota)
            aliquota->Total = std::max(0.0, aliquota->Total + valor);
        AoDescontoAcrescimoItem(item, porcento);
        GravaArqINI();
    });
}

// The number is one-based and 0 is no shorthand for the last item here. GrandeTotal and VendaBruta
// keep the cancelled sale; what moves are the cancellation, discount, surcharge and rate totals.
void TVUVuECFVirtualClass::CancelaItemVendido(int NumItem)
{
    LogComando();
    if (Estado != estVenda)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"VENDA\""));
    VerificaNumItem(NumItem);
    TVUVuECFVirtualClassItemCupom& item = *m_cupom.Itens()[NumItem - 1];
    // A cancelled item stays in the list with quantity 0, so the numbers of the items after it do
    // not shift.
    if (item.Qtd == 0)
        throw erroItem(NumItem, ") já foi cancelado.");
    Protegido([&] {
        // The hook runs before the change and so still sees the item as it was sold.
        AoCancelarItem(NumItem);
        // These are read before CancelaItem alters the item. The cancellation total takes the
        // larger figure: gross 10.00 with a surcharge of 1.00 and a net of 11.00 counts 11.00,
        // while gross 10.00 with a discount of 1.00 counts 10.00, and the discount itself leaves
        // its own total.
        const double liquido = item.TotalLiquido(), bruto = item.TotalBruto(), d = item.DescAcres;
        TVUVuECFAliquota* aliquota = AliquotaNaPosicao(item.AliqPos);
        const bool s = servico(aliquota);
        m_cupom.CancelaItem(NumItem);
        (s ? CuponsCanceladosEmAbertoTotalISSQN : CuponsCanceladosEmAbertoTotal) += d > 0 ? liquido : bruto;
        if (d >= 0)
            (s ? TotalAcrescimosISSQN : TotalAcrescimos) -= d;
        else
            (s ? TotalDescontosISSQN : TotalDescontos) -= -d;
        // The rate held this item's net value, so the net value is what comes out, whichever
        // figure the cancellation total took.
        if (aliquota)
            aliquota->Total = std::max(0.0, aliquota->Total - liquido);
        GravaArqINI();
    });
}

void TVUVuECFVirtualClass::CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto)
{
    LogComando();
    if (Estado != estVenda)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"VENDA\""));
    // As in DescontoAcrescimoItemAnterior, 0 means the last item, and n must be checked before it
    // is used as an index.
    const int n = NumItem == 0 ? m_cupom.Itens().Count() : NumItem;
    VerificaNumItem(n);
    TVUVuECFVirtualClassItemCupom& item = *m_cupom.Itens()[n - 1];
    if (item.DescAcres == 0)
        throw erroItem(n, ") não possui Desconto ou Acréscimo.");
    Protegido([&] {
        // Copied because the lines below clear the item's adjustment while the totals still need
        // its size and sign.
        const double d = item.DescAcres;
        TVUVuECFAliquota* aliquota = AliquotaNaPosicao(item.AliqPos);
        const bool s = servico(aliquota);
        m_cupom.CancelaDescAcresItem(n);
        // With DescAcres at 0 the item can take a new discount or surcharge.
        item.DescAcres = 0;
        if (d >= 0) {
            (s ? TotalAcrescimosISSQN : TotalAcrescimos) -= d;
            // The surcharge had raised these two when it was given, so they go back with it. A
            // discount had not touched them, and the other branch leaves them alone.
            GrandeTotal -= d;
            VendaBruta -= d;
        } else {
            double& total = s ? TotalDescontosISSQN : TotalDescontos;
            // Here d is negative, so adding it lowers the total: 3.00 with d at -1.00 leaves 2.00.
            total = std::max(0.0, total + d);
        }
        // Subtracting the signed value undoes either kind: a rate at 20.00 losing a discount of
        // 1.00 goes to 21.00.
        if (aliquota)
            aliquota->Total = std::max(0.0, aliquota->Total - d);
        // The hook comes after the reset and finds DescAcres at 0, so it cannot read the removed
        // value from the item.
        AoCancelarDescontoAcrescimoItem(item, TipoAcrescimoDesconto);
        GravaArqINI();
    });
}

// ---- subtotal, payment, closing --------------------------------------------------------------------------------

void TVUVuECFVirtualClass::SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape)
{
    LogComando();
    // Non-fiscal receipts pass through the same subtotal and payment steps as coupons.
    if (Estado != estVenda && Estado != estNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"VENDA\" Cupom não Aberto"));
    if (GetSubTotal() <= 0)
        throw EVUVuECFErro(QStringLiteral("Nenhum Item foi vendido ainda"));
    Protegido([&] {
        // The argument is an amount, not a percentage, and its sign tells discount from surcharge.
        // This call must come first, since the ordinary and ISSQN shares read below are taken from
        // the coupon.
        m_cupom.AplicaDescAcresSubtotal(TVUVuECFVirtualClassCupom::Fixo(DescontoAcrescimo));
        // From here VendeItem and the item corrections refuse to work, and EfetuaPagamento
        // accepts.
        SetEstadoECFVirtual(estPagamento);
        // A discount of -5.00 split into -3.00 and -2.00 adds 3.00 to TotalDescontos and 2.00 to
        // TotalDescontosISSQN, and leaves the gross figures unchanged.
        if (DescontoAcrescimo >= 0) {
            TotalAcrescimos += m_cupom.DescontoAcrescimo();
            TotalAcrescimosISSQN += m_cupom.DescontoAcrescimoISSQN();
            VendaBruta += DescontoAcrescimo;
            GrandeTotal += DescontoAcrescimo;
        } else {
            TotalDescontos += std::fabs(m_cupom.DescontoAcrescimo());
            TotalDescontosISSQN += std::fabs(m_cupom.DescontoAcrescimoISSQN());
        }
        // The rates' day totals take each rate's net value, its share of the subtotal's discount included.
        if (m_cupom.AliquotasCupom().Count() > 0) {
            // Takes out what the items put in one by one, then the next loop puts back the
            // coupon's sum for each rate. With a rate at 100.00, items of 20.00 and a share of
            // -2.00: 100.00 - 20.00 = 80.00, then 80.00 + 20.00 - 2.00 = 98.00.
            for (const TVUVuECFVirtualClassItemCupom* item : m_cupom.Itens())
                if (TVUVuECFAliquota* a = AliquotaNaPosicao(item->AliqPos))
                    a->Total = naoNegativo(a->Total - item->TotalLiquido());
            for (const TVUVuECFVirtualClassAliquotaCupom* e : m_cupom.AliquotasCupom())
                if (TVUVuECFAliquota* a = AliquotaNaPosicao(e->AliqPos))
                    a->Total = naoNegativo(a->Total + e->Total + e->DescAcres);
        }
        AoSubtotalizarCupom(MensagemRodape);
        GravaArqINI();
    });
}

void TVUVuECFVirtualClass::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                           int)
{
    LogComando();
    if (Estado != estPagamento)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"PAGAMENTO\""));
    // Equality is refused too: once the coupon is paid in full, FechaCupom is the next step.
    if (GetSubTotal() <= GetTotalPago())
        throw EVUVuECFErro(QStringLiteral("Total pago já foi atingido Cupom deve ser encerrado"));
    TVUVuECFFormaPagamento* forma = AchaFPGIndice(CodFormaPagto);
    if (!forma)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento ") + CodFormaPagto + QStringLiteral(" Inválida"));
    // The index doubles as the position, and position 0 is kept for change. An index that is not a
    // number also converts to 0 and is refused.
    const int posicao = forma->Indice.toInt();
    if (posicao <= 0)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento ") + CodFormaPagto + QLatin1Char('-') + forma->Descricao
                           + QStringLiteral(" não pode ser usada para Pagamentos"));
    Protegido([&] {
        TVUVuECFVirtualClassPagamentoCupom* pagamento = m_cupom.AdicionaPagamento(Observacao, posicao, Valor);
        forma->Total = arredondado(forma->Total + pagamento->Valor);
        // With 47.50 due and 50.00 paid, the change is 2.50. The payment form takes the full
        // 50.00, the form at position 0 takes 2.50, and the coupon gets an entry of -2.50, which
        // brings its payments back to 47.50.
        const double troco = m_cupom.SubTotalGeral() <= m_cupom.TotalPago()
                                 ? arredondado(m_cupom.TotalPago() - m_cupom.SubTotalGeral())
                                 : 0;
        if (troco > 0) {
            if (TVUVuECFFormaPagamento* formaTroco = FormaNaPosicao(0))
                formaTroco->Total = arredondado(formaTroco->Total + troco);
            m_cupom.AdicionaPagamento(QStringLiteral("TROCO"), 0, -troco);
        }
        // The hook gets the customer's payment; the change entry is not passed to it.
        AoEfetuarPagamento(*pagamento);
        GravaArqINI();
    });
}

void TVUVuECFVirtualClass::FechaCupom(const QString& Observacao, int IndiceBMP)
{
    LogComando();
    if (Estado != estPagamento)
        throw EVUVuECFErro(QStringLiteral("O Estado nao é \"PAGAMENTO\", não houve SubTotal"));
    // The tolerance lets binary residue through but not a missing cent: 10.00 against 9.99 is
    // still refused.
    if (GetSubTotal() - GetTotalPago() > 0.001)
        throw EVUVuECFErro(QStringLiteral("Total Pago é inferior ao Total do Cupom"));
    // The coupon stays as the last one: the cancellation and the linked receipts use it.
    FecharDocumento(Observacao, IndiceBMP);
}

// Shared end of coupons and non-fiscal receipts. The hook runs while Estado still names the open
// document, and the state turns free before the save, so the file records a free printer.
void TVUVuECFVirtualClass::FecharDocumento(const QString& Observacao, int IndiceBMP)
{
    const QString observacao = crlf(Observacao);
    Protegido([&] {
        MarcaConsumidorEnviado();
        AoFecharCupom(observacao, IndiceBMP);
        SetEstadoECFVirtual(estLivre);
        GravaArqINI();
    });
}

// ---- cancellation ----------------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::VerificaPodeCancelarCupom(int)
{
    if (m_cupom.Itens().Count() == 0 && Estado != estVenda && m_cupom.CNF().Count() == 0 && Estado != estNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("Último Documento não é Cupom"));
}

void TVUVuECFVirtualClass::CancelaCupom(int NumCOO)
{
    LogComando();
    // The number serves the handler and the check below. The cancellation itself works on m_cupom,
    // the open or last document, whatever number was given.
    const int coo = NumCOO == 0 ? NumCupom : NumCOO;
    // When the application has set a handler, its answer replaces the built-in check. The flag
    // starts as true, so a handler that leaves it alone allows the cancellation.
    if (QuandoCancelarCupom) {
        bool permite = true;
        QuandoCancelarCupom(coo, m_cupom, permite);
        if (!permite)
            throw EVUVuECFErro(QStringLiteral("Cancelamento não permitido pela aplicação"));
    } else {
        VerificaPodeCancelarCupom(coo);
    }
    const bool comCNF = m_cupom.CNF().Count() > 0;
    Protegido([&] {
        bool aberto = Estado == estVenda || Estado == estPagamento || Estado == estNaoFiscal;
        // A closed coupon is cancelled by a document of its own.
        if (!aberto)
            ++NumCupom;
        // The hook may take a document number of its own, and then the coupon counts as a closed
        // one. Coupon 57, open, counts as cancelled while open if NumCupom is still 57 afterwards,
        // but as a closed one if the hook moved it to 58.
        const int antes = NumCupom;
        AoCancelarCupom();
        aberto = aberto && NumCupom == antes;

        // The cancellation totals are counted before discounts, so the subtotal's discount is
        // added back: a Subtotal of 18.00 with a discount of 2.00 enters as 20.00.
        double s = m_cupom.Subtotal(), si = m_cupom.SubTotalISSQN();
        if (m_cupom.DescAcresGeral() >= 0) {
            TotalAcrescimos -= m_cupom.DescontoAcrescimo();
            TotalAcrescimosISSQN -= m_cupom.DescontoAcrescimoISSQN();
        } else {
            TotalDescontos -= std::fabs(m_cupom.DescontoAcrescimo());
            TotalDescontosISSQN -= std::fabs(m_cupom.DescontoAcrescimoISSQN());
            s += std::fabs(m_cupom.DescontoAcrescimo());
            si += std::fabs(m_cupom.DescontoAcrescimoISSQN());
        }
        // Entries by rate mean that the first loop has already taken the coupon out of the rates.
        // Without them the item loop does it, one net value at a time; doing both would subtract
        // twice.
        const bool comAliquotas = m_cupom.AliquotasCupom().Count() > 0;
        for (const TVUVuECFVirtualClassAliquotaCupom* e : m_cupom.AliquotasCupom())
            if (TVUVuECFAliquota* a = AliquotaNaPosicao(e->AliqPos))
                a->Total = naoNegativo(a->Total - (e->Total + e->DescAcres));
        for (const TVUVuECFVirtualClassItemCupom* item : m_cupom.Itens()) {
            // A cancelled item was taken out of the totals by CancelaItemVendido and must not come
            // out again.
            if (item->Qtd <= 0)
                continue;
            TVUVuECFAliquota* a = AliquotaNaPosicao(item->AliqPos);
            if (!comAliquotas && a)
                a->Total = naoNegativo(a->Total - item->TotalLiquido());
            const double d = item->DescAcres;
            // Each item's adjustment leaves the total it had entered. A discount is also added
            // back to the cancelled value, as was done for the subtotal's.
            if (d > 0) {
                (servico(a) ? TotalAcrescimosISSQN : TotalAcrescimos) -= d;
            } else if (d < 0) {
                (servico(a) ? TotalDescontosISSQN : TotalDescontos) -= -d;
                (servico(a) ? si : s) += -d;
            }
        }
        // Non-fiscal entries decide first, open or closed, and take one total with both parts
        // together.
        if (comCNF) {
            ++CNFCancelados;
            CNFCanceladosTotal += s + si;
        } else if (aberto) {
            ++CuponsCanceladosEmAberto;
            CuponsCanceladosEmAbertoTotal += s;
            CuponsCanceladosEmAbertoTotalISSQN += si;
        } else {
            ++CuponsCancelados;
            CuponsCanceladosTotal += s;
            CuponsCanceladosTotalISSQN += si;
        }
        for (const TVUVuECFVirtualClassPagamentoCupom* p : m_cupom.Pagamentos())
            if (TVUVuECFFormaPagamento* f = FormaNaPosicao(p->PosFPG))
                f->Total = naoNegativo(f->Total - p->Valor);
        for (const TVUVuECFVirtualClassCNFCupom* c : m_cupom.CNF())
            if (TVUVuECFComprovanteNaoFiscal* k = CNFNaPosicao(c->PosCNF))
                k->Total = naoNegativo(k->Total - c->Valor);
        // Must stay after the loops, which read m_cupom. With the coupon emptied and the state
        // free, a second cancellation fails in VerificaPodeCancelarCupom.
        LimpaCupom();
        SetEstadoECFVirtual(estLivre);
        GravaArqINI();
    });
}

// ---- non-fiscal receipts ---------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString&)
{
    LogComando();
    TestaPodeAbrirCupom();
    Protegido([&] {
        LimpaCupom();
        SetEstadoECFVirtual(estNaoFiscal);
        // Runs before AbreDocumento, so the hook still sees the previous NumCupom.
        AoAbrirNaoFiscal(CPF_CNPJ, Nome);
        AbreDocumento();
    });
}

void TVUVuECFVirtualClass::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    LogComando();
    if (Estado != estNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("Comprovante Não Fiscal não foi aberto"));
    if (Valor <= 0)
        throw EVUVuECFErro(QStringLiteral("Valor deve ser maior que Zero"));
    TVUVuECFComprovanteNaoFiscal* tipo = AchaCNFIndice(CodCNF);
    if (!tipo)
        throw EVUVuECFErro(QStringLiteral("Comprovante Não Fiscal ") + CodCNF + QStringLiteral(" Inválido"));
    // Finds the zero-based position that the entry stores and CNFNaPosicao later takes. The loop
    // has no end test: it relies on AchaCNFIndice returning an element of this very list.
    int posicao = 0;
    while ((*ComprovantesNaoFiscais())[posicao] != tipo)
        ++posicao;
    Protegido([&] {
        TVUVuECFVirtualClassCNFCupom* entrada = m_cupom.AdicionaCNF(Obs, posicao, Valor);
        tipo->Total = arredondado(tipo->Total + Valor);
        AoRegistrarItemNaoFiscal(*entrada);
        GravaArqINI();
    });
}

void TVUVuECFVirtualClass::CancelaItemNaoFiscal(int NumItem)
{
    // Item numbers start at 1, so this bound also protects the index NumItem - 1 below.
    if (NumItem < 1 || NumItem > m_cupom.CNF().Count())
        throw erroItem(NumItem, ") fora da Faixa.");
    Protegido([&] {
        AoCancelarItem(NumItem);
        const TVUVuECFVirtualClassCNFCupom& entrada = *m_cupom.CNF()[NumItem - 1];
        // Copied first, because entrada refers to the coupon's own entry, which CancelaCNF is
        // about to change. The position is still read from the entry afterwards.
        const double x = entrada.Valor;
        m_cupom.CancelaCNF(NumItem);
        CNFCanceladosTotal += x;
        if (TVUVuECFComprovanteNaoFiscal* k = CNFNaPosicao(entrada.PosCNF))
            k->Total = arredondado(k->Total - x);
        GravaArqINI();
    });
}

// Asks for no subtotal or payment, which is what lets Sangria register its value and close at
// once.
void TVUVuECFVirtualClass::FechaNaoFiscal(const QString& Observacao, int IndiceBMP)
{
    LogComando();
    FecharDocumento(Observacao, IndiceBMP);
}

void TVUVuECFVirtualClass::Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString&,
                                   int IndiceBMP)
{
    LogComando();
    // Looked up before anything is opened, so an unknown description leaves the printer's state
    // alone.
    TVUVuECFComprovanteNaoFiscal* tipo = AchaCNFDescricao(DescricaoCNF, true, true);
    if (!tipo)
        throw EVUVuECFErro(
            QStringLiteral("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"%1\" ").arg(DescricaoCNF));
    const QString indice = tipo->Indice;
    AbreNaoFiscal();
    // The opening stays outside, since a failed one leaves no receipt to cancel. A value of zero,
    // for example, is refused by RegistraItemNaoFiscal when the receipt is already open, and the
    // cancellation then clears it.
    try {
        RegistraItemNaoFiscal(indice, Valor, QString());
        FechaNaoFiscal(Obs, IndiceBMP);
    } catch (...) {
        // A failure of the cancellation is dropped so that the caller receives the error that
        // started it.
        try {
            CancelaNaoFiscal();
        } catch (...) {
        }
        throw;
    }
}

// ---- readings --------------------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::LeituraX()
{
    LogComando();
    if (GetEstado() != estRequerX)
        TestaPodeAbrirCupom();
    // Noted before the state is set to free, as the test below has to know what was pending.
    const TVUVuECFEstado anotado = Estado;
    Protegido([&] {
        LimpaCupom();
        ++LeiturasX;
        SetEstadoECFVirtual(estLivre);
        // The reading starts a new day when one was due. That has to come before AbreDocumento,
        // which compares the clock with DiaMovimento and counts up the number COOInicial is taken
        // from.
        if (anotado == estRequerZ || anotado == estRequerX)
            AbreDia();
        AoLeituraX();
        AbreDocumento();
    });
}

void TVUVuECFVirtualClass::ReducaoZ(const QDateTime& DataHora)
{
    LogComando();
    const TVUVuECFEstado estado = GetEstado();
    if (estado == estBloqueada)
        throw EVUVuECFErro(QStringLiteral("Dia já foi fechado. Redução Z já emitida"));
    if (estado != estLivre && estado != estRequerZ)
        throw EVUVuECFErro(QStringLiteral("O Estado não é \"LIVRE\" Cancele o último Documento"));
    Protegido([&] {
        LimpaCupom();
        ++ReducoesZ;
        // The hook runs before the totals are cleared, so it can still read the day's figures.
        AoReducaoZ(DataHora);
        // A reduction that was overdue leaves the printer free for the new day. One made from the
        // free state closes the day and blocks it.
        if (Estado == estRequerZ) {
            SetEstadoECFVirtual(estLivre);
            DiaMovimento = AgoraDispositivo();
        } else {
            SetEstadoECFVirtual(estBloqueada);
        }
        // The day's totals start again; the grand total and the document counters go on.
        NumCER = 0;
        VendaBruta = TotalDescontos = TotalDescontosISSQN = TotalAcrescimos = TotalAcrescimosISSQN = 0;
        CNFCancelados = CuponsCancelados = CuponsCanceladosEmAberto = 0;
        CNFCanceladosTotal = CuponsCanceladosTotal = CuponsCanceladosTotalISSQN = 0;
        CuponsCanceladosEmAbertoTotal = CuponsCanceladosEmAbertoTotalISSQN = 0;
        // The tables keep their entries; the sums and counters in them return to zero.
        for (TVUVuECFAliquota* a : *Aliquotas())
            a->Total = 0;
        for (TVUVuECFFormaPagamento* f : *FormasPagamento())
            f->Total = 0;
        for (TVUVuECFComprovanteNaoFiscal* c : *ComprovantesNaoFiscais()) {
            c->Total = 0;
            c->Contador = 0;
        }
        for (TVUVuECFRelatorioGerencial* r : *RelatoriosGerenciais())
            r->Contador = 0;
        AbreDia();
        AbreDocumento();
    });
}

// ---- management reports and linked receipts --------------------------------------------------------------------

void TVUVuECFVirtualClass::AbreRelatorioGerencial(int Indice)
{
    LogComando();
    const TVUVuECFEstado estado = GetEstado();
    if (estado != estLivre && estado != estRequerZ && estado != estRequerX)
        throw EVUVuECFErro(QStringLiteral("O Estado não é \"LIVRE\""));
    // Zero and negative numbers mean the first report. The lookup wants two digits, so 3 is
    // searched as "03".
    const int numero = std::max(Indice, 1);
    const QString indice = QString::number(numero).rightJustified(2, u'0');
    TVUVuECFRelatorioGerencial* relatorio = AchaRGIndice(indice);
    if (!relatorio)
        throw EVUVuECFErro(QStringLiteral("Relatório Gerencial ") + indice + QStringLiteral(" Inválido"));
    // The counters rise once the report is known to exist. They stand outside the protected step,
    // but a failure in it reloads the file, which still holds the old counts.
    ++NumGNF;
    ++NumGRG;
    ++NumCER;
    ++relatorio->Contador;
    Protegido([&] {
        LimpaCupom();
        SetEstadoECFVirtual(estRelatorio);
        AoAbrirRelatorioGerencial(numero);
        AbreDocumento();
        GravaArqINI();
    });
}

// A line changes no total and no state, so there is nothing to save.
void TVUVuECFVirtualClass::LinhaRelatorioGerencial(const QString&, int)
{
    LogComando();
}

void TVUVuECFVirtualClass::LinhaCupomVinculado(const QString& Linha)
{
    LinhaRelatorioGerencial(Linha, 0);
}

void TVUVuECFVirtualClass::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto,
                                              const QString& CodComprovanteNaoFiscal, double Valor)
{
    LogComando();
    if (COO.trimmed().isEmpty())
        throw EVUVuECFErro(QStringLiteral("COO inválido"));
    if (GetEstado() != estLivre)
        throw EVUVuECFErro(QStringLiteral("O Estado não é \"LIVRE\""));
    // The payments checked are those of the last coupon, still held in m_cupom. For that reason
    // this opening does not call LimpaCupom as the others do, and another linked receipt can
    // follow.
    if (m_cupom.Pagamentos().Count() == 0)
        throw EVUVuECFErro(QStringLiteral("Ultimo Documento não é Cupom"));
    const QString coo = COO.trimmed().rightJustified(6, u'0').left(6);
    TVUVuECFFormaPagamento* forma = AchaFPGIndice(CodFormaPagto);
    if (!forma)
        throw EVUVuECFErro(QStringLiteral("Posição de Pagamento: ") + CodFormaPagto + QStringLiteral(" inválida"));
    if (!forma->PermiteVinculado)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + forma->Indice + QLatin1Char('-') + forma->Descricao
                           + QStringLiteral(" não permite Vinculado"));
    const int posicao = forma->Indice.toInt();
    bool usada = false;
    // The payment form must be one the coupon was paid with, matched by the position that
    // EfetuaPagamento stored.
    for (const TVUVuECFVirtualClassPagamentoCupom* p : m_cupom.Pagamentos())
        usada = usada || p->PosFPG == posicao;
    if (!usada)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + forma->Descricao
                           + QStringLiteral(" não foi utilizada no Cupom anterior"));
    ++NumGNF;
    ++NumCDC;
    Protegido([&] {
        const double subtotal = GetSubTotal();
        SetEstadoECFVirtual(estRelatorio);
        AoAbrirCupomVinculado(coo, *forma, CodComprovanteNaoFiscal, subtotal, Valor);
        AbreDocumento();
    });
}

void TVUVuECFVirtualClass::FechaRelatorio()
{
    GravaLog(QStringLiteral("FechaRelatorio"));
    // Closing with no report open is not an error and changes nothing, so it can be called just in
    // case.
    if (Estado != estRelatorio)
        return;
    Protegido([&] {
        SetEstadoECFVirtual(estLivre);
        AoFecharRelatorio();
        GravaArqINI();
    });
}

// ---- other operations ------------------------------------------------------------------------------------------

void TVUVuECFVirtualClass::MudaHorarioVerao()
{
    GravaLog(QStringLiteral("MudaHorarioVerao"));
    // One flag changes here, so it is put back by hand if the save fails instead of reloading the
    // whole file.
    HorarioVerao = !HorarioVerao;
    try {
        GravaArqINI();
    } catch (...) {
        HorarioVerao = !HorarioVerao;
        throw;
    }
}

void TVUVuECFVirtualClass::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    // The underlying operation is a toggle, so asking for the setting already in force must not
    // reach it.
    if (EHorarioVerao != GetHorarioVerao())
        MudaHorarioVerao();
}

void TVUVuECFVirtualClass::IdentificaOperador(const QString& Nome)
{
    Operador = Nome;
}

// Each call replaces the earlier text. "App 1.0" with "abc" gives "App 1.0|abc"; without a name
// the MD5 stands alone, with no bar.
void TVUVuECFVirtualClass::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    PAF = NomeVersao;
    if (!MD5.isEmpty()) {
        if (!PAF.isEmpty())
            PAF += QLatin1Char('|');
        PAF += MD5;
    }
}

void TVUVuECFVirtualClass::CortaPapel(bool)
{
    LogComando();
}

QString TVUVuECFVirtualClass::TraduzirTag(const QString& Tag)
{
    return Tag;
}

QString TVUVuECFVirtualClass::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    // The closing tag is made by dropping the first character of Tag, which is taken to be its
    // opening bracket. The closing tag passes through TraduzirTag here; the opening one goes out
    // as given.
    return Tag + Conteudo + TraduzirTag(QStringLiteral("</") + Tag.mid(1));
}

} // namespace tavoren
