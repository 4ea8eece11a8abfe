// The coupon operations of the fiscal printer component: open, sell, subtotal, pay, close and cancel, each run as
// its steps in order through Executar.

#include "VUVuECF.h"

#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"

#include <cmath>

namespace tavoren {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString booleano(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }

// Mirror amounts: ',' decimal and '.' thousands whatever the workstation says.
QString valor(const QString& mascara, double v) { return FormatFloat(mascara, v, u',', u'.'); }

// The pair "\r\n" must be collapsed first: replacing '\r' on its own before it would turn one
// break into two. '|' also counts as a line break, so "a\r\nb|c" becomes "a\nb\nc".
QString quebras(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return t;
}

} // namespace

// Runs on the caller's stack and returns only when every step is done, which is why the operations
// below can let their steps capture locals by reference and pass values to one another through
// them. An exception from a Preparar step leaves before the driver is touched and does not reach
// Operacao.Erro; one from a Concluir step also goes straight to the caller, with the printer
// command already carried out.
void TVUVuECF::Executar(const TOperacao& Operacao)
{
    NomearComando(Operacao.Comando);
    for (const auto& passo : Operacao.Preparar)
        passo();
    // Reads made while preparing named themselves; the driver's command goes to the log under the operation.
    NomearComando(Operacao.Comando);
    // Only the driver call is covered, and only for exceptions derived from std::exception;
    // anything else bypasses the error handler.
    try {
        Operacao.Driver();
    } catch (const std::exception&) {
        bool tratado = false;
        if (Operacao.Erro)
            Operacao.Erro(tratado);
        // An error that the handler marks as treated does not end the operation: the Concluir
        // steps still run, so the mirror, the RFD and the "Depois" event proceed as after a normal
        // command. Without a handler, or if it leaves the flag false, the original exception is
        // rethrown.
        if (!tratado)
            throw;
    }
    for (const auto& passo : Operacao.Concluir)
        passo();
}

// Each use of m_rfd in these operations stands behind this test, which covers both a missing RFD
// object and an inactive one.
bool TVUVuECF::RFDAtivo() const
{
    return m_rfd && m_rfd->Ativo();
}

void TVUVuECF::VerificaAAC()
{
    // Dropping the cached serial number makes every coupon opening read it from the printer again.
    // AtualizaGTAAC then reuses that value for the rest of the coupon.
    m_numSerieCache.clear();
    if (!m_aac)
        return;
    if (m_numSerieCache.isEmpty())
        m_numSerieCache = NumSerie();
    int resultado = 0;
    if (VerificarApenasNumeroSerieNoAAC)
        resultado = m_aac->AchaIndiceECF(m_numSerieCache);
    else {
        // The grand total is read from the printer only when it is going to be compared; with
        // VerificarApenasNumeroSerieNoAAC set, finding the serial number is enough.
        double grandeTotal = GrandeTotal();
        resultado = m_aac->VerificarGTECF(m_numSerieCache, grandeTotal);
    }
    // Both codes throw. As AbreCupom calls this while preparing, the coupon is not opened and the
    // consumer has not been stored yet.
    if (resultado == -1)
        throw EVUVuAAC_NumSerieNaoEncontrado(
            QStringLiteral("ECF de Número de série %1 não encontrado no Arquivo Auxiliar Criptografado.").arg(m_numSerieCache));
    if (resultado == -2)
        throw EVUVuAAC_ValorGTInvalido(QStringLiteral("Divergência no Valor do Grande Total."));
}

// The sale, subtotal, payment, closing and cancelling steps call this while preparing; AbreCupom
// does the full VerificaAAC instead.
void TVUVuECF::RecarregaAAC()
{
    if (m_aac)
        m_aac->VerificarReCarregarArquivo();
}

void TVUVuECF::AtualizaGTAAC()
{
    // When only the serial number is checked, the stored grand total is not compared, so there is
    // nothing to keep up to date.
    if (!m_aac || VerificarApenasNumeroSerieNoAAC)
        return;
    // This runs after the driver has carried out its command. A paper-out error while reading the
    // printer is therefore swallowed, so that a finished sale or cancellation is not reported as
    // failed; the file simply does not get the new total in this call. Other exceptions still
    // propagate.
    try {
        // The cache can be empty here if VerificaAAC has not run on this object, for example when
        // the coupon was opened earlier by another instance.
        if (m_numSerieCache.isEmpty())
            m_numSerieCache = NumSerie();
        m_aac->AtualizarGTECF(m_numSerieCache, GrandeTotal());
    } catch (const EVUVuECFSemPapel&) {
    }
}

