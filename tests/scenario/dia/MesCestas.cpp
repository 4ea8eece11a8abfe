// The month's second week: the basket proposal's order and a future sale with its later delivery.
#include "MesDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "finance/registers/UnFormTC.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "invoicing/futuresales/UnLNFVF.h"
#include "invoicing/futuresales/UnVendFut.h"
#include "serviceorders/baskets/UnFormCestaEP.h"
#include "serviceorders/baskets/UnFormCestaProp.h"
#include "serviceorders/baskets/UnFormCestaPropBusca.h"
#include "serviceorders/baskets/UnFormPVCB.h"
#include "tests/support/AmbienteNFeTeste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace tavoren::cenario {

namespace {

// Each product's stock in company 1.
QMap<int, double> estoques(const QList<int>& produtos)
{
    QMap<int, double> r;
    QStringList codigos;
    for (int p : produtos)
        codigos << QString::number(p);
    TQuery q{QStringLiteral("select estprocod, estqtde from est where estempparcod = 1 and estprocod = "
                            "any(string_to_array(:0, ',')::int[])")};
    q.Open(QVariantList{codigos.join(u',')});
    for (q.First(); !q.Eof(); q.Next())
        r.insert(q.Fields(0).AsInteger(), q.Fields(1).AsFloat());
    return r;
}

} // namespace

void TMesDistribuidora::cestasEVendaFutura()
{
    pedidoCesta();
    vendaFutura();
}

