/*
 * Advances receivable titles by crediting their value to a cash desk and debiting the fees, then
 * marking each title as advanced. One SQL fragment defines the fee columns; it is placed both in
 * the calculation for a single edited row and in the statement that reads each locked title, so
 * the two agree for the same inputs. The anticipation validates the configuration, locks the whole
 * list, and then handles the titles one by one. Some checks fall inside that loop, after earlier
 * titles have been written, so a refusal there depends on the surrounding transaction to undo
 * them.
 */
#include "UnAntecipacaoTitulos.h"

#include "UnBaixaDocumentos.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// Indexed by the numeric value of TTipoTituloAntecipacao, so the order must follow the enum: 0, 1,
// 2.
const char* const kNomesTipo[] = {"Cheque", "Boleto", "Cartão"};

QString Calculo(bool Compostos) { return Compostos ? QStringLiteral("C") : QStringLiteral("S"); }

// Text that does not parse becomes zero, and a fee of zero posts no movement.
TDecimal Decimal(const pg::Result& r, int linha, int coluna)
{
    return TDecimal::DeTexto(r.text(linha, coluna)).value_or(TDecimal());
}

// The column name is spliced into the statement because a name cannot be bound as a value; pass
// only literals from the code. The row with the lowest confcontacod is used, and a null column or
// an empty table both give 0, which the callers treat as not configured.
int ContaConfigurada(TDatabase& Banco, const char* Coluna)
{
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select coalesce(%1, 0) from confconta order by confcontacod limit 1")
                   .arg(QLatin1String(Coluna)));
    return r.rows() ? r.text(0, 0).toInt() : 0;
}

bool TipoMovimentoExiste(TDatabase& Banco, const QString& Sigla)
{
    return ExecutarSQL(Banco, QStringLiteral("select 1 from tcxmv where tcxmvsigla = :0 limit 1"), {Sigla}).rows() > 0;
}

} // namespace

// The lists are static, so the returned reference stays valid after the call. Cheque leaves the
// switch and shares the final return with any value outside the enum.
const QStringList& DocumentosTipoAntecipacao(TTipoTituloAntecipacao Tipo)
{
    static const QStringList cheque{QStringLiteral("CH")}, boleto{QStringLiteral("BO")},
        cartao{QStringLiteral("POSC"), QStringLiteral("POSD"), QStringLiteral("POST"), QStringLiteral("TEFC"),
               QStringLiteral("TEFD")};
    switch (Tipo) {
    case TTipoTituloAntecipacao::Boleto:
        return boleto;
    case TTipoTituloAntecipacao::Cartao:
        return cartao;
    case TTipoTituloAntecipacao::Cheque:
        break;
    }
    return cheque;
}

QString SiglaMovimentoAntecipacao(TTipoTituloAntecipacao Tipo)
{
    switch (Tipo) {
    case TTipoTituloAntecipacao::Boleto:
        return QStringLiteral("ANBO");
    case TTipoTituloAntecipacao::Cartao:
        return QStringLiteral("ANCR");
    case TTipoTituloAntecipacao::Cheque:
        break;
    }
    return QStringLiteral("ANCH");
}

// A fragment of a select list, not a whole statement: docv and docdvenc must be in scope where it
// is placed. The date is passed twice because two functions use it, and the values of TaxaCartao
// follow in the place where its text stands. The card fee is rounded here, before any net value is
// taken: 2.5 % of 1000.00 gives 25.00.
TTrechoSQL SQLTaxasAntecipacao(const QVariant& Taxa, const QVariant& Data, bool Compostos,
                               const TTrechoSQL& TaxaCartao)
{
    // Markers are bound in order of appearance: each value as often as it is written.
    return TTrechoSQL(QStringLiteral("f_dias_antecipacao(cast(:0 as date), cast(docdvenc as date)) as numdias, "
                                     "f_taxa_antecipacao(docv, cast(:1 as numeric), cast(:2 as date), "
                                     "cast(docdvenc as date), :3) as vltaxa, round(docv * "),
                      {Data, Taxa, Data, Calculo(Compostos)}) +
           TaxaCartao + QStringLiteral(" / 100, 2) as vltaxacartao");
}

TTaxasAntecipacao CalcularTaxasAntecipacao(TDatabase& Banco, TDecimal Valor, QDate Vencimento, TDecimal Taxa,
                                           QDate Data, bool Compostos, TDecimal TaxaCartao)
{
    const TTrechoSQL taxaCartao(QStringLiteral("cast(:0 as numeric)"), {TaxaCartao.Texto()});
    const TTrechoSQL s =
        TTrechoSQL(QStringLiteral("select numdias, vltaxa, vltaxacartao, docv - vltaxa - vltaxacartao from (select "
                                  "docv, ")) +
        SQLTaxasAntecipacao(Taxa.Texto(), Data, Compostos, taxaCartao) +
        TTrechoSQL(QStringLiteral(" from (select cast(:0 as numeric) as docv, cast(:1 as date) as docdvenc) d) a"),
                   {Valor.Texto(), Vencimento});
    const pg::Result r = ExecutarSQL(Banco, s.Texto, s.Valores);
    // Values are listed in the order the fields of TTaxasAntecipacao are declared. There is always
    // a row to read, since the derived table has exactly one.
    return {r.text(0, 0).toInt(), Decimal(r, 0, 1), Decimal(r, 0, 2), Decimal(r, 0, 3)};
}

