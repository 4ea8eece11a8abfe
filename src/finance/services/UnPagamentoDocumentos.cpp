/*
 * Pays a list of payables with a list of received cheques and lays down a title for the
 * difference. ValidarPagamentoDocumentos checks the lists and the difference document beforehand;
 * PagarComDocumentos then does the work in one transaction. There the titles are locked and
 * compared with what the lists hold, the two totals are compared, and the result decides the path:
 * the payables are settled when the cheques cover them, and replaced by new ones when they do not.
 * The payment's number and time, taken once after the locks, mark the titles it settles or
 * creates.
 */
#include "UnPagamentoDocumentos.h"

#include "UnBaixaDocumentos.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QHash>
#include <QVariant>
#include <QVariantHash>

#include <stdexcept>

namespace tavoren {

namespace {

[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// The remark of every title lancar creates, the per-cheque payables included. It holds accented
// UTF-8 text, so it is converted with fromUtf8.
const char* const kObservacao = "DOCUMENTO LANÇADO REFERENTE A DIFERENÇA DE PAGAMETO COM CHEQUES DE TERCEIROS";

using TChave = std::pair<int, int>;

// What the payment reads of a title once locked.
struct TTituloLido {
    // The stored docv, without discount or interest; travar compares it with the value the list
    // carries.
    TDecimal Valor;
    QString Observacao, Documento;
    int CentroCusto = 0;
};

// Zero or a negative code stands for none and is bound as NULL.
QVariant OuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(); }
// Blank text becomes NULL too, and other text loses its outer spaces before it is stored.
QVariant OuNulo(const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed()); }

struct TCobranca {
    // BaixaAutomatica makes a difference title be born settled; LancaCaixa makes a settled title
    // post to the desk.
    bool BaixaAutomatica = false, LancaCaixa = false;
};

// An unknown collection type reads as false for both flags, so a difference title under it stays
// open and posts nothing.
TCobranca LerCobranca(TDatabase& Banco, int Codigo)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select coalesce(tcbaidoc, ''), coalesce(tclancx, '') "
                                                           "from tc where tccod = :0"),
                                     {Codigo});
    if (r.rows() == 0)
        return {};
    return {r.text(0, 0).trimmed() == QLatin1String("S"), r.text(0, 1).trimmed() == QLatin1String("S")};
}

// A row as the settlement takes it; what the title holds of its own (cost centre, remark) from `Lido`.
TTituloBaixa TituloBaixa(const TDocumentoPagamento& d, const TTituloLido& Lido = {})
{
    // Validation calls this without `Lido`, before any title is locked, so cost centre is 0 and
    // the remark empty there; the settlement passes what travar read.
    TTituloBaixa t;
    t.Empresa = d.Empresa;
    t.Codigo = d.Codigo;
    t.Numero = d.Numero;
    t.ValorPago = d.ValorPago();
    t.DescontoB = d.DescontoB;
    t.JurosB = d.JurosB;
    t.DataPagamento = d.DataPagamento;
    t.Conta = d.Conta;
    t.CentroCusto = Lido.CentroCusto;
    t.TipoCobranca = d.TipoCobranca;
    t.Banco = d.Banco;
    t.Agencia = d.Agencia;
    t.ContaCorrente = d.ContaCorrente;
    t.Observacao = Lido.Observacao;
    t.Status = d.Status;
    t.Valor = d.Valor;
    t.Parceiro = d.Parceiro;
    return t;
}

// What a difference document needs typed.
void ValidarDiferenca(const TDocumentoDiferenca& d)
{
    // The 2 tells the screen that the refusal concerns the difference document (0 is the payables,
    // 1 the receivables), and -1 that no list line is involved. The first field missing throws, so
    // the user is told of one at a time.
    const auto recusar = [](const char* m, const char* campo) {
        throw TRecusaPagamento(QString::fromUtf8(m), 2, -1, QString::fromLatin1(campo), true);
    };
    if (d.TipoCobranca <= 0)
        recusar("Selecione o Tipo de Cobrança para o documento de diferença que será lançado.", "EditTCCod");
    if (d.Conta <= 0)
        recusar("Selecione a Conta para o documento de diferença que será lançado.", "EditConta");
    if (d.CentroCusto <= 0)
        recusar("Selecione um Centro de Custo para o documento de diferença que será lançado.", "EditCC_id");
    if (!d.Vencimento.isValid())
        recusar("Informe a data de vencimento do documento de diferença que será lançado.", "MEditVenc");
}