void TVUVuECF::BobinaDocumento(const QString& Operacao, const QString& Titulo, const QString& CPF_CNPJ)
{
    if (!BobinaEmUso())
        return;
    m_bobina.operacao = Operacao;
    BobinaNovoDocumento();
    if (!CPF_CNPJ.trimmed().isEmpty()) {
        // The label takes 21 characters, so a 14-digit CNPJ gives a 35-character line; anything
        // beyond the mirror's width is cut rather than wrapped.
        BobinaAdicionaLinhas((QStringLiteral("CPF/CNPJ Consumidor: ") + CPF_CNPJ).left(m_bobina.colunas));
        BobinaAdicionaLinhas(QStringLiteral("<hr>"));
    }
    BobinaTitulo(Titulo);
}

void TVUVuECF::RFDDocumento(const QString& Denominacao)
{
    if (RFDAtivo())
        m_rfd->Documento(Denominacao);
}

// Throws instead of returning null, so callers may use the result without testing it. The Cupom
// Vinculado permission is checked only when ImprimeVinculado asks for one.
TVUVuECFFormaPagamento* TVUVuECF::FormaPagamentoValida(const QString& Codigo, bool ImprimeVinculado)
{
    TVUVuECFFormaPagamento* forma = AchaFPGIndice(Codigo);
    if (!forma)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: %1 inválida").arg(Codigo));
    if (ImprimeVinculado && !forma->PermiteVinculado)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: %1 \nnão permite Cupom Vinculado").arg(Codigo));
    return forma;
}

// Clears what one coupon gathers for its footer, so that it cannot appear on the next one. Closing
// and cancelling call it as a Concluir step: if the driver fails and the error is not treated, the
// message and the consumer stay in place for another attempt.
void TVUVuECF::LimparPorCupom()
{
    m_mensagemRodape.clear();
    m_ecf->Consumidor().Zera();
    m_ecf->InfoRodapeCupom().Clear();
}

// ---- AbreCupom -------------------------------------------------------------------------------------------------

void TVUVuECF::AbreCupom(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco, bool ModoPreVenda)
{
    TOperacao op;
    op.Comando = QStringLiteral("AbreCupom( ") + CPF_CNPJ + QStringLiteral(", ") + Nome + QStringLiteral(", ") + Endereco
                 + QStringLiteral(" )");
    // The RFD and AAC checks come first because either may refuse the opening, and nothing about
    // the new coupon has been stored at that point.
    op.Preparar = {
        [&] {
            if (RFDAtivo())
                m_rfd->VerificaParametros();
        },
        [&] { VerificaAAC(); },
        [&] {
            if (OnAntesAbreCupom)
                OnAntesAbreCupom(CPF_CNPJ, Nome, Endereco);
        },
        [&] {
            // Nome and Endereco count only together with a document. With a blank CPF_CNPJ this
            // step leaves the consumer object as it is, so data assigned before the opening
            // remains in effect. The text is stored in the printer's code page, and FechaCupom
            // decodes it again.
            if (!CPF_CNPJ.trimmed().isEmpty())
                m_ecf->Consumidor().AtribuiConsumidor(CPF_CNPJ, CodificarPaginaDeCodigo(Nome),
                                                      CodificarPaginaDeCodigo(Endereco));
        },
        [&] {
            // Identifying the operator is a best effort: any failure is discarded and the coupon
            // is opened all the same.
            if (m_operadorAlterado) {
                try {
                    IdentificaOperador(Operador());
                } catch (...) {
                }
            }
        }};
    op.Driver = [&] {
        // Must be set before the driver opens the coupon. SubtotalizaCupom sets it back to false.
        m_ecf->ModoPreVenda = ModoPreVenda;
        m_ecf->AbreCupom();
    };
    op.Erro = OnErrorAbreCupom;
    op.Concluir = {
        [&] {
            // The mirror document and the RFD record are written before OnDepoisAbreCupom fires,
            // so a handler finds both already updated.
            BobinaDocumento(QStringLiteral("abrecupom"),
                            m_modelo == ecfNaoFiscal ? QStringLiteral("CUPOM NAO FISCAL") : QStringLiteral("CUPOM FISCAL"),
                            CPF_CNPJ);
            if (BobinaEmUso())
                BobinaAdicionaLinhas(m_bobina.cabecalhoItem);
        },
        [&] {
            if (RFDAtivo())
                m_rfd->AbreCupom();
        },
        [&] {
            if (OnDepoisAbreCupom)
                OnDepoisAbreCupom(CPF_CNPJ, Nome, Endereco);
        }};
    Executar(op);
}

