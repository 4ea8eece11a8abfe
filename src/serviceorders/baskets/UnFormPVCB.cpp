#include "UnFormPVCB.h"

#include "UnFormPVCBBusca.h"
#include "UnFormPVCBBuscaPro.h"
#include "UnGravacaoPedidoCesta.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/admin/UnFormExc.h"
#include "sales/rules/UnAddCesta.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QRegularExpression>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace tavoren {

namespace {

int codigo(const QLineEdit* e) { return e->text().trimmed().toInt(); }

QString dinheiro(qint64 centavos) { return FormatFloat(QStringLiteral("#,##0.00"), double(centavos) / 100.0); }

// The operation's description among the active outgoing operations of the company allowed by the client's document.
const char* const kSqlOperacao =
    "select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf "
    "join eol on eolopnfcod = opnfcod and eolempparcod = :0 where opnfcod=:1 and opnfsit = 'A' and opnfnat='S' ";

} // namespace

TFormPVCB::TFormPVCB(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormPVCB"));
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVCB(), {});
    setWindowTitle(QStringLiteral("Pedido de Venda Cesta Básica"));
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    for (QLineEdit* e : {EditDesc, EditFrete, EditSeguro})
        LigarEnterDecimal(e, [this] {
            if (!Editando || ValidarCabecalhoPedido())
                focusNextChild();
        });
    LigarEnterDecimal(EditQuantidade, [this] { IncluirItemCesta(); });
    ModoProduto.Ligar(bbBuscaPro);
    // A new key blanks what the last one identified.
    connect(EditProduto, &QLineEdit::textEdited, this, [this] {
        for (QLineEdit* e : {EditProdutoDes, EditEmbalagemDes, EditUn})
            e->clear();
        EmbalagemLinha.clear();
    });
    // Read once: the entry's stock checks and the quantity format follow them while the screen is open.
    const auto conf = [](const char* coluna) {
        return AbrirConsultaValor(QStringLiteral("select %1 from conf where confempparcod=:0").arg(QLatin1String(coluna)),
                                  Sessao().Empresa)
                   .toString()
                   .trimmed()
               == QLatin1String("S");
    };
    m_usaCortes = conf("conf_usa_cortes");
    m_qtdeFrac = conf("conf_usa_qtde_frac");
    atualizarEstado();
}

void TFormPVCB::atualizarEstado()
{
    tbNovo->setEnabled(!Editando);
    tbGravar->setEnabled(Editando);
    tbAlterar->setEnabled(!Editando && NumeroPedido > 0);
    tbExcluir->setEnabled(!Editando && NumeroPedido > 0 && StatusPedido != QLatin1String("EX"));
    for (QLineEdit* e : {EditProduto, EditVlVenda, EditDescAplicado, EditQuantidade, EditPercDesc})
        e->setEnabled(Editando);
    LabelNumero->setText(NumeroPedido > 0 ? QStringLiteral("Pedido: %1 - %2").arg(NumeroPedido).arg(StatusPedido)
                                          : QString());
    LabelCestas->setText(Pedido.Linhas.isEmpty()
                             ? QString()
                             : QStringLiteral("Cesta: %1 - %2 x %3 = %4")
                                   .arg(Pedido.Linhas[0].Produto)
                                   .arg(TextoValorCesta(Pedido.Linhas[0].Quantidade * (kUnidadeValor / kUnidadeQuantidade)))
                                   .arg(TextoValorCesta(Pedido.Linhas[0].ValorVenda, true))
                                   .arg(TextoValorCesta(Pedido.Linhas[0].ValorTotal, true)));
    // Rep and client are fixed once the order has its line.
    const bool semLinha = Pedido.Linhas.isEmpty();
    for (QLineEdit* e : {EditRCA, EditCliente})
        e->setEnabled(Editando && semLinha);
    for (QLineEdit* e : {EditPlano, EditCobranca, EditOperacao, EditDtProg, EditPedCli, EditDesc, EditFrete, EditSeguro})
        e->setEnabled(Editando);
    for (QPlainTextEdit* m : {MemoObsPed, MemoObsMapa, MemoObsNF})
        m->setReadOnly(!Editando);
}

void TFormPVCB::mostrarTotais()
{
    EditSubTotal->setText(TextoValorCesta(Pedido.SubTotal, true));
    EditTotal->setText(TextoValorCesta(Pedido.ValorTotal, true));
    EditDesc->setText(Pedido.ValorDesconto != 0 ? TextoValorCesta(Pedido.ValorDesconto, true) : QString());
}

