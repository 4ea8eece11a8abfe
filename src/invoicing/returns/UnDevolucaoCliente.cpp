/*
 * Saves and cancels customer returns of a sale invoice, together with their items, batches, stock
 * movements and the credit they give the sale. A save checks the typed data, opens a transaction,
 * settles the invoice number, locks the sale, works out each item as a share of the sale's line
 * and then inserts the header, items, NF-e row and batches. A cancellation locks the return and
 * then the sale, checks that the credit is still there, and runs the same movements the other way.
 * Both refuse by throwing, which leaves the function before Confirmar is reached, and both rely on
 * the sale's row lock to keep quantities and credit steady.
 */
#include "UnDevolucaoCliente.h"

#include "UnGravacaoDevolucao.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"

#include <QDateTime>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace tavoren {

namespace {

const char* const kHistoricoGravacao = "LANCAMENTO DE DEVOLUÇÃO DE CLIENTE SEM DOC CLIENTE";
const char* const kHistoricoCancelamento = "CANCELAMENTO DE DEVOLUÇÃO DE CLIENTE SEM DOC CLIENTE";

// Marked noreturn because callers use it as a guard and carry on below with the refused condition
// ruled out, for instance by calling first() on a list just tested for being empty. The text
// becomes the exception's message, so it has to be readable by the user.
[[noreturn]] void recusar(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}


// A column that is null, or a key the row does not have, counts as 0, so sums and "greater than
// zero" tests need no separate null check.
double num(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}


// Refuses returning more than is still returnable: `mensagem` names the row, the quantity left is added.
void conferirRestante(double qtde, double restante, const QString& mensagem)
{
    // The tolerance absorbs binary rounding: 0.3 sold less 0.1 already returned leaves
    // 0.19999999999999998, and a typed 0.2 must still pass. A real excess such as 0.2001 is
    // refused.
    if (qtde > restante + 1e-9)
        recusar(mensagem + QStringLiteral("\r\nQt.Disp.p/Devol : ") + FormatFloat(QStringLiteral("#,##0.####"), restante));
}

// The item ("nfi...") and batch ("nfilote...") rows name their columns alike under their prefix: the typed
// quantity, product and packaging read, and what the save stamps on them.
const char* const kItem = "nfi";
const char* const kLote = "nfilote";

// Qtde is in the row's own packaging, not in the base unit. The field order matters, because
// callers unpack the struct by position as quantity, product and packaging.
struct TLinhaDigitada {
    double Qtde;
    int Produto;
    int Embalagem;

    static TLinhaDigitada De(const QVariantMap& r, const char* prefixo)
    {
        // Joins prefix and column, so "qtde" becomes "nfiqtde" or "nfiloteqtde". A missing or null
        // column reads as 0, and callers skip a row whose quantity is not above 0, so untouched
        // rows drop out by themselves.
        const auto valor = [&](const char* coluna) { return r.value(QLatin1String(prefixo) + QLatin1String(coluna)); };
        return {num(valor("qtde")), valor("procod").toInt(), valor("uvecod").toInt()};
    }

