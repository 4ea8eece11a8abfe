// The supplier return screen driven by its components over entries saved on the goods entry screen: the save's cases
// as one table (a part of an item scaled to what is returned, the blocked stock lowered, no layout, no account), the
// items loaded with their return codes, two workstations returning the last units of one item, and a save that
// fails inside giving its number back.
#include "tests/goods/EntradaTeste.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/returns/UnDevolucaoFornecedor.h"
#include "invoicing/returns/UnLNF.h"
#include "invoicing/returns/UnNFDev.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <chrono>
#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormNFDevTest : public CadastroTest {
public:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        // Supplier 60 and the purchase (500, fiscal and management, a payable); the returns: 700 (its receivable's
        // account and cost centre), 701 (from the blocked stock, no account) and 702 (no layout), all own issue,
        // numbered by layout 5 from 300.
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181');"
            "insert into forn (forparcod) values (60);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D'),"
            " (902, 'DEVOLUCOES', 'R');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id, opnfcpr, opnfbloqest, opnfcfopcode, opnfcfopcodi) values"
            " (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T', 3, 901, 'S', 'N', null, null),"
            " (700, 'DEVOLUCAO A FORNECEDOR', 'S', 'A', 'DF', 'GC', 'NF', 'P', 3, 902, 'S', 'N', 5202, 6202),"
            " (701, 'DEVOLUCAO DO BLOQUEADO', 'S', 'A', 'DF', 'G', 'NF', 'P', null, null, 'S', 'S', null, null),"
            " (702, 'DEVOLUCAO SEM LAYOUT', 'S', 'A', 'DF', 'GC', 'NF', 'P', 3, 902, 'S', 'N', 5202, 6202);"
            "insert into lay (laycod, laydes) values (5, 'DEVOLUCAO FORNECEDOR')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 5, 300, '1');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 5), (1, 701, 5);"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (1102, 'COMPRA', 'E'), (5202, 'DEVOLUCAO DE COMPRA', 'S'),"
            " (6202, 'DEVOLUCAO INTERESTADUAL', 'S') on conflict (cfopcod) do nothing;"
            "update cfop set cfop_devolucao = 5202 where cfopcod = 1102;"
            "insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria) values"
            " (40, 'MERCADORIA FORA DO PEDIDO', 0, 'N');"
            "update conf set conf_perm_cpr_nfdev = 'S', confusaautorizacaocpag = 'N', confusaratualizentrada = 'N',"
            " confusafretecustoentr = 'N' where confempparcod = 1;"
            "update emp set empdestacaripistdevolforn = 'N' where empparcod = 1;");
        sql(kCadastrosEntrada);
        sql("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpefrete, fpefretetipovalor)"
            " values (1, 100, 60, 'P', 6, 0, 'P'), (1, 101, 60, 'P', 12, 0, 'P')");
        // The purchased PIS/COFINS 50 is returned as 98.
        sql("update cstpiscofins set cstpiscofins_cstdevol = '98' where cstpiscofins_cod = '50'");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        if (f)
            f->QueryNF.CancelarEdicao();
        delete f.data();
        CadastroTest::TearDown();
    }

    // An entry of supplier 60 saved on the goods entry screen: 10 bales of rice (100, 6 units each) at 100,00 with
    // 10,00 of ICMS ST, and 10 boxes of beans (101, 12 units each) at 200,00. Its nfcod.
    int entrada(int numero)
    {
        QPointer<TFormNF> e = new TFormNF;
        MostrarAtiva(e);
        NovaEntrada(e, 500, "11222333000181");
        ItemEntrada(e, "100", "10", "100,00", "010", "10,00");
        respostas.ResponderDialogo([](QWidget& w) { // the box of the beans' two packagings
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Embalagem"), 2));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        ItemEntrada(e, "101", "10", "200,00");
        CabecalhoEntrada(e, numero, {{1, "310,00"}}, 310, 36);
        e->QueryNF[u"nfvlpro"].SetAsFloat(300);
        e->QueryNF[u"nfbcicms"].SetAsFloat(300);
        e->QueryNF[u"nfvlicmsst"].SetAsFloat(10);
        Achar<QAbstractButton>(e, "tbGravar")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"))
            << respostas.TextosMensagens().join(u'|').toStdString();
        const int nota = e->QueryNF[u"nfcod"].AsInteger();
        delete e.data();
        return nota;
    }
    void abrir()
    {
        delete f.data();
        f = new TFormNFDev;
        MostrarAtiva(f);
    }
    void codigo(QLineEdit* e, int valor)
    {
        Redigitar(e, QString::number(valor));
        f->Mnfobs->setFocus(); // leaving validates it
    }
    // Novo, supplier 60, the operation and the entry invoice chosen in the picker; the reason 40.
    void nova(int operacao, int nota)
    {
        if (!f)
            abrir();
        if (f->QueryNF.IsEditing())
            f->QueryNF.Cancel(); // Esc's answer
        f->tbNovo->click();
        codigo(f->DBEdit2, 60);
        codigo(f->DBEdit1, operacao);
        respostas.ResponderDialogo([nota](QWidget& w) {
            auto& l = static_cast<TFormLNF&>(w);
            l.show();
            EXPECT_TRUE(l.QueryNF.Locate(QStringLiteral("nfcod"), nota));
            l.TomarNota();
            return l.ModalResult();
        });
        f->bbLnf->click();
        codigo(f->DBEdit24, 40);
    }
    void devolver(int produto, double qtde, double pendente = 0)
    {
        ASSERT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod"), produto));
        f->QueryNFI.Edit();
        f->QueryNFI[u"qtde_devol"].SetAsFloat(qtde);
        f->QueryNFI[u"qtdepend_devol"].SetAsFloat(pendente);
        f->QueryNFI.Post();
    }
    void parcela(int numero, const char* valor, int dias)
    {
        Redigitar(f->Edit16, QString::number(numero));
        Redigitar(f->EditTCCod, QStringLiteral("1"));
        Redigitar(f->Edit17, QString::fromLatin1(valor));
        Redigitar(f->MkVenc, ObterDataHoraServidor().date().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        QTest::keyClick(f->MkVenc, Qt::Key_Return);
    }
    QString estoque(int produto)
    {
        return linhas(QStringLiteral("select estqtde::numeric(15,0), estqtdecont::numeric(15,0), "
                                     "estqtdebloq::numeric(15,0) from est where estempparcod = 1 and estprocod = %1")
                          .arg(produto));
    }

    ScriptedAnswers respostas;
    QPointer<TFormNFDev> f;
};

} // namespace

// Each case a return of the same entry: what it writes (the invoice, items, stock, receivable and titles) or its
// refusal with nothing written and the number not taken.
TEST_F(FormNFDevTest, SavingRules)
{
    const int nota = entrada(1001);
    // The company and the supplier in the Federal District; 703 gives an in-state return the interstate CFOP.
    sql("update est set estqtdebloq = 100 where estempparcod = 1 and estprocod = 101;"
        "update par set parmuncod = 5300108 where parcod in (1, 60);"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
        " opnf_cc_id, opnf_conta_id, opnfcpr, opnfbloqest, opnfcfopcode, opnfcfopcodi) values"
        " (703, 'DEVOLUCAO MAL CONFIGURADA', 'S', 'A', 'DF', 'GC', 'NF', 'P', 3, 902, 'S', 'N', 6202, 6202);"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 703, 5)");
    const struct {
        const char* caso;
        int operacao;
        int produto;
        double qtde;
        bool parcela;
        const char* mensagem; // nullptr: saved
        const char* itens;    // the return's items: product, quantity, value, ICMS base and value, ST base and value
        const char* estoqueDepois;
        const char* titulos;
    } casos[] = {
        {"4 of 10 scaled by 0.4", 700, 100, 4, true, nullptr,
         "100,4.0000,40.0000,40.0000,4.8000,0.0000,4.0000,5202,98", "36,36,0",
         "CRO,44.0000,E,LA,1,301-1,Lancamento automatico ref Devolução para Fornecedor."},
        {"blocked stock lowered by 36", 701, 101, 3, false, nullptr,
         "101,3.0000,60.0000,60.0000,7.2000,0.0000,0.0000,5202,98", "84,120,64", ""},
        {"no layout", 702, 100, 1, false,
         "Não foi possível encontrar um layout de numeração de nota para a operação: 702", nullptr, "36,36,0", ""},
        {"no account", 701, 100, 1, true,
         "É necessário configurar uma conta de crédito para a operação de nota fiscal: 701", nullptr, "36,36,0", ""},
        {"an interstate CFOP for a supplier in the company's state", 703, 100, 1, false,
         "Produto 100: O CFOP 6202 é de operação com outro estado, mas o destinatário está no estado da empresa (DF): "
         "informe um CFOP iniciado por 5.",
         nullptr, "36,36,0", ""},
    };
    int numero = 300;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const qsizetype mensagens = respostas.Mensagens().size();
        nova(c.operacao, nota);
        ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
        devolver(c.produto, c.qtde);
        if (c.parcela)
            parcela(1, "44,00", 30);
        else
            respostas.Responder(mrYes); // save without installments
        f->tbGravar->click();
        const QString produto = QString::number(c.produto);
        if (c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsInsert);
            EXPECT_EQ(valor(QStringLiteral("select elnfnum from el where ellaycod = 5")), QString::number(numero));
            EXPECT_EQ(estoque(c.produto), QString::fromLatin1(c.estoqueDepois));
            continue;
        }
        ASSERT_EQ(respostas.Mensagens().size(), mensagens + (c.parcela ? 0 : 1))
            << respostas.TextosMensagens().join(u'|').toStdString();
        ++numero;
        const int devolucao = f->QueryNF[u"nfcod"].AsInteger();
        ASSERT_GT(devolucao, 0);
        EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), numero);
        EXPECT_FALSE(f->DBGridNFGerada->isHidden());
        EXPECT_TRUE(f->DBGridNFEntr->isHidden());
        // One item, the one returned; its values in proportion to the entry's, the unit value kept.
        EXPECT_EQ(linhas(QStringLiteral("select nfiprocod, nfiqtde, nfivl, nfibcicms, nfivlicms, nfibcicmsst, "
                                        "nfivlicmsst, nficfopcod, nficstpiscofinscod from nfi where nfinfcod = %1")
                             .arg(devolucao)),
                  QString::fromLatin1(c.itens));
        EXPECT_EQ(valor(QStringLiteral("select nfivlunit = (select e.nfivlunit from nfi e where e.nfinfcod = %1 and "
                                       "e.nfiprocod = %2) from nfi where nfinfcod = %3")
                            .arg(nota)
                            .arg(c.produto)
                            .arg(devolucao)),
                  QStringLiteral("t"));
        // The header's totals are the item's; the invoice and its NF-e row carry the number.
        EXPECT_EQ(linhas(QStringLiteral("select nfsta, nfserie, nftipoemissao, nfvl = nfvlpro + nfvlicmsst, nfdevolnfcod, "
                                        "(select count(*) from nfe where nfenfcod = nfcod and nfenfnum = nfnum) from nf "
                                        "where nfcod = %1")
                             .arg(devolucao)),
                  QStringLiteral("FT,1,P,t,%1,1").arg(nota));
        EXPECT_EQ(estoque(c.produto), QString::fromLatin1(c.estoqueDepois)) << produto.toStdString();
        EXPECT_EQ(linhas(QStringLiteral("select c.cprtipo, c.cprvt, p.cprpgsta, d.docsta, (select count(*) from docs "
                                        "where docsdoccod = d.doccod and docsdocsta = 'LA'), d.doc_notafiscal, d.docobs "
                                        "from cpr c join cprpg p on p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = "
                                        "c.cprempparcod join cde on cdecprpgcprcod = c.cprcod and cdecprpgcod = "
                                        "p.cprpgcod join doc d on d.doccod = cdedoccod where c.cprnfcod = %1")
                             .arg(devolucao)),
                  QString::fromUtf8(c.titulos));
        // The view reads the receivable the save wrote.
        EXPECT_EQ(f->QueryCPRPg.RecordCount(), c.parcela ? 1 : 0);
        // The IPI and ST the company does not highlight, in the observation.
        EXPECT_TRUE(f->Mnfobs->toPlainText().contains(QStringLiteral("Valor ICMS ST:"))) << f->Mnfobs->toPlainText().toStdString();
    }
    EXPECT_TRUE(valor(QStringLiteral("select nfobs from nf where nfnum = 301 and nfopnfcod = 700"))
                    .endsWith(QStringLiteral("Total IPI:0,00 \r\nBase Calc ICMS ST:0,00 \r\nValor ICMS ST:4,00 ")));
}