void TFormPVCB::tbNovoClick()
{
    if (Editando)
        return;
    Pedido = TPedidoCesta();
    Editando = true;
    NumeroPedido = 0;
    StatusPedido = QStringLiteral("AA");
    Observacoes = TObservacoesPedidoCesta();
    limparLinha();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    LimparClientePedido();
    if (Sessao().Usuario > 0) {
        EditRCA->setText(QString::number(Sessao().Usuario));
        EditRCADes->setText(AbrirConsultaValor(QStringLiteral("select pardes from par join rca on parcod=:0 and "
                                                              "parsit='A' and rcaparcod=parcod"),
                                               QVariantList{Sessao().Usuario})
                                .toString()
                                .trimmed());
        if (EditRCADes->text().isEmpty())
            EditRCA->clear();
    }
    EditOperacao->setText(QStringLiteral("213"));
    EditOperacaoExit();
    EditDtProg->setText(ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    EditFrete->setText(QStringLiteral("0,00"));
    EditSeguro->setText(QStringLiteral("0,00"));
    mostrarTotais();
    atualizarEstado();
    EditRCA->setFocus();
}

void TFormPVCB::LimparClientePedido()
{
    for (QLineEdit* e : {EditCliente, EditClienteDes, EditCNPJ, EditLimite, EditLimiteDisp, EditFantasia, EditCobranca,
                         EditCobrancaDes, EditPlano, EditPlanoDes, EditLivro, EditLivroDes})
        e->clear();
    LabelClienteTopo->clear();
    m_livro = 0;
}

void TFormPVCB::EditRCAExit()
{
    if (!Editando)
        return;
    const int rca = codigo(EditRCA);
    const QString antes = EditRCADes->text();
    QString nome;
    if (rca > 0) {
        // With a client, only its main or alternative reps.
        const int cliente = codigo(EditCliente);
        nome = AbrirConsultaValorPorNumero(
                   dbkuo(), cliente > 0
                       ? QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod "
                                        "where exists (select 1 from cli where cliparcod = :1 and clircaparcod = :0) or "
                                        "exists (select 1 from clirca where clircacliparcod = :1 and clircarcaparcod = "
                                        ":0)")
                       : QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and "
                                        "rcaparcod=parcod"),
                   cliente > 0 ? QVariantList{rca, cliente} : QVariantList{rca})
                   .toString()
                   .trimmed();
        if (nome.isEmpty()) {
            MostrarMensagem(QStringLiteral("R.C.A. não encontrado."), tmAdvertencia);
            EditRCA->clear();
        }
    }
    EditRCADes->setText(nome);
    if (nome != antes)
        LimparClientePedido();
}