    // What the save writes on a row: the return's key, number and series, who registered it and when, and the
    // quantity in the base unit.
    static void Carimbar(QVariantMap& r, const char* prefixo, const QVariantMap& nf, int usuario, double qtde)
    {
        // The header must already hold its key, number, series and registration time, since they
        // are copied as they stand at the moment of the call. A row stamped too early would carry
        // empty values.
        const auto coluna = [&](const char* nome) { return QLatin1String(prefixo) + QLatin1String(nome); };
        r[coluna("nfcod")] = nf.value(QStringLiteral("nfcod"));
        r[coluna("nfnum")] = nf.value(QStringLiteral("nfnum"));
        r[coluna("nfserie")] = nf.value(QStringLiteral("nfserie"));
        r[coluna("cadusuparcod")] = usuario;
        r[coluna("cadhorario")] = nf.value(QStringLiteral("nfcadhorario"));
        // Three packages with a multiplier of 12 are stored as 36 base units. A row without
        // uvemult gets 0, so the packaging columns have to be on the row before it is stamped.
        r[coluna("pqtde")] = qtde * num(r.value(coluna("uvemult")));
    }
};

// The columns a return writes of each table (nfobs has its own statement).
const char* const kColunasCabecalho =
    "nfcadusuparcod,nfcadhorario,nfaltusuparcod,nfalthorario,nfcod,nfempparcod,nfparcod,nfnum,nfserie,nfsta,nfdtemi,"
    "nfdtsai,nfhrsai,nfopnfcod,nfespecie,nftipoemissao,nfmodelo,nfvl,nfvlpro,nfbcicms,nfvlicms,nfbcicmsst,"
    "nfvlicmsst,nfvlfrete,nfvlseguro,nfvldesc,nfvloutrasdesp,nfvlipi,nfvlisento,nfvloutros,nftipofrete,"
    "nfpesobruto,nfpesoliq,nfvol,nfnumvol,nfpvcod,nfplpgcod,nftccod,nfrcaparcod,nfsupparcod,nfrcaauxparcod,"
    "nfcarcod,nfcarcodorig,nfordcar,nftranspcod,nfveicod,nfmotparcod,nfconhecfretecod,nfpccod,nfdevolnum,"
    "nfdevolserie,nfmotivdevolnfcod,nfdevolnfcod";
const char* const kColunasItem =
    "nfinfcod,nfiseq,nfinfempparcod,nfinfparcod,nfinfnum,nfinfserie,nficadusuparcod,nficadhorario,nfiprocod,"
    "nfiuvecod,nfiuvedes,nfiuveun,nfiuvemult,nfipuvecod,nfipuvedes,nfipuveun,nfipuvemult,nfipvltabunit,"
    "nfipvlunit,nfialiqpis,nfivlpautapis,nfivlpis,nfibcpis,nfialiqcofins,nfivlpautacofins,nfivlcofins,"
    "nfibccofins,nfiuvenf,nficustoreal,nficustocompra,nfivltabunit,nfivlunit,nfibasedebcred,nfivlfrete,"
    "nfivldesc,nfivldesprat,nfivldespnrat,nfivlvensug,nficstcod,nficsosncod,nfivlpautaicms,nfivlpautaicmsst,"
    "nfivlpautaipi,nfialiqcredsn,nfialiqicms,nfialiqicmsefet,nfialiqiva,nfialiqipi,nfipercredbcicms,"
    "nfipercredbcicmsst,nfiqtde,nfipqtde,nfiqtdedevolpend,nfiqtdedevolreprocesso,nfibcfcp,nfifcpaliqicms,"
    "nfifcpvlqicms,nficfopcod,nfivl,nfibcicms,nfivlicms,nfibcicmsefet,nfivlicmsefet,nfialiqicmsst,nfibcicmsst,"
    "nfivlicmsst,nfivloutros,nfivloutrasdesp,nfibcfcpst,nfifcpaliqicmsst,nfifcpvlqicmsst,nfivlisento,"
    "nfivlseguro,nfivlipi,nficstipicod,nficstpiscofinscod";
const char* const kColunasLote =
    "nfilotecadusuparcod,nfilotecadhorario,nfilotenfempparcod,nfilotenfparcod,nfilotenfnum,nfilotenfserie,"
    "nfilotenfcod,nfiloteprocod,nfiloteuvecod,nfiloteuvedes,nfiloteuveun,nfiloteuvemult,nfilotelotecod,"
    "nfiloteqtde,nfiloteqtdedevolpend,nfilotepuvecod,nfilotepuvedes,nfilotepuveun,nfilotepuvemult,nfilotepqtde,"
    "nfiloteuvenf";
const char* const kColunasNFe =
    "nfenfcod,nfenfempparcod,nfenfnum,nfenfserie,nfenfparcod,nfecadhorario,nfecadusuparcod,nfechave";


// The stock movements of a return's items and batches: "E" (in) when it is saved, "S" (out) when it is cancelled.
struct TMovimentoEstoque {
    // Held by reference, so the object must not outlive the connection it was built with. Both
    // users create it as a local after the transaction.
    TDatabase& Banco;
    int Empresa;
    QString Sentido;
    QString Status; // the operation's stock status
    const char* Historico;
    QVariant Numero;
    int Usuario;
    QVariant Parceiro, Operacao;
    QString Motivo;

    // The item's quantity with its party and operation; its pending and reprocessing quantities, where there are
    // some, on their own.
    void Item(const QVariantMap& r) const
    {
        // Runs one stock function for one quantity column. The thirteen leading arguments are
        // common to the three functions; `completo` adds the three that only f_insert_estmv
        // receives. The select is run for its effect, and its result is dropped.
        const auto mover = [&](const char* funcao, const char* coluna, bool completo) {
            QVariantList p{Empresa, r.value(QStringLiteral("nfiprocod")), r.value(QStringLiteral("nfiuvecod")),
                           r.value(QStringLiteral("nfiuvedes")), r.value(QStringLiteral("nfiuveun")),
                           r.value(QStringLiteral("nfiuvemult")), Sentido, Status, r.value(QLatin1String(coluna)),
                           QString::fromUtf8(kTituloDevolucaoCliente), QString::fromUtf8(Historico), Numero, Usuario};
            // The casts give the server a definite type for each of these arguments even when the
            // bound value is null, so the function can be resolved. The text stops before the
            // closing parenthesis because more arguments may follow.
            QString sql = QStringLiteral("select %1(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),"
                                         "cast(:6 as text),cast(:7 as text),cast(:8 as numeric),cast(:9 as text),"
                                         "cast(:10 as text),:11,:12")
                              .arg(QLatin1String(funcao));
            if (completo) {
                // The values appended here and the placeholders :13 to :15 go together in the same
                // order; changing one side without the other shifts the arguments.
                p << Parceiro << Operacao << Motivo;
                sql += QStringLiteral(",:13,:14,cast(:15 as text)");
            }
            AbrirConsultaValor(Banco, sql + QStringLiteral(");"), p);
        };
        mover("f_insert_estmv", "nfiqtde", true);
        // The extra movements depend only on what the row holds. The save writes these columns
        // with the item and the cancellation reads them back, so the same pending and reprocessing
        // quantities that went in come out again.
        if (num(r.value(QStringLiteral("nfiqtdedevolpend"))) > 0)
            mover("f_insert_estpendmv", "nfiqtdedevolpend", false);
        if (num(r.value(QStringLiteral("nfiqtdedevolreprocesso"))) > 0)
            mover("f_insert_estreprocessomv", "nfiqtdedevolreprocesso", false);
    }

