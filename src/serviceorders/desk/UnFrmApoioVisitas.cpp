// The desk's visit lists (TFrmApoio): the user's own visits and the prospects' visits, filtered by bound values,
// and a pending visit served as a new attendance of its client.

#include "UnAtendimentoApoio.h"
#include "UnFrmApoio.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace tavoren {

namespace {

void abrirLista(TQuery& Lista, const TTrechoSQL& Sql, QLabel* Total)
{
    Lista.Close();
    Lista.SetSQL(Sql.Texto);
    Lista.Open(Sql.Valores);
    Total->setText(QStringLiteral("Total de visitas: ") + FormatFloat(QStringLiteral("#,##0"), Lista.RecordCount()));
}

} // namespace

void TFrmApoio::FiltrarVisitas()
{
    TFiltroVisitasApoio f;
    f.Usuario = Sessao().Usuario;
    f.Realizadas = ComboSitVisitas->currentIndex() == 1;
    f.Inicio = DataVisitasIni->date();
    f.Fim = DataVisitasFim->date();
    f.Area = EditAreaVisitas->text().toInt();
    f.Grupo = EditGrupoVisitas->text().toInt();
    f.Cidade = EditCidadeVisitas->text().toInt();
    abrirLista(QVisitas, SQLVisitasApoio(f), LabelTotalVisitas);
}

void TFrmApoio::FiltrarProspects()
{
    TFiltroProspectsApoio f;
    f.ColunaData = qMax(0, ComboDataProspect->currentIndex());
    f.Realizadas = ComboSitProspect->currentIndex() == 1;
    f.Inicio = DataProspectIni->date();
    f.Fim = DataProspectFim->date();
    f.Vendedor = CBVendedorProspect->currentIndex() > 0 ? CBVendedorProspect->currentText().section(u' ', 0, 0).toInt() : 0;
    f.Cidade = EditCidadeProspect->text().toInt();
    abrirLista(QProspect, SQLProspectsApoio(f), LabelTotalProspect);
}

bool TFrmApoio::MenuVisitaDisponivel(const TQuery& Lista) const
{
    const QComboBox* situacao = &Lista == &QVisitas ? ComboSitVisitas : ComboSitProspect;
    return !PedidoEditando() && situacao->currentIndex() == 0 && Lista.Active() && !Lista.IsEmpty();
}

void TFrmApoio::RealizarVisita1Click(TQuery& Lista)
{
    if (!MenuVisitaDisponivel(Lista))
        return;
    const bool externa = Lista[u"visitas_nat"].AsString().trimmed() == u"E";
    if (externa
        && MostrarMensagem(QStringLiteral("Este atendimento é externo! Deseja realmente realizar esta visita?"),
                           tmConfirmacao)
               != mrYes)
        return;
    VisitaExterna = externa;
    RealizarVisitaSelecionada(Lista);
}

void TFrmApoio::RealizarVisitaSelecionada(TQuery& Lista)
{
    if (!MenuVisitaDisponivel(Lista))
        return;
    const int visita = Lista[u"visitas_cod"].AsInteger();
    const int cliente = Lista[u"cliente"].AsInteger();
    const bool externa = VisitaExterna;
    tbNovoClick();
    VisitaEmAtendimento = visita;
    VisitaExterna = externa;
    QueryPar.Close();
    QueryPar.Open(cliente);
    QueryParAfterScroll();
    CarregarLivroCliente();
    PageControlPrincipal->setCurrentIndex(0);
    PageControlCliente->setCurrentIndex(0);
    DsCliStateChange();
}

} // namespace tavoren
