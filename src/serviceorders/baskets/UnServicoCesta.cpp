/*
 * Reads, validates, saves and deletes basket products, whose components are cbi rows keyed by the
 * basket's product code. A typed component goes through ValidarItemComposicao and a stored one
 * through CarregarCesta, and both rely on LerComponenteCesta for the name and free stock.
 * GravarCesta turns the edited list back into rows, after creating the product when the basket has
 * no code yet. Company and user are taken from Sessao(), so the same code can load in one company
 * and come back empty in another.
 */
#include "UnServicoCesta.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "products/record/UnCadastroProdutoPadrao.h"
#include "stock/services/UnMovimentoEstoque.h"

namespace tavoren {

namespace {

// A whole number other than 0 ("12"); 0 for anything else ("1,5", "abc", "0").
int inteiroPositivo(const QString& Texto)
{
    // Blanks around the number are accepted; a sign below zero or a number too large for an int
    // ends as 0, so callers have a single value to test.
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok && v > 0 ? v : 0;
}

// Free stock is what remains after the reserved, blocked, pending and divergent quantities, in
// whole packagings: 50 in stock with 5 reserved and packs of 12 gives 45 / 12 = 3.75, cut to 3. A
// multiple of 0 becomes null through nullif instead of a division error, and reads as 0 later. The
// inner joins drop a product without a brand or a 'P' packaging, which is what disqualifies it as
// a component.
const QString kComponente = QStringLiteral(
    "select procod, prodes, trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult, 0)) as estdisp "
    "from est join app on estappcod=appcod and appsigla='RE' join pro on estprocod=procod join marcas on "
    "promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' where procod=:0 and estempparcod = :1 "
    "limit 1");

} // namespace

TComponenteCesta LerComponenteCesta(TDatabase& Banco, int Produto)
{
    TComponenteCesta c;
    if (Produto <= 0)
        return c;
    const QVariantList r =
        AbrirConsultaValorPorNumero(Banco, kComponente, QVariantList{Produto, Sessao().Empresa}).toList();
    if (r.value(0).toInt() != Produto) // no row gives empty values
        return c;
    // Produto is filled only from here on, so a caller can tell a refused product from a valid one
    // by Produto being 0, even if the description is blank.
    c.Produto = Produto;
    c.Descricao = r.value(1).toString().trimmed();
    c.Disponivel = r.value(2).toDouble();
    return c;
}

QString DescricaoComponenteCesta(TDatabase& Banco, int Produto) { return LerComponenteCesta(Banco, Produto).Descricao; }

TComponenteCesta ValidarItemComposicao(TDatabase& Banco, const QString& Codigo, const QString& Quantidade)
{
    // Code before quantity, and both before the database is read: the first refusal decides which
    // edit gets the focus. With both edits blank the user is sent to "codigo".
    const int produto = inteiroPositivo(Codigo);
    if (produto == 0)
        throw ERecusaCesta(QStringLiteral("Informe o produto"), QStringLiteral("codigo"));
    const int qtde = inteiroPositivo(Quantidade);
    if (qtde == 0)
        throw ERecusaCesta(QStringLiteral("Informe a Qtde que compoe o produto"), QStringLiteral("qtde"));
    // A code that is a number but no valid component gets the same message and focus as a blank
    // one.
    TComponenteCesta c = LerComponenteCesta(Banco, produto);
    if (c.Produto == 0)
        throw ERecusaCesta(QStringLiteral("Informe o produto"), QStringLiteral("codigo"));
    c.Quantidade = qtde;
    return c;
}

TCestaComposicao CarregarCesta(TDatabase& Banco, int Cesta)
{
    TCestaComposicao c;
    // The values follow the placeholder numbers and not their place in the text: :1, the company,
    // appears first in the SQL but is second in the list.
    const QString descricao = AbrirConsultaValorPorNumero(
                                  Banco,
                                  QStringLiteral("select prodes from pro join est on procod=estprocod and "
                                                 "estempparcod=:1 join app on estappcod=appcod where appsigla='CB' "
                                                 "and procod=:0"),
                                  QVariantList{Cesta, Sessao().Empresa})
                                  .toString();
    // Codigo is still 0 at this return, which is how the caller sees that there is no such basket
    // in the company.
    if (Cesta <= 0 || descricao.isEmpty())
        return c;
    c.Codigo = Cesta;
    c.Descricao = descricao.trimmed();
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select cbiitemprocod, cbiqtde from cbi where cbicbprocod=:0 order by cbiitemprocod"));
    q.Open(QVariantList{Cesta});
    for (q.First(); !q.Eof(); q.Next()) {
        TComponenteCesta i = LerComponenteCesta(Banco, q.Fields(0).AsInteger());
        // LerComponenteCesta returns Produto 0 for a product that no longer qualifies. The stored
        // code is put back, otherwise the next GravarCesta would write a component 0 in its place.
        // Its free stock stays 0.
        i.Produto = q.Fields(0).AsInteger();
        if (i.Descricao.isEmpty()) // a component no longer 'RE' still shows its name
            i.Descricao = AbrirConsultaValorPorNumero(Banco, QStringLiteral("select prodes from pro where procod=:0"),
                                                      i.Produto)
                              .toString()
                              .trimmed();
        i.Quantidade = q.Fields(1).AsFloat();
        c.Itens << i;
    }
    return c;
}

namespace {

// The product, stock row, main packaging and main supplier of a new basket from the company's basket defaults,
// written by the product register's save.
int criarProdutoCesta(TDatabase& Banco, const QString& Descricao)
{
    // The values are read by position below, so the select list and the c.value() indexes must
    // change together: a column added in the middle shifts every index after it. Index 13 is the
    // stock application, 4 the brand, 0 the department and 15 the main supplier.
    const QVariantList c = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral(
                                   "select confcbprodepcod, confcbprosecpcod, confcbprocatcod, confcbproscatcod, "
                                   "confcbpromarcascod, confcbproemb, confcbproun, confcbproembmaster, confcbproncm, "
                                   "confcbuvedes, confcbuveun, confcbuvemult, confcbuvedivunit, confcbestappcod, "
                                   "confcbestcecod, contcbfpeforparcod, contcbestdispven, contcbestdispfv "
                                   "from confcb where confcbempparcod = :0"),
                               Sessao().Empresa)
                               .toList();
    // Without the defaults the product would not be a basket at all (no 'CB' application): refused, not guessed.
    if (c.isEmpty() || c.value(13).toInt() <= 0)
        throw ERecusaCesta(QStringLiteral("A empresa não possui a configuração de cesta básica (confcb) cadastrada."));
    // A product needs its brand, department and main supplier; a new installation's defaults name none until they
    // are set.
    if (c.value(4).toInt() <= 0 || c.value(0).toInt() <= 0)
        throw ERecusaCesta(QStringLiteral("Informe a marca e o departamento da cesta básica em %1 antes de "
                                          "cadastrar a cesta.")
                               .arg(OndeInformar(QStringLiteral("formconf"), QStringLiteral("aba \"Cesta Básica\""))));
    if (c.value(15).toInt() <= 0)
        throw ERecusaCesta(QStringLiteral("Informe o fornecedor principal da cesta básica em %1 antes de "
                                          "cadastrar a cesta.")
                               .arg(OndeInformar(QStringLiteral("formconf"), QStringLiteral("aba \"Cesta Básica\""))));
    // Brand, department, application and supplier are known to be above 0 at this point; the other
    // defaults are handed on as the row has them.
    TProdutoPadrao p;
    p.Descricao = Descricao;
    p.Departamento = c.value(0);
    p.Secao = c.value(1);
    p.Categoria = c.value(2);
    p.SubCategoria = c.value(3);
    p.Marca = c.value(4);
    p.Embalagem = c.value(5).toString();
    p.Unidade = c.value(6).toString();
    p.EmbalagemMaster = c.value(7).toDouble();
    p.NCM = c.value(8).toString();
    p.EmbalagemDescricao = c.value(9).toString();
    p.EmbalagemUnidade = c.value(10).toString();
    p.EmbalagemMultiplo = c.value(11).toDouble();
    p.EmbalagemDivisor = c.value(12).toDouble();
    p.Aplicacao = c.value(13);
    p.CategoriaComissao = c.value(14);
    p.Fornecedor = c.value(15).toInt();
    p.DisponivelVenda = c.value(16).toString();
    p.DisponivelForcaVendas = c.value(17).toString();
    return CadastrarProdutoPadrao(p);
}

} // namespace

