/*
 * Ties each product and pricing screen's class name to a function that creates it, so a screen can
 * be opened from a text name without the opener including its header. The same single call also
 * installs the product registers and sets the captions of list columns, so all of it has to run
 * before a screen is asked for by name.
 */
#include "TelasProdutos.h"

#include "framework/dispatch/UnTelas.h"
#include "products/pricebooks/UnSugCad.h"
#include "products/costs/UnFormAjusteCusto.h"
#include "products/costs/UnFormAtualCusto.h"
#include "products/costs/UnFormSugestao_Preco.h"
#include "products/pricebooks/UnFormAtuCReal.h"
#include "products/pricebooks/UnFormAtuPre.h"
#include "products/pricebooks/UnFormConsultaPreco.h"
#include "products/pricebooks/UnFormLLP.h"
#include "products/pricebooks/UnFormLP.h"
#include "products/pricebooks/UnFormListaPrecoProduto.h"
#include "products/pricing/UnFormConsultaPrecoProduto.h"
#include "products/pricing/UnFormPrecificacaoLivro.h"
#include "products/pricing/UnFormPreco.h"
#include "products/pricing/UnFormRelLivroPreco.h"
#include "products/pricing/UnFormTabPreco.h"
#include "products/promotions/UnFormAdmProduto.h"
#include "products/promotions/UnFormBrinde.h"
#include "products/promotions/UnFormDescQtde.h"
#include "products/promotions/UnFormPromocao.h"
#include "products/record/UnFormProServ.h"
#include "products/record/UnFormProduto.h"
#include "products/record/UnFormProdutoAlternativo.h"
#include "products/registers/UnCadastrosProduto.h"
#include "products/registers/UnFormGCE.h"
#include "products/registers/UnFormLote.h"
#include "framework/search/FormL.h"

namespace tavoren {

// A new screen needs both its include above and a line here. The compiler checks the class in the
// lambda but not the text beside it: a misspelt name still builds and is simply registered under
// the wrong key.
void InstalarTelasProdutos()
{
    // Nothing is created at this point. The lambda runs when the screen is wanted and returns a
    // new object without a parent, so whoever calls it takes over its ownership.
    RegistrarClasseTela(QStringLiteral("TFormLP"), [] { return new TFormLP; });
    RegistrarClasseTela(QStringLiteral("TFormDescQtde"), [] { return new TFormDescQtde; });
    RegistrarClasseTela(QStringLiteral("TFormLote"), [] { return new TFormLote; });
    RegistrarClasseTela(QStringLiteral("TFormGCE"), [] { return new TFormGCE; });
    RegistrarClasseTela(QStringLiteral("TFormProduto"), [] { return new TFormProduto; });
    // This class and the next have no header named after them; they arrive through the product
    // headers included above, yet still need their own entries to be opened by name.
    RegistrarClasseTela(QStringLiteral("TFormProdutoUVE"), [] { return new TFormProdutoUVE; });
    RegistrarClasseTela(QStringLiteral("TFormProdutoFPE"), [] { return new TFormProdutoFPE; });
    RegistrarClasseTela(QStringLiteral("TFormProServ"), [] { return new TFormProServ; });
    RegistrarClasseTela(QStringLiteral("TFormPromocao"), [] { return new TFormPromocao; });
    RegistrarClasseTela(QStringLiteral("TFormBrinde"), [] { return new TFormBrinde; });
    RegistrarClasseTela(QStringLiteral("TFormAdmProduto"), [] { return new TFormAdmProduto; });
    RegistrarClasseTela(QStringLiteral("TFormRelLivroPreco"), [] { return new TFormRelLivroPreco; });
    RegistrarClasseTela(QStringLiteral("TFormPreco"), [] { return new TFormPreco; });
    RegistrarClasseTela(QStringLiteral("TFormPrecificacaoLivro"), [] { return new TFormPrecificacaoLivro; });
    RegistrarClasseTela(QStringLiteral("TFormListaPrecoProduto"), [] { return new TFormListaPrecoProduto; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaPrecoProduto"), [] { return new TFormConsultaPrecoProduto; });
    RegistrarClasseTela(QStringLiteral("TFormLLP"), [] { return new TFormLLP; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaPreco"), [] { return new TFormConsultaPreco; });
    RegistrarClasseTela(QStringLiteral("TFormAtuCReal"), [] { return new TFormAtuCReal; });
    RegistrarClasseTela(QStringLiteral("TFormAtuPre"), [] { return new TFormAtuPre; });
    // The text follows the class name exactly, here with the prefix TFrm where the others have
    // TForm; the key must not be evened out without changing whoever asks for it.
    RegistrarClasseTela(QStringLiteral("TFrmSugCad"), [] { return new TFrmSugCad; });
    RegistrarClasseTela(QStringLiteral("TFormTabPreco"), [] { return new TFormTabPreco; });
    RegistrarClasseTela(QStringLiteral("TFormAtualCusto"), [] { return new TFormAtualCusto; });
    RegistrarClasseTela(QStringLiteral("TFormAjusteCusto"), [] { return new TFormAjusteCusto; });
    RegistrarClasseTela(QStringLiteral("TFormSugestao_Preco"), [] { return new TFormSugestao_Preco; });
    // The registers add themselves through their own function, so a new one belongs there and not
    // in the list above. The captions that follow are keyed by column name, not by screen: a list
    // showing dqdtini is headed "Data Inicial" wherever that default applies, so a caption changed
    // for one screen may show in another.
    InstalarCadastrosProduto();
    // Captions of the columns the product screens' lists show without a field of their own.
    DefinirTitulosColunas({{"dqcod", "Código"}, {"dqdtini", "Data Inicial"}, {"dqdtfim", "Data Final"},
                           {"promcod", "Código"}, {"promsta", "Situação"}, {"promo_id", "Código"},
                           {"promo_des", "Descrição"}, {"promarcascod", "Código"}, {"cesta_id", "Código"},
                           {"cesta_descricao", "Descrição"}, {"cod_categoria", "Cód. Categoria"},
                           {"dias_de_venda", "Dias de Venda"}, {"margem_prevista", "Margem Prevista"}});
}

} // namespace tavoren
