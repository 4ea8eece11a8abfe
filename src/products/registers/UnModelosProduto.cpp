/*
 * Describes each product register to ModeloBase as data: table, key, sequence, texts and the
 * statements for listing, search and uniqueness. The constructors have empty bodies, so behaviour
 * changes by changing these values. In the searches :0 is the text looked for; in the uniqueness
 * queries :0 is the record's own key and :1 its description. The initialisers are designated, so
 * they must follow the order in which the members are declared. ModeloLote adds the composition of
 * a lot's description.
 */
#include "UnModelosProduto.h"

namespace tavoren {

// The joins give one row per product, and DISTINCT folds them: a brand with three products in line
// is listed once. In the search, the left joins leave estforalinha null for a brand without
// products, and the IS NULL test lets it through. The uniqueness query excludes the record's own
// key, so saving a brand with its description unchanged does not clash with itself.
ModeloMarcas::ModeloMarcas(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "marcas", .ChaveUnica = {"marcascod"}, .Sequencia = "seq_marcas", .CampoChave = "marcascod",
                  .CampoDescricao = "marcasdes", .Substantivo = "a Marca",
                  // Only brands of products still in line are listed; the search also finds brands of no product.
                  .SQLListagem = "select DISTINCT promarcascod,marcasdes from marcas join pro on marcascod = "
                                 "promarcascod join est on estprocod = procod where estforalinha = 'N' order by "
                                 "marcasdes",
                  .SQLBusca = "select DISTINCT marcascod,marcasdes as Descrição from marcas left join pro on marcascod "
                              "= promarcascod left join est on estprocod = procod WHERE (estforalinha = 'N' OR "
                              "estforalinha IS NULL) and marcasdes like :0 order by marcasdes",
                  .TituloListagem = "Marcas",
                  .SQLUnicidade = "select marcascod from marcas where marcascod <> :0 and marcasdes = :1 ",
                  .MensagemUnicidade = "A descrição dessa marca está cadastrada"})
{
}

// No uniqueness query is given, so this declaration does not ask for repeated descriptions to be
// refused.
ModeloAgrup::ModeloAgrup(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "agrupamento", .ChaveUnica = {"agr_id"}, .Sequencia = "seq_agrupamento",
                  .CampoChave = "agr_id", .CampoDescricao = "agr_prodes", .Substantivo = "o Agrupamento",
                  .SQLListagem = "select agr_id,agr_prodes from agrupamento order by agr_prodes",
                  .SQLBusca = "select agr_id,agr_prodes from agrupamento where agr_prodes like :0 order by agr_prodes",
                  .TituloListagem = "Aplicações"})
{
}

// Famcod and famcod name the same column, as unquoted SQL names ignore case.
ModeloFam::ModeloFam(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = "fam", .ChaveUnica = {"famcod"}, .Sequencia = "seq_fam", .CampoChave = "famcod",
                         .CampoDescricao = "famdes", .Substantivo = "a Família",
                         .SQLListagem = "select Famcod,Famdes from Fam order by Famdes",
                         .SQLBusca = "select Famcod, Famdes from Fam where Famdes like :0 order by Famdes",
                         .TituloListagem = "Famílias"})
{
}

// The key is the abbreviation that the user types: there is no sequence, ChaveTexto marks the key
// as text and the focus starts on it. In the uniqueness query :0 is therefore text as well, unlike
// the numeric codes of the other registers.
ModeloUnidade::ModeloUnidade(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "unidade", .ChaveUnica = {"uncod"}, .CampoChave = "uncod", .CampoDescricao = "undes",
                  .Substantivo = "Unidade",
                  .SQLListagem = "select uncod,undes from unidade order by unid",
                  .SQLBusca = "select uncod,undes from unidade where undes like :0 order by undes",
                  .TituloListagem = "Unidades de Embalagem", .CampoFoco = "uncod", .ChaveTexto = true,
                  .SQLUnicidade = "select uncod from unidade where uncod <> :0 and undes = :1",
                  .MensagemUnicidade = "Já existe uma unidade com a descrição %1"})
{
}

ModeloDepp::ModeloDepp(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "depp", .ChaveUnica = {"deppcod"}, .Sequencia = "seq_depp", .CampoChave = "deppcod",
                  .CampoDescricao = "deppdes", .Substantivo = " o Departamento",
                  .SQLListagem = "select deppcod,deppdes from depp order by deppdes",
                  .SQLBusca = "select deppcod,deppdes from depp where deppdes like :0 order by deppdes",
                  .TituloListagem = "Departamentos"})
{
}