void TFormPVCB::EditClienteExit()
{
    if (!Editando)
        return;
    if (codigo(EditRCA) <= 0) {
        EditCliente->clear();
        MostrarMensagem(QStringLiteral("Informe o R.C.A.."), tmAdvertencia);
        EditRCA->setFocus();
        return;
    }
    const int cliente = codigo(EditCliente);
    if (cliente <= 0) {
        LimparClientePedido();
        FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
        return;
    }
    // The rep's clients only: its own portfolio and those that have it as an alternative.
    const QString nome =
        AbrirConsultaValorPorNumero(dbkuo(), QStringLiteral("select pardes from par join cli on cliparcod = parcod where cli.cliparcod =:0 "
                                          "and parsit='A' and (clircaparcod = :1 or exists (select 1 from clirca where "
                                          "clircacliparcod = cliparcod and clircarcaparcod = :1))"),
                           QVariantList{cliente, codigo(EditRCA)})
            .toString()
            .trimmed();
    if (nome.isEmpty()) {
        MostrarMensagem(QStringLiteral("Cliente não encontrado para o R.C.A."), tmAdvertencia);
        LimparClientePedido();
        EditCliente->setFocus();
        return;
    }
    const TClientePedidoCesta c =
        ValidarClientePedidoCesta(dbkuo(), cliente, Sessao().Empresa,
                                  [](const QString& pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
    FiltroOperacao = c.FiltroOperacao;
    if (!c.Recusa.isEmpty()) {
        MostrarMensagem(c.Recusa, c.AbrirAnalise ? tmAdvertencia : tmInformacao);
        if (c.AbrirAnalise && TelaConstruida(QStringLiteral("TFormExt"))) {
            std::unique_ptr<QWidget> analise(CriarTelaClasse(QStringLiteral("TFormExt")));
            analise->setProperty("Cliente", cliente);
            if (auto* t = qobject_cast<TFormBase*>(analise.get()))
                t->ShowModal();
        }
        LimparClientePedido();
        m_livro = c.Livro;
        return;
    }
    EditClienteDes->setText(nome);
    if (c.Plano > 0) {
        EditPlano->setText(QString::number(c.Plano));
        EditPlanoDes->setText(c.DescricaoPlano);
    } else {
        EditPlanoDes->clear();
    }
    EditCNPJ->setText(FormatarCPFCNPJ(c.Documento));
    EditLimite->setText(dinheiro(c.Limite));
    EditLimiteDisp->setText(dinheiro(c.LimiteDisponivel));
    EditFantasia->setText(c.Fantasia);
    EditCobranca->setText(c.Cobranca > 0 ? QString::number(c.Cobranca) : QString());
    EditCobrancaDes->setText(c.DescricaoCobranca);
    m_livro = c.Livro;
    EditLivro->setText(m_livro > 0 ? QString::number(m_livro) : QString());
    EditLivroDes->setText(
        AbrirConsultaValor(QStringLiteral("select lpdes from lp where lpcod =:0"), m_livro).toString().trimmed());
    LabelClienteTopo->setText(nome);
}

void TFormPVCB::EditPlanoExit()
{
    if (!Editando)
        return;
    const int cliente = codigo(EditCliente);
    if (cliente <= 0) {
        EditPlano->clear();
        EditPlanoDes->clear();
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    const int plano = codigo(EditPlano);
    if (plano <= 0) {
        EditPlanoDes->clear();
        return;
    }
    const QString des = AbrirConsultaValor(QStringLiteral("select plpgdes from plpg join cli on cliparcod = :0 and "
                                                          "plpgpzmedio <= clipz where plpgdisp='S' and plpgcod = :1"),
                                           QVariantList{cliente, plano})
                            .toString()
                            .trimmed();
    if (des.isEmpty()) {
        MostrarMensagem(QStringLiteral("Plano de pagamento não disponível para o cliente."), tmAdvertencia);
        EditPlano->clear();
        EditPlanoDes->clear();
        EditPlano->setFocus();
        return;
    }
    const bool trocou = des != EditPlanoDes->text();
    EditPlanoDes->setText(des);
    if (!trocou || Pedido.Linhas.isEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento "
                                       "selecionado?"),
                        tmConfirmacao)
        != mrYes)
        return;
    const int livro = LivroClienteCesta(dbkuo(), cliente, Sessao().Empresa);
    const int rca = codigo(EditRCA), cobranca = codigo(EditCobranca);
    RecalcularPrecosPlanoCesta(Pedido, [&](const TLinhaCesta& l) {
        return PrecoPlanoLinhaCesta(dbkuo(), l, livro, rca, cliente, plano, cobranca);
    });
    mostrarTotais();
}

void TFormPVCB::EditCobrancaExit()
{
    if (!Editando)
        return;
    const int cliente = codigo(EditCliente);
    if (cliente <= 0) {
        EditCobranca->clear();
        EditCobrancaDes->clear();
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    const int tipo = codigo(EditCobranca);
    if (tipo <= 0) {
        EditCobrancaDes->clear();
        return;
    }
    const QVariantList t = AbrirConsultaValorPorNumero(
                               dbkuo(), QStringLiteral("select tcdes, tctdoc from clitc join tc on tccod = clitctccod where "
                                              "clitccliparcod = :0 and tccod = :1 and (tccom = 'S') and case when "
                                              "tctdoc = 'BO' then coalesce((select tbebolcod from tbe where tbetccod = "
                                              "tccod and tbeempparcod = :2 limit 1), 0) > 0 else true end"),
                               QVariantList{cliente, tipo, Sessao().Empresa})
                               .toList();
    if (t.isEmpty()) {
        MostrarMensagem(QStringLiteral("Tipo de cobrança não disponível para o cliente."), tmAdvertencia);
        EditCobranca->clear();
        EditCobrancaDes->clear();
        EditCobranca->setFocus();
        return;
    }
    EditCobrancaDes->setText(t.value(0).toString().trimmed());
    if (t.value(1).toString().trimmed() != QLatin1String("BO"))
        return;
    const double despesa =
        AbrirConsultaValor(QStringLiteral("select clidespbol from cli where cliparcod=:0"), cliente).toDouble();
    const double minimo = despesa * ObterNumeroParcelasPlpg(codigo(EditPlano));
    if (minimo > 0)
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), minimo),
                        tmInformacao);
    if (!ValidarComissaoTipoCobranca(codigo(EditRCA), tipo)) {
        MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a "
                                       "comissão para a categoria deste R.C.A. e deste tipo de cobrança!"),
                        tmInformacao);
        EditCobranca->clear();
        EditCobrancaDes->clear();
        EditCobranca->setFocus();
    }
}

