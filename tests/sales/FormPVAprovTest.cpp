// The approval screen driven by its components' names: an order approved with and without stock and under an
// operation of status "C", kept pending twice, refused when blocked, and its picture for the documentation.
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "sales/approval/UnPVAprov.h"
#include "sales/orders/UnPVBuscaPro.h"
#include "framework/data/EventosFiscais.h"
#include "framework/routines/EventosExportacao.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QFile>

#include <memory>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormPVAprovTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Ana (7) approves; Carlos (30) represents client 50. Rice (100) by the unit, 10 in stock, commission class 7
        // of category 1 (3,5 %); cash payment type 3 (1,25 % for the category); operations 1 ("G") and 2 ("C").
        // Order 10, pending with its open "AP" row, one line of 4 units at 20,00. The company serves no more than its
        // stock.
        sql("update conf set conftravaprodutosemestoque = 'S', conftravaprodutosemestoquecont = 'S' where confempparcod = 1;"
            "insert into par (parcod, pardes, parfan, parcnpjcpf) values (7, 'ANA APROVADORA', 'ANA', ''), "
            "  (30, 'CARLOS REPRESENTANTE', 'CARLOS', ''), (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181');"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7);"
            "insert into priv values ('ana', 'venaprov', 'S', 'S', 'S');"
            "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 7, 1001);"
            "insert into cr (crcod, crdes, crdesc) values (1, 'CATEGORIA', 10);"
            "insert into rca (rcaparcod, rcacrcod, rcamargempedido) values (30, 1, 100);"
            "insert into cli (cliparcod, clilim, clircaparcod) values (50, 5000, 30);"
            "insert into pp (ppcod, ppdes, pp_pz_medio, ppclpcod) values (1, 'A VISTA', 0, 1);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'DINHEIRO', 'DH');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values "
            "  (1, 'VENDA', 'G', 'VE', 'S', 'A'), (2, 'VENDA CONTABIL', 'C', 'VE', 'S', 'A');"
            "insert into eol (eolempparcod, eolopnfcod) values (1, 1), (1, 2);"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod) values "
            "  (5002, 100, 'P', 'UNIDADE', 'UN', 1, 1);"
            "insert into ce (cecod, cedes) values (7, 'CLASSE');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estcecod) values (1, 100, 10, 0, 7);"
            "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom) values (1, 1, 7, 3.5);"
            "insert into crtc (crtcempparcod, crtccrcod, crtctccod, crtcperccom) values (1, 1, 3, 1.25);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvca, pvparcod, pvcliparcod, pvppcod, pvtccod, pvopnfcod, "
            "  pvdprog, pvdlanc, pvfrete, pv_seguro, pvqtdetitens, pvvt) values "
            "  (10, 1, 'AP', 'TA', 30, 50, 1, 3, 1, now(), now(), 0, 0, 1, 80);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviuvemult, pvivv, "
            "  pvivvate) values (10, 1, 100, 1, 1, 4, 1, 20, 20);"
            "insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsobs) values "
            "  (1, 10, 7, 'AP', 'Pedido Aceito Pendente')");
        Entrar(7, QStringLiteral("ana"));
        Sessao().Numero = 1001;
        DefinirMenuAtual(QStringLiteral("venaprov"));
    }
    void TearDown() override
    {
        delete f.data();
        Sessao().Numero = 0;
        CadastroTest::TearDown();
    }
    void abrir()
    {
        f = new TFormPVAprov;
        MostrarAtiva(f);
    }
    // Order 10 shown, altered, decided and saved; the messages shown.
    QStringList gravar(TDecisaoAprovacao decisao, int pedido = 10)
    {
        abrir();
        f->QueryPV.Open(QVariantList{pedido, 1});
        clicar("tbAlterar");
        f->DefinirDecisao(decisao);
        respostas.AceitarAvisos();
        clicar("tbGravar");
        return respostas.TextosMensagens();
    }
    void clicar(const char* nome) { Achar<QToolButton>(f, nome)->click(); }
    // Order 10 shown and altered.
    void alterar()
    {
        abrir();
        f->QueryPV.Open(QVariantList{10, 1});
        clicar("tbAlterar");
        respostas.AceitarAvisos();
    }
    // Order 10 shown, altered and approved, on the items page.
    void aprovarNosItens()
    {
        alterar();
        f->DefinirDecisao(TDecisaoAprovacao::Aprovado);
        f->PageControl1->setCurrentIndex(1);
    }
    // The codes the lookup of the screen's edit of that field accepts, of those given.
    QString aceitos(const char* campo, std::initializer_list<int> codigos)
    {
        const TLookupTela* l = f->Componentes.LookupDoCampo(QString::fromLatin1(campo))->lookup;
        QStringList r;
        for (int c : codigos)
            if (l->Existe(c, &f->QueryPV))
                r << QString::number(c);
        return r.join(u',');
    }
    QString historico()
    {
        return valor("select string_agg(pvspvsta || ':' || (pvsdhf is not null), ',' order by pvscod) from pvs "
                     "where pvspvcod = 10");
    }

    QPointer<TFormPVAprov> f;
    ScriptedAnswers respostas;
};