// ---- VendeItem -------------------------------------------------------------------------------------------------

void TVUVuECF::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaICMS, double Qtd,
                         double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                         const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento)
{
    const QString aliquota = AliquotaICMS.trimmed().toUpper();
    QString descAcr = DescontoAcrescimo.trimmed().toUpper();
    // The defaults here and for the type below also guarantee at least one character, which the
    // [0] tests further down depend on.
    if (descAcr.isEmpty())
        descAcr = QStringLiteral("D");
    const QString tipoDescAcr = TipoDescontoAcrescimo.isEmpty() ? QStringLiteral("%") : TipoDescontoAcrescimo;
    const QString unidade = Unidade.trimmed().isEmpty() ? QStringLiteral("UN") : Unidade;
    // Not const, because the preparation may still raise it. All later steps share this variable,
    // so the driver, the mirror, the events and the RFD see the adjusted quantity, while
    // op.Comando, built before that, logs the merely rounded one.
    double qtd = ArredondaMeio(Qtd, DecimaisQtd());
    const double unitario = ArredondaMeio(ValorUnitario, DecimaisPreco());
    // A separate copy goes through AchaICMSAliquota and on to OnAntesVendeItem and the driver. The
    // mirror, OnDepoisVendeItem and the RFD keep working from aliquota, the caller's own text
    // trimmed and in upper case.
    QString indice = aliquota;

    TOperacao op;
    op.Comando = QStringLiteral("VendeItem( ") + Codigo + QStringLiteral(" , ") + Descricao + QStringLiteral(" , ")
                 + aliquota + QStringLiteral(" , ") + FloatToStr(qtd) + QStringLiteral(" , ") + FloatToStr(unitario)
                 + QStringLiteral(" , ") + FloatToStr(ValorDescontoAcrescimo) + QStringLiteral(" , ") + unidade
                 + QStringLiteral(" , ") + tipoDescAcr + QStringLiteral(" , ") + descAcr + QStringLiteral(" , ")
                 + QString::number(CodDepartamento) + QStringLiteral(" )");
    op.Preparar = {
        [&] { RecarregaAAC(); },
        [&] {
            // The tests see the rounded values: with three decimals, a quantity of 0.0004 has
            // already become 0 and is refused.
            if (qtd <= 0)
                throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser superior a 0."));
            if (unitario <= 0)
                throw EVUVuECFCMDInvalido(QStringLiteral("Valor Unitario deve ser superior a 0."));
            if (ValorDescontoAcrescimo < 0)
                throw EVUVuECFCMDInvalido(QStringLiteral("ValorDescontoAcrescimo deve ser positivo"));
            if (aliquota.isEmpty())
                throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota de ICMS não pode ser vazia."));
            if (descAcr[0] != u'A' && descAcr[0] != u'D')
                throw EVUVuECFCMDInvalido(QStringLiteral("DescontoAcrescimo deve ser \"A\"-Acrescimo, ou \"D\"-Desconto"));
            if (tipoDescAcr[0] != u'%' && tipoDescAcr[0] != u'$')
                throw EVUVuECFCMDInvalido(
                    QStringLiteral("TipoDescontoAcrescimo deve ser \"%\"-Porcentagem, ou \"$\"-Valor"));
        },
        [&] { AchaICMSAliquota(indice); },
        [&] {
            // Needed only when the adjustment is switched on and the printer does not round by
            // itself.
            if (!ArredondaPorQtd() || Arredonda())
                return;
            // A printer that truncates the item total: grow the quantity by its last decimal until the truncated
            // total reaches the rounded one.
            const double passo = std::pow(10.0, -DecimaisQtd());
            // Works in cents. Rounding to nine places first removes binary noise: 0.29 * 100 is
            // held as 28.999999999999996 and would otherwise be truncated to 28 instead of 29.
            auto truncado = [&](double q) { return std::trunc(ArredondaABNT(q * unitario * 100, 9)); };
            const double alvo = std::trunc(qtd * unitario * 100 + 0.5);
            // With three decimals, 0.333 x 2.99 is 99.567 cents: truncated 99, target 100. The
            // loop tries 0.334 (99.866, still 99) and then 0.335 (100.165, so 100), and the item
            // is sold with 0.335.
            while (truncado(qtd) < alvo) {
                const double proxima = ArredondaMeio(qtd + passo, DecimaisQtd());
                const double t = truncado(proxima);
                // When the unit price is high, one step may jump over the target, and the last
                // quantity that does not exceed it is kept. 0.003 x 25.55 is 7.665 cents with
                // target 8, but 0.004 gives 10.22, so 0.003 stays.
                if (t > alvo)
                    break;
                qtd = proxima;
                if (t == alvo)
                    break;
            }
        },
        [&] {
            if (OnAntesVendeItem)
                OnAntesVendeItem(Codigo, Descricao, indice, qtd, unitario, ValorDescontoAcrescimo, unidade, tipoDescAcr,
                                 descAcr);
        }};
    op.Driver = [&] {
        // Only the driver receives the description in the printer's code page; the mirror and the
        // RFD take the program text.
        m_ecf->VendeItem(Codigo, CodificarPaginaDeCodigo(Descricao), indice, qtd, unitario, ValorDescontoAcrescimo,
                         unidade, tipoDescAcr, descAcr, CodDepartamento);
    };
    op.Erro = OnErrorVendeItem;
    op.Concluir = {
        [&] { AtualizaGTAAC(); },
        [&] {
            if (BobinaEmUso()) {
                m_bobina.operacao = QStringLiteral("vendeitem");
                // Receives aliquota rather than indice, so the paper mirror shows the rate as the
                // caller wrote it.
                BobinaItem(Codigo, Descricao, aliquota, qtd, unitario, ValorDescontoAcrescimo, unidade, tipoDescAcr,
                           descAcr);
            }
        },
        [&] {
            if (OnDepoisVendeItem)
                OnDepoisVendeItem(Codigo, Descricao, aliquota, qtd, unitario, ValorDescontoAcrescimo, unidade,
                                  tipoDescAcr, descAcr);
        },
        [&] {
            if (!RFDAtivo())
                return;
            QString codigo;
            if (aliquota.startsWith(u'F'))
                codigo = QStringLiteral("F1");
            else if (aliquota.startsWith(u'I'))
                codigo = QStringLiteral("I1");
            else if (aliquota.startsWith(u'N'))
                codigo = QStringLiteral("N1");
            else {
                // The lookup takes a modifiable string, so it gets its own copy and aliquota stays
                // intact.
                QString texto = aliquota;
                // The code is the sequence in two digits, the type, and the rate times 100 in four
                // digits: sequence 1, type "T" and 18% give "01T1800". A rate that is not found
                // leaves the code empty.
                if (TVUVuECFAliquota* a = AchaICMSAliquota(texto))
                    codigo = QString::number(a->Sequencia).rightJustified(2, u'0') + a->Tipo()
                             + QString::number(qint64(ArredondaABNT(a->Aliquota * 100, 0))).rightJustified(4, u'0');
            }
            double descontoAcrescimo = 0;
            if (ValorDescontoAcrescimo != 0) {
                // The RFD wants a signed amount, so a percentage is first turned into money: 2 x
                // 10.00 with 10% gives 2.00, recorded as -2.00 for a discount and 2.00 for a
                // surcharge.
                if (tipoDescAcr[0] == u'%')
                    descontoAcrescimo =
                        ArredondaMeio(ArredondaABNT(qtd * unitario, 2) * ValorDescontoAcrescimo / 100, 2);
                else
                    descontoAcrescimo = ValorDescontoAcrescimo;
                if (descAcr == QLatin1String("D"))
                    descontoAcrescimo = -descontoAcrescimo;
            }
            m_rfd->VendeItem(Codigo, Descricao, qtd, unitario, unidade, descontoAcrescimo, codigo);
        }};
    Executar(op);
}

