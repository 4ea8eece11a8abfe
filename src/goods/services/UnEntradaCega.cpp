/*
 * Runs the blind check of an entry invoice, in which counted and returned quantities are entered
 * for items and the check is then approved. A check starts as pending ('P') and approval turns it
 * to 'A', after which the writing functions here refuse it. Each of those opens a transaction and
 * locks the check's row first through TravarPendente, so two users on the same check work one
 * after the other. The lookups take no lock. Refusals are thrown as TRecusaEntradaCega with a
 * message and, where one applies, the field concerned.
 */
#include "UnEntradaCega.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// The invoice items of the check (:0) in a sale packaging of a product whose company (:1) stock row is open for
// sale.
const char* const kItensVenda =
    "from entrcega join nfi on nfinfcod = entrceganfcod join pro on procod = nfiprocod "
    "join uve on uveprocod = nfiprocod and uvecod = nfiuvecod and uvedispven = 'S' "
    "join est on estprocod = nfiprocod and estempparcod = :1 and estdispven = 'S' "
    "where entrcegacodigo = :0 ";

// Locks the check; refused unless it is pending.
void TravarPendente(TDatabase& Banco, int Checagem)
{
    // Must run inside a transaction, because the row lock of `for update` lasts until that
    // transaction ends. Without one, another user could approve the check between this test and
    // the caller's update.
    const QString sta = AbrirConsultaValorPorNumero(Banco, QStringLiteral("select entrcegasta from entrcega where "
                                                                "entrcegacodigo = :0 for update"),
                                           Checagem).toString().trimmed();
    // An empty status stands for a check that wasn't found, such as code 0 when nothing was
    // chosen, so the clerk is asked to select an invoice.
    if (sta.isEmpty())
        throw TRecusaEntradaCega(QStringLiteral("Selecione a Nota de Entrada"), QStringLiteral("produto"));
    if (sta != QLatin1String("P"))
        throw TRecusaEntradaCega(QStringLiteral("Esta Entrada Cega já foi aprovada."));
}

} // namespace

// Besides naming the screen, this text is stored in entrcegaacao by AprovarEntradaCega, so
// changing it also changes what later approvals record.
QString TituloEntradaCega() { return QStringLiteral("ENTRADA CEGA [v18.11.06.01]"); }

TRecusaEntradaCega::TRecusaEntradaCega(const QString& Mensagem, const QString& Campo)
    : std::runtime_error(Mensagem.toStdString()), Campo(Campo)
{
}

// Lists the company's invoices whose check is still pending. Parameters of a search are numbered
// from :1, unlike the direct queries here, which start at :0.
TConsultaBusca BuscaEntradaCega(int Empresa)
{
    return TConsultaBusca({TColunaBusca("nfcod", "Codigo"), TColunaBusca("nfnum", "numero"),
                           TColunaBusca("nfserie", "serie"), TColunaBusca("parcod", "Cliente"),
                           TColunaBusca("pardes", "Razao"), TColunaBusca("nfcadhorario", "Dt_Lanc"),
                           TColunaBusca("nfvl", "valor")},
                          QStringLiteral("nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = "
                                         "'E' and nfsta <> 'EX' join entrcega on entrceganfcod = nfcod and entrcegasta = "
                                         "'P'"),
                          QStringLiteral("nfempparcod = :1"), QVariantList{Empresa}, 1);
}

// Gives 0 when the invoice has no check, a code that TravarPendente then refuses as not selected.
int EntradaCegaDaNota(TDatabase& Banco, int Nota)
{
    return AbrirConsultaValorPorNumero(Banco, QStringLiteral("select entrcegacodigo from entrcega where entrceganfcod = :0"),
                              Nota).toInt();
}

// Finds the invoice item by its barcode. The last column counts the different sale packagings of
// that product in the invoice which carry the same barcode: if a unit and a box share one, it is
// 2, and the row returned is the one with the lower packaging code.
TProdutoEntradaCega LocalizarProdutoEntradaCega(TDatabase& Banco, int Checagem, const QString& CodigoBarras,
                                                int Empresa)
{
    // Cut to the 254 characters to which the query casts both sides. A blank code returns an empty
    // product without asking the database.
    const QString codigo = CodigoBarras.trimmed().left(254);
    if (codigo.isEmpty())
        return {};
    return LerProdutoCodigoBarras(
        AbrirConsultaValorPorNumero(Banco,
                           QStringLiteral("select procod, prodes, uvecod, uvedes, uvecodbar, (select count(distinct "
                                          "n2.nfiuvecod) from nfi n2 join uve u2 on u2.uveprocod = n2.nfiprocod and "
                                          "u2.uvecod = n2.nfiuvecod and u2.uvedispven = 'S' where n2.nfinfcod = "
                                          "entrceganfcod and n2.nfiprocod = procod and cast(u2.uvecodbar as "
                                          "varchar(254)) = cast(:2 as varchar(254))) ") +
                               QLatin1String(kItensVenda) +
                               QStringLiteral("and cast(uvecodbar as varchar(254)) = cast(:2 as varchar(254)) order by nfiprocod, nfiuvecod "
                                              "limit 1"),
                           QVariantList{Checagem, Empresa, codigo})
            .toList());
}