// Approval serves the lines from stock: "AA" with its history row (the pending one closed), the reservation, the
// commission rates and the client's latest order; without stock "RE", the message and the cut report; under an
// operation of status "C" every line is served and nothing is reserved.
TEST_F(FormPVAprovTest, ApprovalServesFromStockOrRefuses)
{
    struct Caso {
        const char* preparo;
        const char* status;
        const char* atendido;     // pviqtdeate / pvvtate
        const char* reservado;    // est.estqtderes
        const char* historico;
        const char* mensagem;     // the last message shown
    };
    for (const Caso& c :
         {Caso{"", "AA", "4.0000/80.0000", "4.0000", "AP:true,AA:false", "Pedido gravado com sucesso."},
          Caso{"update est set estqtde = 0", "RE", "0.0000/0.0000", "0.0000", "AP:true,RE:false",
               "Nenhum item foi atendido. Pedido recusado."},
          Caso{"update pv set pvopnfcod = 2; update est set estqtde = 0", "AA", "4.0000/80.0000", "0.0000",
               "AP:true,AA:false", "Pedido gravado com sucesso."}}) {
        SCOPED_TRACE(c.status);
        db().exec("delete from pvs where pvsparcod = 7 and pvspvsta <> 'AP'; update pvs set pvsdhf = null;"
                  "update pv set pvsta = 'AP', pvopnfcod = 1, pvvtate = 0; update pvi set pviqtdeate = 0, "
                  "pvicrceperccom = null, pvicrtcperccom = null; update est set estqtde = 10, estqtderes = 0;"
                  "update cli set cliultpvcod = 0");
        if (*c.preparo)
            db().exec(c.preparo);
        const QStringList mensagens = gravar(TDecisaoAprovacao::Aprovado);
        ASSERT_FALSE(mensagens.isEmpty());
        EXPECT_EQ(mensagens.last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(valor("select pvsta || ' ' || (select pviqtdeate from pvi) || '/' || pvvtate from pv"),
                  QString::fromLatin1(c.status) + QLatin1Char(' ') + QString::fromLatin1(c.atendido));
        EXPECT_EQ(valor("select estqtderes from est"), QString::fromLatin1(c.reservado));
        EXPECT_EQ(historico(), QString::fromLatin1(c.historico));
        EXPECT_EQ(valor("select pvicrceperccom || '/' || pvicrtcperccom || '/' || pvicecod from pvi"),
                  QStringLiteral("3.5000/1.2500/7"));
        EXPECT_EQ(valor("select pvusuparcodalterando from pv"), QStringLiteral("0"));
        if (QLatin1String(c.status) == QLatin1String("RE")) {
            EXPECT_EQ(valor("select cliultpvcod from cli"), QStringLiteral("0"));
            EXPECT_TRUE(f->MemoCortes->isVisibleTo(f));
            const QStringList linhas = f->MemoCortes->toPlainText().split(u'\n');
            EXPECT_EQ(linhas.value(1), QStringLiteral("Pedido Recusado."));
            EXPECT_TRUE(linhas.contains(QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :")));
            EXPECT_TRUE(linhas.contains(QStringLiteral("100       ARROZ                                     4           0           ")));
            EXPECT_EQ(linhas.last(), QStringLiteral("Valor Atendido :              0,00                     "));
        } else {
            EXPECT_EQ(valor("select cliultpvcod from cli"), QStringLiteral("10"));
            EXPECT_FALSE(f->MemoCortes->isVisibleTo(f));
        }
        delete f.data();
    }
}

// "Pendente" saved twice writes one "AP" row (the fixture's); "Rejeitado" adds its row once.
TEST_F(FormPVAprovTest, PendingTwiceWritesOneRow)
{
    EXPECT_EQ(gravar(TDecisaoAprovacao::Pendente).last(), QStringLiteral("Pedido gravado com sucesso."));
    delete f.data();
    gravar(TDecisaoAprovacao::Pendente);
    EXPECT_EQ(historico(), QStringLiteral("AP:false"));
    EXPECT_EQ(valor("select pvsta || ' ' || pvvtate || ' ' || (select estqtderes from est) from pv"),
              QStringLiteral("AP 0.0000 0.0000"));
}

// An order blocked meanwhile ("AB") is refused; the approver's edits stay in the screen and nothing is written.
TEST_F(FormPVAprovTest, ABlockedOrderIsRefusedAndStaysInEdit)
{
    abrir();
    f->QueryPV.Open(QVariantList{10, 1});
    clicar("tbAlterar");
    f->QueryPV[u"pvpedcli"].SetAsString(QStringLiteral("PC-1"));
    sql("update pv set pvsta = 'AB' where pvcod = 10");
    respostas.AceitarAvisos();
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Este pedido não mais está disponível para alteração."));
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(f->QueryPV[u"pvpedcli"].AsString(), QStringLiteral("PC-1"));
    EXPECT_EQ(valor("select pvsta || '/' || coalesce(pvpedcli, '-') || '/' || (select estqtderes from est) from pv"),
              QStringLiteral("AB/-/0.0000"));
}

// A failure inside the transaction (credit exceeded by the served value) rolls everything back and keeps the
// order in edit, with the message shown.
TEST_F(FormPVAprovTest, AFailedSaveKeepsTheOrderInEdit)
{
    sql("update pp set pp_pz_medio = 30; update cli set clilim = 50");
    abrir();
    f->QueryPV.Open(QVariantList{10, 1});
    clicar("tbAlterar");
    f->DefinirDecisao(TDecisaoAprovacao::Aprovado);
    respostas.AceitarAvisos();
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Valor ultrapassa o limite de crédito disponível."));
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select pvsta || ' ' || (select pviqtdeate from pvi) || ' ' || (select estqtderes from est) from pv"),
              QStringLiteral("AP 0.0000 0.0000"));
    EXPECT_EQ(historico(), QStringLiteral("AP:false"));
}

// A product typed by its code on an order in alteration: priced in the client's plan column, taken with Enter in
// the quantity; the save gives the new line the order's key, the next sequence and the entry screen's values, and
// serves it from its stock.
TEST_F(FormPVAprovTest, AnItemTypedByCodeIsAddedAndSaved)
{
    sql("insert into clp (clpcod, clpdes) values (1, 'COLUNA 1');"
        "alter table tp_tl add column if not exists tp_cl_1 numeric(15, 4);"
        "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1); update cli set clilpcod = 1;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (101, 'FEIJAO', 1, 1, '07133319');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvepesobruto) "
        "  values (6000, 101, 'P', 'SACO', 'UN', 1, 1, 'S', 2);"
        "insert into est (estempparcod, estprocod, estqtde, estcecod, estgtcode, estgtcodi) values (1, 101, 3, 7, 1, 1);"
        "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp, tp_desconto_produto) values (1, 101, 'S', 5);"
        "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_1) values (1, 101, 1, 12.5)");
    aprovarNosItens();
    Redigitar(Achar(f, "EditCodPro"), QStringLiteral("101"));
    Achar(f, "EditQtde")->setFocus();
    EXPECT_EQ(Achar(f, "EditValor")->text(), QStringLiteral("12,50"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Existe no estoque! 3 unidades deste produto."));
    Redigitar(Achar(f, "EditQtde"), QStringLiteral("5"));
    QTest::keyClick(Achar(f, "EditQtde"), Qt::Key_Return);
    EXPECT_EQ(f->QueryPVI.RecordCount(), 2);
    EXPECT_EQ(Achar(f, "EditSubTotal")->text(), QStringLiteral("142,50"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("PESO TOTAL: 10")) << "5 sacks of 2";
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pviprocod, pviseq, pviqtde, pviqtdeate, pvivv, pvivvate, pvivlven, pvicrceperccom from pvi "
                     "order by pviseq"),
              QStringLiteral("100,1,4.0000,4.0000,20.0000,20.0000,20.0000,3.5000;"
                             "101,2,5.0000,3.0000,12.5000,12.5000,12.5000,3.5000"));
    EXPECT_EQ(valor("select pvsta || ' ' || pvvt || ' ' || pvvtate || ' ' || pvqtdetitens from pv"),
              QStringLiteral("AA 142.5000 117.5000 2.0000"));
    EXPECT_EQ(valor("select string_agg(estprocod || ':' || estqtderes, ',' order by estprocod) from est"),
              QStringLiteral("100:4.0000,101:3.0000"));
}

// With repeated packagings allowed an order may carry two lines of one packaging, of the older layout or made on the
// product register. The line the entry finds is altered and written back alone; its twin keeps its quantity.
TEST_F(FormPVAprovTest, OneOfTwoLinesOfAPackagingIsAlteredAlone)
{
    sql("update conf set confpvpermiteuverepetida = 'S';"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvedispven) values "
        "  (5003, 100, 'V', 'CAIXA 2', 'UN', 2, 2, 'S')");
    struct Caso {
        const char* linhas;
        const char* reservado;
    };
    for (const Caso& c :
         {Caso{"update uve set uvedispven = 'N' where uvecod = 5003;"
               "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviuvemult, "
               "  pvivv, pvivvate) values (10, 1, 100, 2, 1, 2, 1, 20, 20)",
               "5.0000"},
          Caso{"update uve set uvedispven = 'N' where uvecod = 5002;"
               "update pvi set pviuvecod = 5003, pviuvessegcod = null, pviuvemult = 2;"
               "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviqtde, pviuvemult, pvivv, "
               "  pvivvate) values (10, 1, 100, 2, 5003, 2, 2, 20, 20)",
               "10.0000"}}) {
        SCOPED_TRACE(c.linhas);
        delete f.data();
        db().exec("delete from pvs where pvsparcod = 7 and pvspvsta <> 'AP'; update pvs set pvsdhf = null;"
                  "update pv set pvsta = 'AP', pvvtate = 0, pvqtdetitens = 2, pvvt = 120; delete from pvi where "
                  "pviseq = 2; update pvi set pviqtde = 4, pviqtdeate = 0, pviuvecod = null, pviuvessegcod = 1, "
                  "pviuvemult = 1; update uve set uvedispven = 'S';"
                  "update est set estqtde = 20, estqtderes = 0, estgtcode = 1, estgtcodi = 1");
        sql(c.linhas);
        aprovarNosItens();
        respostas.Responder(mrYes); // "Registro já existente": Alterar
        Redigitar(Achar(f, "EditCodPro"), QStringLiteral("100"));
        Achar(f, "EditQtde")->setFocus();
        ASSERT_EQ(Achar(f, "EditQtde")->text(), QStringLiteral("4"));
        Redigitar(Achar(f, "EditQtde"), QStringLiteral("3"));
        QTest::keyClick(Achar(f, "EditQtde"), Qt::Key_Return);
        clicar("tbGravar");
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido gravado com sucesso."));
        EXPECT_EQ(linhas("select pviseq, pviqtde, pviqtdeate from pvi order by pviseq"),
                  QStringLiteral("1,3.0000,3.0000;2,2.0000,2.0000"));
        EXPECT_EQ(valor("select estqtderes from est"), QString::fromLatin1(c.reservado));
    }
}

// The order's weight is its lines' quantities times their packagings' gross weight as the product registers write
// it: a line naming a packaging saved by the register (no sub-segment), and a line without one by its product's
// sub-segment; the older layout's column is not read.
TEST_F(FormPVAprovTest, TheOrdersWeightIsThePackagingsAsTheRegistersWriteThem)
{
    sql("update uve set uvepesobruto = 2.5, uvepesob = 99 where uvecod = 5002;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvepesobruto, uvepesob) values "
        "  (5003, 100, 'V', 'CAIXA 12', 'UN', 12, 30, 99);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviqtde, pviuvemult, pvivv, pvivvate) "
        "  values (10, 1, 100, 2, 5003, 1, 12, 240, 240)");
    abrir();
    f->QueryPV.Open(QVariantList{10, 1});
    EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("PESO TOTAL: 40")) << "4 x 2,5 + 1 x 30";
}

// Packagings made on the product register carry a code and no sub-segment. Two of one product, one already in the
// order as the entry screen wrote it: the box chosen in the search is priced by the book (6 x 3,00), its stock read
// in boxes, and taken as a line of its own; the unit chosen finds its own line, which is altered and written back by
// its code; the save serves and reserves each.
TEST_F(FormPVAprovTest, PackagingsMadeOnTheRegisterAreEnteredPricedAndSaved)
{
    sql("insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1); update cli set clilpcod = 1;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (102, 'OLEO', 1, 1, '15079011');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvepesobruto, uvedispven) "
        "  values (6101, 102, 'P', 'UNIDADE', 'UN', 1, 1, 1, 'S'), (6102, 102, 'V', 'CAIXA 6', 'UN', 6, 6, 6, 'S');"
        "insert into est (estempparcod, estprocod, estqtde, estqtderes, estcecod, estgtcode, estgtcodi) values "
        "  (1, 102, 30, 0, 7, 1, 1);"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 102, 3);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvedes, pviqtde, pviuvemult, "
        "  pvivv, pvivvate) values (10, 1, 102, 2, 6101, 'UNIDADE', 2, 1, 3, 3);"
        "update pv set pvqtdetitens = 2, pvvt = 86");
    aprovarNosItens();
    const auto escolher = [this](int embalagem) {
        respostas.ResponderDialogo([embalagem](QWidget& w) {
            auto& busca = static_cast<TFormPVBuscaPro&>(w);
            busca.show();
            EXPECT_TRUE(busca.Consulta().Locate(QStringLiteral("uvecod"), embalagem));
            busca.DBGridBDblClick();
            return busca.ModalResult();
        });
        Redigitar(Achar(f, "EditCodPro"), QStringLiteral("102"));
        Achar(f, "EditQtde")->setFocus();
    };
    escolher(6102);
    EXPECT_EQ(Achar(f, "EditValor")->text(), QStringLiteral("18,00"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Existe no estoque! 5 unidades deste produto."));
    Redigitar(Achar(f, "EditQtde"), QStringLiteral("2"));
    QTest::keyClick(Achar(f, "EditQtde"), Qt::Key_Return);
    ASSERT_EQ(f->QueryPVI.RecordCount(), 3) << respostas.Ultima().mensagem.toStdString();

    respostas.Responder(mrYes); // "Registro já existente": Alterar
    escolher(6101);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(Achar(f, "EditQtde")->text(), QStringLiteral("2"));
    Redigitar(Achar(f, "EditQtde"), QStringLiteral("3"));
    QTest::keyClick(Achar(f, "EditQtde"), Qt::Key_Return);
    EXPECT_EQ(f->QueryPVI.RecordCount(), 3);

    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido gravado com sucesso."));
    EXPECT_EQ(linhas("select pviseq, pviuvecod, coalesce(pviuvessegcod::text, '-'), pviuvedes, pviqtde, pviqtdeate, "
                     "pvivv from pvi where pviprocod = 102 order by pviseq"),
              QStringLiteral("2,6101,-,UNIDADE,3.0000,3.0000,3.0000;3,6102,-,CAIXA 6,2.0000,2.0000,18.0000"));
    EXPECT_EQ(valor("select estqtderes from est where estprocod = 102"), QStringLiteral("15.0000"))
        << "3 units and 2 boxes of 6";
}

// A line removed on the approval screen is logged in pvix by the save that removes it, in its transaction: a save
// refused there (credit) logs nothing and the next one logs it once, with the quantity and value it had, a packaging
// made on the product register with its sub-segment empty; the line changed logs nothing, nor does an alteration
// left unsaved.
TEST_F(FormPVAprovTest, ALineRemovedIsLoggedWhenTheOrderIsSaved)
{
    sql("insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1); update cli set clilpcod = 1;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (102, 'OLEO', 1, 1, '15079011');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvedispven) values "
        "  (6101, 102, 'P', 'UNIDADE', 'UN', 1, 1, 'S');"
        "insert into est (estempparcod, estprocod, estqtde, estqtderes, estcecod, estgtcode, estgtcodi) values "
        "  (1, 102, 30, 0, 7, 1, 1);"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 102, 3);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvedes, pviqtde, pviuvemult, "
        "  pvivv, pvivvate) values (10, 1, 102, 2, 6101, 'UNIDADE', 2, 1, 3, 3);"
        "update pv set pvqtdetitens = 2, pvvt = 86;"
        "update est set estgtcode = 1, estgtcodi = 1 where estprocod = 100;"
        "update pp set pp_pz_medio = 30; update cli set clilim = 50");
    const auto digitar = [&](const char* produto) {
        Redigitar(Achar(f, "EditCodPro"), QString::fromLatin1(produto));
        Achar(f, "EditQtde")->setFocus();
    };
    aprovarNosItens();
    respostas.Responder(mrYes); // "Registro já existente": Alterar, 4 become 3
    digitar("100");
    Redigitar(Achar(f, "EditQtde"), QStringLiteral("3"));
    QTest::keyClick(Achar(f, "EditQtde"), Qt::Key_Return);
    respostas.Responder(mrNo).Responder(mrYes); // Excluir, confirmed
    digitar("102");
    ASSERT_EQ(f->QueryPVI.RecordCount(), 1);

    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Valor ultrapassa o limite de crédito disponível."));
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select count(*) from pvix"), QStringLiteral("0"));

    sql("update cli set clilim = 5000");
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido gravado com sucesso."));
    const QString registro = QStringLiteral("1,10,102,-,2.0000,3.0000,7,t");
    const char* const consulta = "select pvixempparcod, pvixpvcod, pvixprocod, coalesce(pvixuvessegcod::text, '-'), "
                                 "pvixqtde, pvixvv, pvixparcod, pvixdh > now() - interval '1 hour' from pvix";
    EXPECT_EQ(linhas(consulta), registro);
    EXPECT_EQ(linhas("select pviseq, pviqtde from pvi"), QStringLiteral("1,3.0000"));

    // Altered again, its line removed and the screen closed without saving.
    clicar("tbAlterar");
    respostas.Responder(mrNo).Responder(mrYes);
    digitar("100");
    respostas.Responder(mrNo); // "Deseja salvar alterações antes de sair?"
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(linhas(consulta), registro);
    EXPECT_EQ(linhas("select pviseq, pviqtde from pvi"), QStringLiteral("1,3.0000"));
}

// The RCA and client lists restrict each other: an RCA entered on a new order offers its own clients and those that
// list it as an alternative; a client offers its main RCA and its alternatives, for both RCA edits.
TEST_F(FormPVAprovTest, RepresentativeAndClientListsRestrictEachOther)
{
    sql("insert into par (parcod, pardes) values (31, 'OUTRO REPRESENTANTE'), (51, 'CLIENTE DO OUTRO'), "
        "  (52, 'CLIENTE DOS DOIS');"
        "insert into rca (rcaparcod, rcacrcod) values (31, 1);"
        "insert into cli (cliparcod, clircaparcod) values (51, 31), (52, 31);"
        "insert into clirca (clircacliparcod, clircarcaparcod) values (52, 30)");
    abrir();
    respostas.AceitarAvisos();
    clicar("tbNovo");
    EXPECT_EQ(aceitos("pvcliparcod", {50, 51, 52}), QStringLiteral("50,51,52")) << "no RCA yet";
    EXPECT_EQ(aceitos("pvparcod", {30, 31}), QStringLiteral("30,31")) << "no client yet";
    Redigitar(Achar(f, "DBEditRCA"), QStringLiteral("30"));
    Achar(f, "DBEditPedCli")->setFocus();
    ASSERT_EQ(f->QueryPV[u"pvparcod"].AsInteger(), 30);
    EXPECT_EQ(aceitos("pvcliparcod", {50, 51, 52}), QStringLiteral("50,52"));
    f->QueryPV[u"pvcliparcod"].SetAsInteger(52);
    EXPECT_EQ(aceitos("pvparcod", {30, 31}), QStringLiteral("30,31"));
    f->QueryPV[u"pvcliparcod"].SetAsInteger(50);
    EXPECT_EQ(aceitos("pvparcod", {30, 31}), QStringLiteral("30"));
    EXPECT_EQ(aceitos("pvrcaaltparcod", {30, 31}), QStringLiteral("30"));
}

// An order with lines under an operation reserving no stock ("C") may only switch to "C" or "GC": another typed
// operation is refused and cleared. Without lines, or under "G", any operation of the company's list.
TEST_F(FormPVAprovTest, OperationListNarrowedByTheStatusesAnOrderWithLinesMaySwitchTo)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values "
        "  (3, 'VENDA GC', 'GC', 'VE', 'S', 'A');"
        "insert into eol (eolempparcod, eolopnfcod) values (1, 3)");
    struct Caso {
        int atual;
        const char* preparo;
        int digitada;
        int resultado;
    };
    for (const Caso& c : {Caso{2, "", 1, 0}, Caso{2, "", 3, 3}, Caso{1, "", 2, 2}, Caso{2, "delete from pvi", 1, 1}}) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2 %3").arg(c.atual).arg(c.digitada).arg(QLatin1String(c.preparo)).toStdString());
        db().exec(QStringLiteral("update pv set pvopnfcod = %1; %2").arg(c.atual).arg(QLatin1String(c.preparo)));
        alterar();
        Redigitar(Achar(f, "DBEditOperacao"), QString::number(c.digitada));
        Achar(f, "DBEditDtProg")->setFocus();
        EXPECT_EQ(f->QueryPV[u"pvopnfcod"].AsInteger(), c.resultado);
        if (c.resultado == 0) {
            EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Código \"Operação da Nota Fiscal\" inexistente!"));
        }
        delete f.data();
    }
}