// Only reads, and throws at the first thing lacking. A screen may call it early, but
// AnteciparTitulos repeats it in its own transaction.
void ValidarAntecipacao(TDatabase& Banco, const TAntecipacao& A)
{
    if (A.Caixa <= 0)
        throw TRecusaAntecipacao(QStringLiteral("Informe o Caixa."), true, true);
    if (ContaConfigurada(Banco, "confcontaanteciptittaxa") < 1)
        throw TRecusaAntecipacao(QStringLiteral("Para essa operação é necessário cadastrar conta de taxa para "
                                                "antecipação de título."),
                                 false);
    // Only cards carry an operation fee, so the other kinds can be anticipated without that
    // account being configured.
    const bool cartao = A.Tipo == TTipoTituloAntecipacao::Cartao;
    if (cartao && ContaConfigurada(Banco, "confcontataxacartao") < 1)
        throw TRecusaAntecipacao(QStringLiteral("Para essa operação é necessário cadastrar conta de taxa de operação "
                                                "para antecipação de cartão."),
                                 false);
    const QString sigla = SiglaMovimentoAntecipacao(A.Tipo);
    if (!TipoMovimentoExiste(Banco, sigla))
        throw TRecusaAntecipacao(QStringLiteral("Para essa operação é necessário cadastrar tipo de movimentação de "
                                                "caixa \"%1\" para antecipação de %2.")
                                     .arg(sigla, QString::fromUtf8(kNomesTipo[int(A.Tipo)])),
                                 false);
    if (ExecutarSQL(Banco, QStringLiteral("select 1 from cx where cxcod = :0"), {A.Caixa}).rows() == 0)
        throw TRecusaAntecipacao(QStringLiteral("Caixa %1 não cadastrado.").arg(A.Caixa), true, true);
}

