/*
 * Maintains the vehicles and searches them on a second page with optional filters. The model
 * brings the plate to one stored form before looking for a duplicate, and the table's unique key
 * backs that check when two workstations save at once. The query page has its own query and data
 * source, apart from the record being edited, so a search does not move or change that record.
 */
#include "UnFormVeiculos.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosString.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/DBGrid.h"

#include <QLineEdit>

namespace tavoren {

// The key vei_placa_uf covers plate and state together. Its message appears when the duplicate is
// caught by the database and not by the query in Validar, so it cannot name the other vehicle.
ModeloVeiculo::ModeloVeiculo(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("vei"),
                         .ChaveUnica = {QStringLiteral("veicod")},
                         .Sequencia = QStringLiteral("seq_vei"),
                         .CampoChave = QStringLiteral("veicod"),
                         .CampoDescricao = QStringLiteral("veides"),
                         .Substantivo = QStringLiteral("o Veículo"),
                         .SQLListagem = QStringLiteral("select veicod as Codigo, veides as Descrição from vei order by "
                                                       "veides"),
                         .SQLBusca = QStringLiteral("select veicod as Codigo, veides as Descrição, veiplaca as Placa, "
                                                    "veiufplaca as UF, vei_capacidade as Capacidade from vei where "
                                                    "veides like :0 order by veides"),
                         .TituloListagem = QStringLiteral("Veículos"),
                         .ChavesUnicas = {{QStringLiteral("vei_placa_uf"),
                                           QStringLiteral("A placa informada já está sendo utilizada em outro veículo "
                                                          "do mesmo estado.")}}})
{
}

bool ModeloVeiculo::Validar()
{
    TDataSet& d = *DataSet();
    // Measured on the text as typed, before separators are removed.
    if (d[u"veiplaca"].AsString().length() < 7) {
        AdicionarMensagem(QStringLiteral("Placa inválida "));
        return false;
    }
    // The base checks come before the plate is rewritten, so a record they refuse keeps the plate
    // as the user typed it.
    if (!ModeloBase::Validar())
        return false;
    // Must precede the query: "ABC-1234" becomes "ABC1234", the form in which the other plates are
    // stored, and would find no match with the hyphen left in.
    d[u"veiplaca"].SetAsString(ExtrairLetrasDigitos(d[u"veiplaca"].AsString()));
    // Its own code is excluded, so a vehicle can be saved again with its plate unchanged. The
    // state is part of the condition, so the same plate in another state passes.
    const QString outro = AbrirConsultaValor(QStringLiteral("select veides from vei where veicod <> :0 and veiplaca = :1 "
                                                            "and veiufplaca = :2"),
                                             QVariantList{d[u"veicod"].AsInteger(), d[u"veiplaca"].AsString(),
                                                          d[u"veiufplaca"].AsString()})
                              .toString();
    // The exception carries the plate's field along with the message, which tells the handler what
    // the refusal is about.
    if (!outro.isEmpty())
        throw TExcecaoDataSet(QStringLiteral("A placa informada já está sendo utilizada no veículo: \r\n") + outro,
                              &d[u"veiplaca"]);
    return true;
}

// DsConsulta takes the address of QueryConsulta, so the header must keep declaring the query
// before the source.
TFormVeiculos::TFormVeiculos(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormVeiculos(), QStringLiteral("MANUTENÇÃO DE VEÍCULOS"), parent),
      DsConsulta(&QueryConsulta, false)
{
    CriarModelo<ModeloVeiculo>();
    QueryConsulta.Name = QStringLiteral("QueryConsulta");
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabConsulta"));
    PageControl2->addTab(pagina, QStringLiteral("Consulta"));
    // Fills the filter boxes and the grid pointer, which the next line uses. The name "consulta"
    // must be the one the page's declaration gives as its source.
    ComponentesConsulta.Construir(pagina, DeclaracaoConsultaVeiculos(), {{"consulta", &DsConsulta}});
    DBGridConsulta->SetReadOnly(true);
}

// The condition 1 = 1 lets each filter start with "and", whether or not another came before it.
// The left joins keep vehicles that have no driver or no category, although filtering by one of
// these drops them, since a null matches no value.
void TFormVeiculos::bbSelecionarClick()
{
    // Each filled filter adds its condition, its value bound.
    QString sql = QStringLiteral("select veicod, veides, veiplaca, parcod, pardes, vei_capacidade, vei_volume, "
                                 "veiufplaca, vei_rntc, categfrotacod, categfrotades, veiempparcod from vei left join "
                                 "par on parcod = veimotcod left join categoriafrota on categfrotacod = "
                                 "veicategfrotacod where 1 = 1 ");
    QVariantList valores;
    // Condition and value are added together, in the same order, and an empty or blank box adds
    // neither. With parcial the text is searched anywhere in the column: "abc" is bound as
    // "%ABC%".
    const auto filtro = [&](QLineEdit* e, const char* condicao, bool parcial = false) {
        const QString v = e->text().trimmed();
        if (v.isEmpty())
            return;
        sql += QLatin1String(condicao);
        valores << (parcial ? QLatin1Char('%') + v.toUpper() + QLatin1Char('%') : v);
    };
    filtro(EditMot, "and parcod = :0 ");
    filtro(EditCateg, "and categfrotacod = :1 ");
    filtro(EditUF, "and veiufplaca = :2 ");
    filtro(EditPlaca, "and veiplaca like :3 ", true);
    filtro(EditEmp, "and veiempparcod = :4 ");
    sql += QStringLiteral("order by veides");
    // The previous result is closed before its SQL and parameters are replaced, so the button can
    // be pressed repeatedly.
    QueryConsulta.Close();
    QueryConsulta.SetSQL(sql);
    QueryConsulta.SetParams(valores);
    AbrirDataSet(QueryConsulta);
}

} // namespace tavoren