// A payment type chosen from its list is checked for the commission of the RCA's category whatever its kind; typed,
// only a bank slip is.
TEST_F(FormPVAprovTest, APaymentTypeChosenFromItsListIsCheckedForCommission)
{
    sql("insert into tc (tccod, tcdes, tctdoc) values (4, 'CHEQUE', 'CH'); update rca set rca_tipo_comissao = 'C'");
    alterar();
    Redigitar(Achar(f, "DBEditCobranca"), QStringLiteral("4"));
    Achar(f, "DBEditRCAAlt")->setFocus();
    EXPECT_EQ(f->QueryPV[u"pvtccod"].AsInteger(), 4) << "typed, not a bank slip";
    const auto escolher = [this](int codigo) {
        respostas.ResponderDialogo([codigo](QWidget& w) {
            auto& l = static_cast<TFormPesquisa&>(w);
            EXPECT_TRUE(l.Consulta().Locate(l.Consulta().Fields(0).FieldName(), codigo));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        clicar("bbCobranca");
        return f->QueryPV[u"pvtccod"].AsInteger();
    };
    EXPECT_EQ(escolher(4), 0);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a "
                             "categoria deste R.C.A. e deste tipo de cobrança!"));
    EXPECT_EQ(escolher(3), 3) << "the category has a commission for it";
}

