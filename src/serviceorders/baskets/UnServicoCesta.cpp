#include "UnServicoCesta.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

namespace tavoren {

namespace {

QVariant nuloSeZero(const QVariant& v) { return v.toInt() > 0 ? v : QVariant(); }

// A whole number other than 0 ("12"); 0 for anything else ("1,5", "abc", "0").
int inteiroPositivo(const QString& Texto)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok && v > 0 ? v : 0;
}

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
    c.Produto = Produto;
    c.Descricao = r.value(1).toString().trimmed();
    c.Disponivel = r.value(2).toDouble();
    return c;
}

QString DescricaoComponenteCesta(TDatabase& Banco, int Produto) { return LerComponenteCesta(Banco, Produto).Descricao; }

TComponenteCesta ValidarItemComposicao(TDatabase& Banco, const QString& Codigo, const QString& Quantidade)
{
    const int produto = inteiroPositivo(Codigo);
    if (produto == 0)
        throw ERecusaCesta(QStringLiteral("Informe o produto"), QStringLiteral("codigo"));
    const int qtde = inteiroPositivo(Quantidade);
    if (qtde == 0)
        throw ERecusaCesta(QStringLiteral("Informe a Qtde que compoe o produto"), QStringLiteral("qtde"));
    TComponenteCesta c = LerComponenteCesta(Banco, produto);
    if (c.Produto == 0)
        throw ERecusaCesta(QStringLiteral("Informe o produto"), QStringLiteral("codigo"));
    c.Quantidade = qtde;
    return c;
}