int GravarCesta(TDatabase& Banco, TCestaComposicao& Cesta)
{
    if (Cesta.Itens.isEmpty())
        throw ERecusaCesta(QStringLiteral("Cesta não possui itens!"));
    const QString descricao = Cesta.Descricao.trimmed();
    if (descricao.isEmpty())
        throw ERecusaCesta(QStringLiteral("Informe a descrição da cesta básica!"), QStringLiteral("prodes"));
    // Worked on as a copy: Cesta receives the code and the trimmed description only after the
    // transaction has returned. If it throws, a new basket still has Codigo 0 and saving again
    // takes the creation path.
    int codigo = Cesta.Codigo;
    TControleTransacao::Executar(Banco, [&] {
        if (codigo <= 0) {
            codigo = criarProdutoCesta(Banco, descricao);
        } else {
            // The basket itself is left out by its code, so saving it with an unchanged name is
            // not a clash. The stored side is trimmed as well, since the new text already is. The
            // creation path skips this query and depends on the product register's own rules.
            if (ExisteRegistroPorNumero(Banco,
                                        QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1"),
                                        QVariantList{descricao, codigo}))
                throw ERecusaCesta(
                    QStringLiteral("A Descrição: '%1' já está sendo utilizada em outro produto.").arg(descricao),
                    QStringLiteral("prodes"));
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("update pro set prodes = :0, proaltusuparcod = :1, proalthorario "
                                                    "= now() where procod = :2"),
                                     QVariantList{descricao, Sessao().Usuario, codigo});
            // The composition is replaced as a whole, so components taken off the list disappear
            // and changed quantities need no comparison. This must come before the inserts below,
            // which write the full list again.
            ExecutarComandoPorNumero(Banco, QStringLiteral("delete from cbi where cbicbprocod = :0"), codigo);
        }
        // Rows are written as the list has them: a product listed twice is not merged here, and
        // its quantity is not checked again.
        for (const TComponenteCesta& i : Cesta.Itens)
            ExecutarComandoPorNumero(
                Banco, QStringLiteral("insert into cbi (cbicbprocod,cbiitemprocod,cbiqtde) values (:0,:1,:2)"),
                QVariantList{codigo, i.Produto, i.Quantidade});
    });
    Cesta.Codigo = codigo;
    Cesta.Descricao = descricao;
    return codigo;
}