// Repeats the printer's own arithmetic, rounding or truncating according to Arredonda(), so that
// the mirrored amounts agree with the paper. VendeItem calls it only after the driver's command,
// with the quantity that was sent.
void TVUVuECF::BobinaItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaICMS, double Qtd,
                          double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                          const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo)
{
    ++m_bobina.itens;
    const bool arredonda = Arredonda();
    // Whole quantities appear without decimals, others with three: 2 gives "2" and 1.5 gives
    // "1,500".
    const QString qtd = Qtd != std::trunc(Qtd) ? valor(QStringLiteral("###0.000"), Qtd)
                                               : valor(QStringLiteral("#######0"), Qtd);
    // A third decimal is shown only if the price has a fraction of a cent: 1.999 is 199.9 cents
    // and qualifies, while the tolerance stops binary noise in a price such as 0.29 from doing so.
    const bool tresCasas = std::fabs(ValorUnitario * 100 - std::round(ValorUnitario * 100)) > 1e-9;
    const QString unitario = tresCasas ? valor(QStringLiteral("##,##0.000"), ValorUnitario)
                                       : valor(QStringLiteral("###,##0.00"), ValorUnitario);
    // 0.333 x 2.99 is 0.99567, which prints as 1,00 on a rounding printer and as 0,99 on a
    // truncating one.
    const double total = arredonda ? ArredondaABNT(Qtd * ValorUnitario, 2) : TruncaCasas(Qtd * ValorUnitario, 2);
    // linha collects the filled fields while m remains the untouched mask. Both are passed each
    // time because the text already filled in, such as a description, can itself contain the field
    // letters.
    QString linha = m_bobina.mascaraItem;
    const QString& m = m_bobina.mascaraItem;
    linha = PreencherMascara(linha, m, u'I', false, QString::number(m_bobina.itens).rightJustified(3, u'0'));
    linha = PreencherMascara(linha, m, u'C', false, Codigo);
    linha = PreencherMascara(linha, m, u'D', false, Descricao);
    linha = PreencherMascara(linha, m, u'Q', true, qtd);
    linha = PreencherMascara(linha, m, u'U', false, Unidade);
    linha = PreencherMascara(linha, m, u'V', false, unitario);
    linha = PreencherMascara(linha, m, u'A', false, AliquotaICMS);
    linha = PreencherMascara(linha, m, u'T', true, valor(QStringLiteral("###,##0.00"), total));
    QString pedacos;
    // Cuts the filled mask into pieces of the mirror's width, since one item may span several
    // paper lines. The minimum of 1 keeps the loop advancing if the width is 0.
    for (int i = 0; i < linha.size(); i += std::max(m_bobina.colunas, 1))
        pedacos += linha.mid(i, std::max(m_bobina.colunas, 1)) + kCRLF;
    BobinaAdicionaLinhas(pedacos);

    if (ValorDescontoAcrescimo > 0) {
        double percentual = 0, valorDA = 0;
        if (TipoDescontoAcrescimo.startsWith(u'%')) {
            percentual = -ValorDescontoAcrescimo;
            // On a truncating printer, total times percentage is already in cents and loses its
            // fraction: 5% of 9.99 is 49.95, so -0.49. A rounding printer gives -0.50.
            valorDA = arredonda ? -ArredondaABNT(total * ValorDescontoAcrescimo / 100, 2)
                                : TruncaCasas(total * ValorDescontoAcrescimo, 0) / -100;
        } else {
            // For a discount given in money the percentage is derived for display: 1.00 on 20.00
            // shows as -5.00%.
            percentual = -ArredondaMeio(ValorDescontoAcrescimo / total * 100, 2);
            valorDA = -ValorDescontoAcrescimo;
        }
        QString rotulo = QStringLiteral("DESCONTO");
        // Both figures were computed as a discount, hence negative; a surcharge only flips their
        // signs.
        if (DescontoAcrescimo != QLatin1String("D")) {
            percentual = -percentual;
            valorDA = -valorDA;
            rotulo = QStringLiteral("ACRESCIMO");
        }
        const double novoTotal = ArredondaMeio(total + valorDA, 2);
        BobinaAdicionaLinhas(QStringLiteral("<table width=100%><tr><td align=left>") + rotulo + QLatin1Char(' ')
                             + valor(QStringLiteral("#0.00"), percentual) + QStringLiteral("%</td><td align=center>")
                             + valor(QStringLiteral("##,##0.00"), valorDA) + QStringLiteral("</td><td align=right>")
                             + valor(QStringLiteral("###,##0.00"), novoTotal) + QStringLiteral("</td></tr></table>"));
    }
}

