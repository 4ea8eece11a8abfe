/*
 * Builds and runs the query behind the proposal search and keeps the code of the row chosen.
 * Selecionar assembles the SQL from the filters and gives it to the incremental search, which
 * opens it in QueryLoc for the grid. A change in the client's name or leaving the basket edit runs
 * it again. The caller gets mrOk and reads CodigoEscolhido, or gets mrCancel when nothing was
 * chosen.
 */
#include "UnFormCestaPropBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QCheckBox>
#include <QFont>
#include <QIntValidator>
#include <QLineEdit>

namespace tavoren {

TFormCestaPropBusca::TFormCestaPropBusca(QWidget* parent) : TFormBase(parent), DsLoc(&QueryLoc, false)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    // The formats are set on every open, when the query's fields are there to receive them.
    QueryLoc.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"cbpropvl", u"cbproppercdesc", u"cbpropvlven"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"cbpropcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCestaPropBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca Proposta"));
    EditClienteDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditClienteDes"));
    for (QLineEdit* e : {EditCesta, EditCliente})
        e->setValidator(new QIntValidator(0, 999999999, e));
    // Both filters are set before the first Selecionar, so the dialog opens on the user's own
    // pending proposals.
    cbMinhas->setChecked(true);
    cbPendente->setChecked(true);
    // Must come before any call to Selecionar, which opens the query through Busca.
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridB, QueryLoc, StatusBar1, {.ManterOrdem = true},
                                                 [this] { DBGridBDblClick(); });
    // Approved proposals in green; the sale value in bold.
    DBGridB->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int, TColumn& coluna,
                                       bool selecionada) {
        // Painting covers rows other than the current one, so the status is read by row number,
        // without moving the cursor.
        const bool aprovada = QueryLoc.RecordValue(linha, QueryLoc[u"sta"].Index()).toString() == u"Aprovada";
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, aprovada ? QColor(0, 128, 0) : QColor(Qt::black));
    };
    // Reacts to the client's name rather than the code, because Selecionar filters by client only
    // when a name is present.
    connect(EditClienteDes, &QLineEdit::textChanged, this, [this] { Selecionar(); });
    Selecionar();
}

// An empty code reads as 0 and clears the name, as does a product not stored under the 'CB'
// presentation. The list is rebuilt in each case, and without a name the basket does not filter.
void TFormCestaPropBusca::EditCestaExit()
{
    const int cesta = EditCesta->text().trimmed().toInt();
    EditCestaDes->setText(cesta > 0 ? AbrirConsultaValor(QStringLiteral("select prodes from est join app on estappcod = "
                                                                        "appcod and appsigla = 'CB' join pro on "
                                                                        "estprocod = procod where procod = :0 limit 1"),
                                                         cesta)
                                          .toString()
                                          .trimmed()
                                    : QString());
    Selecionar();
}

void TFormCestaPropBusca::Selecionar()
{
    QVariantList valores;
    QString sql = QStringLiteral(
        "select cbpropcod, cbpropcadhorario, cbpropdes, cbpropvl, cbproppercdesc, cbpropvlven, (select count(*) from "
        "cbpropi where cbpropicbpropcod = cbpropcod) as qtitens, cast(case when cbpropsta = 'A' then 'Aprovada' else "
        "'Pendente' end as varchar(10)) as sta, cast(coalesce(nullif(trim(cli.parfan), ''), nullif(trim(cli.pardes), "
        "''), cbpropclinome) as varchar(100)) as cliente, cast(usu.parfan as varchar(100)) as vendedor from cbprop left "
        "join par cli on cli.parcod = cbpropcliparcod left join par usu on usu.parcod = cbpropcadusuparcod where "
        "cast(cbpropcod as varchar(100)) like :0");
    // The value is appended first, so the new size is its parameter number. With "Minhas
    // propostas" checked, no basket and client 25, the user becomes :p1 and the client :p2. The :0
    // in the base text stays outside this count and has no entry in valores.
    const auto condicao = [&](const QString& Texto, const QVariant& Valor) {
        valores << Valor;
        sql += Texto.arg(valores.size());
    };
    if (cbMinhas->isChecked())
        condicao(QStringLiteral(" and cbpropcadusuparcod = :p%1"), ObterCodigoUsuario());
    if (cbPendente->isChecked())
        sql += QStringLiteral(" and cbpropsta = 'P'");
    // The basket and the client only once validated (their names shown).
    if (const int cesta = EditCesta->text().trimmed().toInt(); cesta > 0 && !EditCestaDes->text().isEmpty())
        condicao(QStringLiteral(" and cbpropcbprocod = :p%1"), cesta);
    if (const int cliente = EditCliente->text().trimmed().toInt(); cliente > 0 && !EditClienteDes->text().isEmpty())
        condicao(QStringLiteral(" and cbpropcliparcod = :p%1"), cliente);
    // Added last, since the conditions above extend the where clause.
    sql += QStringLiteral(" order by cbpropcadhorario desc limit 50");
    Busca->Abrir(sql, valores);
}

void TFormCestaPropBusca::DBGridBDblClick()
{
    if (QueryLoc.Active() && !QueryLoc.IsEmpty())
        m_escolhido = QueryLoc[u"cbpropcod"].AsInteger();
    // m_escolhido starts at 0, so a double click or choice on an empty list ends as mrCancel.
    SetModalResult(m_escolhido > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