void TFormPVCB::EditOperacaoExit()
{
    const int operacao = codigo(EditOperacao);
    EditOperacaoDes->setText(operacao > 0 ? AbrirConsultaValor(QString::fromUtf8(kSqlOperacao) + FiltroOperacao,
                                                               QVariantList{Sessao().Empresa, operacao})
                                                .toString()
                                                .trimmed()
                                          : QString());
    if (operacao > 0 && EditOperacaoDes->text().isEmpty())
        EditOperacao->clear();
}

bool TFormPVCB::ValidarCabecalhoPedido()
{
    TCabecalhoPedidoCesta c;
    c.Representante = codigo(EditRCA);
    c.Cliente = codigo(EditCliente);
    c.Plano = codigo(EditPlano);
    c.Operacao = codigo(EditOperacao);
    c.DataProgramada = QDate::fromString(EditDtProg->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
    const TFalhaCabecalhoCesta f =
        ValidarCabecalhoPedidoCesta(c, [](int plano, int cliente) { return ValidarPrazoCliente(plano, cliente); });
    if (f.Mensagem.isEmpty())
        return true;
    MostrarMensagem(f.Mensagem, tmAdvertencia);
    if (auto* w = Componentes.Controle<QWidget>(f.Campo))
        w->setFocus();
    return false;
}


// ---- the line --------------------------------------------------------------------------------------------------

TItemLinhaCesta TFormPVCB::linhaDigitada() const
{
    TItemLinhaCesta l;
    l.Produto = EditProduto->text().trimmed();
    l.Embalagem = EmbalagemLinha;
    l.DescricaoEmbalagem = EditEmbalagemDes->text();
    l.Unidade = EditUn->text();
    l.Sigla = EditSigla->text();
    l.ValorProduto = EditVlProduto->text();
    l.ValorVenda = EditVlVenda->text();
    l.DescontoAplicado = EditDescAplicado->text();
    l.ValorUnitario = EditVlUnit->text();
    l.Quantidade = EditQuantidade->text();
    l.Estoque = EditEstoque->text();
    l.PercentualDesconto = EditPercDescTab->text();
    l.PercentualAumento = EditPercAum->text();
    return l;
}

void TFormPVCB::mostrarLinha(const TItemLinhaCesta& l)
{
    EditSigla->setText(l.Sigla);
    EditVlProduto->setText(l.ValorProduto);
    EditVlVenda->setText(l.ValorVenda);
    EditDescAplicado->setText(l.DescontoAplicado);
    EditVlUnit->setText(l.ValorUnitario);
    EditQuantidade->setText(l.Quantidade);
    EditEstoque->setText(l.Estoque);
    EditPercDescTab->setText(l.PercentualDesconto);
    EditPercAum->setText(l.PercentualAumento);
}

void TFormPVCB::limparLinha()
{
    for (QLineEdit* e : {EditProduto, EditProdutoDes, EditEmbalagemDes, EditUn, EditSigla, EditVlProduto,
                         EditPercDescTab, EditPercAum, EditVlVenda, EditDescAplicado, EditVlUnit, EditEstoque,
                         EditQuantidade})
        e->clear();
    EmbalagemLinha.clear();
    PrecoLinha = TPrecoProdutoCesta();
}

void TFormPVCB::focar(const QString& Campo)
{
    if (QWidget* w = findChild<QWidget*>(Campo))
        w->setFocus();
}

void TFormPVCB::EditProdutoExit()
{
    // The focus moved by this very handler (a message, Vl.Venda) leaves the edit again: not identified twice.
    if (!Editando || m_saindoProduto)
        return;
    m_saindoProduto = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_saindoProduto};
    if (const TFalhaItemCesta f = ValidarRepresentanteClienteCesta(codigo(EditRCA), codigo(EditCliente))) {
        MostrarMensagem(f.Mensagem, tmAdvertencia);
        EditProduto->clear();
        focar(f.Campo);
        return;
    }
    const QString chave = EditProduto->text().trimmed();
    if (chave.isEmpty()) {
        limparLinha();
        return;
    }
    if (!ModoProduto.TextoValido(chave)) {
        AbrirBuscaProduto();
        return;
    }
    // The product by the key of the mode in its sale packagings available in the company's stock (in the bar-code
    // mode the packagings of that code); the key bound, never pasted. A packaging already known (after the search,
    // a row brought back) is kept.
    const bool codigoBarras = ModoProduto.Modo() == TModoBuscaProduto::CodigoBarras;
    const QString condicao = !EmbalagemLinha.isEmpty()
                                 ? QStringLiteral("pro.procod = cast(:chave as integer) and uve.uvecod = cast(:emb as "
                                                  "integer)")
                                 : ModoProduto.Condicao(QStringLiteral(":chave"), QStringLiteral("pro."),
                                                        QStringLiteral("uve."));
    const QVariantList r =
        AbrirConsultaValor(
            QStringLiteral("select prodes, uve.uvecod, uve.uvedes, uve.uveun, (select count(*) from uve u where "
                           "u.uveprocod = pro.procod and u.uvedispven = 'S'%1), pro.procod from pro join uve on "
                           "uve.uveprocod = pro.procod and uve.uvedispven = 'S' join est on estprocod = pro.procod and "
                           "coalesce(estdispven,'S') = 'S' where %2 and estempparcod = :emp order by uve.uvecod limit "
                           "1;")
                .arg(codigoBarras && EmbalagemLinha.isEmpty() ? QStringLiteral(" and u.uvecodbar = uve.uvecodbar")
                                                               : QString(),
                     condicao),
            // Named markers take their values in the order they first appear.
            EmbalagemLinha.isEmpty() ? QVariantList{chave, Sessao().Empresa}
                                     : QVariantList{chave, EmbalagemLinha, Sessao().Empresa})
            .toList();
    if (r.value(5).toInt() <= 0 || (EmbalagemLinha.isEmpty() && r.value(4).toInt() != 1)) {
        // Not found, or several packagings: the search decides.
        AbrirBuscaProduto();
        return;
    }
    // A reference or a bar code becomes the product's code.
    EditProduto->setText(r.value(5).toString());
    EditProdutoDes->setText(r.value(0).toString().trimmed());
    EmbalagemLinha = r.value(1).toString();
    EditEmbalagemDes->setText(r.value(2).toString().trimmed());
    EditUn->setText(r.value(3).toString().trimmed());
    if (localizarCestaExistente())
        carregarPrecoLinha();
}