// ---- SubtotalizaCupom ------------------------------------------------------------------------------------------

void TVUVuECF::SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape)
{
    // Signed: a positive value is a surcharge and a negative one a discount.
    const double da = ArredondaMeio(DescontoAcrescimo, 2);
    // Kept beyond this call, because FechaCupom falls back on it when it gets no message of its
    // own. It is stored before the driver runs, and LimparPorCupom empties it.
    m_mensagemRodape = quebras(MensagemRodape);
    double subtotal = 0;
    TOperacao op;
    op.Comando = QStringLiteral("SubtotalizaCupom( ") + FloatToStr(da) + QStringLiteral(" , ") + m_mensagemRodape
                 + QStringLiteral(" )");
    op.Preparar = {
        [&] {
            // Taken before the command, so the adjustment is added exactly once: a subtotal of
            // 50.00 with -5.00 gives 45.00 for the mirror. The extra printer read is skipped when
            // no mirror is kept.
            if (BobinaEmUso())
                subtotal = Subtotal() + da;
        },
        [&] { RecarregaAAC(); },
        [&] { m_ecf->ModoPreVenda = false; },
        [&] {
            if (OnAntesSubtotalizaCupom)
                OnAntesSubtotalizaCupom(da, MensagemRodape);
        }};
    op.Driver = [&] { m_ecf->SubtotalizaCupom(da, m_mensagemRodape); };
    op.Erro = OnErrorSubtotalizaCupom;
    op.Concluir = {
        [&] {
            // Only a surcharge leads to a new grand total being written to the auxiliary file; a
            // discount or a plain subtotal does not.
            if (da > 0)
                AtualizaGTAAC();
        },
        [&] {
            if (BobinaEmUso()) {
                m_bobina.subtotal = subtotal;
                BobinaSubtotal(da);
            }
        },
        [&] {
            if (RFDAtivo())
                m_rfd->SubTotalizaCupom(da);
        },
        [&] {
            if (OnDepoisSubtotalizaCupom)
                OnDepoisSubtotalizaCupom(da, m_mensagemRodape);
        }};
    Executar(op);
}