    // The batch's quantity, and its pending quantity where there is some.
    void Lote(const QVariantMap& l, const QVariant& Produto, const QVariant& Embalagem, const QVariant& Lote,
              const QVariant& Quantidade) const
    {
        // Product, packaging, batch and quantity come as arguments because the save has them
        // already converted, while the cancellation takes them from the stored row. The list order
        // must match the placeholders in `args`.
        QVariantList p{Empresa, Produto, Embalagem, l.value(QStringLiteral("nfiloteuvedes")),
                       l.value(QStringLiteral("nfiloteuveun")), l.value(QStringLiteral("nfiloteuvemult")), Lote,
                       Sentido, Status, Quantidade, QString::fromUtf8(kTituloDevolucaoCliente),
                       QString::fromUtf8(Historico), Numero, Usuario};
        const QString args = QStringLiteral("(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric),:6, "
                                            "cast(:7 as text), cast(:8 as text), cast(:9 as numeric),cast(:10 as text), "
                                            "cast(:11 as text), :12, :13) ");
        AbrirConsultaValor(Banco, QStringLiteral("select f_insert_estlotemv") + args, p);
        if (num(l.value(QStringLiteral("nfiloteqtdedevolpend"))) > 0) {
            // Position 9 is the quantity, bound to :9. The rest of the list is reused as it is, so
            // both batch functions must keep taking the same fourteen arguments in the same order.
            p[9] = l.value(QStringLiteral("nfiloteqtdedevolpend"));
            AbrirConsultaValor(Banco, QStringLiteral("select f_insert_estlotependmv") + args, p);
        }
    }
};

// Adds up what the returns linked to a sale through nfdevolnfcod took of one product in one
// packaging. Returns with status 'EX' are left out, which is what makes a cancelled return's
// quantity returnable again.
const char* const kDevolvidoItem =
    "select coalesce(sum(i.nfiqtde), 0) from nf d join nfi i on i.nfinfcod = d.nfcod "
    "where d.nfdevolnfcod = :0 and d.nfempparcod = :1 and d.nfsta <> 'EX' and i.nfiprocod = :2 and i.nfiuvecod = :3";

} // namespace

QString MensagemCreditoDevolucao(double Credito, double Valor)
{
    return QStringLiteral("Não é possível cancelar essa nota pois o valor da mesma já foi utilizado no abatimento na "
                          "efetivação de carregamento.\r\nVl Cred. Devolução: ")
           + FormatFloat(QStringLiteral("#,##0.00"), Credito) + QStringLiteral("\r\n") + QStringLiteral("Vl Nota Fiscal    : ")
           + FormatFloat(QStringLiteral("#,##0.00"), Valor);
}

// The status is not looked at, so a cancelled invoice with the same company, number, series and
// party also counts as registered. The party is part of the key because different customers may
// use the same number and series.
bool NotaFiscalCadastrada(TDatabase& Banco, int Empresa, const QVariant& Numero, const QVariant& Serie,
                          const QVariant& Parceiro)
{
    return ExisteRegistro(Banco,
                          QStringLiteral("select nfcod from nf where nfempparcod =:0 and nfnum = :1 and nfserie =:2 and "
                                         "nfparcod =:3"),
                          QVariantList{Empresa, Numero, Serie, Parceiro});
}

// Adds to the credit already there, treating null as 0: two returns of 100.00 and 50.00 leave
// 150.00 on the sale. The new value is computed inside the update, so no earlier reading of the
// column can overwrite another return's credit.
void CreditarDevolucaoNota(TDatabase& Banco, int Nota, const QVariant& Valor)
{
    ExecutarComando(Banco,
                    QStringLiteral("update nf set nfvlcreddevol = coalesce(nfvlcreddevol,0) + cast(:0 as numeric) where "
                                   "nfcod = :1"),
                    QVariantList{Valor, Nota});
}

// Only "S" counts as yes, after trimming any padding; a blank or other flag means the reason does
// not treat damage.
bool MotivoTrataAvaria(TDatabase& Banco, const QVariant& Motivo)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select tdvnf_trataavaria from tdvnf where tdvnf_id = :0"), Motivo)
               .toString()
               .trimmed()
           == QLatin1String("S");
}