class TPagamento {
public:
    // Keeps references, not copies: the connection and the payment must outlive the object.
    TPagamento(TDatabase& Banco, const TPagamentoDocumentos& P) : B(Banco), P(P) {}

    // The order is fixed: travar fills m_lidos, which the later steps read, and m_hora and m_id
    // must be set before any title is settled or created, since both are written to the titles.
    TResultadoPagamento Executar()
    {
        if (P.Pagar.Titulos.isEmpty())
            Recusar(QStringLiteral("Selecione ao menos um documento a Pagar."));
        if (P.Receber.Titulos.isEmpty())
            Recusar(QStringLiteral("Selecione ao menos um documento a Receber."));
        travar();
        TResultadoPagamento r;
        // The totals come from the lists, which travar has just matched against the stored values.
        // They are computed again here because validation ran earlier and outside these locks.
        r.Diferenca = CalcularDiferencaPagamento(TotalPagamento(P.Pagar.Titulos), TotalPagamento(P.Receber.Titulos));
        // Checked before the first write; when the totals match, the difference fields may stay
        // empty.
        if (!r.Diferenca.Tipo.isEmpty())
            ValidarDiferenca(P.Diferenca);
        m_hora = ObterDataHoraServidor(B);
        m_id = int(ObterProximoValorSequencia(B, QStringLiteral("seq_pagdoc")));
        r.Id = m_id;
        // The insert names no columns, so the four values must follow the order of the table's
        // columns. The party is that of the last payable in the list.
        ExecutarSQL(B, QStringLiteral("insert into pagdoc values (:0, :1, :2, :3)"),
                    {m_id, P.Pagar.Titulos.last().Devedor, m_hora, OuNulo(P.Usuario)});

        // The cheques fall short, so the payables are replaced, not settled: only the cheques go
        // through baixar. With 300.00 to pay and 180.00 in cheques, renegociar receives 120.00.
        if (r.Diferenca.Tipo == QLatin1String("CPF")) {
            r.Novos = renegociar(r.Diferenca.Valor);
            baixar(P.Receber, QStringLiteral("RECEBER"));
        } else {
            baixar(P.Pagar, QStringLiteral("PAGAR"));
            baixar(P.Receber, QStringLiteral("RECEBER"));
            // Cheques in excess leave a receivable with the paying company as both company and
            // party, linked to no installment. Equal totals create no title.
            if (r.Diferenca.Tipo == QLatin1String("CRO"))
                r.Novos << lancarDiferenca(QStringLiteral("CRO"), r.Diferenca.Valor, P.Empresa, P.Empresa, {});
        }
        return r;
    }

private:
    // Every title of both lists, in code order, each still open and as the list read it.
    void travar()
    {
        // Both lists go to a single locking call, so one code order covers payables and cheques
        // alike and two payments sharing titles do not lock them in opposite orders.
        QList<TChave> chaves;
        for (const TListaPagamento* l : {&P.Pagar, &P.Receber})
            for (const TDocumentoPagamento& t : l->Titulos)
                chaves.append({t.Empresa, t.Codigo});
        const TCondicaoTitulos condicao = CondicaoTitulosPagamento(QStringLiteral("DR"));
        QHash<TChave, TTituloTravado> travados;
        for (const TTituloTravado& t : TravarTitulos(B, chaves, condicao))
            travados.insert({t.Empresa, t.Codigo}, t);

        // Two parallel arrays: unnest pairs them by position, so company and code must be appended
        // together.
        QList<int> empresas, codigos;
        for (const TChave& c : chaves) {
            empresas << c.first;
            codigos << c.second;
        }
        // Read after the lock, so that the values compared below stay as they are until the
        // transaction ends. The left join keeps a title without a collection type, with an empty
        // document kind.
        const pg::Result r = ExecutarSQL(
            B,
            QStringLiteral("select d.docempparcod, d.doccod, d.docv, coalesce(d.docobs, ''), coalesce(d.doc_cc_id, 0), "
                           "trim(coalesce(tc.tctdoc, '')) from doc d left join tc on tc.tccod = d.doctccod "
                           "join unnest(cast(:0 as int[]), cast(:1 as int[])) as k(e, c) "
                           "on d.docempparcod = k.e and d.doccod = k.c"),
            {ListaInteiros(empresas), ListaInteiros(codigos)});
        // An amount that cannot be read counts as zero and then fails the comparison with any
        // other listed value.
        for (int i = 0; i < r.rows(); ++i)
            m_lidos.insert({r.text(i, 0).toInt(), r.text(i, 1).toInt()},
                           {TDecimal::DeTexto(r.text(i, 2)).value_or(TDecimal()), r.text(i, 3), r.text(i, 5),
                            r.text(i, 4).toInt()});

        const auto conferir = [&](const TDocumentoPagamento& t, bool pagar) {
            const TTituloTravado& travado = travados[{t.Empresa, t.Codigo}];
            const TTituloLido& lido = m_lidos[{t.Empresa, t.Codigo}];
            // A list row without a status skips this test; the value and type tests still apply to
            // it.
            if (!t.Status.isEmpty() && travado.Status != t.Status)
                Recusar(QStringLiteral("O Documento: %1 mudou de situação em outra estação (%2 para %3). "
                                       "Selecione-o novamente.")
                            .arg(t.Numero, t.Status, travado.Status));
            // Totals are built from the list, so a stored 120.00 against a listed 100.00 would
            // settle the wrong amount.
            if (lido.Valor != t.Valor)
                Recusar(QStringLiteral("O Documento: %1 (Cod.Lanc %2) mudou de valor em outra estação. Selecione-o "
                                       "novamente.")
                            .arg(t.Numero)
                            .arg(t.Codigo));
            // A payable must be 'CPF' or 'CPO'; a receivable must be 'CRC' or 'CRO' and its
            // collection type must have document kind 'CH'. No title can satisfy both, so one
            // marked in both lists is refused.
            const bool tipoCerto = pagar ? (travado.Tipo == QLatin1String("CPF") || travado.Tipo == QLatin1String("CPO"))
                                         : ((travado.Tipo == QLatin1String("CRC") || travado.Tipo == QLatin1String("CRO")) &&
                                            lido.Documento == QLatin1String("CH"));
            if (!tipoCerto)
                Recusar(QStringLiteral("O Documento: %1 (Cod.Lanc %2) não é %3.")
                            .arg(t.Numero)
                            .arg(t.Codigo)
                            .arg(pagar ? QStringLiteral("um título a pagar") : QStringLiteral("um cheque a receber")));
        };
        for (const TDocumentoPagamento& t : P.Pagar.Titulos)
            conferir(t, true);
        for (const TDocumentoPagamento& t : P.Receber.Titulos)
            conferir(t, false);
    }