// The week's basket proposal approved and sent to production on its screen (2 baskets), the baskets entered on
// "Entrada de Produção": its components out of stock once, by the baskets planned, and the baskets in; then the
// production imported on the basket order screen ("Importar Proposta") under the sale operation and saved, and the
// order approved, mapped, loaded and invoiced as the desk's orders are.
void TMesDistribuidora::pedidoCesta()
{
    if (m_proposta <= 0)
        return;
    NoEscritorio();
    TOperadorTextos operador;
    const auto mensagens = [&] { return operador.mensagens.join(QStringLiteral(" / ")); };
    // No register screen for the company's basket defaults: the new basket product takes the morning's brand and
    // department.
    TQuery{QStringLiteral("update confcb set confcbpromarcascod = (select min(marcascod) from marcas), "
                          "confcbprodepcod = (select min(deppcod) from depp), confcbproncm = '19059090' where "
                          "confcbempparcod = 1")}
        .ExecSQL();
    {
        QPointer<TFormCestaProp> f = Abrir<TFormCestaProp>("formcestaprop");
        EscolherLinha<TFormCestaPropBusca>(operador, "FormCestaPropBusca", QStringLiteral("cbpropcod"), m_proposta);
        Clicar(f, "tbBuscar");
        if (f->Proposta.Codigo != m_proposta) {
            falha(QStringLiteral("cesta: proposta %1 não encontrada para aprovar: %2").arg(m_proposta).arg(mensagens()));
            delete f.data();
            return;
        }
        operador.mensagens.clear();
        Clicar(f, "tbAprovar");
        if (!operador.mensagens.contains(QStringLiteral("Proposta aprovada com sucesso."))) {
            falha(QStringLiteral("cesta: proposta não aprovada: ") + mensagens());
            delete f.data();
            return;
        }
        operador.textos = QStringList{QString::number(kCestasProduzidas)};
        operador.mensagens.clear();
        Clicar(f, "tbProduzir");
        delete f.data();
        if (!operador.mensagens.contains(QStringLiteral("Proposta enviada pra produção com sucesso!"))) {
            falha(QStringLiteral("cesta: proposta não enviada para a produção: ") + mensagens());
            return;
        }
    }
    m_cestaProduto = valor(QStringLiteral("select cbpropcbprocod from cbprop where cbpropcod = :0"), m_proposta).toInt();
    m_ordemCesta = valor(QStringLiteral("select opcod from op where opcbpropcod = :0 and opsta = 'AA'"), m_proposta)
                       .toInt();
    const QList<int> componentes = codigos(
        QStringLiteral("select cbpropiprocod from cbpropi where cbpropicbpropcod = %1 order by 1").arg(m_proposta));
    const QMap<int, double> antes = estoques(componentes + QList<int>{m_cestaProduto});
    {
        QPointer<TFormCestaEP> f = Abrir<TFormCestaEP>("formcestaep");
        operador.janelas.insert(QStringLiteral("FormCestaEPBusca"), [this](QWidget& w) {
            auto& b = static_cast<TFormCestaEPBusca&>(w);
            b.show();
            b.cbMinhas->setChecked(false);
            b.Selecionar();
            if (!b.QueryLoc.Locate(QStringLiteral("opcod"), m_ordemCesta))
                return int(mrCancel);
            b.DBGridBDblClick();
            return b.ModalResult();
        });
        f->tbNovoClick();
        if (f->Ordem() != m_ordemCesta) {
            falha(QStringLiteral("cesta: ordem de produção %1 fora da entrada: %2").arg(m_ordemCesta).arg(mensagens()));
            delete f.data();
            return;
        }
        f->QueryOPI.First();
        f->QueryOPI.Edit();
        f->QueryOPI[u"opiqtdeate"].SetAsFloat(kCestasProduzidas);
        f->QueryOPI.Post();
        operador.mensagens.clear();
        f->tbGravarClick();
        delete f.data();
        if (!operador.mensagens.contains(QStringLiteral("Entrada de produção gravada com sucesso!"))) {
            falha(QStringLiteral("cesta: entrada de produção não gravada: ") + mensagens());
            return;
        }
    }
    // The production's stock rows: each component down by its quantity in the planned baskets, once; the basket up
    // by the baskets produced.
    const QMap<int, double> depois = estoques(componentes + QList<int>{m_cestaProduto});
    QStringList movido, esperado;
    for (int p : componentes + QList<int>{m_cestaProduto}) {
        movido << QStringLiteral("%1:%2:%3")
                      .arg(p)
                      .arg(depois.value(p) - antes.value(p))
                      .arg(valor(QStringLiteral("select count(*) from estmv where estmvempparcod = 1 and estmvprocod = "
                                                ":0 and estmvhistorico like 'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA%'"),
                                 p));
        const double q = p == m_cestaProduto
                             ? kCestasProduzidas
                             : -valor(QStringLiteral("select cbpropiqtde from cbpropi where cbpropicbpropcod = :0 and "
                                                     "cbpropiprocod = :1"),
                                      QVariantList{m_proposta, p})
                                    .toDouble() *
                                   kCestasProduzidas;
        esperado << QStringLiteral("%1:%2:1").arg(p).arg(q);
    }
    m_estoqueCesta = movido.join(u' ');
    conferir(QStringLiteral("entrada de produção da cesta (produto:estoque movido:movimentos)"), m_estoqueCesta,
             esperado.join(u' '));

    // The basket order takes a bank slip only where the company's bank slip settings are linked to it: on the
    // collection types' register the bank slip found, "Alterar", the settings the first week typed, "Gravar".
    {
        auto t = Tela<TFormTC>("formtc");
        EscolherRegistro(operador, QStringLiteral("tccod"), cobranca(2));
        Clicar(t.get(), "tbBuscar");
        Clicar(t.get(), "tbAlterar");
        Digitar(t.get(), "EditBolCod", valor(QStringLiteral("select min(bolcod) from boleto where bolcodban = 237")));
        Componente(t.get(), "DBEdit1")->setFocus(); // leaving the code validates it
        Gravar(t.get(), t->QueryCadastro, operador, QStringLiteral("boleto do tipo de cobrança"));
        conferir(QStringLiteral("cesta: boleto ligado ao tipo de cobrança"),
                 valor(QStringLiteral("select count(*) from tbe where tbetccod = :0 and tbeempparcod = 1"), cobranca(2)),
                 QStringLiteral("1"));
    }
    {
        QPointer<TFormPVCB> f = Abrir<TFormPVCB>("formpvcb");
        operador.janelas.insert(QStringLiteral("FormL"), [this, &operador](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            QStringList oferecidas;
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next()) {
                if (l.QueryLoc.Fields(0).AsInteger() == m_ordemCesta)
                    return int(mrOk);
                oferecidas << l.QueryLoc.Fields(0).AsString().trimmed();
            }
            operador.mensagens << QStringLiteral("(a lista ofereceu %1)").arg(oferecidas.join(u','));
            return int(mrCancel);
        });
        operador.mensagens.clear();
        f->tbImportarOPClick();
        if (!f->Editando || f->Pedido.Linhas.size() != 1) {
            falha(QStringLiteral("cesta: produção %1 não importada no pedido: %2").arg(m_ordemCesta).arg(mensagens()));
            delete f.data();
            return;
        }
        // The proposal was typed without its conditions: the client's plan and bank slip, as its orders take them.
        if (f->EditCobranca->text().toInt() <= 0) {
            Digitar(f, "EditCobranca", QString::number(cobranca(2)));
            f->EditCobrancaExit();
        }
        if (f->EditPlano->text().toInt() <= 0) {
            Digitar(f, "EditPlano", QString::number(plano(2)));
            f->EditPlanoExit();
        }
        Digitar(f, "EditOperacao", QStringLiteral("500"));
        f->EditOperacaoExit();
        Clicar(f, "tbGravar");
        m_pedidoCesta = f->NumeroPedido;
        delete f.data();
    }
    if (m_pedidoCesta <= 0) {
        falha(QStringLiteral("cesta: pedido da produção não gravado: ") + mensagens());
        return;
    }
    m_cargaCesta = faturarNaMesa(m_pedidoCesta);
}