QList<int> AnteciparTitulos(TDatabase& Banco, const TAntecipacao& A, const QList<TTituloAntecipacao>& Titulos)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The configuration is tested before the empty list, so a missing account is reported even
        // when no title is selected.
        ValidarAntecipacao(Banco, A);
        if (Titulos.isEmpty())
            throw TRecusaAntecipacao(QStringLiteral("Selecione ao menos um Título."), false);
        QList<std::pair<int, int>> chaves;
        for (const TTituloAntecipacao& t : Titulos)
            chaves.append({t.Empresa, t.Codigo});
        // Both conditions must hold on the row as locked: status 'LA' and no settlement. The
        // message is built from that locked row, so it shows the status found now, not the one the
        // list displayed.
        TCondicaoTitulos condicao;
        condicao.Status = {QStringLiteral("LA")};
        condicao.SemBaixa = true;
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais aguardando baixa (situação %3): foi "
                                  "alterado em outra estação. Antecipação cancelada.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        // The whole list is locked before the first movement is posted, so a title changed
        // elsewhere stops the operation before any writing.
        TravarTitulos(Banco, chaves, condicao);

        const bool cartao = A.Tipo == TTipoTituloAntecipacao::Cartao;
        const int contaTaxa = ContaConfigurada(Banco, "confcontaanteciptittaxa");
        // Stays 0 for the other kinds; the posting below tests the kind first, so this 0 is never
        // used as an account.
        const int contaCartao = cartao ? ContaConfigurada(Banco, "confcontataxacartao") : 0;
        const int tipoMovimento = TipoMovimentoCaixa(Banco, SiglaMovimentoAntecipacao(A.Tipo));
        QList<int> movimentos;
        for (const TTituloAntecipacao& t : Titulos) {
            if (!t.Data.isValid())
                throw TRecusaAntecipacao(QStringLiteral("Informe a data de antecipação do título %1.").arg(t.Codigo),
                                         true);
            // Tested for each title because every one carries its own date: a list may mix days on
            // which the desk is open and closed.
            if (!DataAposFechamento(Banco, A.Caixa, t.Data))
                throw TRecusaAntecipacao(MensagemCaixaFechado(t.Data), true, true);
            // The title as locked, with its amounts for the rate and date it is anticipated at; a card rate only
            // for card titles (on another kind it would be a fee posted on no account).
            const TTrechoSQL s =
                TTrechoSQL(QStringLiteral("select docv, docnum, doc_conta_id, doc_cc_id, doctccod, tctdoc, doctipo, "
                                          "numdias, vltaxa, vltaxacartao, docv - vltaxa - vltaxacartao from ("
                                          "select docv, coalesce(docnum, '') as docnum, coalesce(doc_conta_id, 0) as "
                                          "doc_conta_id, coalesce(doc_cc_id, 0) as doc_cc_id, coalesce(doctccod, 0) "
                                          "as doctccod, trim(coalesce(tctdoc, '')) as tctdoc, trim(doctipo) as "
                                          "doctipo, ")) +
                SQLTaxasAntecipacao(t.Taxa.Texto(), t.Data, A.Compostos,
                                    TTrechoSQL(QStringLiteral("cast(:0 as numeric)"),
                                               {(cartao ? t.TaxaCartao : TDecimal()).Texto()})) +
                TTrechoSQL(QStringLiteral(" from doc left join tc on tccod = doctccod "
                                          "where docempparcod = :0 and doccod = :1) a"),
                           {t.Empresa, t.Codigo});
            // Columns are read by position below: 0 value, 1 number, 2 account, 3 cost centre, 4
            // and 5 collection type and its document, 6 title type, 8 fee, 9 card fee. Keep the
            // indexes in step with the outer select.
            const pg::Result r = ExecutarSQL(Banco, s.Texto, s.Valores);
            const QString numero = r.text(0, 1);
            // Checks the stored title against the requested kind, so a 'BO' title in a cheque
            // anticipation is refused. The left join still returns a title without a collection
            // type; its document is then empty and it is refused here, with its number in the
            // message.
            if (!DocumentosTipoAntecipacao(A.Tipo).contains(r.text(0, 5)) ||
                (r.text(0, 6) != QLatin1String("CRC") && r.text(0, 6) != QLatin1String("CRO")))
                throw TRecusaAntecipacao(QStringLiteral("O Documento: %1 (Cod.Lanc %2) não é um título a receber de "
                                                        "%3.")
                                             .arg(numero)
                                             .arg(t.Codigo)
                                             .arg(QString::fromUtf8(kNomesTipo[int(A.Tipo)])),
                                         false);
            // One movement record serves all postings of the title; lancar changes only direction,
            // value and account, and the rest is shared.
            TMovimentoCaixa m;
            m.Empresa = t.Empresa;
            m.Caixa = A.Caixa;
            m.Tipo = tipoMovimento;
            m.Usuario = A.Usuario;
            m.NumeroDocumento = numero;
            m.CentroCusto = r.text(0, 3).toInt();
            m.Titulo = t.Codigo;
            m.TipoCobranca = r.text(0, 4).toInt();
            m.Conciliacao = t.Data;
            m.ObservacaoHistorico = QStringLiteral("Movimento referente a Antecipação de Títulos.");
            m.HistoricoFechado = true;
            // Collects the codes in posting order, which both the returned list and the link
            // stored on the title depend on.
            const auto lancar = [&](QChar direcao, TDecimal valor, int conta) {
                m.Direcao = direcao;
                m.Valor = valor;
                m.Conta = conta;
                movimentos.append(LancarMovimentoCaixa(Banco, m));
            };
            // Credits the full value, not the net, and does so for every title. A card title of
            // 1000.00 with fees of 30.00 and 25.00 posts C 1000.00, D 30.00 and D 25.00, leaving
            // 945.00 on the desk.
            lancar(QLatin1Char('C'), Decimal(r, 0, 0), r.text(0, 2).toInt());
            if (const TDecimal taxa = Decimal(r, 0, 8); taxa > TDecimal())
                lancar(QLatin1Char('D'), taxa, contaTaxa);
            if (const TDecimal taxa = Decimal(r, 0, 9); cartao && taxa > TDecimal())
                lancar(QLatin1Char('D'), taxa, contaCartao);

            // Must follow the postings, because doccxmvcod takes the last code: the card fee's if
            // one was posted, else the anticipation fee's, else the credit's. The credit is
            // unconditional, so that code always belongs to this title. For kinds other than card
            // a rate given in the list is stored as zero, matching the calculation above.
            ExecutarSQL(Banco,
                        QStringLiteral("update doc set docsta = 'AN', docdsta = localtimestamp, "
                                       "docdonodt = localtimestamp, docfunparcod = :0, docantecipusuparcod = :1, "
                                       "docdonousuparcod = :2, docdonocxcod = :3, doctaxaantecip = :4, "
                                       "docantecipdt = :5, doctaxacartao = :6, doccxmvcod = :7 "
                                       "where docempparcod = :8 and doccod = :9"),
                        {A.Usuario, A.Usuario, A.Usuario, A.Caixa, t.Taxa.Texto(), t.Data,
                         (cartao ? t.TaxaCartao : TDecimal()).Texto(), movimentos.last(), t.Empresa, t.Codigo});
            // Called after the update, when the title row already holds its new status, desk and
            // rates.
            GravarHistoricoTitulo(Banco, t.Empresa, t.Codigo, A.Usuario);
        }
        // Holds one to three codes per title, so positions in it do not line up with positions in
        // Titulos.
        return movimentos;
    });
}

} // namespace tavoren
