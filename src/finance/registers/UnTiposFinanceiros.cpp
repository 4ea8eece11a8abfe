/*
 * Binds four type tables (tb, tcxmv, tbon, tdvch) to the generic register framework. Each model
 * hands ModeloBase one description of its table: key, sequence, captions and the two queries, and
 * each form passes its screen declaration to TFormBaseCadastro and then creates its model. Most
 * behaviour therefore lives in the base classes, and the code here holds only the exceptions:
 * defaults for a new bonus type, limits on altering and deleting cash movement types, and a usage
 * check before a bonus type is deleted.
 */
#include "UnTiposFinanceiros.h"

#include "finance/model/UnDMFin.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

// Designated initialisers must follow the order in which the members are declared in the
// structure, so a new entry has to go in its place and not simply at the end. SQLBusca takes one
// value, :0, as the LIKE pattern on the description, and both queries sort by description.
ModeloTB::ModeloTB(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tb"),
                         .ChaveUnica = {QStringLiteral("tbcod")},
                         .Sequencia = QStringLiteral("seq_tb"),
                         .CampoChave = QStringLiteral("tbcod"),
                         .CampoDescricao = QStringLiteral("tbdes"),
                         .Substantivo = QStringLiteral("o Tipo de Baixa"),
                         .SQLListagem = QStringLiteral("select tbcod,tbdes from tb order by tbdes"),
                         .SQLBusca = QStringLiteral("select tbcod, tbdes from tb where tbdes like :0 order by tbdes"),
                         .TituloListagem = QStringLiteral("Tipos de Baixa")})
{
}

// The two queries bring only code and description, while the acronym tcxmvsigla, on which the
// form's alteration rule depends, is read from QueryCadastro.
ModeloTCxMV::ModeloTCxMV(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tcxmv"),
                         .ChaveUnica = {QStringLiteral("tcxmvcod")},
                         .Sequencia = QStringLiteral("seq_tcxmv"),
                         .CampoChave = QStringLiteral("tcxmvcod"),
                         .CampoDescricao = QStringLiteral("tcxmvdes"),
                         .Substantivo = QStringLiteral("o Tipo de Movimentação do Caixa"),
                         .SQLListagem = QStringLiteral("select tcxmvcod,tcxmvdes from tcxmv order by tcxmvdes"),
                         .SQLBusca = QStringLiteral("select tcxmvcod, tcxmvdes from tcxmv where tcxmvdes like :0 "
                                                    "order by tcxmvdes"),
                         .TituloListagem = QStringLiteral("Tipos de Movimentação do Caixa")})
{
}

ModeloTBon::ModeloTBon(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tbon"),
                         .ChaveUnica = {QStringLiteral("tboncod")},
                         .Sequencia = QStringLiteral("seq_tbon"),
                         .CampoChave = QStringLiteral("tboncod"),
                         .CampoDescricao = QStringLiteral("tbondes"),
                         .Substantivo = QStringLiteral("o Tipo de Bônus"),
                         .SQLListagem = QStringLiteral("select tboncod,tbondes from tbon order by tbondes"),
                         .SQLBusca = QStringLiteral("select tboncod, tbondes from tbon where tbondes like :0 order "
                                                    "by tbondes"),
                         .TituloListagem = QStringLiteral("Tipos de Bônus")})
{
}

// Hook for a new row. The defaults come from the finance data module, so a change to them belongs
// there and not in this model.
void ModeloTBon::AoNovoRegistro(TDataSet& DataSet)
{
    TDMFin::PadroesTipoBonus(DataSet);
}

ModeloTDvCh::ModeloTDvCh(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tdvch"),
                         .ChaveUnica = {QStringLiteral("tdvchcod")},
                         .Sequencia = QStringLiteral("seq_tdvch"),
                         .CampoChave = QStringLiteral("tdvchcod"),
                         .CampoDescricao = QStringLiteral("tdvchdes"),
                         .Substantivo = QStringLiteral("o Tipo de Devolução de Cheque"),
                         .SQLListagem = QStringLiteral("select tdvchcod,tdvchdes from tdvch order by tdvchdes"),
                         .SQLBusca = QStringLiteral("select tdvchcod, tdvchdes from tdvch where tdvchdes like :0 "
                                                    "order by tdvchdes"),
                         .TituloListagem = QStringLiteral("Tipos de Devoluções de Cheques")})
{
}

TFormTB::TFormTB(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormTB(), QStringLiteral("TIPOS DE BAIXA"), parent)
{
    CriarModelo<ModeloTB>();
    DefinirAjudaBotao(this, 75);
    DefinirAjudaF1(this, 0);
}

TFormTCxMV::TFormTCxMV(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTCxMV(), QStringLiteral("TIPOS DE MOVIMENTAÇÃO DO CAIXA"), parent)
{
    CriarModelo<ModeloTCxMV>();
    DefinirAjudaBotao(this, 77);
    DefinirAjudaF1(this, 0);
}

// Stops the alteration before the base class puts the row into edit mode. With the query closed or
// empty there is no acronym to read, so the call goes straight to the base class, which handles
// that case.
void TFormTCxMV::tbAlterarClick()
{
    // The acronym is trimmed before the comparison, so a padded "EL   " is still caught. The
    // comparison is case-sensitive; the screen's upper-case filter on the acronym field fits that.
    if (QueryCadastro.Active() && !QueryCadastro.IsEmpty()
        && QueryCadastro[u"tcxmvsigla"].AsString().trimmed() == QLatin1String("EL")) {
        MostrarMensagem(QStringLiteral("Este tipo de movimento não pode ser alterado."), tmAdvertencia);
        return;
    }
    TFormBaseCadastro::tbAlterarClick();
}

// The override deliberately leaves out the call to the base class; adding it would bring deletion
// back.
void TFormTCxMV::tbExcluirClick()
{
    // The cash rules find their movement types by acronym: none is ever deleted here.
}

// Besides the usual set-up, registers a check to be made before a deletion.
TFormTBon::TFormTBon(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTBon(), QStringLiteral("TIPOS DE BÔNUS"), parent)
{
    CriarModelo<ModeloTBon>();
    DefinirAjudaBotao(this, 73);
    DefinirAjudaF1(this, 0);
    // The query looks for one pctbon row that names the bonus type given as :0. Finding one is
    // enough to refuse, hence the limit 1, and the second argument is the text for the user.
    ProtegerExclusao(QStringLiteral("select pctbonpccod from pctbon where pctbontboncod=:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Tipo de Bonificação está sendo utilizado em Bônus!"),
                     QStringLiteral("pctbon"));
}

TFormTDvCh::TFormTDvCh(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTDvCh(), QStringLiteral("TIPOS DE DEVOLUÇÃO DE CHEQUE [v14.09.22.02]"), parent)
{
    CriarModelo<ModeloTDvCh>();
    DefinirAjudaBotao(this, 75);
    DefinirAjudaF1(this, 0);
}

} // namespace tavoren
