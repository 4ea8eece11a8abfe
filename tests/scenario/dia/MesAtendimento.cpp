// The month's second week at the service desk.
#include "MesDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/data/Sessao.h"
#include "serviceorders/baskets/UnFormCestaProp.h"
#include "serviceorders/baskets/UnFormCestaPropBusca.h"

namespace tavoren::cenario {

namespace {

// The desk's supervisor, no workstation's session.
void NoAtendimento()
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
}

// A product typed into the basket proposal's entry with its quantity, Enter on the quantity.
void ItemCesta(TFormCestaProp* f, int produto, int quantidade)
{
    Digitar(f, "EditProCod", QString::number(produto));
    f->EditProCodExit();
    Digitar(f, "EditQtde", QString::number(quantidade));
    Tecla(f, "EditQtde", Qt::Key_Return);
}

} // namespace

void TMesDistribuidora::SemanaAtendimento()
{
    propostaCesta();
}

// A basket proposal for the first client in the first book: two products typed and saved; then found again on a
// screen of its own, altered (a third product, 2,5 % off) and saved again.
void TMesDistribuidora::propostaCesta()
{
    NoAtendimento();
    TOperadorDia operador;
    const auto mensagens = [&] { return operador.mensagens.join(QStringLiteral(" / ")); };
    {
        QPointer<TFormCestaProp> f = Abrir<TFormCestaProp>("formcestaprop");
        Clicar(f, "tbNovo");
        Digitar(f, "EditDescricao", QStringLiteral("CESTA DO MES"));
        Digitar(f, "EditLivro", QString::number(livro(1)));
        Digitar(f, "EditCliente", QString::number(cliente(1)));
        f->ComboCadPro->setCurrentIndex(0);
        ItemCesta(f, produto(1), 2);
        ItemCesta(f, produto(2), 3);
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        m_proposta = f->Proposta.Codigo;
        const bool gravada = !f->Editando;
        delete f.data();
        if (!gravada || m_proposta <= 0) {
            falha(QStringLiteral("proposta de cesta não gravada: ") + mensagens());
            return;
        }
    }
    QPointer<TFormCestaProp> f = Abrir<TFormCestaProp>("formcestaprop");
    EscolherLinha<TFormCestaPropBusca>(operador, "FormCestaPropBusca", QStringLiteral("cbpropcod"), m_proposta);
    Clicar(f, "tbBuscar");
    if (f->Proposta.Codigo != m_proposta) {
        falha(QStringLiteral("proposta de cesta não encontrada na busca: ") + mensagens());
        delete f.data();
        return;
    }
    Clicar(f, "tbAlterar");
    ItemCesta(f, produto(3), 1);
    Digitar(f, "EditPercDesc", QStringLiteral("2,5"));
    f->EditPercDescExit();
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    const bool gravada = !f->Editando;
    delete f.data();
    if (!gravada)
        falha(QStringLiteral("proposta de cesta alterada não gravada: ") + mensagens());
    m_propostaCesta = valor(QStringLiteral("select concat_ws('/', trim(cbpropsta), trim_scale(cbproppercdesc), "
                                           "(select string_agg(cbpropiprocod || 'x' || trim_scale(cbpropiqtde), ' ' "
                                           "order by cbpropiprocod) from cbpropi where cbpropicbpropcod = cbpropcod), "
                                           "cbpropvl, cbpropvlven) from cbprop where cbpropcod = :0"),
                            m_proposta);
}

void TMesDistribuidora::conciliarAtendimento()
{
    if (m_proposta > 0) {
        // The proposal: its three items at the book's prices, the sale value its items' to the cent at 2,5 % off.
        conferir(QStringLiteral("proposta de cesta (itens/valor/venda)"),
                 valor(QStringLiteral(
                           "select concat_ws('/', count(*), sum(cbpropivl * cbpropiqtde) = cbpropvl, "
                           "sum(cbpropivlven * cbpropiqtde) = cbpropvlven, round(cbpropvl * 0.975, 2) = cbpropvlven, "
                           "bool_and(cbpropivl = precovlvendaatual)) from cbprop join cbpropi on cbpropicbpropcod = "
                           "cbpropcod join preco on precolpcod = cbproplpcod and precoprocod = cbpropiprocod where "
                           "cbpropcod = :0 group by cbpropvl, cbpropvlven"),
                       m_proposta),
                 QStringLiteral("3/t/t/t/t"));
    }
}

QStringList TMesDistribuidora::relatorioAtendimento() const
{
    QStringList r;
    r << QStringLiteral("Proposta de cesta %1: %2").arg(m_proposta).arg(m_propostaCesta);
    return r;
}

} // namespace tavoren::cenario
