// The basket order's header: the client checks and the header checks as one table (the automatic block by exactly
// the tolerated days, the negotiation question, a returned cheque over an overdue title, a blocked client, a
// company's CNPJ against a person's CPF), the re-pricing of the line in a new plan kept within the record's
// invariants, and the header page offscreen (no rep before the client, the programmed date emptied before "(+)Frete").
#include "serviceorders/baskets/UnCabecalhoPedidoCesta.h"
#include "serviceorders/baskets/UnFormPVCB.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// A list closed with Esc: nothing taken.
int fecharLista(QWidget& w)
{
    static_cast<TFormL&>(w).QueryLoc.Close();
    return int(mrCancel);
}

class PedidoCestaCabecalhoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Rep 60; clients of his: 50 a company, 51 a person, 52 blocked, 53 automatically blocked with a title
        // overdue exactly 5 days (the tolerance), 54 the same but taking orders all the same, 55 with a returned
        // cheque as well as the overdue title; 56 is another rep's.
        sql("update conf set confdiasatraso = 5, conf_altera_pp = 'S' where confempparcod = 1;"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA');"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgdisp) values (3, '30 DIAS', 30, 'S'), "
            "  (4, 'A VISTA', 0, 'S'), (5, '90 DIAS', 90, 'S');"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'VENDEDOR', 'VEND', '', 'A'),"
            "  (50, 'MERCADO LTDA', 'MERCADO', '11444777000161', 'A'), (51, 'JOSE', 'JOSE', '52998224725', 'A'),"
            "  (52, 'BLOQUEADO', 'BLOQ', '11444777000161', 'A'), (53, 'ATRASADO', 'ATR', '11444777000161', 'A'),"
            "  (54, 'NEGOCIADO', 'NEG', '11444777000161', 'A'), (55, 'DEVOLVEU', 'DEV', '11444777000161', 'A'),"
            "  (56, 'OUTRO', 'OUTRO', '11444777000161', 'A');"
            "insert into rca (rcaparcod) values (60) on conflict do nothing;"
            "insert into cli (cliparcod, clilim, clipz, clibloq, clibloqauto, clinegociacao, cli_plano_pagamento, "
            "  clircaparcod) values (50, 1000, 30, 'N', 'N', 'N', 3, 60), (51, 500, 30, 'N', 'N', 'N', null, 60), "
            "  (52, 0, 30, 'S', 'N', 'N', null, 60), (53, 0, 30, 'N', 'S', 'N', null, 60), "
            "  (54, 0, 30, 'N', 'S', 'S', 4, 60), (55, 0, 30, 'N', 'S', 'S', null, 60), (56, 0, 30, 'N', 'N', 'N', null, null);"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1), (54, 1, 1);"
            "insert into doc (docempparcod, doccod, docdevparcod, docsta, doctipo, docdvenc, docv) values "
            "  (1, 1, 53, 'LA', 'CRC', current_date - 5, 10), (1, 2, 54, 'LA', 'CRC', current_date - 5, 10), "
            "  (1, 3, 55, 'LA', 'CRC', current_date - 5, 10), (1, 4, 55, 'DD', 'CRC', current_date - 1, 10), "
            "  (1, 5, 50, 'LA', 'CRC', current_date - 4, 10)");
    }
};