// Reads by key from the check's own items, without the sale filters of the barcode search. The
// columns keep the order of that search because the same reader takes them, and the fixed 1 stands
// in the place of the packaging count.
TProdutoEntradaCega LerEmbalagemEntradaCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem)
{
    return LerProdutoCodigoBarras(
        AbrirConsultaValorPorNumero(Banco,
                           QStringLiteral("select procod, prodes, uvecod, uvedes, uvecodbar, 1 from entrcegai join pro "
                                          "on procod = entrcegaiprocod join uve on uveprocod = entrcegaiprocod and "
                                          "uvecod = entrcegaiuvecod where entrcegaientrcegacodigo = :0 and "
                                          "entrcegaiprocod = :1 and entrcegaiuvecod = :2"),
                           QVariantList{Checagem, Produto, Embalagem})
            .toList());
}

// Stores the quantities of one item, replacing what was entered before and adding nothing to it.
// The tests that need no data come first, so an incomplete entry is refused without opening a
// transaction.
void LancarItemEntradaCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem, double Conferida,
                           double Devolvida, int Usuario)
{
    if (Produto == 0)
        throw TRecusaEntradaCega(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
    if (Embalagem == 0)
        throw TRecusaEntradaCega(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("produto"));
    if (Conferida - Devolvida <= 0)
        throw TRecusaEntradaCega(
            QStringLiteral("A Qtde conferida menos a Qtde Devolvida deve ser maior que zero."),
            QStringLiteral("conferida"));
    TControleTransacao::Executar(Banco, [&] {
        TravarPendente(Banco, Checagem);
        // The constant 1 tells a missing item from one whose invoice quantity is null. The item is
        // locked as well, so its quantity can't change before the update.
        const QVariantList item =
            AbrirConsultaValorPorNumero(Banco, QStringLiteral("select 1, entrcegaiqtdenf from entrcegai where "
                                                     "entrcegaientrcegacodigo = :0 and entrcegaiprocod = :1 and "
                                                     "entrcegaiuvecod = :2 for update"),
                               QVariantList{Checagem, Produto, Embalagem})
                .toList();
        if (item.value(0).toInt() != 1)
            throw TRecusaEntradaCega(QStringLiteral("Produto não presente nessa Nota Fiscal."),
                                     QStringLiteral("produto"));
        // The net quantity is what counts: 10 counted and 2 returned make 8, accepted for an
        // invoice quantity of 8 and refused for 7. The message doesn't say how much the invoice
        // has, which keeps the check blind.
        if (item.value(1).toDouble() < Conferida - Devolvida)
            throw TRecusaEntradaCega(QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"),
                                     QStringLiteral("produto"));
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update entrcegai set entrcegaiqtdeconfer = :0, entrcegaiqtdedevol = :1, "
                                       "entrcegaialtusuparcod = :2, entrcegaialthorario = now() where "
                                       "entrcegaientrcegacodigo = :3 and entrcegaiprocod = :4 and entrcegaiuvecod = :5"),
                        QVariantList{Conferida, Devolvida, Usuario, Checagem, Produto, Embalagem});
    });
}

// Puts both quantities back to null, meaning not counted, which isn't the same as a count of 0.
// The user and time are still recorded, and an item that isn't in the check is no error.
void LimparItemEntradaCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarPendente(Banco, Checagem);
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update entrcegai set entrcegaiqtdeconfer = null, entrcegaiqtdedevol = null, "
                                       "entrcegaialtusuparcod = :0, entrcegaialthorario = now() where "
                                       "entrcegaientrcegacodigo = :1 and entrcegaiprocod = :2 and entrcegaiuvecod = :3"),
                        QVariantList{Usuario, Checagem, Produto, Embalagem});
    });
}

// The quantities were already stored by LancarItemEntradaCega; this records the action, user and
// time on the check itself. The status stays 'P', so items can still be changed afterwards.
void GravarEntradaCega(TDatabase& Banco, int Checagem, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarPendente(Banco, Checagem);
        // A null quantity doesn't satisfy `> 0` in SQL, so items not counted or cleared again
        // don't make up for an empty check.
        if (!ExisteRegistroPorNumero(Banco, QStringLiteral("select 1 from entrcegai where entrcegaientrcegacodigo = :0 and "
                                                  "entrcegaiqtdeconfer > 0"),
                            Checagem))
            throw TRecusaEntradaCega(QStringLiteral("É necessário lançar pelo menos um item na conferência."),
                                     QStringLiteral("produto"));
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update entrcega set entrcegaacao = :0, entrcegaaltusuparcod = :1, "
                                       "entrcegaalthorario = now() where entrcegacodigo = :2"),
                        QVariantList{QStringLiteral("ALTERAÇÃO - LANÇAMENTO DE ENTRADA CEGA"), Usuario, Checagem});
    });
}

// Changes the status under the same lock that the item functions take, so no item can be written
// halfway through an approval. A second approval finds 'A' and is refused by TravarPendente.
void AprovarEntradaCega(TDatabase& Banco, int Checagem, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarPendente(Banco, Checagem);
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update entrcega set entrcegaacao = :0, entrcegasta = 'A', entrcegaaltusuparcod "
                                       "= :1, entrcegaalthorario = now() where entrcegacodigo = :2"),
                        QVariantList{QStringLiteral("ALTERACAO - ENTRADA CEGA APROVADA NA ROTINA: ") +
                                         TituloEntradaCega(),
                                     Usuario, Checagem});
    });
}

} // namespace tavoren