// The items of an entry as a return takes them: what is left of each (earlier returns not cancelled taken off,
// another entry's returns never), the return's tax codes, and an entry returned whole listing nothing.
TEST_F(FormNFDevTest, TheItemsLoadedForAReturn)
{
    const int nota = entrada(2001);
    const int outra = entrada(2002);
    sql("update nfi set nficstcod = null where nfiprocod = 101");
    const auto carga = [&](int n) { return CarregarItensDevolucaoFornecedor(n, 1, 60, 700); };
    TItensDevolucaoFornecedor c = carga(nota);
    ASSERT_EQ(c.Itens.size(), 2);
    EXPECT_EQ(c.Itens[0].value("qtde_disp_devol").toDouble(), 10);
    EXPECT_EQ(c.Itens[0].value("nficstcod").toString(), QStringLiteral("010"));
    EXPECT_EQ(c.Itens[1].value("nficstcod").toString(), QStringLiteral("040")) << "no ICMS situation on the entry";
    EXPECT_EQ(c.Itens[0].value("nficfopcod").toInt(), 5202) << "the operation's in-state CFOP";
    EXPECT_EQ(c.Itens[0].value("nficstpiscofinscod").toString(), QStringLiteral("98"));
    // Without the operation's CFOPs the entry CFOP's return code; without a return PIS/COFINS code, refused.
    sql("update opnf set opnfcfopcode = null, opnfcfopcodi = null, opnfpis_cst = '49' where opnfcod = 700");
    c = carga(nota);
    EXPECT_EQ(c.Itens[0].value("nficfopcod").toInt(), 5202);
    EXPECT_EQ(c.Itens[0].value("nficstpiscofinscod").toString(), QStringLiteral("49")) << "the operation's code";
    sql("update opnf set opnfpis_cst = null where opnfcod = 700;"
        "update cstpiscofins set cstpiscofins_cstdevol = null where cstpiscofins_cod = '50'");
    try {
        carga(nota);
        ADD_FAILURE() << "loaded without a return PIS/COFINS code";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O produto: ARROZ não possui uma CST Pis/Cofins de devolução referente ao CST: 50"));
    }
    sql("update cstpiscofins set cstpiscofins_cstdevol = '98' where cstpiscofins_cod = '50'");

    // Returns of 6 (saved) and of 4 (cancelled) of the rice, and one of the other entry: 4 left.
    nova(700, nota);
    devolver(100, 6);
    respostas.Responder(mrYes);
    f->tbGravar->click();
    const int devolvida = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(devolvida, 0) << respostas.TextosMensagens().join(u'|').toStdString();
    nova(700, outra);
    devolver(100, 4);
    respostas.Responder(mrYes);
    f->tbGravar->click();
    nova(700, nota);
    devolver(100, 4);
    respostas.Responder(mrYes);
    f->tbGravar->click();
    sql(QStringLiteral("update nf set nfsta = 'EX' where nfcod = %1").arg(f->QueryNF[u"nfcod"].AsInteger()).toUtf8().constData());
    c = carga(nota);
    EXPECT_EQ(c.Itens[0].value("qtde_disp_devol").toDouble(), 4);
    EXPECT_EQ(c.Itens[1].value("qtde_disp_devol").toDouble(), 10);

    // The rest returned: nothing is listed, and the screen says so.
    nova(700, nota);
    devolver(100, 4);
    devolver(101, 10);
    respostas.Responder(mrYes);
    f->tbGravar->click();
    EXPECT_TRUE(carga(nota).Itens.isEmpty());
    nova(700, nota);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esta nota já foi devolvida completamente."));
    EXPECT_TRUE(f->QueryNFI.IsEmpty());
}

