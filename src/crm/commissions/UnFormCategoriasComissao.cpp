/*
 * Configures two category registers that share one form class, TFormCadastroVen, and differ only
 * in the definition and the component declaration handed to it. A definition names the data set,
 * the search and listing queries, and up to two guard queries, each paired with the message that
 * refuses a deletion. InstalarCategoriasComissao has to run before either screen can be created by
 * its class name.
 */
#include "UnFormCategoriasComissao.h"

#include "framework/dispatch/UnTelas.h"

namespace tavoren {

// Products are counted in the logged-in company; a category used only by another company's products or rates can
// go.
const TDefinicaoTelaVen kTelaCE{
    .Classe = "TFormCE", .Conjunto = &TDMVen::CE, .Descricao = "cedes", .Substantivo = "a Categoria",
    .Busca = "select cecod, cedes, cesigla from ce where cedes like :0 order by cedes", .FocoBusca = "cedes",
    .TituloListagem = "Categorias de Estoque", .Listagem = "select cecod,cedes from ce order by cedes",
    .Guarda = "select estprocod from est where estcecod=:0 and estempparcod=:1 limit 1",
    .Recusa = "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Produtos!",
    .Guarda2 = "select crcececod from crce where crcececod=:0 and crceempparcod=:1 limit 1",
    .Recusa2 = "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!",
    .GuardaEmpresa = true, .Ajuda = 38};

// Unlike the product categories, these guards take only the category code, so a use found under
// whichever company refuses the deletion. The limit of one row is enough because only existence
// matters.
const TDefinicaoTelaVen kTelaCR{
    .Classe = "TFormCR", .Conjunto = &TDMVen::CR, .Descricao = "crdes", .Substantivo = "a Categoria",
    .Busca = "select crcod, crdes from cr where crdes like :0 order by crdes", .FocoBusca = "crdes",
    .TituloListagem = "Categorias de R.C.A.", .Listagem = "select crcod,crdes from cr order by crdes",
    .Guarda = "select rcaparcod from rca where rcacrcod= :0 limit 1",
    .Recusa = "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de R.C.A.!",
    .Guarda2 = "select crcecrcod from crce where crcecrcod= :0 limit 1",
    .Recusa2 = "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!", .Ajuda = 38};

// Ties each class name to a factory; no form is built here.
void InstalarCategoriasComissao()
{
    RegistrarClasseTela(QStringLiteral("TFormCE"), [] { return new TFormCadastroVen(kTelaCE, DeclaracaoFormCE()); });
    RegistrarClasseTela(QStringLiteral("TFormCR"), [] { return new TFormCadastroVen(kTelaCR, DeclaracaoFormCR()); });
}

} // namespace tavoren