// Closing while an order is altered asks first: Cancel keeps the screen, the edit and the mark; No gives the
// alteration and the mark up.
TEST_F(FormPVAprovTest, ClosingWhileAlteringAsksFirstAndThenGivesTheMarkUp)
{
    alterar();
    EXPECT_EQ(valor("select pvusuparcodalterando from pv"), QStringLiteral("7"));
    respostas.Responder(mrCancel);
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja salvar alterações antes de sair?"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select pvusuparcodalterando from pv"), QStringLiteral("7"));
    respostas.Responder(mrNo);
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(valor("select pvusuparcodalterando from pv"), QStringLiteral("0"));
}

// Leaving the item area drops what was typed there; moving inside it keeps it.
TEST_F(FormPVAprovTest, LeavingTheItemAreaClearsIt)
{
    alterar();
    f->PageControl1->setCurrentIndex(1);
    Redigitar(Achar(f, "EditQtde"), QStringLiteral("2"));
    Redigitar(Achar(f, "EditDesconto"), QStringLiteral("5"));
    EXPECT_EQ(Achar(f, "EditQtde")->text(), QStringLiteral("2"));
    f->DBGridItens->setFocus();
    for (const char* e : {"EditQtde", "EditDesconto", "EditVunvend"})
        EXPECT_EQ(Achar(f, e)->text(), QString()) << e;
}

