/*
 * Moves two modality choices between the screen's lists and the gtentr columns, because the lists
 * are not bound to any field. Scrolling to a record or starting a new one puts the stored values
 * into the lists. The model's step before saving reads the positions back, which is why the model
 * keeps a reference to its form. Deleting a group is refused while a row of fpt refers to it.
 */
#include "UnGtEntr.h"

#include "framework/widgets/EventosTela.h"

#include <QComboBox>

namespace tavoren {

ModeloGtEntr::ModeloGtEntr(TDataSource* Fonte, TFormGtEntr& Tela)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("gtentr"),
                         .ChaveUnica = {QStringLiteral("gtentrcod")},
                         .Sequencia = QStringLiteral("seq_gtentr"),
                         .CampoChave = QStringLiteral("gtentrcod"),
                         .CampoDescricao = QStringLiteral("gtentr_des"),
                         .Substantivo = QStringLiteral("o Grupo de Tributação de Entrada"),
                         .SQLListagem = QStringLiteral("select gtentrcod,gtentr_des from gtentr order by gtentr_des"),
                         .SQLBusca = QStringLiteral("select gtentrcod,gtentr_des from gtentr where gtentr_des like :0 "
                                                    "order by gtentr_des"),
                         .TituloListagem = QStringLiteral("Grupos de Tributações")}),
      m_tela(Tela)
{
}

void ModeloGtEntr::AoNovoRegistro(TDataSet& DataSet) { DataSet[u"gtentr_isento"].SetAsString(QStringLiteral("N")); }

// A list with nothing chosen reports -1, which is stored as 0. The position itself is the stored
// code, so the third item of a list is saved as 2.
void ModeloGtEntr::AntesGravar(TDataSet& DataSet)
{
    DataSet[u"gtentr_modbcicms"].SetAsInteger(std::max(0, m_tela.ComboModBC->currentIndex()));
    DataSet[u"gtentr_modbcicmsret"].SetAsInteger(std::max(0, m_tela.ComboModBCST->currentIndex()));
}

TFormGtEntr::TFormGtEntr(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormGtEntr(), QStringLiteral("Grupo de Tributação de Entrada"), parent)
{
    DefinirModelo(std::make_unique<ModeloGtEntr>(&DsCadastro, *this));
    DefinirAjudaBotao(this, 49);
    DefinirAjudaF1(this, 0);
    ComboModBC = Componentes.Controle<QComboBox>(QStringLiteral("ComboModBC"));
    ComboModBCST = Componentes.Controle<QComboBox>(QStringLiteral("ComboModBCST"));
    ProtegerExclusao(QStringLiteral("select fptgtentrcod from fpt where fptgtentrcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Grupo de Tributação de Entrada está sendo utilizado em "
                                    "Produto do Fornecedor."),
                     QStringLiteral("fpt"));
    // The lists are looked up only after the model is set, so the state handler is run once by
    // hand to give them their first enabled or disabled state.
    DsCadastroStateChange(DsCadastro);
}

void TFormGtEntr::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    MostrarModalidades();
}

// With no record both lists show their first item. A stored value outside the list falls back to 0
// as well: ComboModBC has four items, so a 3 selects the last one and a 4 selects the first.
void TFormGtEntr::MostrarModalidades()
{
    const bool registro = QueryCadastro.Active() && !QueryCadastro.IsEmpty();
    const auto mostrar = [&](QComboBox* lista, const char16_t* campo) {
        if (!lista)
            return;
        const int i = registro ? QueryCadastro[campo].AsInteger() : 0;
        lista->setCurrentIndex(i >= 0 && i < lista->count() ? i : 0);
    };
    mostrar(ComboModBC, u"gtentr_modbcicms");
    mostrar(ComboModBCST, u"gtentr_modbcicmsret");
}

void TFormGtEntr::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    const bool editando = QueryCadastro.IsEditing();
    for (QComboBox* c : {ComboModBC, ComboModBCST})
        if (c)
            c->setEnabled(editando);
    // Entering insert refreshes the lists too, so they do not keep the positions of the record
    // shown before.
    if (QueryCadastro.State() == TDataSetState::dsInsert)
        MostrarModalidades();
}

} // namespace tavoren