    // Settles one whole list in the given direction, with that list's own desk and grouping, then
    // stamps its titles with the payment's number.
    void baixar(const TListaPagamento& Lista, const QString& Direcao)
    {
        QList<TTituloBaixa> titulos;
        QList<int> empresas, codigos;
        for (const TDocumentoPagamento& d : Lista.Titulos) {
            // Cost centre and remark come from the locked row, as the list does not supply them to
            // the settlement.
            titulos << TituloBaixa(d, m_lidos[{d.Empresa, d.Codigo}]);
            empresas << d.Empresa;
            codigos << d.Codigo;
        }
        TOpcoesBaixa o;
        o.Caixa = Lista.Caixa;
        o.Usuario = P.Usuario;
        o.Direcao = Direcao;
        o.Agrupar = Lista.Agrupar;
        BaixarDocumentos(B, titulos, o);
        // One statement marks the whole list; the key pairs company and code, matching the arrays
        // by position.
        ExecutarSQL(B, QStringLiteral("update doc d set doc_pagdoc_id = :0 "
                                      "from unnest(cast(:1 as int[]), cast(:2 as int[])) as k(e, c) "
                                      "where d.docempparcod = k.e and d.doccod = k.c"),
                    {m_id, ListaInteiros(empresas), ListaInteiros(codigos)});
    }