void TFormPVCB::carregarPrecoLinha()
{
    const QString chave = EditProduto->text().trimmed();
    TConsultaPrecoCesta c{.Empresa = Sessao().Empresa, .Representante = codigo(EditRCA), .Cliente = codigo(EditCliente),
                          .Plano = codigo(EditPlano), .Cobranca = codigo(EditCobranca), .Produto = chave,
                          .Embalagem = EmbalagemLinha};
    PrecoLinha = CarregarPrecoProduto(dbkuo(), c);
    TItemLinhaCesta l = linhaDigitada();
    PreencherLinhaPrecoCesta(l, PrecoLinha);
    mostrarLinha(l);
}

bool TFormPVCB::localizarCestaExistente()
{
    const QString chave = EditProduto->text().trimmed();
    int indice = -1;
    for (int i = 0; i < Pedido.Linhas.size(); ++i)
        if (QString::number(Pedido.Linhas[i].Produto) == chave
            && QString::number(Pedido.Linhas[i].Embalagem) == EmbalagemLinha)
            indice = i;
    if (chave.isEmpty() || indice < 0)
        return true;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // The row comes back into the line; the price load that follows prices it anew and keeps the quantity.
        const TLinhaCesta& row = Pedido.Linhas[indice];
        const qint64 q = row.Quantidade;
        EditQuantidade->setText(q % kUnidadeQuantidade == 0
                                    ? QString::number(q / kUnidadeQuantidade)
                                    : QString::number(double(q) / kUnidadeQuantidade, 'f', 4)
                                          .remove(QRegularExpression(QStringLiteral("0+$")))
                                          .replace(QLatin1Char('.'), QLatin1Char(',')));
        EditVlVenda->setFocus();
        return true;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        Pedido.Linhas.removeAt(indice);
        RecalcularTotaisPedido(Pedido);
        EditPercDesc->clear();
        mostrarTotais();
        atualizarEstado();
    }
    limparLinha();
    EditProduto->setFocus();
    return false;
}