TEST_F(FormPVAprovTest, ApprovalScreenRenders)
{
    abrir();
    f->resize(1100, 760);
    f->QueryPV.Open(QVariantList{10, 1});
    EXPECT_EQ(Achar(f, "EditClienteDes")->text(), QStringLiteral("MERCADO BOA VISTA LTDA"));
    EXPECT_EQ(Achar(f, "EditCNPJ")->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Achar(f, "EditSubTotal")->text(), QStringLiteral("80,00"));
    EXPECT_TRUE(Achar<QRadioButton>(f, "RGSituacao_1")->isChecked()) << "a pending order shows \"Pendente\"";
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEditCliente", "50"}, {"DBEditCobranca", "3"}, {"Label_DBEditAvalista", "Avalista"}}});
    // A client with a CPF gets only the operations the company sells to individuals.
    EXPECT_TRUE(Lookups::OperacaoSaidaCliente.Existe(1, &f->QueryPV));
    sql("update par set parcnpjcpf = '12345678909' where parcod = 50; update eol set eol_vende_cpf = 'S' where eolopnfcod = 2");
    EXPECT_FALSE(Lookups::OperacaoSaidaCliente.Existe(1, &f->QueryPV));
    EXPECT_TRUE(Lookups::OperacaoSaidaCliente.Existe(2, &f->QueryPV));
}