    // A title laid down by the payment, dated by the transaction, with its history rows and links; when `Baixado`,
    // born settled, and posting into `Caixa` when its collection type posts to the desk and `LancaCaixa` allows.
    int lancar(const QString& Tipo, int Empresa, int Devedor, int Cobranca, int Conta, int CentroCusto, TDecimal Valor,
               TDecimal DescontoB, TDecimal JurosB, QDate Vencimento, const QString& Numero, int BancoTitulo,
               const QString& Agencia, const QString& ContaCorrente, bool Baixado, int Caixa,
               const QList<TParcelaTitulo>& Parcelas, bool LancaCaixa = true)
    {
        TNovoTitulo n;
        n.Empresa = Empresa;
        // With 'BA', LancarTitulo writes both the 'LA' history row and the 'BA' one, so a title
        // born settled still shows its launch.
        n.Status = Baixado ? QStringLiteral("BA") : QStringLiteral("LA");
        n.Data = m_hora;
        n.Usuario = P.Usuario;
        n.Parcelas = Parcelas;
        // Columns bound as NULL through OuNulo are left to their defaults by LancarTitulo; the
        // others are written as given.
        n.Colunas = QVariantHash{
            {QStringLiteral("docdevparcod"), Devedor},
            {QStringLiteral("docfunparcod"), OuNulo(P.Usuario)},
            {QStringLiteral("doctccod"), Cobranca},
            {QStringLiteral("doc_conta_id"), Conta},
            {QStringLiteral("doc_cc_id"), OuNulo(CentroCusto)},
            {QStringLiteral("docv"), Valor.Texto()},
            {QStringLiteral("docdescb"), DescontoB.Texto()},
            {QStringLiteral("docjurosb"), JurosB.Texto()},
            {QStringLiteral("doctipo"), Tipo},
            {QStringLiteral("docobs"), QString::fromUtf8(kObservacao)},
            {QStringLiteral("docdsta"), m_hora},
            {QStringLiteral("docdlan"), m_hora},
            {QStringLiteral("docdvenc"), Vencimento},
            {QStringLiteral("doc_pagdoc_id"), m_id},
            {QStringLiteral("docnum"), OuNulo(Numero)},
            {QStringLiteral("docbancod"), OuNulo(BancoTitulo)},
            {QStringLiteral("docag"), OuNulo(Agencia)},
            {QStringLiteral("doccc"), OuNulo(ContaCorrente)},
        };
        // Settlement and payment dates exist only on a title born settled; an open one is inserted
        // without these columns.
        if (Baixado) {
            n.Colunas.insert(QStringLiteral("docdbai"), m_hora.date());
            n.Colunas.insert(QStringLiteral("docdpag"), m_hora.date());
        }
        // The title goes first because the movement below carries its code.
        const int codigo = LancarTitulo(B, n);
        // The collection type is read only when the title is settled and a posting is allowed.
        if (Baixado && LancaCaixa && LerCobranca(B, Cobranca).LancaCaixa) {
            // Thrown after the title was inserted, so this refusal relies on the transaction being
            // undone.
            if (Caixa <= 0)
                Recusar(QStringLiteral("Informe o Caixa."));
            const bool receber = DirecaoDocumento(Tipo) == QLatin1String("RECEBER");
            TMovimentoCaixa m;
            m.Empresa = Empresa;
            m.Caixa = Caixa;
            // Receivables post as 'BR' with credit and payables as 'BP' with debit; a missing type
            // throws.
            m.Tipo = TipoMovimentoCaixa(B, receber ? QStringLiteral("BR") : QStringLiteral("BP"));
            m.Usuario = P.Usuario;
            m.NumeroDocumento = Numero;
            m.Direcao = receber ? QLatin1Char('C') : QLatin1Char('D');
            // The desk moves the net amount: 100.00 with a discount of 5.00 and interest of 2.00
            // posts 97.00.
            m.Valor = Valor - DescontoB + JurosB;
            m.Conta = Conta;
            m.CentroCusto = CentroCusto;
            m.Titulo = codigo;
            m.TipoCobranca = Cobranca;
            m.Conciliacao = m_hora.date();
            m.Observacao = QStringLiteral("Movimento lançado referente à baixa");
            m.ObservacaoHistorico = QStringLiteral("Movimento referente a Baixa de Títulos.");
            m.Data = m_hora;
            m.HistoricoFechado = true;
            LancarMovimentoCaixa(B, m);
        }
        return codigo;
    }

