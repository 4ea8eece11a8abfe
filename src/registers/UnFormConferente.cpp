/*
 * Runs the register of parties that hold a conferente row, on top of the shared partner form. The
 * constructor gives that form the table, key and SQL texts, then builds the components that the
 * later methods use. The load hooks keep the situation radio group in step with the party's
 * parsit. On the list page bbSelecionarClick fills QueryRelacao, and the export and print buttons
 * work on that same result.
 */
#include "UnFormConferente.h"

#include "DBGrid.h"
#include "EventosConsulta.h"
#include "RelacaoParceiros.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {

namespace {

// Relies on buttons named after their group plus an index: RGSituacao with 1 looks for
// RGSituacao_1. When no such child exists, the current choice stays.
void escolher(QGroupBox* grupo, int indice)
{
    if (auto* b = grupo->findChild<QRadioButton*>(grupo->objectName() + QLatin1Char('_') + QString::number(indice)))
        b->setChecked(true);
}

} // namespace

TFormConferente::TFormConferente(QWidget* parent)
    : TFormCadastroParceiro(
          {.Tabela = QStringLiteral("conferente"),
           .Chave = QStringLiteral("conferenteparcod"),
           .Declaracao = &DeclaracaoFormConferente(),
           .Classe = QStringLiteral("TFormConferente"),
           .Substantivo = QStringLiteral("o Conferente"),
           .SQLBusca = QStringLiteral("select conferenteparcod,pardes as Descrição,parcnpjcpf as CPF from par join "
                                      "conferente on conferenteparcod = parcod where pardes like :0 order by pardes"),
           .SQLListagem = QStringLiteral("select parcod,pardes as Descrição from par join conferente on parcod = "
                                         "conferenteparcod order by pardes"),
           .TituloListagem = QStringLiteral("Conferentes")},
          parent),
      DsRelacao(&QueryRelacao, /*autoEdit*/ false)
{
    QueryRelacao.Name = QStringLiteral("QueryRelacao");
    // Must come before the lines below: DBGridRelacao, RGSituacao and RGFiltroSituacao are null
    // until the components exist.
    Montar({{"relacao", &DsRelacao}});
    DBGridRelacao->SetReadOnly(true);
    escolher(RGSituacao, 0);
    escolher(RGFiltroSituacao, 0);
    Parceiro.SemNomeFantasia = true;
    Parceiro.SituacaoEscolhida = [this] { return RGSituacao->property("ItemIndex").toInt(); };
}

void TFormConferente::AoNovoPapel(TDataSet&)
{
    escolher(RGSituacao, 0);
}

void TFormConferente::AoCarregar(int)
{
    // A closed or empty party query, or a parsit other than I, shows as Ativo.
    const bool inativo = QueryPar.Active() && !QueryPar.IsEmpty() && QueryPar[u"parsit"].AsString() == QLatin1String("I");
    escolher(RGSituacao, inativo ? 1 : 0);
}

void TFormConferente::bbSelecionarClick()
{
    QString sql = QStringLiteral("select parcod,pardes,parcnpjcpf,parcel ,crcod,crdes from conferente join par on "
                                 "conferenteparcod = parcod join cr on crcod = conferentecrcod where 1 = 1");
    const int situacao = RGFiltroSituacao->property("ItemIndex").toInt();
    if (situacao == 1)
        sql += QStringLiteral(" and parsit = 'A' ");
    else if (situacao == 2)
        sql += QStringLiteral(" and parsit = 'I' ");
    QVariantList parametros;
    // The category is the only parameter, so its marker can be the fixed :0; a blank edit adds
    // neither text nor parameter.
    if (const QString categoria = EditFiltroCR->text().trimmed(); !categoria.isEmpty()) {
        sql += QStringLiteral(" and crcod = :0 ");
        parametros << categoria.toInt();
    }
    sql += QStringLiteral("order by parcod ");
    QueryRelacao.Close();
    QueryRelacao.SetSQL(sql);
    QueryRelacao.SetParams(parametros);
    AbrirDataSet(QueryRelacao);
    PanelTotal->setText(QStringLiteral("Qtde Total: ") + QString::number(QueryRelacao.RecordCount()));
}

void TFormConferente::bbExportarClick()
{
    ExportarRelacaoParceiros(QueryRelacao, QStringLiteral("Relacao_de_conferentes "));
}

void TFormConferente::bbImprimirClick()
{
    ImprimirRelacaoParceiros(QueryRelacao);
}

} // namespace tavoren
