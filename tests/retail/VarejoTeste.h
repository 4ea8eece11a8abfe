#pragma once
// Fixture of the retail order's tests: the registers a retail order is typed on (a rep, clients of two price books,
// products with prices and stock, operations, plans and collection types), the rep logged in, a fiscal printer double,
// and the helpers that key an order on the screen by component names.

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/FormL.h"
#include "retail/TelasVarejo.h"
#include "retail/UnPVvarejo.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QPointer>

namespace tavoren::test {

class VarejoTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Ana (7) sells as a rep (commission table 1, 5 % of discount). Clients: 50 a company (CNPJ) buying from book
        // 1 with 1000,00 of credit and 30 days of term, 60 a person (CPF) on book 1, 80 a company on book 2.
        // Products 100, 101, 102 (category 1, tax group 1) at 3,3300 / 6,6700 / 1,9900 in book 1 (4,0000 ... in
        // book 2), 10, 5 and 10 in stock; 103 without price, 104 of a category without commission, 105 without tax
        // group. Operation 301 for companies, 302 also for individuals, 303 a coupon; plans 1 cash (column 3) and 2 of 30 days.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf) values (7, 'ANA VENDAS', 'ANA', ''), "
            "  (50, 'MERCADO AZUL', 'AZUL', '11222333000181'), (60, 'JOAO DA SILVA', 'JOAO', '12345678909'), "
            "  (80, 'MERCADO VERDE', 'VERDE', '11444777000161');"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7);"
            "insert into priv values ('ana', 'venpedvarejo', 'S', 'S', 'S');"
            "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 7, 1001);"
            "insert into cr (crcod, crdes, crdesc) values (1, 'TABELA', 5);"
            "insert into ce (cecod, cedes) values (1, 'GERAL'), (2, 'SEM COMISSAO');"
            "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom) values (1, 1, 1, 2.5);"
            "insert into rca (rcaparcod, rcacrcod) values (7, 1);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO 1', 1), (2, 'LIVRO 2', 1);"
            "insert into cli (cliparcod, clicontricms, clilpcod, clipz, clilim) values (50, 'S', 1, 30, 1000), "
            "  (60, 'S', 1, 30, 1000), (80, 'S', 2, 30, 1000);"
            "insert into clp (clpcod, clpdes, clpqtdedias) values (3, 'COLUNA 3', 0), (4, 'COLUNA 4', 30);"
            "insert into lpclp (lpclplpcod, lpclpclpcod) values (1, 3), (2, 3), (1, 4), (2, 4);"
            "insert into pp (ppcod, ppdes, ppclpcod, pp_pz_medio, ppcom) values (1, 'A VISTA', 3, 0, 'S'), "
            "  (2, '30 DIAS', 4, 30, 'S');"
            "insert into tc (tccod, tcdes, tctdoc, tccom) values (1, 'DINHEIRO', 'DH', 'S'), (2, 'BOLETO', 'BO', 'S');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfsit, opnfnat, opnfesp) values "
            "  (301, 'VENDA', 'G', 'VE', 'A', 'S', 'NF'), (302, 'VENDA CONSUMIDOR', 'G', 'VE', 'A', 'S', 'NF'), "
            "  (303, 'CUPOM', 'G', 'VE', 'A', 'S', 'CF');"
            "insert into eol (eolopnfcod, eolempparcod, eol_vende_cpf) values (301, 1, 'N'), (302, 1, 'S'), "
            "  (303, 1, 'S');"
            "update conf set conf_opnf_pvvarejo = null, conf_tc_pvvarejo = null where confempparcod = 1;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proref, proncm) select c, d, 1, 1, r, '10063021' from (values (100, 'ARROZ', 'R100'), "
            "  (101, 'FEIJAO', 'R101'), (102, 'SAL', 'R102'), (103, 'SEM PRECO', ''), "
            "  (104, 'SEM COMISSAO', ''), (105, 'SEM TRIBUTACAO', '')) v(c, d, r);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvepesob) "
            "  select 5000 + procod, procod, 'A', 'UN', 'UN', 1, 1, 'S', 0.5 from pro;"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estcecod, estgtcode, estgtcodi) values "
            "  (1, 100, 10, 0, 1, 1, 1), (1, 101, 5, 0, 1, 1, 1), (1, 102, 10, 0, 1, 1, 1), (1, 103, 10, 0, 1, 1, 1), "
            "  (1, 104, 10, 0, 2, 1, 1), (1, 105, 10, 0, 1, 0, 1);"
            "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda_balcao, tp_disp) select l, procod, "
            "  1, 'S' from pro cross join (values (1), (2)) b(l);"
            "alter table tp_bl add column if not exists tp_cl_3 numeric(15, 4);"
            "alter table tp_bl add column if not exists tp_cl_4 numeric(15, 4);"
            "insert into tp_bl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3, tp_cl_4) values "
            "  (1, 100, 1, 3.33, 3.33), (1, 101, 1, 6.67, 6.67), (1, 102, 1, 1.99, 1.99), (1, 104, 1, 5, 5), "
            "  (1, 105, 1, 5, 5), (2, 100, 1, 4, 4), (2, 101, 1, 7, 7), (2, 102, 1, 2, 2)");
        Entrar(7, QStringLiteral("ana"));
        Sessao().Numero = 1001;
        DefinirMenuAtual(QStringLiteral("venpedvarejo"));
        InstalarTelasVarejo();
        anterior = InstalarBibliotecaImpressoraFiscal(&impressora);
    }
    void TearDown() override
    {
        delete f;
        InstalarBibliotecaImpressoraFiscal(anterior);
        Sessao().Numero = 0;
        CadastroTest::TearDown();
    }
    // The company billing its orders on the workstation.
    void prepararFaturamento()
    {
        // The company bills its operations from invoice 100 of series "1" (layout 99, which has no form routine:
        // the form print finds the invoice and prints nothing), makes receivables, and pays them on cash desk 1.
        sql("insert into mun (muncod, mundes, munufsigla) values (4314902, 'Porto Alegre', 'RS') on conflict do nothing;"
            "update par set parmuncod = 4314902 where parcod in (1, 50, 60, 80);"
            "update cli set climuncodent = 4314902, clicred = 0 where cliparcod in (50, 60, 80);"
            "insert into gt (gtcod, gtdes, gtaliqicms, gtcst, gtcfopcod, gtaliqicmsncontricms, gtcstncontricms,"
            "  gtcfopncontricms) values (1, 'TRIBUTADO 18', 18, '000', 5102, 18, '000', 5102) on conflict do nothing;"
            "update eol set eollaycod = 99; update opnf set opnfcpr = 'S';"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 99, 99, '1');"
            "insert into cx (cxcod, cxdes) values (1, 'CAIXA LOJA');"
            "update tc set tcbaidoc = 'N', tccancdoc = 'N', tclancx = 'S';"
            "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx, tccom) values "
            "  (3, 'CHEQUE', 'CH', 'N', 'N', 'S', 'S');"
            "insert into ban (bancod, bandes) values (341, 'ITAU') on conflict do nothing;"
            "update conf set conf_efetiva_pvvarejo = 'S', conf_cx_pvvarejo = 1, confimprascauto = 'N', "
            "  confimpmapauto = 'N', confimpbolauto = 'N', conf_ecf_usa_gaveta = 'N' where confempparcod = 1;"
            "insert into centro_custo (cc_id, cc_descricao) values (4, 'LOJA') on conflict do nothing;"
            "update opnf set opnf_conta_id = (select min(conta_id) from conta), opnf_cc_id = 4;"
            // Cash in one installment; a coupon's items taxed by the coupon's group.
            "update pp set pptipo = 1, ppparc = '0' where ppcod = 1; update est set estgtcodecf = 1");
    }
    // The screen of the tests' orders.
    virtual TFormPVvarejo* criarTela() { return new TFormPVvarejo; }
    // A new order on a fresh screen for the client, with the company's defaults for the rest.
    void novo(int cliente = 50, int operacao = 301)
    {
        delete f;
        f = criarTela();
        MostrarAtiva(f);
        f->tbNovo->click();
        ASSERT_EQ(f->QueryPV.State(), TDataSetState::dsInsert);
        f->QueryPV[u"pvcliparcod"].SetAsInteger(cliente);
        f->DBEditCliCodExit();
        f->QueryPV[u"pvopnfcod"].SetAsInteger(operacao);
        f->DBEditOpnfCodExit();
        f->DefinirSituacao(0);
    }
    // A product keyed in the entry with its quantity and Enter.
    void item(int produto, const QString& quantidade, const QString& venda = {})
    {
        Achar(f, "EditProCod")->setText(QString::number(produto));
        f->EditProCodExit();
        if (!venda.isEmpty())
            Achar(f, "EditVunvend")->setText(venda);
        Achar(f, "EditQtde")->setText(quantidade);
        f->InserirItem();
    }
    QString linhas()
    {
        return valor("select string_agg(concat_ws(':', pviprocod, trim_scale(pviqtde), trim_scale(pviqtdeate), "
                     "trim_scale(pvivvate)), ' ' order by pviseq) from pvi");
    }

    // The next listing: its rows as the named columns joined by ':', and the row of packaging `embalagem` chosen
    // with Enter (0: Esc).
    void listagem(QStringList& vistas, QStringList colunas, int embalagem)
    {
        respostas.ResponderDialogo([&vistas, colunas, embalagem](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            TQuery& q = l.Consulta();
            vistas.clear();
            for (q.First(); !q.Eof(); q.Next()) {
                QStringList v;
                for (const QString& c : colunas)
                    v << q.FindField(c)->AsString();
                vistas << v.join(u':');
            }
            if (embalagem > 0 && q.Locate(QStringLiteral("Embalagem"), embalagem))
                QTest::keyClick(l.DBGridB, Qt::Key_Return);
            else
                QTest::keyClick(l.DBGridB, Qt::Key_Escape);
            return l.ModalResult();
        });
    }

    // A text print with the server's date of today written as a fixed one, as the golden files hold it.
    static QByteArray dataFixa(const QByteArray& Texto)
    {
        return TrocarMantendoLargura(Texto, DataPorExtenso(ObterDataHoraServidor().date()), "28 de dezembro de 2026");
    }
    // The order's text print to "<Arquivo>": the desktop's "Pedido.txt", without a printer's set-up or form feeds,
    // opened in the text editor, against its golden file.
    void conferirArquivoPedido(int Pedido, const QString& Golden)
    {
        AbridorArquivos abridor;
        f->ImprimirPedidoTexto(Pedido, QStringLiteral("<Arquivo>"));
        QFile arquivo(ObterPastaDesktop() + QStringLiteral("/Pedido.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray texto = arquivo.readAll();
        EXPECT_FALSE(texto.contains('\x1b'));
        EXPECT_FALSE(texto.contains('\x0c'));
        EXPECT_EQ(abridor.abertos, QStringList{arquivo.fileName()});
        ConferirGolden(dataFixa(texto), Golden);
    }

    ScriptedAnswers respostas;
    ImpressoraFiscalTeste impressora;
    IBibliotecaImpressoraFiscal* anterior = nullptr;
    QPointer<TFormPVvarejo> f;
};

} // namespace tavoren::test