// The search also returns secpdeppcod, the code of the department that the section belongs to.
ModeloSecp::ModeloSecp(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "secp", .ChaveUnica = {"secpcod"}, .Sequencia = "seq_secp", .CampoChave = "secpcod",
                  .CampoDescricao = "secpdes", .Substantivo = "a Seção",
                  .SQLListagem = "select secpcod,secpdes from secp order by secpdes",
                  .SQLBusca = "select secpcod,secpdes,secpdeppcod from secp where secpdes like :0 order by secpdes"})
{
}

// The listing reads cat alone, while the search joins section and department to show where a
// category belongs. Those are inner joins, so the search returns only categories whose whole chain
// exists.
ModeloCat::ModeloCat(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "cat", .ChaveUnica = {"catcod"}, .Sequencia = "seq_cat", .CampoChave = "catcod",
                  .CampoDescricao = "catdes", .Substantivo = "a Categoria",
                  .SQLListagem = "select catcod,catdes from cat order by catdes",
                  .SQLBusca = "select catcod,catdes,deppdes as Departamento,secpdes as Secao from cat join secp on "
                              "catsecpcod=secpcod join depp on deppcod=secpdeppcod where catdes like :0 order by catdes"})
{
}

// Listing and search both walk up from sub-category to department through inner joins. They sort
// by the category's description, so the order of sub-categories within one category is not fixed.
ModeloSCat::ModeloSCat(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "scat", .ChaveUnica = {"scatcod"}, .Sequencia = "seq_scat", .CampoChave = "scatcod",
                  .CampoDescricao = "scatdes", .Substantivo = "a Sub Categoria",
                  .SQLListagem = "select scatcod as codigo,scatdes as descricao,deppdes as departamento,secpdes as "
                                 "Secao,catdes  as Categoria from scat join cat on scatcatcod=catcod join secp on "
                                 "catsecpcod=secpcod join depp on deppcod=secpdeppcod order by catdes",
                  // The typed text matches the category's description.
                  .SQLBusca = "select scatcod as codigo,scatdes as descricao,deppdes as departamento,secpdes as "
                              "Secao,catdes  as Categoria from scat join cat on scatcatcod=catcod join secp on "
                              "catsecpcod=secpcod join depp on deppcod=secpdeppcod where catdes like :0 order by catdes",
                  .TituloListagem = "Sub-Categorias"})
{
}

// There is no listing statement, and TFormLote hides the listing button. The search compares only
// the first 80 characters of the description. With a 40-character lot number, the text up to the
// manufacture date takes 6 + 40 + 11 + 10 = 67 and the expiry label ends at 81, so the expiry date
// and the laboratory lie beyond the search.
ModeloLote::ModeloLote(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = "lote", .ChaveUnica = {"lotecod"}, .Sequencia = "lote_lotecod_seq", .CampoChave = "lotecod",
                  // The deletion question names the lot by its product's code.
                  .CampoDescricao = "loteprocod", .Substantivo = "a Aplicação",
                  .SQLBusca = "select lotecod, lotedes, lotedtfab ,lotedtvenc,lotelab  from lote where cast(lotedes as "
                              "varchar(80)) like :0 order by lotedes"})
{
}

// Joins the parts in a fixed order, leaving out a blank lot number or laboratory together with its
// label. The longest result fits the 200 characters of lotedes: 67 up to the manufacture date, 24
// for the expiry, 14 for the laboratory's label and 80 for its name make 185.
QString ModeloLote::MontarDescricao(const QString& Partida, const QDate& Fabricacao, const QDate& Vencimento,
                                    const QString& Laboratorio)
{
    QString texto;
    // Trimming serves only the test; the number itself goes in as typed, outer spaces included.
    if (!Partida.trimmed().isEmpty())
        texto += QStringLiteral("LOTE: ") + Partida;
    // Both date labels are written unconditionally, and an invalid QDate leaves its label with
    // nothing after it. Without a lot number the text begins with this label's leading space.
    texto += QStringLiteral(" Dt. Fab.: ") + Fabricacao.toString(QStringLiteral("dd/MM/yyyy"));
    texto += QStringLiteral(" Dt. Vencto.: ") + Vencimento.toString(QStringLiteral("dd/MM/yyyy"));
    if (!Laboratorio.trimmed().isEmpty())
        texto += QStringLiteral(" Laboratório: ") + Laboratorio;
    return texto;
}

} // namespace tavoren
