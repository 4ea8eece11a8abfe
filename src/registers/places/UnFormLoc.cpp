#include "UnFormLoc.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

namespace tavoren {

TDMLocalidade::TDMLocalidade(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("loc"),
                         .ChaveUnica = {QStringLiteral("loccod")},
                         .Sequencia = QStringLiteral("seq_loc"),
                         .CampoChave = QStringLiteral("loccod"),
                         .CampoDescricao = QStringLiteral("locdes"),
                         .Substantivo = QStringLiteral("a Localidade"),
                         .SQLListagem = QStringLiteral("select loccod,locdes from loc order by locdes"),
                         .SQLBusca = QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes"),
                         .ChavesUnicas = {{QStringLiteral("loc_rota_sequencia"), QStringLiteral("Sequência já existente.")}}})
{
}

void TDMLocalidade::AntesGravar(TDataSet& DataSet)
{
    TField& sequencia = DataSet[u"locseq"];
    // Moving a locality to another route keeps its position unchecked here; the route's key still refuses a taken one.
    const bool alterada = DataSet.State() == TDataSetState::dsInsert || sequencia.Value() != sequencia.OldValue();
    if (alterada && !sequencia.IsNull()
        && ExisteRegistro(QStringLiteral("Select locseq from loc where locseq=:0 and locrotacod=:1"),
                          QVariantList{sequencia.AsInteger(), DataSet[u"locrotacod"].AsInteger()}))
        throw TExcecaoDataSet(QStringLiteral("Sequência já existente."), &sequencia);
}

const TDeclaracaoTela& DeclaracaoFormLoc()
{
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormLoc", "Manutenção de Localidades").Dimensoes(640, 400),
        Campo("DBEdit1", "loccod", "Código").Exibicao("000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "locdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio(),
        Linha(),
        Campo("DBEditPrac", "locpraccod", "Praça").Exibicao("000000").Obrigatorio()
            .Lookup(Praca, "sbPrac", {{"EditPracDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditMun", "locmuncod", "Município").Exibicao("000000000").Obrigatorio()
            .Lookup(Municipio, "sbMun", {{"EditMunDes"}, {"EditMunUf"}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditRota", "locrotacod", "Rota").Exibicao("000000").Obrigatorio()
            .Lookup(Rota, "sbRota", {{"EditRotaDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditSeq", "locseq", "Sequência").Exibicao("000").Ajuste(SoDigitos),
        Campo("DBEditDist", "locdist", "Distância(km)").Exibicao("00000").Ajuste(SoDigitos),
        Linha(),
        Campo("DBEditLP", "loclpcod", "Livro de Preços").Exibicao("00000").Obrigatorio()
            .Lookup(LivroPreco, "sbLP", {{"EditLPDes", 2}}).MarcaBotoes("edicao"),
    };
    return t;
}

TFormLoc::TFormLoc(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormLoc(), QStringLiteral("LOCALIDADES"), parent)
{
    CriarModelo<TDMLocalidade>();
    RecusaAposPergunta = true;
    ProtegerExclusao(QStringLiteral("select cliparcod from cli where cliloccod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Localidade está sendo usada em Clientes!"));
    ProtegerExclusao(QStringLiteral("select cliendcliparcod from cliend where cliendloccod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Localidade está sendo usada em Endereços de Clientes!"));
    MostrarBotaoCopiar(true);
}

void TFormLoc::tbCopiarClick()
{
    TFormBaseCadastro::tbCopiarClick();
    // The copy keeps the descriptions of its codes.
    Componentes.PreencherDescricoes(&DsCadastro);
}

} // namespace tavoren
