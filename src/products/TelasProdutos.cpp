#include "TelasProdutos.h"

#include "UnCadastrosProduto.h"
#include "UnFormDescQtde.h"
#include "UnFormLote.h"
#include "UnFormLP.h"
#include "UnFormProduto.h"
#include "UnFormProdutoAlternativo.h"
#include "UnFormProServ.h"
#include "UnFormPromocao.h"
#include "UnFormPreco.h"
#include "UnFormRelLivroPreco.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasProdutos()
{
    RegistrarClasseTela(QStringLiteral("TFormLP"), [] { return new TFormLP; });
    RegistrarClasseTela(QStringLiteral("TFormDescQtde"), [] { return new TFormDescQtde; });
    RegistrarClasseTela(QStringLiteral("TFormLote"), [] { return new TFormLote; });
    RegistrarClasseTela(QStringLiteral("TFormProduto"), [] { return new TFormProduto; });
    RegistrarClasseTela(QStringLiteral("TFormProdutoUVE"), [] { return new TFormProdutoUVE; });
    RegistrarClasseTela(QStringLiteral("TFormProdutoFPE"), [] { return new TFormProdutoFPE; });
    RegistrarClasseTela(QStringLiteral("TFormProServ"), [] { return new TFormProServ; });
    RegistrarClasseTela(QStringLiteral("TFormPromocao"), [] { return new TFormPromocao; });
    RegistrarClasseTela(QStringLiteral("TFormRelLivroPreco"), [] { return new TFormRelLivroPreco; });
    RegistrarClasseTela(QStringLiteral("TFormPreco"), [] { return new TFormPreco; });
    InstalarCadastrosProduto();
}

} // namespace tavoren