// A future sale: its operation typed on the fiscal operation register (a sale that moves no stock, "Entrega
// Futura") and the delivery's (type "SR", its own CFOPs), both numbered with the sales on layout 1; the desk's client
// served on it at the desk and its order invoiced as the desk's; then, later, on "Venda Futura" (`TFormVendFut`) the
// sale chosen, "Parcial", the delivery operation, the units delivered, "Gravar": the goods leave with the delivery,
// whose NF-e is authorised as the day's.
void TMesDistribuidora::vendaFutura()
{
    if (m_clienteMesa <= 0)
        return;
    NoEscritorio();
    TOperadorDia operador;
    const auto mensagens = [&] { return operador.mensagens.join(QStringLiteral(" / ")); };
    try {
        cadastrarOperacoesFiscais(
            {{kOperacaoVendaFutura, QStringLiteral("VENDA PARA ENTREGA FUTURA"), QStringLiteral("VE"),
              QStringLiteral("NF"), m_contaVendas, QStringLiteral("1"), 1, 2,
              [](QWidget* f) {
                  Marcar(f, "DBCheckCpr", true);
                  Marcar(f, "DBCheckEmissaoPropria", true);
                  Marcar(f, "DBCheckEntregaFutura", true);
                  Marcar(f, "DBCheckNaoMovEst", true);
              }},
             {kOperacaoEntregaFutura, QStringLiteral("ENTREGA DE VENDA FUTURA"), QStringLiteral("SR"),
              QStringLiteral("NF"), m_contaVendas, QStringLiteral("1"), 1, 2, [](QWidget* f) {
                  Marcar(f, "DBCheckEmissaoPropria", true);
                  Marcar(f, "DBCheckEntregaFutura", true);
                  Marcar(f, "DBCheckCFOP", true);
                  Digitar(f, "DBEditCFOPE", QStringLiteral("5117"));
                  Digitar(f, "DBEditCFOPI", QStringLiteral("6117"));
              }}});
        m_pedidoFuturo = pedidoNaMesa(produto(7), operador, kOperacaoVendaFutura);
    } catch (const std::exception& e) {
        falha(QStringLiteral("venda futura: %1 (%2)").arg(QString::fromUtf8(e.what()), mensagens()));
        return;
    }
    const double antes = estoques({produto(7)}).value(produto(7));
    faturarNaMesa(m_pedidoFuturo);
    m_vendaFutura = valor(QStringLiteral("select nfcod from nf where nfpvcod = :0 and nfsta <> 'EX'"), m_pedidoFuturo)
                        .toInt();
    const double faturado = estoques({produto(7)}).value(produto(7));
    if (m_vendaFutura <= 0) {
        falha(QStringLiteral("venda futura: pedido %1 sem nota").arg(m_pedidoFuturo));
        return;
    }

    NoEscritorio();
    const double vendido = valor(QStringLiteral("select sum(nfiqtde) from nfi where nfinfcod = :0"), m_vendaFutura)
                               .toDouble();
    {
        QPointer<TFormVendFut> f = Abrir<TFormVendFut>("formvendfut");
        operador.janelas.insert(QStringLiteral("FormLNFVF"), [this](QWidget& w) {
            auto& l = static_cast<TFormLNFVF&>(w);
            l.show();
            l.RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_1"))->setChecked(true); // "Parcial"
            if (!l.QueryNF.Locate(QStringLiteral("nfcod"), m_vendaFutura))
                return int(mrCancel);
            l.TomarNota();
            return l.ModalResult();
        });
        f->tbNovo->click();
        // The sale's list closed: the screen active again, so leaving the code moves the focus and validates it.
        Mostrar(f.data());
        test::Redigitar(f->DBEditOPNFCod, QString::number(kOperacaoEntregaFutura));
        f->Mobs->setFocus(); // leaving the code validates it
        if (!f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), produto(7))) {
            falha(QStringLiteral("venda futura: a nota %1 fora da entrega: %2").arg(m_vendaFutura).arg(mensagens()));
            delete f.data();
            return;
        }
        f->QueryNFIDev.Edit();
        f->QueryNFIDev[u"nfiqtde"].SetAsFloat(vendido);
        f->QueryNFIDev.Post();
        operador.mensagens.clear();
        f->tbGravar->click();
        delete f.data();
    }
    m_entregaFutura = valor(QStringLiteral("select nfcod from nf where nfvendfutnfcod = :0 and nfsta <> 'EX'"),
                            m_vendaFutura)
                          .toInt();
    if (m_entregaFutura <= 0) {
        falha(QStringLiteral("venda futura: entrega não gravada: ") + mensagens());
        return;
    }
    const double entregue = estoques({produto(7)}).value(produto(7));
    // The sale moved nothing; the delivery took what was sold.
    conferir(QStringLiteral("venda futura: estoque movido pela venda e pela entrega"),
             QStringLiteral("%1 %2").arg(faturado - antes).arg(entregue - faturado),
             QStringLiteral("0 %1").arg(-vendido));
    {
        test::AmbienteNFeTeste ambiente;
        if (!ambiente.Erro().isEmpty()) {
            falha(QStringLiteral("ambiente da NF-e da entrega: ") + ambiente.Erro());
            return;
        }
        // The delivery's NF-e is its own (the sales' count leaves deliveries out): checked each evening with it.
        TQuery notas{SelecaoNFe() + QStringLiteral("and nfcod = %1").arg(m_entregaFutura)};
        int geradas = 0;
        GerarEnviarNFes(ambiente, notas, geradas);
    }
}

