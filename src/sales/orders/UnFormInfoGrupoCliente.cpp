/*
 * Shows the overdue documents of a customer's group and can block every customer of that group at
 * once. Carregar finds the group and opens the query, and TemPendencia then tells whether anything
 * was found. FormShow announces pending debts without testing for them, so Carregar and
 * TemPendencia have to come before the form is shown. Closing the form closes the query, after
 * which TemPendencia answers false, while GrupoBloqueado keeps its value.
 */
#include "UnFormInfoGrupoCliente.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

namespace tavoren {

// Parameter :0 is the company, whose conf row gives the tolerance, and :1 the group. A document
// enters once its days overdue reach confdiasatraso: with 5, one due on the 10th is listed from
// the 15th; with null, taken as 0, from its due date. The join to conf is an inner one, so a
// company without that row lists nothing. Each lateral subquery works out one figure per customer,
// repeated on each of that customer's documents, and coalesce makes it 0 when there is nothing to
// total.
TFormInfoGrupoCliente::TFormInfoGrupoCliente(QWidget* parent)
    : TFormBase(parent),
      QueryExt("select cg_codigo, cg_descricao, parcod, pardes, clidpcomp, cliducomp, coalesce(mc.maior_compra, 0) as "
               "maior_compra, coalesce(ma.maior_atraso, 0) as maior_atraso, coalesce(v.vencido, 0) as vencido, clibloq, "
               "cast(clibloqobs as varchar(254)) as clibloqobs, docdvenc, cast(docdlan as date) as docdlan, docsta, "
               "tctdoc, docv, greatest(current_date - docdvenc, 0) as atraso, f_calc_juros(docempparcod, docdvenc, "
               "docv, 'J') as juros, f_calc_juros(docempparcod, docdvenc, docv, 'M') as montante, docbancod, docag, "
               "doccc from doc join par on parcod = docdevparcod join cli on cliparcod = docdevparcod join tc on tccod "
               "= doctccod join cliente_grupo on cg_codigo = cli_cg_codigo join conf on confempparcod = :0 "
               "left join lateral (select max(nfvl) as maior_compra from nf join opnf on opnfcod = nfopnfcod where "
               "nfparcod = parcod and coalesce(nfsta, '') <> 'EX' and opnftopnfcod = 'VE') mc on true "
               "left join lateral (select max(cast(d2.docdpag as date) - d2.docdvenco) as maior_atraso from doc d2 "
               "where d2.docdevparcod = parcod and d2.docsta <> 'EX') ma on true "
               "left join lateral (select sum(d3.docv) as vencido from doc d3 where d3.docdevparcod = parcod and "
               "d3.docdpag is null and d3.docsta <> 'EX' and d3.docdvenc <= current_date) v on true "
               "where cli_cg_codigo = :1 and docsta in ('AN','LA','DD','DR','RE','EP','PT') and current_date - docdvenc "
               ">= coalesce(confdiasatraso, 0) order by docdvenc"),
      DsExt(&QueryExt, false)
{
    QueryExt.Name = QStringLiteral("QueryExt");
    Componentes.Construir(AreaCliente(), DeclaracaoFormInfoGrupoCliente(), {{"ext", &DsExt}});
    QueryExt.DeclararDinheiro({"maior_compra", "vencido", "docv", "juros", "montante"});
    bbBloquear->setEnabled(ConfSim(QStringLiteral("confbloqgrupocliente")));
    // Blocked clients in red.
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridRota")))
        grade->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int,
                                         TColumn& coluna, bool selecionada) {
            // Painting runs over rows other than the current record, so the value is read by the
            // row being drawn and the cursor stays where it is.
            const bool bloqueado =
                QueryExt.RecordValue(linha, QueryExt[u"clibloq"].Index()).toString() == QLatin1String("S");
            g.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, bloqueado ? QColor(Qt::red) : QColor());
        };
}

void TFormInfoGrupoCliente::Carregar(int Cliente)
{
    // A customer without a group gives 0, which TemPendencia takes as nothing pending.
    m_grupo = AbrirConsultaValor(QStringLiteral("select coalesce(cli_cg_codigo, 0) from cli where cliparcod =:0 "),
                                 Cliente)
                  .toInt();
    // Closed first so that the form can be loaded again for another customer. The list order
    // matters: company for :0, group for :1.
    QueryExt.Close();
    QueryExt.Open(QVariantList{Sessao().Empresa, m_grupo});
    if (TemPendencia())
        memoObsBloq->setPlainText(QStringLiteral("Cliente bloqueado devido à pendência financeira no grupo: \"")
                                  + QueryExt[u"cg_codigo"].AsString() + QStringLiteral(" - ")
                                  + QueryExt[u"cg_descricao"].AsString() + QStringLiteral("\""));
}

bool TFormInfoGrupoCliente::TemPendencia() const
{
    // The tests go from cheapest to last: IsEmpty is asked only of an open query, and a group of 0
    // answers false whatever the query holds.
    return m_grupo > 0 && QueryExt.Active() && !QueryExt.IsEmpty();
}

void TFormInfoGrupoCliente::FormShow()
{
    TFormBase::FormShow();
    MostrarMensagem(QStringLiteral("Esse cliente está em um grupo que possui pendências financeiras"), tmInformacao);
}

void TFormInfoGrupoCliente::bbBloquearClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja bloquear os cliente do grupo?"), tmConfirmacao) == mrYes) {
        // A failed update shows its message and leaves the form open with the typed text, so the
        // user can try again; GrupoBloqueado is not set. The update covers the whole group, not
        // just the customers listed, and gives them all the same note, replacing the one a blocked
        // customer already had.
        try {
            ExecutarComando(QStringLiteral("update cli set clibloq = :0, clibloqobs =:1 where cli_cg_codigo =:2"),
                            QVariantList{QStringLiteral("S"), memoObsBloq->toPlainText(), m_grupo});
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            return;
        }
        // Set only after the update went through, and before the form closes, so that it can be
        // read afterwards. Answering no skips this and just closes.
        GrupoBloqueado = true;
        MostrarMensagem(QStringLiteral("Clientes do Grupo bloqueados com sucesso"), tmInformacao);
    }
    close();
}

void TFormInfoGrupoCliente::FormClose(TCloseAction& Action)
{
    QueryExt.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