TEST_F(PedidoCestaCabecalhoTest, TheClientAndHeaderChecksAsATable)
{
    const QString atraso = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. "
                                          "Verifique a movimentação do cliente.");
    const QString cheque = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido devolução de cheque. "
                                          "Verifique a movimentação do cliente.");
    struct Caso {
        const char* nome;
        int cliente;
        bool responde;        // the answer to the negotiation question
        QString recusa;
        bool perguntou;
        QString resumo;       // plan, collection type, limit (cents), filter
    };
    const Caso casos[] = {
        {"a company: its plan and first type, no CPF restriction, 4 days overdue tolerated", 50, false, "", false,
         "3|1|CARTEIRA|100000|"},
        {"a person keeps the CPF restriction", 51, false, "", false, "0|0||50000| and eol_vende_cpf = 'S' "},
        {"blocked", 52, false, "Cliente Bloqueado.", false, "0|0||0| and eol_vende_cpf = 'S' "},
        {"overdue exactly the tolerated days", 53, false, atraso, false, "0|0||0| and eol_vende_cpf = 'S' "},
        {"negotiated, answered No", 54, false, atraso, true, "0|0||0| and eol_vende_cpf = 'S' "},
        {"negotiated, answered Yes", 54, true, "", true, "4|1|CARTEIRA|0|"},
        {"the returned cheque's reason wins", 55, false, cheque, true, "0|0||0| and eol_vende_cpf = 'S' "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool perguntou = false;
        const TClientePedidoCesta r = ValidarClientePedidoCesta(dbkuo(), c.cliente, 1, [&](const QString& p) {
            perguntou = p.startsWith("Esse cliente possui pendencias financeiras");
            return c.responde;
        });
        EXPECT_EQ(r.Recusa, c.recusa);
        EXPECT_EQ(perguntou, c.perguntou);
        EXPECT_EQ(QStringList({QString::number(r.Plano), QString::number(r.Cobranca), r.DescricaoCobranca,
                               QString::number(r.Limite), r.FiltroOperacao})
                      .join('|'),
                  c.resumo);
    }

    // The header checks in their order.
    struct CasoCabecalho {
        TCabecalhoPedidoCesta cabecalho;
        bool prazo;
        const char* mensagem;
        const char* campo;
    };
    const CasoCabecalho cabecalhos[] = {
        {{0, 50, 3, 213, true}, true, "Informe o R.C.A..", "EditRCA"},
        {{60, 0, 3, 213, true}, true, "Informe o Cliente.", "EditCliente"},
        {{60, 50, 3, 213, false}, true, "Informe a Data de Programação.", "EditDtProg"},
        {{60, 50, 0, 213, true}, true, "Informe o Plano de Pagamento.", "EditPlano"},
        {{60, 50, 5, 213, true}, false, "Prazo maior que o permitido.", "EditPlano"},
        {{60, 50, 3, 0, true}, true, "Informe a Operação da Nota Fiscal.", "EditOperacao"},
        {{60, 50, 3, 213, true}, true, "", ""},
    };
    for (const CasoCabecalho& c : cabecalhos) {
        const TFalhaCabecalhoCesta f =
            ValidarCabecalhoPedidoCesta(c.cabecalho, [&](int, int) { return c.prazo; });
        EXPECT_EQ(f.Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.Campo, QString::fromUtf8(c.campo));
    }
}

TEST_F(PedidoCestaCabecalhoTest, ANewPlanRepricesTheLineWithinTheInvariants)
{
    TPedidoCesta p;
    TLinhaCesta l;
    l.Produto = 230;
    l.Embalagem = 6030;
    l.Quantidade = 3 * kUnidadeQuantidade;
    l.QuantidadeAtendida = l.QuantidadeCarga = l.Quantidade;
    l.ValorTabela = 100 * kUnidadeValor;
    l.ValorVenda = 95 * kUnidadeValor;
    l.ValorTotal = ValorQuantidadeCesta(l.ValorVenda, l.Quantidade);
    p.Linhas << l;
    RecalcularTotaisPedido(p);
    AplicarDescontoPedido(p, 15 * kUnidadeValor, 5 * kUnidadePercentual);
    ASSERT_NE(p.ValorDesconto, 0);
    // 101,37 a basket in the new plan.
    RecalcularPrecosPlanoCesta(p, [](const TLinhaCesta&) {
        return std::optional<std::pair<qint64, qint64>>({106700000, 101370000});
    });
    EXPECT_EQ(p.Linhas[0].ValorVenda, 101370000);
    EXPECT_EQ(p.ValorTotal, 304110000);
    EXPECT_EQ(p.ValorTotalAtendido, p.ValorTotal);
    EXPECT_EQ(p.ValorDesconto, 0);
    EXPECT_EQ(p.SubTotal, p.Linhas[0].ValorTotal);
    // A row without a price in the plan keeps its own.
    RecalcularPrecosPlanoCesta(p, [](const TLinhaCesta&) { return std::optional<std::pair<qint64, qint64>>(); });
    EXPECT_EQ(p.ValorTotal, 304110000);
}