TCestaComposicao CarregarCesta(TDatabase& Banco, int Cesta)
{
    TCestaComposicao c;
    const QString descricao = AbrirConsultaValorPorNumero(
                                  Banco,
                                  QStringLiteral("select prodes from pro join est on procod=estprocod and "
                                                 "estempparcod=:1 join app on estappcod=appcod where appsigla='CB' "
                                                 "and procod=:0"),
                                  QVariantList{Cesta, Sessao().Empresa})
                                  .toString();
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

// The product, stock row, main packaging and main supplier of a new basket, as the product register writes them:
// a code free in pro and in every company's stock, the reduced description, the stock row's and packaging's
// register defaults beside the basket defaults.
int criarProdutoCesta(TDatabase& Banco, const QString& Descricao)
{
    const int empresa = Sessao().Empresa;
    const QVariantList c = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral(
                                   "select confcbprodepcod, confcbprosecpcod, confcbprocatcod, confcbproscatcod, "
                                   "confcbpromarcascod, confcbproemb, confcbproun, confcbproembmaster, confcbproncm, "
                                   "confcbuvedes, confcbuveun, confcbuvemult, confcbuvedivunit, confcbestappcod, "
                                   "confcbestcecod, contcbfpeforparcod, contcbestdispven, contcbestdispfv "
                                   "from confcb where confcbempparcod = :0"),
                               empresa)
                               .toList();
    // Without the defaults the product would not be a basket at all (no 'CB' application): refused, not guessed.
    if (c.isEmpty() || c.value(13).toInt() <= 0)
        throw ERecusaCesta(QStringLiteral("A empresa não possui a configuração de cesta básica (confcb) cadastrada."));
    // A product needs its brand and department; the defaults of a new installation name none until they are set.
    if (c.value(4).toInt() <= 0 || c.value(0).toInt() <= 0)
        throw ERecusaCesta(QStringLiteral("Informe a marca e o departamento da cesta básica na configuração de cesta "
                                          "básica da empresa antes de cadastrar a cesta."));
    if (ExisteRegistroPorNumero(Banco, QStringLiteral("select procod from pro where trim(prodes) = :0"), Descricao))
        throw ERecusaCesta(QStringLiteral("A Descrição: '%1' já está sendo utilizada em outro produto.").arg(Descricao),
                           QStringLiteral("prodes"));
    int produto = 0;
    do
        produto = int(ObterProximoValorSequencia(Banco, QStringLiteral("seq_pro")));
    while (ExisteRegistroPorNumero(Banco,
                                   QStringLiteral("select 1 from pro where procod = :0 union all select 1 from est "
                                                  "where estprocod = :0"),
                                   produto));
    const int usuario = Sessao().Usuario;
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("insert into pro (procadusuparcod,procadhorario,proaltusuparcod,proalthorario,procod,prodes,"
                       "prodesreduzida,proemb,proun,proembmaster,proncm,propesoliq,propesobruto,promarcascod,"
                       "prodeppcod,prosecpcod,procatcod,proscatcod,proobs) values "
                       "(:0,now(),:0,now(),:1,:2,:3,:4,:5,:6,:7,0,0,:8,:9,:10,:11,:12,'')"),
        QVariantList{usuario, produto, Descricao, Descricao.left(17), c.value(5).toString(), c.value(6).toString(),
                     c.value(7), c.value(8).toString(), nuloSeZero(c.value(4)), nuloSeZero(c.value(0)),
                     nuloSeZero(c.value(1)), nuloSeZero(c.value(2)), nuloSeZero(c.value(3))});
    ExecutarComandoPorNumero(Banco,
                             QStringLiteral("insert into est (estempparcod,estprocod,estappcod,estcecod,estdispven,"
                                            "estdispfv,estqtdemin,estqtdepontoped,estqtdecompra,estusacontrolelote) "
                                            "values (:0,:1,:2,:3,:4,:5,0,0,0,'N')"),
                             QVariantList{empresa, produto, c.value(13), nuloSeZero(c.value(14)), c.value(16),
                                          c.value(17)});
    const int embalagem = int(ObterProximoValorSequencia(Banco, QStringLiteral("uve_uvecod_seq")));
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("insert into uve (uvecod,uvetipo,uveprocod,uvedes,uveun,uvemult,uvedivunit,uvepesoliq,"
                       "uvepesobruto,uvevolume,uvepercdifpreco,uvedispven,uvedispfv,uvedispentr) values "
                       "(:0,'P',:1,:2,:3,:4,:5,0,0,1,0,'S','S','S')"),
        QVariantList{embalagem, produto, c.value(9).toString(), c.value(10).toString(),
                     qRound64(c.value(11).toDouble()), qRound64(c.value(12).toDouble())});
    // The main supplier only when the defaults name one (a new installation's do not).
    if (c.value(15).toInt() > 0)
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("insert into fpe (fpeempparcod,fpeprocod,fpeforparcod,fpetipo,fpemult,"
                                                "fpecodproforn) values (:0,:1,:2,'P',1,:3)"),
                                 QVariantList{empresa, produto, c.value(15), QString::number(produto)});
    return produto;
}

} // namespace

int GravarCesta(TDatabase& Banco, TCestaComposicao& Cesta)
{
    if (Cesta.Itens.isEmpty())
        throw ERecusaCesta(QStringLiteral("Cesta não possui itens!"));
    const QString descricao = Cesta.Descricao.trimmed();
    if (descricao.isEmpty())
        throw ERecusaCesta(QStringLiteral("Informe a descrição da cesta básica!"), QStringLiteral("prodes"));
    int codigo = Cesta.Codigo;
    TControleTransacao::Executar(Banco, [&] {
        if (codigo <= 0) {
            codigo = criarProdutoCesta(Banco, descricao);
        } else {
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
            ExecutarComandoPorNumero(Banco, QStringLiteral("delete from cbi where cbicbprocod = :0"), codigo);
        }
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
        const QString uso = UsoCesta(Banco, Cesta);
        if (!uso.isEmpty())
            throw ERecusaCesta(uso);
        for (const char* sql : {"delete from cbi where cbicbprocod = :0", "delete from fpe where fpeprocod = :0",
                                "delete from uve where uveprocod = :0"})
            ExecutarComandoPorNumero(Banco, QString::fromLatin1(sql), Cesta);
        ExcluirEstoqueProduto(Banco, Cesta);
        ExecutarComandoPorNumero(Banco, QStringLiteral("delete from pro where procod = :0"), Cesta);
    });
}

} // namespace tavoren