    // Builds the title from the typed difference document, while type, value, company and party
    // come from the caller. The discount and interest are zero because the value is already a
    // difference of paid totals.
    int lancarDiferenca(const QString& Tipo, TDecimal Valor, int Empresa, int Devedor,
                        const QList<TParcelaTitulo>& Parcelas)
    {
        const TDocumentoDiferenca& d = P.Diferenca;
        // The excess of the cheques over the payables is already in the desks (the cheques' credits less the
        // payables' debits): a receivable of it settled at once posts no second credit.
        const bool excesso = Tipo == QLatin1String("CRO");
        // Whether it is born settled depends on its collection type, for the remainder of the
        // payables as much as for an excess.
        return lancar(Tipo, Empresa, Devedor, d.TipoCobranca, d.Conta, d.CentroCusto, Valor, {}, {}, d.Vencimento,
                      d.Numero, d.Banco, d.Agencia, d.ContaCorrente, LerCobranca(B, d.TipoCobranca).BaixaAutomatica,
                      d.Caixa, Parcelas, !excesso);
    }

    // The payables replaced: one settled payable per cheque (what the cheque pays), one open for the rest, each
    // linked to every installment of the replaced titles, under the company, supplier, account and cost centre of
    // the last payable marked.
    QList<int> renegociar(TDecimal Restante)
    {
        QList<int> codigos;
        for (const TDocumentoPagamento& t : P.Pagar.Titulos) {
            // The replaced payables are not settled and post no movement here; 'RN' takes them out
            // of the open ones, and the new titles carry the debt on.
            ExecutarSQL(B, QStringLiteral("update doc set docsta = 'RN', docdsta = :0, docfunparcod = :1 "
                                          "where docempparcod = :2 and doccod = :3"),
                        {m_hora, OuNulo(P.Usuario), t.Empresa, t.Codigo});
            // Follows the update because the history row copies the status now in the title.
            GravarHistoricoTitulo(B, t.Empresa, t.Codigo, P.Usuario);
            codigos << t.Codigo;
        }
        // The title code is enough to find the links, as one sequence serves every company. The
        // distinct matters when two replaced titles pay the same installment: it must be linked
        // once to each new title.
        const pg::Result r = ExecutarSQL(B, QStringLiteral("select distinct cdecprpgcprempparcod, cdecprpgcprcod, "
                                                           "cdecprpgcod from cde where cdedoccod = any(cast(:0 as int[])) "
                                                           "order by 1, 2, 3"),
                                         {ListaInteiros(codigos)});
        QList<TParcelaTitulo> parcelas;
        for (int i = 0; i < r.rows(); ++i)
            parcelas.append({r.text(i, 0).toInt(), r.text(i, 1).toInt(), r.text(i, 2).toInt()});

        // The list cannot be empty here: Executar refuses that before calling.
        const TDocumentoPagamento& ultimo = P.Pagar.Titulos.last();
        const int centroCusto = m_lidos[{ultimo.Empresa, ultimo.Codigo}].CentroCusto;
        QList<int> novos;
        // Each of these carries the cheque's value, discount, interest and bank data, falls due
        // today and is born settled, posting to the payables' desk if its collection type does so.
        for (const TDocumentoPagamento& c : P.Receber.Titulos)
            novos << lancar(QStringLiteral("CPF"), ultimo.Empresa, ultimo.Devedor, c.TipoCobranca, ultimo.Conta,
                            centroCusto, c.Valor, c.DescontoB, c.JurosB, m_hora.date(), c.Numero, c.Banco, c.Agencia,
                            c.ContaCorrente, true, P.Pagar.Caixa, parcelas);
        // Cheques of 100.00 and 80.00 against 300.00 give two settled payables and this one of
        // 120.00, three codes in all.
        novos << lancarDiferenca(QStringLiteral("CPF"), Restante, ultimo.Empresa, ultimo.Devedor, parcelas);
        return novos;
    }