// "&Imprimir" as text: the printer-type dialog and the printer dialog asked, the order printed to the chosen queue
// with the printer's set-up; 28 items fill a page and the 29th starts a second one, headed again after a form feed;
// the desktop file gets neither set-up nor form feed and is opened. Products packed in another company too print
// once, a product without segment or brand still prints. Compared byte for byte with their golden files.
TEST_F(FormPVAprovTest, TheOrdersTextPrint)
{
    sql("insert into emp (empparcod) values (30) on conflict do nothing;"
        "insert into mun (muncod, mundes, munufsigla) values (900, 'SEDE', 'DF'); update par set parmuncod = 900 "
        "  where parcod = 1;"
        "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
        "insert into seg (segcod, segdes) values (71, 'ARROZ'); insert into sseg (ssegcod, ssegdes) values (71, 'FARDO');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod) select 200 + n, 'P' || n, 1, 1, "
        "  '10063021', case when n = 29 then null else 71 end from generate_series(1, 29) n;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestempparcod) "
        "  select 6000 + n * 2 + e, 200 + n, 'P', 'FARDO ' || e, case when e = 0 then 'FD' else 'CX' end, 5, 71, "
        "  case when e = 0 then 1 else 30 end from generate_series(1, 29) n, generate_series(0, 1) e;"
        "insert into pv (pvcod, pvempparcod, pvsta, pvca, pvparcod, pvcliparcod, pvppcod, pvtccod, pvopnfcod, pvdlanc, "
        "  pvvt) values (20, 1, 'AP', 'TA', 30, 50, 1, 3, 1, '2026-12-20', 1234.5), (21, 1, 'AP', 'TA', 30, 50, 1, 3, 1, "
        "  '2026-12-20', 1500);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviuvemult, pvivv, "
        "  pvivvate) select p, 1, 200 + n, n, 71, case when n = 1 then 1500 else 2 end, 5, 51.75, 51.75 "
        "  from generate_series(1, 29) n, (values (20), (21)) v(p) where p = 21 or n <= 28");
    RegistrarDialogoImpressoras();
    const std::shared_ptr<void> desfazer(nullptr, [](void*) { DefinirFabricaEscolhaImpressora({}); });
    abrir();
    const auto normalizado = [](const QByteArray& b) {
        return TrocarMantendoLargura(b, DataPorExtenso(ObterDataHoraServidor().date()), "28 de dezembro de 2026");
    };
    const QByteArray preparacao("\x1bx\x00\x1bM\x1b\x0f\x1b\x32\x1bO\x1b+B", 14);
    for (const auto& [pedido, golden] : {std::pair{20, "aprovacao-28-itens.prn"}, std::pair{21, "aprovacao-29-itens.prn"}}) {
        SCOPED_TRACE(pedido);
        TFilaImpressaoDuplo fila(QStringLiteral("fila_%1").arg(pedido));
        f->QueryPV.Open(QVariantList{pedido, 1});
        QString pedidoImpressora;
        respostas.ResponderDialogo(tipoImpressora(0)).ResponderDialogo(impressora(fila.Fila(), &pedidoImpressora));
        clicar("tbImprimir");
        EXPECT_EQ(pedidoImpressora, QStringLiteral("ANA, prepare a impressora:"));
        EXPECT_TRUE(f->tbImprimir->isEnabled());
        const QByteArray impresso = fila.Recebido();
        EXPECT_TRUE(impresso.startsWith(preparacao));
        EXPECT_EQ(impresso.count('\x0c'), pedido == 20 ? 0 : 1);
        EXPECT_EQ(impresso.count("Pedido de Venda"), pedido == 20 ? 1 : 2);
        ConferirGolden(normalizado(impresso), CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(golden));
    }
    AbridorArquivos abridor;
    f->ImprimirPedidoTexto(21, QStringLiteral("<Arquivo>"));
    QFile arquivo(ObterPastaDesktop() + QStringLiteral("/Pedido.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    for (char controle : {'\x1b', '\x0c', '\x0f'})
        EXPECT_FALSE(texto.contains(controle)) << int(controle);
    EXPECT_EQ(abridor.abertos, QStringList{arquivo.fileName()});
    ConferirGolden(normalizado(texto), CaminhoFonte(TAVOREN_GOLDEN "/aprovacao-29-itens.txt"));

    // The printer-type dialog closed, and an order deleted meanwhile: nothing printed.
    TFilaImpressaoDuplo fila;
    respostas.ResponderDialogo(tipoImpressora(-1));
    clicar("tbImprimir");
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    sql("delete from pvi where pvipvcod = 21; delete from pv where pvcod = 21");
    respostas.Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    EXPECT_EQ(fila.Recebido(), QByteArray());
}

} // namespace
