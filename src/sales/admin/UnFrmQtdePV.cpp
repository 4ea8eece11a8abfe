/*
 * Shows the number of orders per month in a grid and their total in the status bar. FormShow reads
 * both from the database at each show, and FormClose closes the grid's query.
 */
#include "UnFrmQtdePV.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

// Shared by the grid's query and the total, so both count by the same rule. An order with a null
// pvsta is in neither, because NOT IN yields null for it.
const char* const kSituacao = "pvopnfcod = 213 and (pvsta not in ('EX','RJ','NC'))";

} // namespace

TFrmQtdePV::TFrmQtdePV(QWidget* parent)
    : TFormBase(parent),
      QueryQtde(QStringLiteral("select cast(extract(month from pvdlanc) as integer) as mes, cast(extract(year from "
                               "pvdlanc) as integer) as ano, count(pvcod) as qtde from pv where ")
                + QLatin1String(kSituacao) + QStringLiteral(" group by 1, 2 order by ano desc, mes desc")),
      DsQtde(&QueryQtde, false)
{
    setObjectName(QStringLiteral("FrmQtdePV"));
    setWindowTitle(QStringLiteral("Qtde de Pedidos e Venda"));
    setWindowFlag(Qt::Tool);
    QueryQtde.Name = QStringLiteral("QueryQtde");
    // Set on each opening, as the format belongs to a field of the opened query.
    QueryQtde.AfterOpen = [](TDataSet& q) { q[u"qtde"].SetDisplayFormat(QStringLiteral("#,##0")); };
    Componentes.Construir(AreaCliente(), DeclaracaoFrmQtdePV(), {{"qtde", &DsQtde}});
    DBGrid1->SetReadOnly(true);
}

void TFrmQtdePV::FormShow()
{
    TFormBase::FormShow();
    // Closing first makes a repeated show read the counts again.
    QueryQtde.Close();
    QueryQtde.Open();
    const qint64 total =
        AbrirConsultaValor(QStringLiteral("select count(*) from pv where ") + QLatin1String(kSituacao)).toLongLong();
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Total de Pedidos: ")
                                          + FormatFloat(QStringLiteral("#,##0"), double(total)));
}

void TFrmQtdePV::FormClose(TCloseAction& Action)
{
    QueryQtde.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
