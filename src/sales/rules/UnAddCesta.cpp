/*
 * Adds a basket of products to an order as separate lines. The marked rows of QCesta are checked
 * by ValidarInclusao, which also takes out a basket already in the order, and IncluirItensCesta
 * then appends one line per marked row. The order is reached through IPedidoCesta: its lines, its
 * header and its running weight are changed together, so a line added or removed must always
 * adjust the item count and weight too. The marks themselves live only in the cached query.
 */
#include "UnAddCesta.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

#include <cmath>

namespace tavoren {

namespace {

// Rounds by scaling, with halves going away from zero: 12.5678 at 2 places becomes 1256.78, then
// 1257, then 12.57.
double arredondar(double v, int casas)
{
    const double f = std::pow(10.0, casas);
    return std::round(v * f) / f;
}

// The packaging of a basket product's sub-segment in the company: multiplier, unit and gross weight.
struct TEmbalagem {
    // Tells a missing packaging row from one that exists with zero weight.
    bool Existe = false;
    double Multiplicador = 0, Peso = 0;
    QString Unidade;
};

TEmbalagem LerEmbalagemItem(int Empresa, int Produto, int Segmento)
{
    // A row without a company counts as belonging to the one asked for, because coalesce puts
    // Empresa in its place; that is why the value is passed twice. If both kinds exist, "nulls
    // last" with "limit 1" picks the company's own row.
    TQuery q(QStringLiteral("select uvemult, uveun, coalesce(uvepesob, 0) from uve where coalesce(uveestempparcod, "
                            ":0) = :1 and uveprocod = :2 and uvessegcod = :3 order by uveestempparcod nulls last "
                            "limit 1"));
    q.Open(QVariantList{Empresa, Empresa, Produto, Segmento});
    TEmbalagem e;
    if (q.IsEmpty())
        return e;
    e.Existe = true;
    e.Multiplicador = q.Fields(0).AsFloat();
    e.Unidade = q.Fields(1).AsString();
    e.Peso = q.Fields(2).AsFloat();
    return e;
}

} // namespace

TFrmAddCesta::TFrmAddCesta(IPedidoCesta& Pedido, QWidget* parent)
    : TFormBase(parent),
      QCesta(QStringLiteral("select Cast('X' as char(1)) as chk, ci_pro_id, cast(segdes||' '||marcasdes||' '||ssegdes "
                            "as varchar(254)) as prodes , ci_sseg_id, ci_qtde from cesta_item join pro on "
                            "ci_cesta_id=:0 and ci_pro_id=procod join seg on prosegcod=segcod join marcas on "
                            "promarcascod=marcascod join sseg on ci_sseg_id=ssegcod order by ci_pro_id")),
      DsCesta(&QCesta, false), Tela(this), m_pedido(Pedido)
{
    setObjectName("FrmAddCesta");
    setWindowTitle(QStringLiteral("Incluir Cesta"));
    QCesta.Name = QStringLiteral("QCesta");
    // The marks stay in memory.
    QCesta.SetCachedUpdates(true);
    Tela.Construir(AreaCliente(), DeclaracaoFrmAddCesta(), {{"cesta", &DsCesta}});
    // Cells cannot be typed in; a double click changes the mark through the dataset instead.
    DBGrid1->SetReadOnly(true);
    DBGrid1->OnDblClick = [this](TDBGrid&) { AlternarMarca(); };
}

// Gives 0 for blank or non-numeric text, so callers need only test for <= 0: " 12 " gives 12 and
// "12a" gives 0.
int TFrmAddCesta::codigo(const QLineEdit* e) const
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The select returns 'X' in chk for each row, so opening a basket starts with all its products
// marked.
void TFrmAddCesta::AbrirItensCesta()
{
    QCesta.Close();
    QCesta.Open(codigo(EditCesta));
}

void TFrmAddCesta::AlternarMarca()
{
    if (!QCesta.Active() || QCesta.IsEmpty())
        return;
    QCesta.Edit();
    // Anything other than "X" becomes "X", so a blank and a space behave alike.
    QCesta[u"chk"].SetAsString(QCesta[u"chk"].AsString() == QLatin1String("X") ? QStringLiteral(" ")
                                                                                 : QStringLiteral("X"));
    QCesta.Post();
}

// Returns true once the order is ready for the new lines. The checks that can refuse come first
// and the old basket is removed last, so a refusal leaves the order as it was.
bool TFrmAddCesta::ValidarInclusao()
{
    if (codigo(EditCesta) <= 0) {
        MostrarMensagem(QStringLiteral("Escolha uma cesta."), tmInformacao);
        EditCesta->setFocus();
        return false;
    }
    if (codigo(EditQtde) <= 0) {
        MostrarMensagem(QStringLiteral("Informe quantas cestas deseja incluir."), tmInformacao);
        EditQtde->setFocus();
        return false;
    }
    if (!QCesta.Active())
        AbrirItensCesta();
    bool marcado = false;
    QString semEmbalagem;
    QCesta.CheckBrowseMode();
    QCesta.VisitarRegistros([&](bool) {
        if (QCesta[u"chk"].AsString() != QLatin1String("X"))
            return;
        marcado = true;
        // Once one product without packaging is found, the lookup is skipped for the rest; the
        // message names just that first one.
        if (semEmbalagem.isEmpty()
            && !LerEmbalagemItem(Sessao().Empresa, QCesta[u"ci_pro_id"].AsInteger(), QCesta[u"ci_sseg_id"].AsInteger())
                    .Existe)
            semEmbalagem = QCesta[u"ci_pro_id"].AsString();
    });
    if (!marcado) {
        MostrarMensagem(QStringLiteral("Marque os produtos que compõem a cesta."), tmInformacao);
        return false;
    }
    if (!semEmbalagem.isEmpty()) {
        MostrarMensagem(QStringLiteral("O produto ") + semEmbalagem
                            + QStringLiteral(" não tem embalagem na empresa: a cesta não pode ser incluída."),
                        tmAdvertencia);
        return false;
    }
    // Any answer but yes stops here, with the earlier basket still in the order.
    if (m_pedido.CestaPedido() >= 1) {
        if (MostrarMensagem(QStringLiteral("Uma Cesta já foi lançada deseja substituir?"), tmConfirmacao) != mrYes)
            return false;
        RemoverCestaPedido();
    }
    return true;
}

void TFrmAddCesta::RemoverCestaPedido()
{
    TDataSet& itens = m_pedido.ItensCesta();
    TDataSet& cab = m_pedido.CabecalhoCesta();
    itens.DisableControls();
    itens.First();
    while (!itens.Eof()) {
        // Lines without a basket code were entered on their own and stay.
        if (itens[u"pvi_cesta_id"].AsInteger() <= 0) {
            itens.Next();
            continue;
        }
        // A line the screen's new-line rules left without its company is of the logged-in one.
        const QVariant empresa = itens[u"pvipvempparcod"].IsNull() ? QVariant(Sessao().Empresa)
                                                                   : itens[u"pvipvempparcod"].Value();
        const double peso = AbrirConsultaValor(
                                QStringLiteral("select uvepesob from uve where coalesce(uveestempparcod, :0) = :1 and "
                                               "uveprocod = :2 and uvessegcod = :3 limit 1"),
                                QVariantList{empresa, empresa,
                                             itens[u"pviprocod"].Value(), itens[u"pviuvessegcod"].Value()})
                                .toDouble();
        // Quantity and weight are read before the delete, while the cursor is still on the line.
        // With 6 units of 1.5 each, 9 comes off the total weight; at a value of 10 per unit, 60
        // comes off pvvt.
        const double qtde = itens[u"pviqtde"].AsFloat();
        m_pedido.DefinirPesoTotalCesta(arredondar(m_pedido.PesoTotalCesta(), 4) - arredondar(qtde * peso, 4));
        cab.Edit();
        cab[u"pvvt"].SetAsFloat(cab[u"pvvt"].AsFloat() - itens[u"pvivvate"].AsFloat() * qtde);
        cab[u"pvqtdetitens"].SetAsInteger(cab[u"pvqtdetitens"].AsInteger() - 1);
        // Deleting moves to the next line, which the loop looks at next.
        itens.Delete();
    }
    itens.EnableControls();
}

// Expects ValidarInclusao to have passed: it does not check the codes again, and a product without
// packaging would get an empty unit and multiplier 0.
void TFrmAddCesta::IncluirItensCesta()
{
    TDataSet& itens = m_pedido.ItensCesta();
    TDataSet& cab = m_pedido.CabecalhoCesta();
    const int cesta = codigo(EditCesta);
    const int cestas = codigo(EditQtde);
    const int empresa = Sessao().Empresa;
    QCesta.DisableControls();
    QCesta.VisitarRegistros([&](bool) {
        if (QCesta[u"chk"].AsString() != QLatin1String("X"))
            return;
        const int produto = QCesta[u"ci_pro_id"].AsInteger();
        const TEmbalagem e = LerEmbalagemItem(empresa, produto, QCesta[u"ci_sseg_id"].AsInteger());
        itens.Append();
        itens[u"pviprocod"].SetAsInteger(produto);
        itens[u"pviuvessegcod"].SetAsInteger(QCesta[u"ci_sseg_id"].AsInteger());
        itens[u"pvivv"].SetAsFloat(0);
        itens[u"pvivvate"].SetAsFloat(0);
        itens[u"pviuveun"].SetAsString(e.Unidade);
        itens[u"pviuvemult"].SetAsInteger(int(e.Multiplicador));
        // The basket's quantity times the number of baskets: 2 per basket and 3 baskets give 6.
        itens[u"pviqtde"].SetAsFloat(QCesta[u"ci_qtde"].AsFloat() * cestas);
        itens[u"pvi_cesta_id"].SetAsInteger(cesta);
        TQuery custos(QStringLiteral("select estcre,estcfi,estcme,estcmf,estccb from est where estprocod=:0 and "
                                     "estempparcod=:1"));
        custos.Open(QVariantList{produto, empresa});
        // Matched to the select by position, estcre to pvivcre and so on, so both lists must
        // change together. Without a stock row the five costs are 0.
        const char* const colunas[] = {"pvivcre", "pvivcfi", "pvivcme", "pvivcmf", "pvivccb"};
        for (int i = 0; i < 5; ++i)
            itens[QString::fromLatin1(colunas[i])].SetAsFloat(
                custos.IsEmpty() ? 0.0 : arredondar(custos.Fields(i).AsFloat(), 2));
        // Uses the quantity just set on the line, the same product that RemoverCestaPedido later
        // subtracts.
        m_pedido.DefinirPesoTotalCesta(m_pedido.PesoTotalCesta() + itens[u"pviqtde"].AsFloat() * e.Peso);
        cab.Edit();
        // Counts lines, not units: a product adds 1 whatever its quantity.
        cab[u"pvqtdetitens"].SetAsInteger(cab[u"pvqtdetitens"].AsInteger() + 1);
        itens.Post();
    });
    QCesta.EnableControls();
    // ValidarInclusao reads this code the next time and, from 1 up, asks whether to replace the
    // basket.
    m_pedido.DefinirCestaPedido(cesta);
    cab.Edit();
    cab[u"pv_qtde_cestas"].SetAsInteger(cestas);
    close();
}

void TFrmAddCesta::SbIncluirClick()
{
    if (ValidarInclusao())
        IncluirItensCesta();
}

} // namespace tavoren