    TDatabase& B;
    const TPagamentoDocumentos& P;
    // What travar read, by company and code; the settlement and the renegotiation take cost
    // centres and remarks from it.
    QHash<TChave, TTituloLido> m_lidos;
    // One server time for the whole payment, so titles, history and movements it creates agree.
    QDateTime m_hora;
    int m_id = 0;
};

} // namespace

// The value is never negative; the type tells the direction. 300.00 to pay against 180.00 gives
// 'CPF' 120.00, 100.00 against 130.00 gives 'CRO' 30.00, and equal totals give an empty type.
TDiferencaPagamento CalcularDiferencaPagamento(TDecimal Pagar, TDecimal Receber)
{
    if (Pagar > Receber)
        return {QStringLiteral("CPF"), Pagar - Receber};
    if (Pagar < Receber)
        return {QStringLiteral("CRO"), Receber - Pagar};
    return {};
}

// An empty list totals zero, which the validation below relies on to refuse it.
TDecimal TotalPagamento(const QList<TDocumentoPagamento>& Titulos)
{
    TDecimal total;
    for (const TDocumentoPagamento& t : Titulos)
        total = total + t.ValorPago();
    return total;
}

// Answers in two ways: a refusal tied to a list or field throws TRecusaPagamento, while false
// means the payment must not go on and there is nothing more to point at.
bool ValidarPagamentoDocumentos(TDatabase& Banco, const TPagamentoDocumentos& P, const TDialogoBaixa& Dialogo)
{
    const auto lista = [&](const TListaPagamento& l, int indice) {
        // Covers both an empty list and one whose paid amounts add up to zero or less.
        if (TotalPagamento(l.Titulos) <= TDecimal())
            throw TRecusaPagamento(indice == 0 ? QStringLiteral("Selecione ao menos um documento a Pagar.")
                                               : QStringLiteral("Selecione ao menos um documento a Receber."),
                                   indice, -1, QString(), true);
        QList<TTituloBaixa> titulos;
        for (const TDocumentoPagamento& d : l.Titulos)
            titulos << TituloBaixa(d);
        // The settlement's refusal knows the line and field but not the list; it is thrown again
        // with the list's index so the screen can place it.
        try {
            return ValidarBaixaDocumentos(Banco, titulos, l.Caixa, l.Agrupar, false, Dialogo);
        } catch (const TRecusaBaixa& e) {
            throw TRecusaPagamento(QString::fromUtf8(e.what()), indice, e.Linha, e.Campo, false);
        }
    };
    // The cheques are not examined when the payables have already failed, so the user answers for
    // one list at a time.
    if (!lista(P.Pagar, 0) || !lista(P.Receber, 1))
        return false;
    const TDiferencaPagamento diferenca =
        CalcularDiferencaPagamento(TotalPagamento(P.Pagar.Titulos), TotalPagamento(P.Receber.Titulos));
    if (diferenca.Tipo.isEmpty())
        return true;
    ValidarDiferenca(P.Diferenca);
    // A difference title that stays open posts nothing to a desk, so the desk's closing does not
    // matter.
    if (!LerCobranca(Banco, P.Diferenca.TipoCobranca).BaixaAutomatica)
        return true;
    const QDate hoje = ObterDataHoraServidor(Banco).date();
    // A title born settled is dated today, so today must lie after the closing of the difference
    // document's desk.
    if (DataAposFechamento(Banco, P.Diferenca.Caixa, hoje))
        return true;
    // The warning is optional: without the callback the answer is still false. A desk not given is
    // reported as missing, not as closed.
    if (Dialogo.Avisar)
        Dialogo.Avisar(P.Diferenca.Caixa <= 0 ? QStringLiteral("Informe o Caixa.") : MensagemCaixaFechado(hoje));
    return false;
}

// Does not call ValidarPagamentoDocumentos: the caller runs it first, and Executar repeats under
// lock only the checks on the titles, the empty lists and the difference fields.
TResultadoPagamento PagarComDocumentos(TDatabase& Banco, const TPagamentoDocumentos& Pagamento)
{
    return TControleTransacao::Executar(Banco, [&] { return TPagamento(Banco, Pagamento).Executar(); });
}

} // namespace tavoren