// ---- EfetuaPagamento -------------------------------------------------------------------------------------------

void TVUVuECF::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                               bool ImprimeVinculado, int CodMeioPagamento)
{
    const QString codigo = CodFormaPagto.trimmed();
    QString obs = Observacao;
    // The note has to be a single line: trailing blanks go first, then remaining breaks are
    // deleted without a replacement, so "a\r\nb" becomes "ab".
    while (!obs.isEmpty() && obs.back().isSpace())
        obs.chop(1);
    obs.remove(QLatin1Char('\r'));
    obs.remove(QLatin1Char('\n'));
    const double v = ArredondaMeio(Valor, 2);
    double totalPago = 0;
    TVUVuECFFormaPagamento* forma = nullptr;
    TOperacao op;
    op.Comando = QStringLiteral("EfetuaPagamento( ") + codigo + QStringLiteral(" , ") + FloatToStr(v)
                 + QStringLiteral(" , ") + obs + QStringLiteral(", ") + booleano(ImprimeVinculado) + QStringLiteral(", ")
                 + QString::number(CodMeioPagamento) + QStringLiteral(" )");
    op.Preparar = {
        [&] {
            // Reads the amount already paid before the driver registers this payment, so that v is
            // not counted twice: 20.00 paid earlier plus 30.00 now gives 50.00.
            if (BobinaEmUso())
                totalPago = v + TotalPago();
        },
        [&] { RecarregaAAC(); },
        [&] { forma = FormaPagamentoValida(codigo, ImprimeVinculado); },
        [&] {
            if (OnAntesEfetuaPagamento)
                OnAntesEfetuaPagamento(codigo, v, obs, ImprimeVinculado);
        }};
    op.Driver = [&] { m_ecf->EfetuaPagamento(codigo, v, obs, ImprimeVinculado, CodMeioPagamento); };
    op.Erro = OnErrorEfetuaPagamento;
    op.Concluir = {
        [&] {
            if (BobinaEmUso()) {
                m_bobina.totalPago = totalPago;
                // forma cannot be null here: FormaPagamentoValida ran while preparing and would
                // have thrown for an unknown code.
                BobinaPagamento(forma->Descricao, obs, v);
            }
        },
        [&] {
            if (RFDAtivo())
                m_rfd->EfetuaPagamento(forma->Descricao, v);
        },
        [&] {
            if (OnDepoisEfetuaPagamento)
                OnDepoisEfetuaPagamento(codigo, v, obs, ImprimeVinculado);
        }};
    Executar(op);
}