// Sums over all lines of the sale with this product and packaging: lines of 6 and 4 with 3 already
// returned leave 7. Another packaging of the same product is counted apart, without conversion. To
// decide on the result, hold the sale's lock first, or another return may take the quantity in
// between.
double QuantidadeRestanteItem(TDatabase& Banco, int Venda, int Empresa, int Produto, int Embalagem)
{
    const double vendido = AbrirConsultaValor(Banco,
                                              QStringLiteral("select coalesce(sum(nfiqtde), 0) from nfi where nfinfcod "
                                                             "= :0 and nfiprocod = :1 and nfiuvecod = :2"),
                                              QVariantList{Venda, Produto, Embalagem})
                               .toDouble();
    return vendido - AbrirConsultaValor(Banco, QLatin1String(kDevolvidoItem),
                                        QVariantList{Venda, Empresa, Produto, Embalagem})
                         .toDouble();
}

// Same reckoning as for items, narrowed to one batch and done in a single statement. Each half
// falls back to 0 by itself, because a null on either side would make the whole difference null.
// The sale, product, packaging and batch are bound twice, once for each half.
double QuantidadeRestanteLote(TDatabase& Banco, int Venda, int Empresa, int Produto, int Embalagem, int Lote)
{
    return AbrirConsultaValor(
               Banco,
               QStringLiteral("select coalesce((select sum(nfiloteqtde) from nfilote where nfilotenfcod = :0 and "
                              "nfiloteprocod = :1 and nfiloteuvecod = :2 and nfilotelotecod = :3), 0) - "
                              "coalesce((select sum(l.nfiloteqtde) from nf d join nfilote l on l.nfilotenfcod = "
                              "d.nfcod where d.nfdevolnfcod = :4 and d.nfempparcod = :5 and d.nfsta <> 'EX' and "
                              "l.nfiloteprocod = :6 and l.nfiloteuvecod = :7 and l.nfilotelotecod = :8), 0)"),
               QVariantList{Venda, Produto, Embalagem, Lote, Venda, Empresa, Produto, Embalagem, Lote})
        .toDouble();
}

// Stops at the first missing field and touches no database, so the save can call it before opening
// its transaction or taking a number.
void ConferirDadosNFeDevolucao(const TDevolucaoCliente& Devolucao)
{
    const auto obrigatorio = [](const QString& campo, const QString& onde = QString()) {
        recusar(QStringLiteral("É obrigatório o preenchimento do campo \"") + campo + QStringLiteral("\"") + onde
                + QStringLiteral(": sem ele a NF-e da devolução não pode ser emitida."));
    };
    const QVariant emissao = Devolucao.Cabecalho.value(QStringLiteral("nfdtemi"));
    // The date may arrive as a date with time or as a plain date, and either form is enough.
    if (emissao.isNull() || (!emissao.toDateTime().isValid() && !emissao.toDate().isValid()))
        obrigatorio(QStringLiteral("Dt.Emissão"));
    // The customer's own NF-e carries its own codes; the company's needs them on every item it returns.
    if (!Devolucao.EmissaoPropria)
        return;
    for (const QVariantMap& r : Devolucao.Itens) {
        // Rows without a quantity are not saved, so their missing codes must not block the return.
        if (TLinhaDigitada::De(r, kItem).Qtde <= 0)
            continue;
        const QString produto = QStringLiteral(" do produto ") + r.value(QStringLiteral("nfiprocod")).toString();
        if (r.value(QStringLiteral("nficfopcod")).toInt() <= 0)
            obrigatorio(QStringLiteral("CFOP"), produto);
        // One of the two codes is enough: the item is refused only when both nficstcod and
        // nficsosncod are blank.
        if (r.value(QStringLiteral("nficstcod")).toString().trimmed().isEmpty()
            && r.value(QStringLiteral("nficsosncod")).toString().trimmed().isEmpty())
            obrigatorio(QStringLiteral("CST"), produto);
    }
}

