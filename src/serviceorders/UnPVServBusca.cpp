/*
 * Turns the filters of the search dialog into one SQL statement and hands it, with its bound
 * values, to the incremental search that fills the grid. The constructor builds the controls,
 * connects them and lists once; after that a changed filter leads back to Selecionar, which
 * composes the whole statement again. Choosing a row stores its code in m_escolhido and closes the
 * dialog, so the caller reads CodigoEscolhido afterwards.
 */
#include "UnPVServBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>

namespace tavoren {

TFormPVServBusca::TFormPVServBusca(QWidget* parent) : TFormBase(parent), DsLoc(&QueryLoc, false)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    // Assigned before the first Selecionar, since the display formats are applied when the query
    // opens.
    QueryLoc.AfterOpen = [](TDataSet& d) {
        d[u"servvltotal"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"servcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    };
    // Must precede the code below: it fills the control pointers used there and ties the source
    // name "loc" of the declaration to DsLoc.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVServBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca de Notas de Serviço"));
    // The declaration names this edit only inside the client's lookup, with no member to fill, so
    // it is fetched by name.
    EditDevDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditDevDes"));
    // Nine digits fit an int, so toInt in Selecionar cannot overflow; an empty edit reads as 0,
    // which means no filter.
    for (QLineEdit* e : {EditDev, EditNota})
        e->setValidator(new QIntValidator(0, 999999999, e));
    cbAP->setChecked(true);
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridB, QueryLoc, StatusBar1, {.ManterOrdem = true},
                                                 [this] { DBGridBDblClick(); });
    // The order with an authorised NF-e in green; otherwise grey invoiced, black open, green any other.
    DBGridB->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        // Read by the number of the row being painted, which need not be the current record.
        const QString protocolo =
            QueryLoc.RecordValue(linha, QueryLoc[u"nfeserv_infprot_nprot"].Index()).toString().trimmed();
        // This is the text made by the statement's case ('ABERTO', 'FATURADO'), not the stored
        // 'AA' or 'FT'.
        const QString status = QueryLoc.RecordValue(linha, QueryLoc[u"servsta"].Index()).toString().trimmed();
        QColor cor(0, 128, 0);
        if (protocolo.isEmpty() && status == u"FATURADO")
            cor = QColor(Qt::gray);
        else if (protocolo.isEmpty() && status == u"ABERTO")
            cor = QColor(Qt::black);
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, cor);
    };
    // A client validated or chosen (its name filled), or its code changed (the name blanked): the list again.
    connect(EditDevDes, &QLineEdit::textChanged, this, [this] { Selecionar(); });
    // Comes last because Selecionar uses Busca, created above.
    Selecionar();
}

void TFormPVServBusca::Selecionar()
{
    // A value's position in this list is its parameter number: the company is :p1.
    QVariantList valores{Sessao().Empresa};
    // The seed '00' keeps the "in" list valid with no box checked; Aberto and Entrada together
    // give ('00','AA','SA').
    QStringList status{QStringLiteral("'00'")};
    if (cbAP->isChecked())
        status << QStringLiteral("'AA'");
    if (cbFT->isChecked())
        status << QStringLiteral("'FT'");
    if (cbSA->isChecked())
        status << QStringLiteral("'SA'");
    // The left joins keep orders that have no charge type, plan or NF-e record; the inner ones
    // drop an order lacking its counterpart.
    QString sql = QStringLiteral(
        "select servcod, servnfnum, servempparcod, cast(case servsta when 'AA' then 'ABERTO' when 'FT' then "
        "'FATURADO' when 'SA' then 'ENTRADA' else servsta end as varchar(10)) as servsta, par2.pardes as cliente, "
        "par2.parfan as fantasia, servvltotal, servcadhorario, locdes as localidade, mundes as cidade, munufsigla as "
        "uf, tctdoc as cob, plpgdes as plpg, nfeserv_infprot_nprot, cast(opnftopnfcod||'-'||opnfcod||'-'||opnfesp as "
        "varchar) as opnf from serv join opnf on opnfcod = servopnfcod join par par2 on par2.parcod = servcliparcod "
        "join cli on cliparcod = servcliparcod join mun on muncod = climuncodent join loc on loccod = cliloccod "
        "left join tc on tccod = servtccod left join plpg on plpgcod = servplpgcod left join nfeserv on "
        "nfeservservcod = servcod and nfeservnfempparcod = servempparcod where servempparcod = :p1 and servsta in (");
    sql += status.join(u',') + u')';
    // The client only once validated (its name shown).
    if (const int cliente = EditDev->text().trimmed().toInt(); cliente > 0 && !EditDevDes->text().isEmpty()) {
        valores << cliente;
        // Numbered after the append: the client makes two values, hence :p2. A note number then
        // becomes :p3, or :p2 when no client is given.
        sql += QStringLiteral(" and servcliparcod = :p%1").arg(valores.size());
    }
    if (const int nota = EditNota->text().trimmed().toInt(); nota > 0) {
        valores << nota;
        sql += QStringLiteral(" and servnfnum = :p%1").arg(valores.size());
    }
    // No entry of valores belongs to :0, which is left to the incremental search; the cast lets
    // "like" compare the numeric code as text.
    sql += QStringLiteral(" and cast(servcod as varchar(254)) like :0 order by servcod desc");
    Busca->Abrir(sql, valores);
}

void TFormPVServBusca::DBGridBDblClick()
{
    // On an empty list m_escolhido stays 0, which gives mrCancel below.
    if (QueryLoc.Active() && !QueryLoc.IsEmpty())
        m_escolhido = QueryLoc[u"servcod"].AsInteger();
    SetModalResult(m_escolhido > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