// ---- FechaCupom ------------------------------------------------------------------------------------------------

void TVUVuECF::FechaCupom(const QString& Observacao, int IndiceBMP)
{
    QString msg = Observacao.isEmpty() ? m_mensagemRodape : Observacao;
    // A reference to live data that LimparPorCupom empties in the last step, so all text taken
    // from the consumer is built now, before Executar.
    TVUVuECFConsumidor& consumidor = m_ecf->Consumidor();
    // The consumer is kept in the printer's code page for the drivers; the message stays program text.
    auto pecas = [&](bool primeiraComBarra) {
        QString t;
        auto adiciona = [&](const QString& rotulo, const QString& v) {
            if (v.isEmpty())
                return;
            // The leading bar separates the consumer from a message that precedes it. With
            // document 123, name ANA and no address, the result with true is "|CPF/CNPJ
            // consumidor: 123|Nome: ANA"; with false the first bar is missing. quebras later turns
            // the bars into line breaks.
            if (!t.isEmpty() || primeiraComBarra)
                t += QLatin1Char('|');
            t += rotulo + DecodificarPaginaDeCodigo(v);
        };
        adiciona(QStringLiteral("CPF/CNPJ consumidor: "), consumidor.Documento());
        adiciona(QStringLiteral("Nome: "), consumidor.Nome());
        adiciona(QStringLiteral("Endereco: "), consumidor.Endereco());
        return t;
    };
    QString consumidorBobina;
    // The consumer is added to the message only if it has not been sent and the printer does not
    // identify it in the footer. When the printer does, the message leaves it out, and the mirror
    // gets a copy of its own, limited to 8 lines, or it would be missing there.
    if (!consumidor.Enviado() && !IdentificaConsumidorRodape())
        msg += pecas(true);
    else if (IdentificaConsumidorRodape() && BobinaEmUso() && consumidor.Atribuido())
        consumidorBobina = AjustaLinhas(quebras(pecas(false)).trimmed(), m_bobina.colunas, 8);
    // Has to come after the consumer is appended, because its parts are joined with bars.
    msg = quebras(msg);
    const QString rodape = ComporRodape();
    if (!rodape.isEmpty())
        msg = rodape + QLatin1Char('\n') + msg;
    // The limit covers footer and message together. Zero or less means that the text goes on
    // without being fitted to the printer's columns.
    if (NumMaxLinhasRodape() > 0)
        msg = AjustaLinhas(msg, Colunas(), NumMaxLinhasRodape());

    TOperacao op;
    op.Comando = QStringLiteral("FechaCupom( ") + msg + QStringLiteral(" )");
    op.Preparar = {[&] { RecarregaAAC(); },
                   [&] {
                       if (OnAntesFechaCupom)
                           OnAntesFechaCupom(msg, IndiceBMP);
                   }};
    // PreparaTexto is applied only to what is sent, so msg remains program text for the mirror and
    // the events.
    op.Driver = [&] { m_ecf->FechaCupom(PreparaTexto(msg), IndiceBMP); };
    op.Erro = OnErrorFechaCupom;
    op.Concluir = {
        [&] {
            if (!BobinaEmUso())
                return;
            m_bobina.operacao = QStringLiteral("fechacupom");
            if (!consumidorBobina.isEmpty())
                BobinaAdicionaLinhas(consumidorBobina);
            // The mirror may have a different width from the printer, so the text is fitted again.
            // This overwrites msg, and OnDepoisFechaCupom then receives the mirror's version.
            msg = AjustaLinhas(msg, m_bobina.colunas, NumMaxLinhasRodape());
            BobinaAdicionaLinhas(msg + kCRLF + m_bobina.rodape);
        },
        [&] {
            if (RFDAtivo())
                m_rfd->FechaCupom();
        },
        [&] {
            // Fires before LimparPorCupom, so a handler can still read the consumer and the footer
            // message of the coupon just closed.
            if (OnDepoisFechaCupom)
                OnDepoisFechaCupom(msg, IndiceBMP);
        },
        [&] { LimparPorCupom(); }};
    Executar(op);
}

