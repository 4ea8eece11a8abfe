/*
 * Adds a situation choice and a filtered list of parties to a party register. The constructor
 * builds the screen from the register's declaration, and from then on the radio group RGSituacao
 * stands for the party's situation: new and loaded records set it, and the base reads it back
 * through a callback. On the list page, the select button rebuilds the SQL from the register's
 * texts and the filters and opens QueryRelacao. Export and print work on what that query holds, so
 * they follow the last selection and not filters changed since.
 */
#include "UnFormCadastroParceiroRelacao.h"

#include "RelacaoParceiros.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {

namespace {

// Buttons are found by the name "<group>_<index>", so index 1 of RGSituacao is "RGSituacao_1". An
// index without a button leaves the choice as it was.
void escolher(QGroupBox* grupo, int indice)
{
    if (auto* b = grupo->findChild<QRadioButton*>(grupo->objectName() + QLatin1Char('_') + QString::number(indice)))
        b->setChecked(true);
}

} // namespace

// The items begin inside the record's page, which the caller has opened: the first Fim() closes
// that page and the last one closes the caller's tab control. The result therefore has to come
// last in a declaration.
std::vector<TItem> PaginaRelacaoParceiros(std::initializer_list<TColunaGrade> Colunas)
{
    using F = TFormCadastroParceiroRelacao;
    using namespace Lookups;
    return {Opcoes("RGSituacao", "", "Situação").Colunas(2).Itens({"Ativo", "Inativo"}).Em(&F::RGSituacao)
                .Marca("edicao"),
            Esticar(),
            Fim(),

            Pagina("TabRelacao", "Relação"),
            Edit("EditFiltroCR", "Categoria").Em(&F::EditFiltroCR)
                .Lookup(CategoriaComissao, "sbFiltroCR", {{"EditFiltroCRDes", 2}}),
            Opcoes("RGFiltroSituacao", "", "Situação").Colunas(2).Itens({"Todos ", "Ativo", "Inativo"})
                .Em(&F::RGFiltroSituacao),
            Botao("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
            Botao("bbExportar", "Exportar").AoClicar(&F::bbExportarClick),
            Botao("bbImprimir", "Imprimir").AoClicar(&F::bbImprimirClick),
            Linha(),
            tavoren::Grade("DBGridRelacao", "relacao", Colunas).Colunas(9).Esticada().Em(&F::DBGridRelacao),
            Linha(),
            Rotulo("PanelTotal", "Qtde Total: 0").Colunas(3).Em(&F::PanelTotal),
            Fim(),
            Fim()};
}

// QueryRelacao is declared before DsRelacao in the class, so it already exists when the source
// takes its address.
TFormCadastroParceiroRelacao::TFormCadastroParceiroRelacao(const TConfiguracaoCadastroParceiro& Configuracao,
                                                           TRelacaoParceiros Relacao, QWidget* parent)
    : TFormCadastroParceiro(Configuracao, parent), DsRelacao(&QueryRelacao, /*autoEdit*/ false),
      m_relacao(std::move(Relacao))
{
    QueryRelacao.Name = QStringLiteral("QueryRelacao");
    // The group, grid and label pointers are null until Montar has built the screen, so the lines
    // that use them follow it.
    Montar({{"relacao", &DsRelacao}});
    DBGridRelacao->SetReadOnly(true);
    escolher(RGSituacao, 0);
    escolher(RGFiltroSituacao, 0);
    Parceiro.SemNomeFantasia = true;
    // Position 0 is "Ativo" and 1 is "Inativo", the same numbers AoCarregar sets.
    Parceiro.SituacaoEscolhida = [this] { return RGSituacao->property("ItemIndex").toInt(); };
}

void TFormCadastroParceiroRelacao::AoNovoPapel(TDataSet&)
{
    // Without this a new record would keep the choice of the one shown before it.
    escolher(RGSituacao, 0);
}

void TFormCadastroParceiroRelacao::AoCarregar(int)
{
    // The field is read only once the query is known to be open and to have a row. Any situation
    // other than "I", and no party at all, shows as "Ativo".
    const bool inativo = QueryPar.Active() && !QueryPar.IsEmpty() && QueryPar[u"parsit"].AsString() == QLatin1String("I");
    escolher(RGSituacao, inativo ? 1 : 0);
}

void TFormCadastroParceiroRelacao::bbSelecionarClick()
{
    QString sql = m_relacao.Selecao + QStringLiteral(" where 1 = 1");
    const int situacao = RGFiltroSituacao->property("ItemIndex").toInt();
    if (situacao == 1)
        sql += QStringLiteral(" and parsit = 'A' ");
    else if (situacao == 2)
        sql += QStringLiteral(" and parsit = 'I' ");
    QVariantList parametros;
    // An empty category leaves both the condition and the parameter out, which keeps placeholders
    // and values equal in number. Text that is no number becomes 0 through toInt.
    if (const QString categoria = EditFiltroCR->text().trimmed(); !categoria.isEmpty()) {
        sql += QStringLiteral(" and crcod = :0 ");
        parametros << categoria.toInt();
    }
    sql += QLatin1Char(' ') + m_relacao.Ordem;
    QueryRelacao.Close();
    QueryRelacao.SetSQL(sql);
    QueryRelacao.SetParams(parametros);
    AbrirDataSet(QueryRelacao);
    PanelTotal->setText(QStringLiteral("Qtde Total: ") + QString::number(QueryRelacao.RecordCount()));
}

void TFormCadastroParceiroRelacao::bbExportarClick()
{
    ExportarRelacaoParceiros(QueryRelacao, m_relacao.Exportacao);
}

void TFormCadastroParceiroRelacao::bbImprimirClick()
{
    ImprimirRelacaoParceiros(QueryRelacao);
}

} // namespace tavoren
