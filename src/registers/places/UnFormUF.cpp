#include "UnFormUF.h"

#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"


namespace tavoren {

namespace {

// Brazil's code in the country table (the central bank's, as the fiscal layout writes it).
constexpr int kBrasil = 1058;

} // namespace

TDMUF::TDMUF(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("uf"),
                         .ChaveUnica = {QStringLiteral("ufsigla")},
                         .CampoChave = QStringLiteral("ufsigla"),
                         .CampoDescricao = QStringLiteral("ufdes"),
                         .Substantivo = QStringLiteral("o Estado"),
                         .SQLListagem = QStringLiteral("select ufsigla,ufdes from uf order by ufdes"),
                         .SQLBusca = QStringLiteral("select ufsigla,ufdes from uf where ufdes like :0 order by ufdes"),
                         .CampoFoco = QStringLiteral("ufcodibge"),
                         .ChaveTexto = true,
                         .ChavesUnicas = {{QStringLiteral("uf_pkey"), QStringLiteral("Já existe um Estado com essa sigla.")}}})
{
}

void TDMUF::AntesGravar(TDataSet& DataSet)
{
    if (DataSet.State() == TDataSetState::dsInsert && DataSet[u"ufpaiscod"].AsInteger() == kBrasil)
        throw TExcecaoDataSet(QStringLiteral("Estados referentes ao Brasil já cadastrados."), &DataSet[u"ufpaiscod"]);
}

const TDeclaracaoTela& DeclaracaoFormUF()
{
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormUF", "Manutenção de Estados").Dimensoes(620, 440),
        Campo("DBEdit1", "ufsigla", "Sigla").Tamanho(2).Fixo().Obrigatorio().Ajuste(SoLetras),
        Campo("DBEdit2", "ufcodibge", "Cód. IBGE").Ajuste(SoDigitos),
        Linha(),
        Campo("DBEdit3", "ufdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio(),
        Linha(),
        Campo("DBEdit4", "ufie", "Inscrição Estadual").Tamanho(20),
        Campo("DBEdit5", "ufconv", "Convênio").Tamanho(20),
        Linha(),
        Campo("DBEditRegiao", "uftufregcod", "Região").Lookup(RegiaoEstado, "sbRegiao", {{"EditRegiaoDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditPais", "ufpaiscod", "País").Obrigatorio().Lookup(PaisExterior, "sbPais", {{"EditPaisDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Memo("MemoMen", "ufmen", "Mensagem").TextoLongo().Colunas(3).AlturaMaxima(90),
    };
    return t;
}

TFormUF::TFormUF(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormUF(), QStringLiteral("ESTADOS"), parent)
{
    CriarModelo<TDMUF>();
    RecusaAposPergunta = true;
    ProtegerExclusao(QStringLiteral("select munufsigla from mun where munufsigla = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. UF está sendo utilizada em Municípios!"));
}

} // namespace tavoren