QString UsoCesta(TDatabase& Banco, int Cesta)
{
    // Each query takes the basket code as its one parameter, :0. The last one looks for the basket
    // as an item of another basket (cbiitemprocod); its own components are under cbicbprocod and
    // do not hold back its deletion.
    static const std::pair<const char*, const char*> guardas[] = {
        {"select pviprocod from pvi where pviprocod = :0 limit 1",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Pedido de Venda!"},
        {"select pviprocod from pvicb where pviprocod = :0 limit 1",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Pedido de Venda!"},
        {"select opiprocod from opi where opiprocod = :0 limit 1",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Ordem de Produção!"},
        {"select cbpropcod from cbprop where cbpropcbprocod = :0 limit 1",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Proposta de Cesta Básica!"},
        {"select nfiprocod from nfi where nfiprocod = :0 limit 1",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Notas Fiscais!"},
        {"select cbiitemprocod from cbi where cbiitemprocod = :0 limit 1",
         "Exclusão Rejeitada. Cesta é componente de outra Cesta Básica!"},
    };
    // The first usage found ends the search, so the table's order decides the message: a basket in
    // both a sales order and an invoice is reported as used in the order.
    for (const auto& [sql, mensagem] : guardas)
        if (ExisteRegistroPorNumero(Banco, QString::fromUtf8(sql), Cesta))
            return QString::fromUtf8(mensagem);
    return {};
}

void ExcluirCesta(TDatabase& Banco, int Cesta)
{
    if (Cesta <= 0)
        throw ERecusaCesta(QStringLiteral("Selecione a cesta básica."));
    TControleTransacao::Executar(Banco, [&] {
        // The product locked first, so that no order takes it between the check and the deletion.
        if (!ExisteRegistroPorNumero(Banco, QStringLiteral("select procod from pro where procod = :0 for update"),
                                     Cesta))
            throw ERecusaCesta(QStringLiteral("Cesta básica não encontrada."));
        // Asked again under the lock, whatever the screen found earlier, because the answer may
        // have changed since.
        const QString uso = UsoCesta(Banco, Cesta);
        if (!uso.isEmpty())
            throw ERecusaCesta(uso);
        // Rows that refer to the product by its code go first and the product row last.
        for (const char* sql : {"delete from cbi where cbicbprocod = :0", "delete from fpe where fpeprocod = :0",
                                "delete from uve where uveprocod = :0"})
            ExecutarComandoPorNumero(Banco, QString::fromLatin1(sql), Cesta);
        // A refusal from the stock removal leaves the block as an exception, before the product
        // row is touched, and the deletions above are undone with it.
        ExcluirEstoqueProduto(Banco, Cesta);
        ExecutarComandoPorNumero(Banco, QStringLiteral("delete from pro where procod = :0"), Cesta);
    });
}

} // namespace tavoren