// Another workstation returns the last boxes of the beans and holds its transaction: this save waits for it, reads
// what is left again, is refused and gives its number back.
TEST_F(FormNFDevTest, TwoWorkstationsReturnTheLastUnits)
{
    const int nota = entrada(3001);
    nova(700, nota);
    devolver(101, 5);
    respostas.Responder(mrYes);

    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    TDevolucaoFornecedor d;
    d.Cabecalho = {{"nfempparcod", 1}, {"nfparcod", 60}, {"nfopnfcod", 700}, {"nfmotivdevolnfcod", 40},
                   {"nfdevolnfcod", nota}, {"nfdtemi", QDateTime::currentDateTime()},
                   {"nfdtsai", QDateTime::currentDateTime()}};
    TItensDevolucaoFornecedor c = CarregarItensDevolucaoFornecedor(nota, 1, 60, 700);
    for (QVariantMap i : c.Itens)
        if (i.value("nfiprocod").toInt() == 101) {
            i["qtde_devol"] = 8;
            d.Itens << i;
        }
    d.Usuario = 2;
    GravarDevolucaoFornecedor(d, &outra);
    std::latch largada(1);
    std::thread confirmar([&] {
        largada.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    largada.wait();
    f->tbGravar->click();
    confirmar.join();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para "
                             "devolução!\r\nProduto : 101\r\nQt.Disp.Devolv : 2"));
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfvl from nf where nfdevolnfcod = %1").arg(nota)),
              QStringLiteral("301,160.0000"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 5"), QStringLiteral("301"));
    EXPECT_EQ(estoque(101), QStringLiteral("24,24,0")) << "120 entered, 96 returned";
    EXPECT_TRUE(f->QueryNF.IsEditing());
}

// A save that fails inside (the NF-e row refused) leaves no row and no stock moved; the next save takes the same
// number. The saved return is the screen's picture.
TEST_F(FormNFDevTest, AFailedSaveLeavesNoRowAndTheNextTakesTheSameNumber)
{
    const int nota = entrada(4001);
    sql("update est set estqtdepend = 10 where estempparcod = 1 and estprocod = 100");
    const QString antes = estoque(100);
    sql("create function f_falhar_nfe() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; "
        "end $$; create trigger falhar_nfe before insert on nfe for each row when (new.nfenfnum = 301) execute "
        "function f_falhar_nfe()");
    nova(700, nota);
    devolver(100, 4, 1);
    parcela(1, "20,00", 30);
    parcela(2, "24,00", 10);
    ASSERT_EQ(f->QueryCPRPg.RecordCount(), 2);
    f->QueryCPRPg.First();
    EXPECT_EQ(f->QueryCPRPg[u"cprpgv"].AsFloat(), 24) << "renumbered by due date";
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("disco cheio"))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nf where nfdevolnfcod = %1").arg(nota)), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from cpr where cprtipo = 'CRO'"), QStringLiteral("0"));
    EXPECT_EQ(estoque(100), antes);
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 5"), QStringLiteral("300"));

    sql("drop trigger falhar_nfe on nfe");
    f->tbGravar->click();
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfiqtde, nfiqtdedevolpend from nf join nfi on nfinfcod = nfcod "
                                    "where nfdevolnfcod = %1")
                         .arg(nota)),
              QStringLiteral("301,4.0000,1.0000"));
    EXPECT_EQ(linhas("select count(*), sum(docv) from doc where doctipo = 'CRO'"), QStringLiteral("2,44.0000"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("Total: 44,00")) << "the saved items' 40,00 and their ST";
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridCP[0,0]", "1"}, {"DBEdit1", "700"}, {"DBEdit2", "60"}, {"Label_DBEdit1", "Operação"}}});
}