void TFormPVCB::EditVlVendaExit()
{
    if (!Editando)
        return;
    TItemLinhaCesta l = linhaDigitada();
    SairValorVendaCesta(l, PrecoLinha);
    mostrarLinha(l);
}

void TFormPVCB::EditDescAplicadoExit()
{
    if (!Editando)
        return;
    TItemLinhaCesta l = linhaDigitada();
    SairDescontoAplicadoCesta(l, PrecoLinha);
    mostrarLinha(l);
}

void TFormPVCB::IncluirItemCesta()
{
    if (!Editando)
        return;
    TItemLinhaCesta l = linhaDigitada();
    TContextoItemCesta c;
    c.StatusOperacao = AbrirConsultaValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), codigo(EditOperacao))
                           .toString();
    c.TravaEstoque = AbrirConsultaValor(QStringLiteral("select conftravaprodutosemestoque from conf where "
                                                       "confempparcod = :0"),
                                        Sessao().Empresa)
                         .toString()
                         .trimmed()
                     == QLatin1String("S");
    c.QuantidadeFracionada = m_qtdeFrac;
    c.UsaCortes = m_usaCortes;
    const TFalhaItemCesta f = ValidarItemCesta(l, Pedido, c);
    mostrarLinha(l);
    if (f) {
        MostrarMensagem(f.Mensagem, tmAdvertencia);
        focar(f.Campo);
        return;
    }
    try {
        GravarItemCesta(Pedido, l, PrecoLinha, Sessao().Empresa);
        RecalcularTotaisPedido(Pedido);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    EditPercDesc->clear();
    limparLinha();
    mostrarTotais();
    atualizarEstado();
    EditProduto->setFocus();
}

void TFormPVCB::EditPercDescExit()
{
    if (!Editando)
        return;
    const TResultadoDescontoCesta r = DescontoPercentualPedidoCesta(Pedido, EditPercDesc->text());
    if (!r.Aceito) {
        MostrarMensagem(r.Mensagem, tmInformacao);
        EditPercDesc->clear();
        EditPercDesc->setFocus();
        return;
    }
    if (Pedido.Linhas.isEmpty())
        EditPercDesc->clear();
    mostrarTotais();
}

void TFormPVCB::EditDescExit()
{
    if (!Editando)
        return;
    const qint64 antes = Pedido.ValorDesconto;
    const qint64 digitado = LerNumeroCesta(EditDesc->text(), kUnidadeValor).value_or(0);
    if (digitado == antes)
        return;
    QString percentual;
    const TResultadoDescontoCesta r = DescontoValorPedidoCesta(Pedido, EditDesc->text(), &percentual);
    if (!r.Aceito) {
        MostrarMensagem(r.Mensagem, tmInformacao);
        if (Pedido.Linhas.isEmpty())
            EditPercDesc->clear();
        mostrarTotais();
        EditDesc->setFocus();
        return;
    }
    EditPercDesc->setText(percentual);
    mostrarTotais();
}

// ---- the order's life ------------------------------------------------------------------------------------------

void TFormPVCB::tbGravarClick()
{
    if (!Editando)
        return;
    TCabecalhoGravacaoCesta c;
    c.Empresa = Sessao().Empresa;
    c.Pedido = NumeroPedido;
    c.Usuario = Sessao().Usuario;
    c.Status = StatusPedido.isEmpty() ? QStringLiteral("AA") : StatusPedido;
    c.StatusLembrado = StatusPedido;
    c.Representante = codigo(EditRCA);
    c.Cliente = codigo(EditCliente);
    c.Plano = codigo(EditPlano);
    c.Cobranca = codigo(EditCobranca);
    c.Operacao = codigo(EditOperacao);
    c.DataProgramada = QDate::fromString(EditDtProg->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    c.PedidoCliente = EditPedCli->text().trimmed();
    c.Frete = LerNumeroCesta(EditFrete->text(), kUnidadeValor).value_or(0);
    c.Seguro = LerNumeroCesta(EditSeguro->text(), kUnidadeValor).value_or(0);
    c.PercentualDesconto = EditPercDesc->text();
    Observacoes.Pedido = MemoObsPed->toPlainText();
    Observacoes.Mapeamento = MemoObsMapa->toPlainText();
    Observacoes.NotaFiscal = MemoObsNF->toPlainText();
    if (!ValidarCabecalhoPedido())
        return;
    try {
        NumeroPedido = GravarPedidoCesta(dbkuo(), c, Pedido, &Observacoes, this);
    } catch (const ERecusaPedidoCesta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        focar(e.Campo());
        return;
    } catch (const std::exception& e) {
        // The transaction was rolled back: the order stays on screen as typed.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    StatusPedido = c.Status;
    Editando = false;
    CarregarPedido(NumeroPedido);
}

void TFormPVCB::tbAlterarClick()
{
    if (Editando || NumeroPedido <= 0)
        return;
    const QString sta = AbrirConsultaValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"),
                                           QVariantList{NumeroPedido, Sessao().Empresa})
                            .toString()
                            .trimmed();
    if (sta != QLatin1String("AP") && sta != QLatin1String("AA")) {
        MostrarMensagem(QStringLiteral("Pedido não pode ser alterado!"), tmInformacao);
        return;
    }
    // Test and mark in one statement: two stations asking at once, one is refused.
    const int dono = MarcarRegistroSeLivre(QStringLiteral("pedido"), NumeroPedido, Sessao().Usuario);
    if (dono > 0) {
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), dono)
                                  .toString()
                                  .trimmed()
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    StatusPedido = sta;
    Editando = true;
    atualizarEstado();
}