void TMesDistribuidora::conciliarCestas()
{
    // A basket's components leave once, at its production entry; each production entered once.
    conferir(QStringLiteral("produtos com mais de uma saída por ordem de produção de cesta"),
             valor(QStringLiteral("select count(*) from (select 1 from estmv where estmvhistorico like 'ENTRADA DE "
                                  "PRODUÇÃO DE CESTA BÁSICA%' group by estmvempparcod, estmvprocod, estmvdoccod having "
                                  "count(*) > 1) s")),
             QStringLiteral("0"));
    if (m_pedidoCesta > 0)
        conferir(QStringLiteral("pedido da cesta (situação/produção/notas/NF-e)"),
                 // A list binds the markers in the order they appear.
                 valor(QStringLiteral("select concat_ws('/', pvsta, pvcbopcod = :0, (select count(*) from nf where "
                                      "nfpvcod = pvcod and nfsta <> 'EX'), (select count(*) from nf join nfe on "
                                      "nfenfcod = nfcod where nfpvcod = pvcod and coalesce(nfe_infprot_nprot, '') <> "
                                      "'')) from pv where pvcod = :1"),
                       QVariantList{m_ordemCesta, m_pedidoCesta}),
                 QStringLiteral("FT/t/1/1"));
    if (m_vendaFutura > 0)
        // The sale delivered whole by one delivery not cancelled, which points back at it and carries its NF-e.
        conferir(QStringLiteral("venda futura (entregas/restante/NF-e da entrega)"),
                 valor(QStringLiteral(
                           "select concat_ws('/', count(d.nfcod), trim_scale((select sum(nfiqtde) from nfi where nfinfcod = :0) - "
                           "coalesce(sum((select sum(nfiqtde) from nfi where nfinfcod = d.nfcod)), 0)), count(*) filter "
                           "(where exists (select 1 from nfe where nfenfcod = d.nfcod and coalesce(nfe_infprot_nprot, "
                           "'') <> ''))) from nf d where d.nfvendfutnfcod = :0 and d.nfsta <> 'EX'"),
                       QVariantList{m_vendaFutura, m_vendaFutura}), // a numbered marker takes a value each time
                 QStringLiteral("1/0/1"));
}

QStringList TMesDistribuidora::relatorioCestas() const
{
    QStringList r;
    if (m_pedidoCesta > 0)
        r << QStringLiteral("Cesta: proposta %1, ordem de produção %2 (%3 cestas; produto:estoque:movimentos %4), "
                            "pedido %5 na carga %6: %7")
                 .arg(m_proposta)
                 .arg(m_ordemCesta)
                 .arg(kCestasProduzidas)
                 .arg(m_estoqueCesta)
                 .arg(m_pedidoCesta)
                 .arg(m_cargaCesta)
                 .arg(valor(QStringLiteral("select concat_ws(' ', pvsta, 'nota ' || nfnum || '/' || nfserie, "
                                           "trim_scale(nfvl)) from pv left join nf on nfpvcod = pvcod and nfsta <> "
                                           "'EX' where pvcod = :0"),
                            m_pedidoCesta));
    if (m_vendaFutura > 0)
        r << QStringLiteral("Venda futura: pedido %1, %2")
                 .arg(m_pedidoFuturo)
                 .arg(valor(QStringLiteral("select concat_ws(' ', 'nota ' || v.nfnum || '/' || v.nfserie, "
                                           "trim_scale(v.nfvl), 'entregue pela nota ' || d.nfnum || '/' || d.nfserie, "
                                           "trim_scale(d.nfvl)) from nf v left join nf d on d.nfvendfutnfcod = "
                                           "v.nfcod and d.nfsta <> 'EX' where v.nfcod = :0"),
                            m_vendaFutura));
    return r;
}

} // namespace tavoren::cenario