// ---- CancelaCupom ----------------------------------------------------------------------------------------------

void TVUVuECF::CancelaCupom(int NumCOOCancelar)
{
    // A snapshot from before the cancellation. The finishing steps need the state, value and
    // number of the coupon as they were, and the printer may answer differently once the command
    // is done.
    TVUVuECFEstado estado = estDesconhecido;
    double subtotal = 0;
    QString numero;
    TOperacao op;
    op.Comando = QStringLiteral("CancelaCupom");
    op.Preparar = {
        [&] {
            RecarregaAAC();
            if (RFDAtivo())
                m_rfd->VerificaParametros();
        },
        [&] {
            if (RFDAtivo() || BobinaEmUso()) {
                estado = Estado();
                subtotal = Subtotal();
                // Normalised to six digits: "123" becomes "000123", and text that is not a number
                // becomes "000000".
                numero = QString::number(NumCupom().trimmed().toInt()).rightJustified(6, u'0');
            }
        },
        [&] {
            if (OnAntesCancelaCupom)
                OnAntesCancelaCupom(this);
        }};
    op.Driver = [&] { m_ecf->CancelaCupom(NumCOOCancelar); };
    op.Erro = OnErrorCancelaCupom;
    op.Concluir = {
        [&] { AtualizaGTAAC(); },
        [&] {
            if (RFDAtivo())
                m_rfd->CancelaCupom(numero);
        },
        [&] { LimparPorCupom(); },
        [&] {
            if (!BobinaEmUso())
                return;
            m_bobina.operacao = QStringLiteral("cancelacupom");
            // The state read beforehand chooses the layout. A coupon still in sale or payment is
            // the document being mirrored, so the notice is added at its end; otherwise a new
            // document is started that names the cancelled coupon by its number and value.
            if (estado == estVenda || estado == estPagamento) {
                BobinaTitulo(QStringLiteral("*** CUPOM CANCELADO ***"));
                if (estado == estVenda)
                    BobinaAdicionaLinhas(QStringLiteral("<table width=100%><tr><td align=left>TOTAL R$</td><td "
                                                        "align=right><b>")
                                         + valor(QStringLiteral("###,##0.00"), subtotal)
                                         + QStringLiteral("</b></td></tr></table>"));
                BobinaAdicionaLinhas(m_bobina.rodape);
            } else {
                BobinaNovoDocumento();
                BobinaTitulo(QStringLiteral("*** CUPOM CANCELADO ***"));
                BobinaAdicionaLinhas(
                    QStringLiteral("<table width=100%><tr><td align=left>COO do Cupom Cancelado:</td><td align=right><b>")
                    + numero + QStringLiteral("</b></td></tr></table>") + kCRLF + kCRLF
                    + QStringLiteral("<table width=100%><tr><td align=left>Valor da Operacao  R$:</td><td "
                                     "align=right><b>")
                    + valor(QStringLiteral("#,###,##0.00"), subtotal) + QStringLiteral("</b></td></tr></table>") + kCRLF
                    + kCRLF + m_bobina.rodape);
            }
        },
        [&] {
            // Unlike in FechaCupom, the consumer and the footer message are already cleared when
            // this handler runs.
            if (OnDepoisCancelaCupom)
                OnDepoisCancelaCupom(this);
        }};
    Executar(op);
}

} // namespace tavoren