void TFormPVCB::tbExcluirClick()
{
    if (Editando || NumeroPedido <= 0)
        return;
    const QString recusa = RecusaExclusaoPedidoCesta(dbkuo(), NumeroPedido, Sessao().Empresa);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes)
        return;
    // The order's deletion dialog: reason, remark, and the order excluded like any other.
    TQuery pedido;
    pedido.SetSQL(QStringLiteral("select pvcod, pvempparcod from pv where pvcod = :0 and pvempparcod = :1"));
    pedido.Open(QVariantList{NumeroPedido, Sessao().Empresa});
    TDataSource fonte(&pedido, false);
    TFormExc exclusao;
    exclusao.Origem = QStringLiteral("formpv");
    exclusao.DsOrigem = &fonte;
    exclusao.ShowModal();
    StatusPedido = AbrirConsultaValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"),
                                      QVariantList{NumeroPedido, Sessao().Empresa})
                       .toString()
                       .trimmed();
    atualizarEstado();
}

void TFormPVCB::closeEvent(QCloseEvent* event)
{
    TFormBase::closeEvent(event);
    // Only this user's own mark, and only once the screen does close: one another workstation holds is not ours.
    if (event->isAccepted() && NumeroPedido > 0) {
        try {
            LiberarRegistroMarcado(QStringLiteral("pedido"), NumeroPedido, Sessao().Usuario);
        } catch (...) {
            // A connection lost on closing leaves the mark to die with its session.
        }
    }
}


bool TFormPVCB::AbrirBuscaProduto()
{
    TFormPVCBBuscaPro busca;
    busca.Empresa = Sessao().Empresa;
    busca.Representante = codigo(EditRCA);
    busca.Cliente = codigo(EditCliente);
    busca.Plano = codigo(EditPlano);
    busca.Cobranca = codigo(EditCobranca);
    busca.ShowModal();
    const TProdutoEscolhidoCesta& e = busca.Escolhido();
    if (e.Produto <= 0) {
        limparLinha();
        EditProduto->setFocus();
        return false;
    }
    EditProduto->setText(QString::number(e.Produto));
    EditProdutoDes->setText(e.Descricao);
    EmbalagemLinha = QString::number(e.Embalagem);
    EditEmbalagemDes->setText(e.DescricaoEmbalagem);
    EditUn->setText(e.Unidade);
    if (!localizarCestaExistente())
        return false;
    carregarPrecoLinha();
    return true;
}

void TFormPVCB::bbBuscaProClick()
{
    if (!Editando)
        return;
    if (const TFalhaItemCesta f = ValidarRepresentanteClienteCesta(codigo(EditRCA), codigo(EditCliente))) {
        MostrarMensagem(f.Mensagem, tmAdvertencia);
        focar(f.Campo);
        return;
    }
    AbrirBuscaProduto();
}

void TFormPVCB::bbsetaClick() { ModoProduto.Avancar(); }

