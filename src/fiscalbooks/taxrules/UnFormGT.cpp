/*
 * Runs the tax group register, whose three modality lists are not bound to columns. The form
 * carries each column to its list when the record shown changes, and the model carries each list's
 * position back to its column before a save, both through the table kModalidades. The model
 * therefore reads the form's widgets and depends on the form having found them.
 */
#include "UnFormGT.h"

#include <QComboBox>

namespace tavoren {

namespace {

// The modality columns and their lists, in the order the record is shown.
struct TModalidade {
    // A member pointer, not a widget, lets one constant table serve whichever form is passed in. A
    // further modality needs a row here, a list member in TFormGT and its column in the
    // declaration.
    const char16_t* campo;
    QComboBox* TFormGT::*lista;
};
constexpr TModalidade kModalidades[] = {
    {u"gtmodalidbcicms", &TFormGT::ComboModalidade},
    {u"gtstmodalidbcicms", &TFormGT::ComboModalidadeST},
    {u"gtncontribmodalidbcicms", &TFormGT::ComboModalidadeNC},
};

} // namespace

ModeloGT::ModeloGT(TDataSource* Fonte, TFormGT& Tela)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("gt"),
                         .ChaveUnica = {QStringLiteral("gtcod")},
                         .Sequencia = QStringLiteral("seq_gt"),
                         .CampoChave = QStringLiteral("gtcod"),
                         .CampoDescricao = QStringLiteral("gtdes"),
                         .Substantivo = QStringLiteral("o Grupo de Tributação"),
                         .SQLBusca = QStringLiteral("select gtcod,gtdes from gt where gtdes like :0 order by gtdes")}),
      m_tela(Tela)
{
}

void ModeloGT::AoNovoRegistro(TDataSet& DataSet) { DataSet[u"gtisento"].SetAsString(QStringLiteral("N")); }

void ModeloGT::AntesGravar(TDataSet& DataSet)
{
    // A list without a selection reports -1, which is written as 0; position 2 is written as 2.
    for (const TModalidade& m : kModalidades)
        DataSet[m.campo].SetAsInteger(std::max(0, (m_tela.*m.lista)->currentIndex()));
}

TFormGT::TFormGT(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormGT(), QStringLiteral("GRUPOS DE TRIBUTAÇÕES"), parent)
{
    // The model takes the form by reference before the lists below are found. That works because
    // it reads them no earlier than a save.
    DefinirModelo(std::make_unique<ModeloGT>(&DsCadastro, *this));
    ComboModalidade = Componentes.Controle<QComboBox>(QStringLiteral("ComboModalidade"));
    ComboModalidadeST = Componentes.Controle<QComboBox>(QStringLiteral("ComboModalidadeST"));
    ComboModalidadeNC = Componentes.Controle<QComboBox>(QStringLiteral("ComboModalidadeNC"));
    MostrarBotaoCopiar(true);
    tbCopiar->setText(QStringLiteral("Duplicar"));
    tbCopiar->setToolTip(QStringLiteral("Copia dados do registro"));
    ProtegerExclusao(QStringLiteral("select tribgtcod from trib where tribgtcod=:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Produto!"),
                     QStringLiteral("trib"));
    // What the screen does not look for, and what another station commits meanwhile: the keys refuse it.
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em "
                                               "Tributação por Produto!"),
                     QStringLiteral("tribpro"));
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Grupos "
                                               "de Tributações Especiais!"),
                     QStringLiteral("estgt"));
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em "
                                               "Operações da Nota Fiscal!"),
                     QStringLiteral("opnf"));
    // Applies the present state to the lists, which were not yet found during the earlier steps of
    // the construction.
    DsCadastroStateChange(DsCadastro);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormGT::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    MostrarModalidades();
}

void TFormGT::MostrarModalidades()
{
    // Without an open, non-empty query there is no row to read, and the lists go to their first
    // entry.
    const bool registro = QueryCadastro.Active() && !QueryCadastro.IsEmpty();
    for (const TModalidade& m : kModalidades) {
        // A stored value outside the list also shows the first entry: 5 fits the six ST entries
        // but not the four of the ICMS lists, where it shows as 0.
        const int i = registro ? QueryCadastro[m.campo].AsInteger() : 0;
        (this->*m.lista)->setCurrentIndex(i >= 0 && i < (this->*m.lista)->count() ? i : 0);
    }
}

void TFormGT::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    const bool editando = QueryCadastro.IsEditing();
    // The pointers start null and a state change may arrive before the constructor fills them,
    // hence the test on each.
    for (const TModalidade& m : kModalidades)
        if (this->*m.lista)
            (this->*m.lista)->setEnabled(editando);
    // A new row has to replace the positions left by the record shown before, or AntesGravar would
    // save those.
    if (QueryCadastro.State() == TDataSetState::dsInsert)
        MostrarModalidades();
}

void TFormGT::tbCopiarClick()
{
    // The base copies the record first; the lists are then set from the copied columns.
    TFormBaseCadastro::tbCopiarClick();
    MostrarModalidades();
}

} // namespace tavoren