TEST_F(PedidoCestaCabecalhoTest, TheHeaderPageOffscreen)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 0; // a user who is no rep: the order starts without one
    auto* f = abrir<TFormPVCB>("formpvcb");
    clicar(f, "tbNovo");
    EXPECT_TRUE(f->EditRCA->text().isEmpty());
    digitar(f, "EditCliente", "50");
    f->EditClienteExit();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Informe o R.C.A..");
    EXPECT_TRUE(f->EditCliente->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->EditRCA);

    digitar(f, "EditRCA", "60");
    f->EditRCAExit();
    EXPECT_EQ(f->EditRCADes->text(), "VENDEDOR");
    // Another rep's client is not his: the list of his opens instead.
    respostas.ResponderDialogo(fecharLista);
    digitar(f, "EditCliente", "56");
    f->EditClienteExit();
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    EXPECT_TRUE(f->EditCliente->text().isEmpty());
    digitar(f, "EditCliente", "50");
    f->EditClienteExit();
    EXPECT_EQ(f->EditPlano->text(), "3");
    EXPECT_EQ(f->EditCobrancaDes->text(), "CARTEIRA");
    EXPECT_EQ(f->EditLimite->text(), "1.000,00");
    EXPECT_EQ(f->LabelClienteTopo->text(), "MERCADO LTDA");
    // A plan beyond the client's term is not accepted: the plans of the term are listed.
    respostas.ResponderDialogo(fecharLista);
    digitar(f, "EditPlano", "5");
    f->EditPlanoExit();
    EXPECT_EQ(respostas.Dialogos().size(), 2);
    EXPECT_TRUE(f->EditPlano->text().isEmpty());
    digitar(f, "EditPlano", "3");
    f->EditPlanoExit();

    // Enter in "(+)Frete" with the programmed date emptied.
    digitar(f, "EditDtProg", "");
    f->EditFrete->setFocus();
    EXPECT_FALSE(f->ValidarCabecalhoPedido());
    EXPECT_EQ(respostas.TextosMensagens().last(), "Informe a Data de Programação.");
    EXPECT_EQ(QApplication::focusWidget(), f->EditDtProg);
    digitar(f, "EditDtProg", QDate::currentDate().toString("dd/MM/yyyy"));
    FotografarTela(f, TRetrato{nullptr, -1, {{"EditClienteDes", "MERCADO LTDA"}, {"EditPlanoDes", "30 DIAS"}}});
    // Esc gives the new order up after asking; the screen stays open, empty.
    respostas.Responder(mrNo);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, "Deseja realmente desistir da operação?");
    EXPECT_TRUE(f->Editando);
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->Editando);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->EditCliente->text().isEmpty());
    f->close();
}