// Returns the key of the new invoice. The caller's header is changed in place with key, number,
// series, emission type and totals, whereas the typed items and batches are worked on as copies
// and stay as they were.
int GravarDevolucaoCliente(TDevolucaoCliente& Devolucao, TDatabase* Banco)
{
    QVariantMap& nf = Devolucao.Cabecalho;
    const int venda = nf.value(QStringLiteral("nfdevolnfcod")).toInt();
    const int empresa = nf.value(QStringLiteral("nfempparcod")).toInt();
    const int operacao = nf.value(QStringLiteral("nfopnfcod")).toInt();
    const int motivo = nf.value(QStringLiteral("nfmotivdevolnfcod")).toInt();

    ConferirDadosNFeDevolucao(Devolucao);
    // From here on a refusal leaves with the transaction unconfirmed, so the steps below can write
    // in sequence without undoing anything themselves.
    TTransacaoDevolucao t(Banco, &Devolucao);
    TDatabase& db = t.Banco();

    // The number first (the numbering row is the first lock of every invoicing path); a failure below gives it back.
    if (Devolucao.EmissaoPropria) {
        // The company's own NF-e of the return: each item's CFOP (an entry's) against the client's state, before a
        // number is taken.
        for (const QVariantMap& r : Devolucao.Itens) {
            if (TLinhaDigitada::De(r, kItem).Qtde <= 0)
                continue;
            // The check answers with the text of its objection, and an empty text means the CFOP
            // is accepted. The product is put in front so the user can find the row.
            if (const QString cfop = ConferirCFOPEstadoParceiro(db, r.value(QStringLiteral("nficfopcod")).toInt(), true,
                                                                empresa, nf.value(QStringLiteral("nfparcod")).toInt());
                !cfop.isEmpty())
                recusar(QStringLiteral("Produto %1: ").arg(r.value(QStringLiteral("nfiprocod")).toInt()) + cfop);
        }
        const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(db, empresa, operacao);
        // A company of 0 or less is how the numbering reports that no layout was found. Number and
        // series are then not usable, so this has to be tested before they reach the header.
        if (seq.Empresa <= 0) {
            const QString descricao = DescricaoOperacaoNota(db, operacao);
            recusar(QStringLiteral("Não foi encontrado um layout para esta operação ") + QString::number(operacao)
                    + QStringLiteral(" - ") + descricao + QStringLiteral(" que esteja associado à empresa.")
                    + QStringLiteral("\r\n") + QStringLiteral("Contate o suporte técnico."));
        }
        nf[QStringLiteral("nfnum")] = seq.Numero;
        nf[QStringLiteral("nfserie")] = seq.Serie;
        nf[QStringLiteral("nftipoemissao")] = QStringLiteral("P");
    } else {
        nf[QStringLiteral("nftipoemissao")] = QStringLiteral("T");
    }
    // Must come after the numbering, since for the company's own NF-e the number and series are
    // only known from there. For the customer's NF-e they are the values that came in the header.
    if (NotaFiscalCadastrada(db, empresa, nf.value(QStringLiteral("nfnum")), nf.value(QStringLiteral("nfserie")),
                             nf.value(QStringLiteral("nfparcod"))))
        recusar(QStringLiteral("Nota fiscal já cadastrada."));

    // The sale invoice held until the commit: what other returns took of it is read under this lock.
    const QString statusVenda = TravarStatusNota(db, venda);
    if (statusVenda.isEmpty() || statusVenda == QLatin1String("EX"))
        recusar(QStringLiteral("A nota fiscal de venda não existe ou está cancelada."));

    const QList<QVariantMap> itensVenda = LerLinhasDevolucao(db, QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiprocod"), venda);
    // Damage handling needs both the operation's pending-stock flag and a reason that treats
    // damage. With the flag off, the reason is not even queried.
    const bool avaria =
        AbrirConsultaValor(db, QStringLiteral("select opnfestpend from opnf where opnfcod = :0"), operacao).toString().trimmed()
            == QLatin1String("S")
        && MotivoTrataAvaria(db, motivo);
    const QString statusOperacao = StatusOperacaoNota(db, operacao);

    // A PostgreSQL sequence does not go back on rollback, so a save that fails after this point
    // leaves a gap in nfcod. Nothing may assume that the keys are consecutive.
    const int nfcod = AbrirConsultaValor(db, QStringLiteral("select nextval ('nf_nfcod_seq')")).toInt();
    nf[QStringLiteral("nfcod")] = nfcod;
    // The item loop adds onto these fields, so they start from 0 whatever the caller had in them;
    // otherwise old totals would be counted again.
    for (const char* c : {"nfvl", "nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro",
                          "nfvldesc", "nfvloutrasdesp", "nfvlipi", "nfvlisento", "nfvloutros", "nfpesobruto", "nfpesoliq",
                          "nfvol"})
        nf[QLatin1String(c)] = 0.0;

    // Items.
    int seq = 1;
    QList<QVariantMap> itens;
    for (QVariantMap r : Devolucao.Itens) {
        const auto [qtde, produto, embalagem] = TLinhaDigitada::De(r, kItem);
        if (qtde <= 0)
            continue;
        const QVariantMap* s = nullptr;
        for (const QVariantMap& v : itensVenda)
            if (v.value(QStringLiteral("nfiprocod")).toInt() == produto
                && v.value(QStringLiteral("nfiuvecod")).toInt() == embalagem) {
                s = &v;
                break;
            }
        // A typed product and packaging that the sale does not have is left out without a message.
        // If no row remains at the end, the empty list is refused below.
        if (!s)
            continue;
        conferirRestante(qtde, QuantidadeRestanteItem(db, venda, empresa, produto, embalagem),
                         QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.\r\nProduto : ")
                             + QString::number(produto));
        const double qtdeVenda = num(s->value(QStringLiteral("nfiqtde")));
        // Takes the returned share of a sale column: a line of 10 units worth 100.00 gives 30.00
        // for 3 units, and a line of 3 units worth 100.00 gives 33.33 for 1. A sale quantity of 0
        // gives 0 instead of a division by zero.
        const auto proporcional = [&](const char* coluna) {
            return qtdeVenda == 0 ? 0.0 : ArredondarValor(num(s->value(QLatin1String(coluna))) * qtde / qtdeVenda, 2);
        };
        TLinhaDigitada::Carimbar(r, kItem, nf, Devolucao.Usuario, qtde);
        r[QStringLiteral("nfiseq")] = ++seq; // the first item is 2, as the return's print expects
        // The whole returned quantity becomes pending, which later makes the stock step add a
        // pending movement beside the normal one. Batches are not marked here; they use the
        // pending quantity their own row brings.
        if (avaria)
            r[QStringLiteral("nfiqtdedevolpend")] = qtde;
        // These amounts replace whatever the typed row held, so the return's values follow from
        // the sale and the quantity alone.
        for (const char* c : {"nfivl", "nfibcicms", "nfivlicms", "nfibcpis", "nfivlpis", "nfibccofins", "nfivlcofins",
                              "nficustocompra", "nficustoreal", "nfibcicmsefet", "nfivlicmsefet", "nfivlisento",
                              "nfivldesprat", "nfivldespnrat", "nfivlseguro", "nfivlipi", "nfivlfrete", "nfivldesc"})
            r[QLatin1String(c)] = proporcional(c);
        // The state is that of the party on the sale's line, found through its municipality, and
        // it decides how the ST columns are filled.
        const QString uf = AbrirConsultaValor(db,
                                              QStringLiteral("select munufsigla from mun where muncod = (select "
                                                             "parmuncod from par where parcod = :0)"),
                                              s->value(QStringLiteral("nfinfparcod")))
                               .toString()
                               .trimmed();
        if (uf != QLatin1String("DF")) {
            // Rates are copied whole because they do not depend on the quantity; only bases and
            // amounts are scaled.
            r[QStringLiteral("nfialiqicmsst")] = s->value(QStringLiteral("nfialiqicmsst"));
            for (const char* c : {"nfibcicmsst", "nfivlicmsst", "nfivloutros", "nfivloutrasdesp", "nfibcfcpst", "nfifcpvlqicmsst"})
                r[QLatin1String(c)] = proporcional(c);
            r[QStringLiteral("nfifcpaliqicmsst")] = s->value(QStringLiteral("nfifcpaliqicmsst"));
        } else {
            // The Federal District takes no ST on a return: the sale's ST share goes to other expenses.
            for (const char* c : {"nfialiqicmsst", "nfibcicmsst", "nfivlicmsst", "nfibcfcpst", "nfifcpaliqicmsst",
                                  "nfifcpvlqicmsst"})
                r[QLatin1String(c)] = 0.0;
            r[QStringLiteral("nfivloutros")] = proporcional("nfivloutros");
            // With 20.00 of ST on a sale line of 10 units, returning 5 puts 10.00 here and 0 in
            // nfivlicmsst. Both columns enter the invoice total, so the amount is still counted,
            // and counted once.
            r[QStringLiteral("nfivloutrasdesp")] = proporcional("nfivlicmsst");
        }
        const QString cstIpi = s->value(QStringLiteral("nficstipicod")).toString().trimmed();
        // The sale's IPI code is exchanged for its return counterpart. The inner coalesce covers a
        // code with no counterpart filled in and the outer one a code that is not in the table;
        // both give '99'. A sale line without a code stays null and does not become '99'.
        r[QStringLiteral("nficstipicod")] =
            cstIpi.isEmpty() ? QVariant()
                             : QVariant(AbrirConsultaValor(db,
                                                           QStringLiteral("select coalesce((select coalesce(cst_ipi_devol,"
                                                                          "'99') from cst_ipi where cst_ipicod = :0), '99')"),
                                                           cstIpi));
        const QString cstPis = s->value(QStringLiteral("nficstpiscofinscod")).toString().trimmed();
        if (!cstPis.isEmpty()) {
            // The counterpart depends on the company's tax regime as well as on the code. Unlike
            // IPI there is no default: a code without a counterpart stops the save.
            const QString devolucao =
                AbrirConsultaValor(db,
                                   QStringLiteral("select cstpiscofins_cstdevol from cstpiscofins join regtrib on "
                                                  "regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = "
                                                  "regtribcod and empparcod = :0 where cstpiscofins_cod = :1"),
                                   QVariantList{empresa, cstPis})
                    .toString()
                    .trimmed();
            if (devolucao.isEmpty())
                recusar(QStringLiteral("Não foi possivel encontrar uma CST de devolução revefente à CST:") + cstPis);
            r[QStringLiteral("nficstpiscofinscod")] = devolucao;
        } else {
            r[QStringLiteral("nficstpiscofinscod")] = QVariant();
        }
        const auto somar = [&](const char* cabecalho, double valor) {
            nf[QLatin1String(cabecalho)] = num(nf.value(QLatin1String(cabecalho))) + valor;
        };
        const auto v = [&](const char* c) { return num(r.value(QLatin1String(c))); };
        // An item of 100.00 with 5.00 freight, 10.00 ST and 3.00 discount adds 112.00. The FCP-ST
        // amount enters here but has no header total of its own below, so the separate totals need
        // not add up to nfvl. All item amounts must be final before this point.
        somar("nfvl", v("nfivl") + v("nfivlfrete") + v("nfivlseguro") + v("nfivlicmsst") + v("nfifcpvlqicmsst")
                          + v("nfivlipi") + v("nfivloutrasdesp") - v("nfivldesc"));
        // Each header total adds up an item column.
        static constexpr std::pair<const char*, const char*> kSomas[] = {
            {"nfbcicms", "nfibcicms"},     {"nfvlicms", "nfivlicms"},     {"nfbcicmsst", "nfibcicmsst"},
            {"nfvlicmsst", "nfivlicmsst"}, {"nfvlpro", "nfivl"},          {"nfvlipi", "nfivlipi"},
            {"nfvlisento", "nfivlisento"}, {"nfvloutros", "nfivloutros"}, {"nfvloutrasdesp", "nfivloutrasdesp"},
            {"nfvlfrete", "nfivlfrete"},   {"nfvldesc", "nfivldesc"},     {"nfvlseguro", "nfivlseguro"}};
        for (const auto& [cabecalho, item] : kSomas)
            somar(cabecalho, v(item));
        const QList<QVariantMap> pesos =
            LerLinhasDevolucao(db, QStringLiteral("select uvepesobruto,uvepesoliq,uvevolume from uve where uveprocod = :0 and uvecod= :1"),
                   QVariantList{produto, embalagem});
        // Weights and volume are per packaging unit: 2 units of 12.5 gross add 25. A packaging
        // that is not found adds nothing and does not stop the save.
        if (!pesos.isEmpty()) {
            somar("nfpesobruto", num(pesos.first().value(QStringLiteral("uvepesobruto"))) * qtde);
            somar("nfpesoliq", num(pesos.first().value(QStringLiteral("uvepesoliq"))) * qtde);
            somar("nfvol", num(pesos.first().value(QStringLiteral("uvevolume"))) * qtde);
        }
        itens << r;
    }
    if (itens.isEmpty())
        recusar(QStringLiteral("Informe a qtde devolvida do(s) produto(s)."));
    // Adding doubles leaves residues such as 0.30000000000000004, so the money totals are brought
    // back to two places before they are stored and credited. Weights and volume are not in this
    // list and keep their decimals.
    for (const char* c : {"nfvl", "nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete",
                          "nfvlseguro", "nfvldesc", "nfvloutrasdesp", "nfvlipi", "nfvlisento", "nfvloutros"})
        nf[QLatin1String(c)] = ArredondarValor(num(nf.value(QLatin1String(c))), 2);

    // The header can only be inserted now, because its totals come from the items. That is why the
    // loop above collects the rows instead of inserting them.
    InserirLinhaDevolucao(db, "nf", kColunasCabecalho, nf);
    const int parceiro = nf.value(QStringLiteral("nfparcod")).toInt();
    // Designated initializers have to follow the order in which the fields are declared, so moving
    // a field of TMovimentoEstoque means moving it here and in the cancellation.
    const TMovimentoEstoque estoque{.Banco = db, .Empresa = empresa, .Sentido = QStringLiteral("E"),
                                    .Status = statusOperacao, .Historico = kHistoricoGravacao,
                                    .Numero = nf.value(QStringLiteral("nfnum")), .Usuario = Devolucao.Usuario,
                                    .Parceiro = parceiro, .Operacao = operacao,
                                    .Motivo = QStringLiteral("DEVOLUCAO CLIENTE")};
    for (const QVariantMap& r : itens) {
        InserirLinhaDevolucao(db, "nfi", kColunasItem, r);
        estoque.Item(r);
    }

    // The row is written whoever issued the NF-e; only the access key differs. It is taken from
    // the customer's document, and stays empty for the company's own.
    QVariantMap nfe{{QStringLiteral("nfenfcod"), nfcod},
                    {QStringLiteral("nfenfempparcod"), empresa},
                    {QStringLiteral("nfenfnum"), nf.value(QStringLiteral("nfnum"))},
                    {QStringLiteral("nfenfserie"), nf.value(QStringLiteral("nfserie"))},
                    {QStringLiteral("nfenfparcod"), parceiro},
                    {QStringLiteral("nfecadhorario"), nf.value(QStringLiteral("nfcadhorario"))},
                    {QStringLiteral("nfecadusuparcod"), Devolucao.Usuario},
                    {QStringLiteral("nfechave"), Devolucao.EmissaoPropria ? QString() : Devolucao.Chave}};
    InserirLinhaDevolucao(db, "nfe", kColunasNFe, nfe);

    for (QVariantMap l : Devolucao.Lotes) {
        const auto [qtde, produto, embalagem] = TLinhaDigitada::De(l, kLote);
        if (qtde <= 0)
            continue;
        const int lote = l.value(QStringLiteral("nfilotelotecod")).toInt();
        // The return's header and any earlier batch rows are already inserted, so the query counts
        // them too, provided the header's status is set and is not 'EX'. A second row of the same
        // batch is then measured against what the first one left.
        conferirRestante(qtde, QuantidadeRestanteLote(db, venda, empresa, produto, embalagem, lote),
                         QStringLiteral("Não se pode devolver mais do que a quantidade restante.\r\nProduto : ")
                             + QString::number(produto) + QStringLiteral("\r\nLote : ") + QString::number(lote));
        TLinhaDigitada::Carimbar(l, kLote, nf, Devolucao.Usuario, qtde);
        // Carimbar does not write the company and party columns, so they are set here before the
        // insert.
        l[QStringLiteral("nfilotenfempparcod")] = empresa;
        l[QStringLiteral("nfilotenfparcod")] = parceiro;
        InserirLinhaDevolucao(db, "nfilote", kColunasLote, l);
        estoque.Lote(l, produto, embalagem, lote, qtde);
    }

    if (!Devolucao.Observacao.isEmpty())
        GravarObservacaoNota(db, nfcod, Devolucao.Observacao);
    AbrirConsultaValor(db, QStringLiteral("select f_atualizar_nfidet(:0)"), nfcod);
    // The return's value (its share of the sale's other expenses included) is the credit it gives the sale invoice.
    CreditarDevolucaoNota(db, venda, nf.value(QStringLiteral("nfvl")));
    t.Confirmar();
    // Runs only after Confirmar has returned, so it is skipped when the save does not get that
    // far.
    AbrirConsultaValor(db, QStringLiteral("select f_tratar_bloqueada(:0)"), empresa);
    return nfcod;
}

// The company is part of the lookup, so an invoice of another company is reported as not found.
// Usuario is recorded on the stock movements only.
void CancelarDevolucaoCliente(int Nota, int Empresa, int Usuario, TDatabase* Banco)
{
    // The transaction takes the address of this local where the save passes its TDevolucaoCliente.
    // It is declared before `t` so that it is destroyed after it.
    int dono = 0;
    TTransacaoDevolucao t(Banco, &dono);
    TDatabase& db = t.Banco();
    // The return first, then the sale invoice it credited, then the stock: a second cancellation waits here and
    // then finds it cancelled.
    const QList<QVariantMap> nota =
        LerLinhasDevolucao(db,
               QStringLiteral("select nfsta, nfvl, nfdevolnfcod, nfopnfcod, nfnum, nfparcod from nf where nfcod = :0 "
                              "and nfempparcod = :1 for update"),
               QVariantList{Nota, Empresa});
    if (nota.isEmpty())
        recusar(QStringLiteral("Nota fiscal não encontrada."));
    const QVariantMap& n = nota.first();
    if (n.value(QStringLiteral("nfsta")).toString().trimmed() == QLatin1String("EX"))
        recusar(QStringLiteral("Esta nota fical já está cancelada"));
    const double valor = num(n.value(QStringLiteral("nfvl")));
    const int venda = n.value(QStringLiteral("nfdevolnfcod")).toInt();
    // Reading the credit with a row lock keeps the value checked here true until the update below;
    // without it, the credit could be used between the two.
    const double credito = AbrirConsultaValor(db,
                                              QStringLiteral("select coalesce(nfvlcreddevol, 0) from nf where nfcod = :0 "
                                                             "for update"),
                                              venda)
                               .toDouble();
    // A return of 150.00 needs at least 150.00 of credit left on the sale; with 100.00 it is
    // refused, because the difference has been used. The small tolerance lets equal amounts pass
    // despite rounding.
    if (credito + 1e-9 < valor)
        recusar(MensagemCreditoDevolucao(credito, valor));
    const QString status = StatusOperacaoNota(db, n.value(QStringLiteral("nfopnfcod")));
    // Once the status is 'EX', the remaining-quantity queries stop counting this return and its
    // quantities can be returned again.
    MarcarNotaExcluida(db, Nota, Empresa);
    // Mirrors CreditarDevolucaoNota with the same amount. It comes after the credit check, which
    // keeps the balance from going below zero.
    ExecutarComando(db,
                    QStringLiteral("update nf set nfvlcreddevol = coalesce(nfvlcreddevol,0) - cast(:0 as numeric) where "
                                   "nfcod = :1"),
                    QVariantList{valor, venda});
    const TMovimentoEstoque estoque{.Banco = db, .Empresa = Empresa, .Sentido = QStringLiteral("S"), .Status = status,
                                    .Historico = kHistoricoCancelamento, .Numero = n.value(QStringLiteral("nfnum")),
                                    .Usuario = Usuario, .Parceiro = n.value(QStringLiteral("nfparcod")),
                                    .Operacao = n.value(QStringLiteral("nfopnfcod")), .Motivo = QStringLiteral("CANCELAMENTO")};
    // The stored rows are used rather than anything from the caller, so what leaves the stock is
    // what the save recorded, pending and reprocessing quantities included.
    for (const QVariantMap& r :
         LerLinhasDevolucao(db, QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiprocod, nfiseq"), Nota))
        estoque.Item(r);
    for (const QVariantMap& l :
         LerLinhasDevolucao(db, QStringLiteral("select * from nfilote where nfilotenfcod = :0 order by nfiloteprocod, nfilotelotecod"),
                Nota))
        estoque.Lote(l, l.value(QStringLiteral("nfiloteprocod")), l.value(QStringLiteral("nfiloteuvecod")),
                     l.value(QStringLiteral("nfilotelotecod")), l.value(QStringLiteral("nfiloteqtde")));
    t.Confirmar();
}

} // namespace tavoren