void TFormPVCB::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Down) {
        // Even from a grid: the arrow is the mode's here.
        ModoProduto.Avancar();
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPVCB::tbBuscarClick()
{
    if (Editando)
        return;
    TFormPVCBBusca busca;
    busca.ShowModal();
    if (busca.PedidoEscolhido() > 0)
        CarregarPedido(busca.PedidoEscolhido());
}

void TFormPVCB::CarregarPedido(int Numero)
{
    const int empresa = Sessao().Empresa;
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select pvrcaparcod, pvcliparcod, pvplpgcod, pvtccod, pvopnfcod, trim(pvsta), "
                                          "to_char(pvdtprog, 'DD/MM/YYYY'), pvpedcli, coalesce(pvvlfrete,0)::text, "
                                          "coalesce(pvvlseguro,0)::text, coalesce(pvvldesc,0)::text, "
                                          "(select pardes from par where parcod=pvrcaparcod), (select pardes from par "
                                          "where parcod=pvcliparcod), (select tcdes from tc where tccod=pvtccod), "
                                          "(select plpgdes from plpg where plpgcod=pvplpgcod), (select opnfdes from "
                                          "opnf where opnfcod=pvopnfcod) from pv where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{Numero, empresa})
            .toList();
    if (r.isEmpty())
        return;
    const auto num = [](const QVariant& v) { return v.toInt() > 0 ? v.toString() : QString(); };
    const auto dinheiroTexto = [](const QVariant& v) {
        return TextoValorCesta(LerNumeroCesta(v.toString().replace(QLatin1Char('.'), QLatin1Char(',')), kUnidadeValor)
                                   .value_or(0),
                               true);
    };
    Editando = false;
    limparLinha();
    NumeroPedido = Numero;
    StatusPedido = r.value(5).toString();
    EditRCA->setText(num(r.value(0)));
    EditCliente->setText(num(r.value(1)));
    EditPlano->setText(num(r.value(2)));
    EditCobranca->setText(num(r.value(3)));
    EditOperacao->setText(num(r.value(4)));
    EditDtProg->setText(r.value(6).toString());
    EditPedCli->setText(r.value(7).toString().trimmed());
    EditFrete->setText(dinheiroTexto(r.value(8)));
    EditSeguro->setText(dinheiroTexto(r.value(9)));
    EditRCADes->setText(r.value(11).toString().trimmed());
    EditClienteDes->setText(r.value(12).toString().trimmed());
    EditCobrancaDes->setText(r.value(13).toString().trimmed());
    EditPlanoDes->setText(r.value(14).toString().trimmed());
    EditOperacaoDes->setText(r.value(15).toString().trimmed());
    LabelClienteTopo->setText(EditClienteDes->text());
    Pedido = TPedidoCesta();
    Pedido.Linhas = LerLinhasCesta(dbkuo(), Numero, empresa);
    RecalcularTotaisPedido(Pedido);
    Pedido.ValorDesconto = LerNumeroCesta(r.value(10).toString().replace(QLatin1Char('.'), QLatin1Char(',')),
                                          kUnidadeValor)
                               .value_or(0);
    // "Sub.Total" is the line as entered; the rows carry the prices after the order discount.
    Pedido.SubTotal = 0;
    for (const TLinhaCesta& l : Pedido.Linhas)
        Pedido.SubTotal += l.ValorTotal;
    CarregarObservacoes(dbkuo(), Numero, empresa, Observacoes);
    MemoObsPed->setPlainText(Observacoes.Pedido);
    MemoObsMapa->setPlainText(Observacoes.Mapeamento);
    MemoObsNF->setPlainText(Observacoes.NotaFiscal);
    EditPercDesc->clear();
    mostrarTotais();
    atualizarEstado();
}


namespace {

// The dialog's view of an order: an order row and its items, buffers that are never applied.
class TBufferCesta : public IPedidoCesta {
public:
    TBufferCesta()
    {
        Cab.SetCachedUpdates(true);
        Itens.SetCachedUpdates(true);
        Cab.Open(0);
        Cab.Insert();
        Cab[u"pvqtdetitens"].SetAsInteger(0);
        Cab[u"pvvt"].SetAsFloat(0);
        Cab.Post();
        Itens.Open(0);
    }
    TDataSet& CabecalhoCesta() override { return Cab; }
    TDataSet& ItensCesta() override { return Itens; }
    double PesoTotalCesta() const override { return Peso; }
    void DefinirPesoTotalCesta(double p) override { Peso = p; }
    int CestaPedido() const override { return Cesta; }
    void DefinirCestaPedido(int c) override { Cesta = c; }
    TQuery Cab{"select * from pv where pvcod = :0"};
    TQuery Itens{"select * from pvi where pvipvcod = :0"};
    double Peso = 0;
    int Cesta = 0;
};

} // namespace

void TFormPVCB::sbCestaClick()
{
    TBufferCesta buffer;
    TFrmAddCesta dialogo(buffer);
    dialogo.ShowModal();
}

} // namespace tavoren