// Every list of the header as one table: what it offers (codes, in the list's order) and which codes its edit
// accepts. With a client, its main and alternative reps only; the rep's own and alternative clients; the plans
// within the client's term; the client's commissioned types (a bank slip only with the company's layout); the
// active outgoing operations of the company, a person's client only those that sell to a CPF, and an order with a
// line under a "C" operation only "C" ones; the produced production orders not yet sold.
TEST_F(PedidoCestaCabecalhoTest, TheHeaderListsAsATable)
{
    sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (61, 'SEGUNDO', 'SEG', '', 'A'), "
        "  (62, 'INATIVO', 'INA', '', 'I'), (63, 'TERCEIRO', 'TER', '', 'A');"
        "insert into rca (rcaparcod) values (61), (62), (63) on conflict do nothing;"
        "insert into clirca (clircacliparcod, clircarcaparcod) values (50, 61), (50, 62), (56, 60);"
        "insert into tc (tccod, tcdes, tctdoc, tccom) values (2, 'BOLETO', 'BO', 'S'), (3, 'SEM COMISSAO', 'CA', 'N'), "
        "  (4, 'BOLETO B', 'BO', 'S');"
        "insert into tbe (tbetccod, tbeempparcod, tbebolcod) values (2, 1, 7), (4, 2, 7);"
        "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 2, 2), (50, 3, 3), (50, 4, 4);"
        "insert into opnf (opnfcod, opnfdes, opnfsit, opnfnat, opnfsta) values (901, 'A VENDA', 'A', 'S', 'G'), "
        "  (902, 'B VENDA CPF', 'A', 'S', 'C'), (903, 'COMPRA', 'A', 'E', 'G'), (904, 'INATIVA', 'I', 'S', 'G'), "
        "  (905, 'OUTRA EMPRESA', 'A', 'S', 'G') on conflict (opnfcod) do nothing;"
        "insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (1, 901, 'N'), (1, 902, 'S'), (1, 903, 'S'), "
        "  (1, 904, 'S'), (2, 905, 'S');"
        "insert into cbprop (cbpropcod, cbpropdes, cbpropcliparcod, cbpropcadusuparcod) values (1, 'P1', 50, 60), "
        "  (2, 'P2', 50, 60), (3, 'P3', 50, 60);"
        "insert into op (opcod, opempparcod, opsta, opcbpropcod, opcadhorario) values (11, 1, 'PD', 1, now()), "
        "  (12, 1, 'PD', 2, now()), (13, 1, 'AA', 3, now()), (14, 2, 'PD', 3, now());"
        "insert into pv (pvempparcod, pvcod, pvnumped, pvcbopcod, pvsta) values (1, 900, 900, 12, 'AA')");
    const auto lista = [](const TSQLPesquisaCesta& s) {
        TQuery q;
        s.Lista.Preparar(q);
        DefinirPadraoBusca(q, QStringLiteral("%"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString().trimmed() + (q.FieldCount() > 3 && q.Fields(3).FieldName() == "sta"
                                                         ? "/" + q.Fields(3).AsString().trimmed()
                                                         : QString());
        return r.join(',');
    };
    const auto aceitos = [](const TSQLPesquisaCesta& s, std::initializer_list<int> codigos) {
        QStringList r;
        for (int c : codigos) {
            QVariantList v{c};
            v << s.Valores;
            if (!AbrirConsultaValorPorNumero(dbkuo(), s.Chave, v).toString().trimmed().isEmpty())
                r << QString::number(c);
        }
        return r.join(',');
    };
    struct Caso {
        const char* nome;
        TCampoPesquisaCesta campo;
        int rca, cliente;
        const char* filtro;
        const char* statusOperacao;
        bool linha;
        const char* listados;
        std::initializer_list<int> tentados;
        const char* aceitosEsperados;
    };
    using C = TCampoPesquisaCesta;
    const char* cpf = " and eol_vende_cpf = 'S' ";
    const Caso casos[] = {
        {"reps, no client", C::Representante, 0, 0, "", "", false, "61,63,60", {60, 61, 62}, "60,61"},
        {"the client's reps", C::Representante, 0, 50, "", "", false, "61/ALTERNATIVO,60/PRINCIPAL", {60, 61, 63}, "60,61"},
        {"the rep's clients", C::Cliente, 60, 0, "", "", false, "53,52,55,51,50,54,56", {50, 56, 57}, "50,56"},
        // (the installation's plan at sight, 10, among them)
        {"the plans of the term", C::Plano, 60, 50, "", "", false, "3,10,4", {3, 4, 5}, "3,4"},
        {"the client's types", C::Cobranca, 60, 50, "", "", false, "2,1", {1, 2, 3, 4}, "1,2"},
        {"operations for a company", C::Operacao, 60, 50, "", "", false, "901,902", {901, 902, 903, 904, 905}, "901,902"},
        {"operations for a person", C::Operacao, 60, 51, cpf, "", false, "902", {901, 902}, "902"},
        {"a line under a C operation", C::Operacao, 60, 50, "", "C", true, "902", {901, 902}, "902"},
        {"produced orders not sold", C::OrdemProducao, 0, 0, "", "", false, "1", {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TContextoPesquisaCesta x;
        x.Empresa = 1;
        x.Representante = c.rca;
        x.Cliente = c.cliente;
        x.FiltroOperacao = QString::fromLatin1(c.filtro);
        x.StatusOperacao = QString::fromLatin1(c.statusOperacao);
        x.TemLinha = c.linha;
        const TSQLPesquisaCesta s = MontarSQLPesquisa(c.campo, x);
        QString listados = lista(s);
        if (c.campo == C::Operacao) {
            // A new installation's own operations are listed too; these cases look at theirs.
            QStringList deste;
            for (const QString& o : listados.split(','))
                if (o.toInt() >= 900)
                    deste << o;
            listados = deste.join(',');
        }
        EXPECT_EQ(listados, QString::fromLatin1(c.listados));
        if (c.tentados.size() > 0) {
            EXPECT_EQ(aceitos(s, c.tentados), QString::fromLatin1(c.aceitosEsperados));
        }
    }
    // The import's list carries the order (its second column) of the company's produced, unsold orders, newest first.
    TQuery q;
    MontarSQLPesquisa(C::OrdemProducao, TContextoPesquisaCesta{.Empresa = 1}).Lista.Preparar(q);
    DefinirPadraoBusca(q, QStringLiteral("%"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(1).AsString(), "11");
    // The import's list dialog gives back the order taken, and nothing when closed.
    auto* f = abrir<TFormPVCB>("formpvcb");
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        EXPECT_EQ(l.QueryLoc.RecordCount(), 1);
        l.DBGridBDblClick();
        return int(mrOk);
    });
    EXPECT_EQ(f->EscolherOrdemProducaoImportacao(), 11);
    respostas.ResponderDialogo(fecharLista);
    EXPECT_EQ(f->EscolherOrdemProducaoImportacao(), 0);
    f->close();
}

// The lists offscreen: the client's list fills the client and runs its checks; a code the rep does not serve
// opens the list, and closing it empties the client.
TEST_F(PedidoCestaCabecalhoTest, TheClientListAcceptsAsTheEditDoes)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 60;
    auto* f = abrir<TFormPVCB>("formpvcb");
    clicar(f, "tbNovo");
    EXPECT_EQ(f->EditRCA->text(), "60");
    QStringList oferecidos;
    respostas.ResponderDialogo([&oferecidos](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidos << l.QueryLoc.Fields(0).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("cliparcod"), 50));
        l.DBGridBDblClick();
        return int(mrOk);
    });
    clicar(f, "bbCli");
    EXPECT_FALSE(oferecidos.contains("56")) << "another rep's client";
    EXPECT_EQ(f->EditCliente->text(), "50");
    EXPECT_EQ(f->EditClienteDes->text(), "MERCADO LTDA");
    EXPECT_EQ(f->EditPlano->text(), "3") << "the client's checks ran";
    EXPECT_EQ(f->EditCobrancaDes->text(), "CARTEIRA");
    // A client of another rep typed: its list opens, and closing it leaves no client.
    respostas.ResponderDialogo(fecharLista);
    digitar(f, "EditCliente", "56");
    f->EditClienteExit();
    EXPECT_TRUE(f->EditCliente->text().isEmpty());
    EXPECT_TRUE(f->EditPlano->text().isEmpty());
    // Closing an order being typed asks to save it: Cancel keeps the screen, No gives the order up.
    respostas.Responder(mrCancel);
    f->close();
    EXPECT_EQ(respostas.Ultima().mensagem, "Deseja salvar alterações antes de sair?");
    EXPECT_TRUE(f->isVisible());
    respostas.Responder(mrNo);
    f->close();
    EXPECT_FALSE(f->isVisible());
}

} // namespace
