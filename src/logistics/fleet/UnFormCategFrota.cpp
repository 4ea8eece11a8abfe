/*
 * Defines two small registers, fleet categories and kilometre regions, each made of a model, a
 * screen declaration and a form that joins them. The model names the table, key, sequence and the
 * listing and search queries; the declaration lays out the edits and ties them to columns of that
 * table. Each form passes its declaration to the base form, creates its model and registers a
 * query that guards deletion. The region model adds the one rule of its own, on the order of the
 * two kilometres.
 */
#include "UnFormCategFrota.h"

#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

// The listing and the search select the same columns under the same aliases, so a column added to
// one belongs in the other too. Adjacent literals are joined with nothing between them, which is
// why each piece of SQL ends in a space.
ModeloCategFrota::ModeloCategFrota(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("categoriafrota"),
                         .ChaveUnica = {QStringLiteral("categfrotacod")},
                         .Sequencia = QStringLiteral("categoriafrota_categfrotacod_seq"),
                         .CampoChave = QStringLiteral("categfrotacod"),
                         .CampoDescricao = QStringLiteral("categfrotades"),
                         .Substantivo = QStringLiteral("a Categoria"),
                         .SQLListagem = QStringLiteral("select categfrotacod as Codigo, categfrotades as Descrição, "
                                                       "categfrotacapacidade as Capacidade from categoriafrota order "
                                                       "by categfrotades"),
                         .SQLBusca = QStringLiteral("select categfrotacod as Codigo, categfrotades as Descrição, "
                                                    "categfrotacapacidade as Capacidade from categoriafrota where "
                                                    "categfrotades like :0 order by categfrotades"),
                         .TituloListagem = QStringLiteral("Categoria")})
{
}

ModeloComissRegiao::ModeloComissRegiao(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("comissaoregiao"),
                         .ChaveUnica = {QStringLiteral("comissregcod")},
                         .Sequencia = QStringLiteral("comissaoregiao_comissregcod_seq"),
                         .CampoChave = QStringLiteral("comissregcod"),
                         .CampoDescricao = QStringLiteral("comissregdes"),
                         .Substantivo = QStringLiteral("a Região"),
                         .SQLListagem = QStringLiteral("select comissregcod as Codigo, comissregdes as Descrição, "
                                                       "comissregkmde as Inicial, comissregkmate as Final from "
                                                       "comissaoregiao order by comissregdes"),
                         .SQLBusca = QStringLiteral("select comissregcod as Codigo, comissregdes as Descrição, "
                                                    "comissregkmde as Inicial, comissregkmate as Final from "
                                                    "comissaoregiao where comissregdes like :0 order by comissregdes"),
                         .TituloListagem = QStringLiteral("Região")})
{
}

bool ModeloComissRegiao::Validar()
{
    // The base checks come first, and their refusal is returned as false; the kilometre rule
    // refuses by exception instead, so callers have to handle both outcomes.
    if (!ModeloBase::Validar())
        return false;
    TDataSet& d = *DataSet();
    // From 100 to 50 is refused because 50 < 100, while 100 to 100 passes. The exception carries
    // the initial kilometre's field, which ties the message to that field.
    if (d[u"comissregkmate"].AsFloat() < d[u"comissregkmde"].AsFloat())
        throw TExcecaoDataSet(QStringLiteral("O Quilômetro inicial deve ser menor que o final"), &d[u"comissregkmde"]);
    return true;
}

namespace {

// These are plain functions so that the declarations below can hand them to Ajuste: a declaration
// describes edits and has no widget of its own to work on.
void maiusculas(QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }
void decimal(QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }

} // namespace

const TDeclaracaoTela& DeclaracaoFormCategFrota()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every form that uses it. The second argument of Campo has to be a column of the
    // model's table; the code is read-only as its number comes from the model's sequence.
    static const TDeclaracaoTela t{
        Tela("FormCategFrota", "Manutenção de Categorias de Frota").Dimensoes(560, 260),
        Campo("DBEditCodigo", "categfrotacod", "Código").Exibicao("00000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "categfrotades", "Descrição").Colunas(3).Tamanho(80).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEditCapacidade", "categfrotacapacidade", "Capacidade").Exibicao("#,##0.00").Ajuste(decimal),
        Espaco(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormComissRegiao()
{
    // The labels De and Até read as a pair on the screen, while TituloCampo names the fields
    // Inicial and Final, the same words the listing uses as column headings.
    static const TDeclaracaoTela t{
        Tela("FormComissRegiao", "Manutenção de Região de Frota").Dimensoes(560, 260),
        Campo("DBEditCodigo", "comissregcod", "Código").Exibicao("00000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "comissregdes", "Descrição").Colunas(3).Tamanho(80).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEditKmDe", "comissregkmde", "De").TituloCampo("Inicial").Exibicao("#,##0.00").Ajuste(decimal),
        Campo("DBEditKmAte", "comissregkmate", "Até").TituloCampo("Final").Exibicao("#,##0.00").Ajuste(decimal),
    };
    return t;
}

TFormCategFrota::TFormCategFrota(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormCategFrota(), QStringLiteral("CATEGORIAS DE FROTA"), parent)
{
    CriarModelo<ModeloCategFrota>();
    // One row is enough to prove the category is in use, hence limit 1. The parameter is the code
    // of the category to be deleted, and the message is the one for a refused deletion.
    ProtegerExclusao(QStringLiteral("select comissviagcod from comissaoviagem where comissviagcategfrotacod = :0 limit 1"),
                     QStringLiteral("Nãó é possível excluir a Categoria de Frota pois está sendo utilizada na comissão "
                                    "por viagem"),
                     QStringLiteral("comissaoviagem"));
}

TFormComissRegiao::TFormComissRegiao(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormComissRegiao(), QStringLiteral("REGIÃO DE FROTA"), parent)
{
    CriarModelo<ModeloComissRegiao>();
    // Same guard as for categories but over the region's column of the trip commissions; the two
    // columns are independent, so each form needs its own query.
    ProtegerExclusao(QStringLiteral("select comissviagcod from comissaoviagem where comissviagcomissregcod = :0 limit 1"),
                     QStringLiteral("Nãó é possível excluir a Região pois está sendo utilizada na comissão por viagem"),
                     QStringLiteral("comissaoviagem"));
}

} // namespace tavoren
