// The goods entry screen offscreen on the test's database: a new entry, its supplier by CNPJ, items by code,
// reference and barcode with their running totals, the item checks, the expected cost per supplier, the header's
// checks at the save as one table, and the save: what it posts, a failure undone, two workstations saving at once.
#include "EntradaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/FormMens.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "goods/entry/UnFormNF.h"
#include "products/wholesale/UnFormPro.h"
#include "reports/UnDMImpressao.h"
#include "stock/services/UnMovimentoEstoque.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLocale>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {


// What a save writes: the rows of nf, nfi, nfe, cpr, cprpg, doc, estmv, estbloqmv, tribentr and entrcega, then the
// rice's stock.
const char* const kContagem =
    "select (select count(*) from nf) || ' ' || (select count(*) from nfi) || ' ' || (select count(*) from nfe) || ' ' "
    "|| (select count(*) from cpr) || ' ' || (select count(*) from cprpg) || ' ' || (select count(*) from doc) || ' ' "
    "|| (select count(*) from estmv) || ' ' || (select count(*) from estbloqmv) || ' ' || (select count(*) from "
    "tribentr) || ' ' || (select count(*) from entrcega) || ' ' || (select estqtde from est where estprocod = 100 "
    "and estempparcod = 1)";

class FormNFTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181'),"
            " (61, 'FORNECEDOR NORTE LTDA', 'NORTE', 'A', '33444555000172'),"
            " (70, 'MERCADO CLIENTE LTDA', 'MERCADO', 'A', '44555666000110');"
            "insert into forn (forparcod) values (60), (61);"
            "insert into cli (cliparcod) values (70);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id) values"
            " (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T', 3, 901),"
            " (501, 'AJUSTE', 'E', 'A', 'AJ', 'G', 'NF', 'T', 3, 901),"
            " (502, 'DEVOLUCAO DE CLIENTE', 'E', 'A', 'DC', 'G', 'NF', 'T', 3, 901);");
        sql(kCadastrosEntrada);
        // The adjustment takes its operation's own PIS/COFINS.
        sql("update opnf set opnfpiscofins = 'S', opnfpis_cst = '49', opnfpis = 0, opnfcofins = 0 where opnfcod = 501;"
            // Freight enters the cost by the supplier's rule: 10 % of the item's value at the south supplier.
            "update conf set confusafretecustoentr = 'N' where confempparcod = 1;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpefrete, fpefretetipovalor) values"
            " (1, 100, 60, 'P', 6, 10, 'P'), (1, 101, 60, 'P', 12, 0, 'P'), (1, 100, 61, 'S', 6, 0, 'P')");
        respostas.AceitarAvisos();
    }
    TFormNF* abrir()
    {
        auto* f = new TFormNF;
        MostrarAtiva(f);
        return f;
    }
    void nova(TFormNF* f, int operacao, const char* cnpj) { NovaEntrada(f, operacao, cnpj); }
    void item(TFormNF* f, const char* produto, const char* qtde, const char* valor, const char* cst = "000",
              const char* st = "")
    {
        ItemEntrada(f, produto, qtde, valor, cst, st);
    }
    // An operation checked against its order (503).
    void operacaoComPedido()
    {
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcped, opnftipoemissaonf)"
            " values (503, 'COMPRA COM PEDIDO', 'E', 'A', 'CO', 'GC', 'S', 'T')");
    }
    QString total(TFormNF* f, const char* rotulo) { return Achar<QLabel>(f, rotulo)->text(); }
    // What was written since `antes` (a reading of kContagem): the change of each count, then of the rice's stock.
    QString acrescimos(const QString& antes)
    {
        const QStringList a = antes.split(QLatin1Char(' ')), d = valor(kContagem).split(QLatin1Char(' '));
        QStringList r;
        for (qsizetype k = 0; k < d.size(); ++k)
            r << QString::number(d[k].toDouble() - a.value(k).toDouble());
        return r.join(QLatin1Char(' '));
    }
    // The header of an entry of one item of 100,00 ready to save.
    void cabecalho(TFormNF* f, int numero, const std::vector<std::pair<int, const char*>>& parcelas)
    {
        CabecalhoEntrada(f, numero, parcelas);
    }
    ScriptedAnswers respostas;
};

// A supplier's operation takes the document's number and series as typed; an operation the company issues for
// itself ("Emissão Própria") numbers the entry: then they take no typing and say why when entered, naming the
// operation and the register's page where that is set.
TEST_F(FormNFTest, TheNumberTakesTypingOnASuppliersOperationAndSaysWhyOnAnOwnOne)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
        " opnf_cc_id, opnf_conta_id) values (504, 'ENTRADA DE EMISSAO PROPRIA', 'E', 'A', 'CO', 'GC', 'NF', 'P', 3, 901)");
    InstalarMotivosSemDigitacao();
    QStringList ditos;
    const TExibidorMotivo anterior = DefinirExibidorMotivo([&](QWidget* c, const QString& m) {
        ditos << c->objectName() + QStringLiteral(": ") + m;
    });
    QPointer<TFormNF> f = abrir();
    nova(f, 504, "11222333000181");
    auto* numero = Achar(f, "DBEditNFNum");
    auto* serie = Achar(f, "DBEditNFSerie");
    EXPECT_FALSE(AceitaDigitacao(numero));
    EXPECT_FALSE(AceitaDigitacao(serie));
    numero->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_TRUE(ditos[0].startsWith(QStringLiteral("DBEditNFNum: A operação 504 é de emissão própria: o número e a "
                                                   "série vêm da numeração da empresa ao gravar.")))
        << ditos[0].toStdString();
    EXPECT_TRUE(ditos[0].contains(QStringLiteral("\"Emissão Própria\" (Cadastros > ")))
        << ditos[0].toStdString();
    EXPECT_TRUE(ditos[0].contains(QStringLiteral("aba \"Configurações\")"))) << ditos[0].toStdString();

    nova(f, 500, "11222333000181");
    EXPECT_TRUE(AceitaDigitacao(numero));
    Redigitar(numero, QStringLiteral("1501"));
    Redigitar(serie, QStringLiteral("2"));
    Achar(f, "DBEdit6")->setFocus();
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 1501);
    EXPECT_EQ(f->QueryNF[u"nfserie"].AsString(), QStringLiteral("2"));
    DefinirExibidorMotivo(anterior);
    f->QueryNF.Cancel();
    delete f.data();
}

TEST_F(FormNFTest, ANewEntryTakesItsSupplierAndItemsWithTheirTotals)
{
    QPointer<TFormNF> f = abrir();
    EXPECT_FALSE(Achar<QAbstractButton>(f, "tbGravar")->isEnabled());
    EXPECT_TRUE(Achar<QAbstractButton>(f, "tbNovo")->isEnabled());

    Achar<QAbstractButton>(f, "tbNovo")->click();
    const QDate hoje = ObterDataHoraServidor().date();
    EXPECT_EQ(f->QueryNF[u"nfdtemi"].AsDateTime().date(), hoje);
    EXPECT_EQ(f->QueryNF[u"nfdtsai"].AsDateTime().date(), hoje);
    EXPECT_EQ(f->QueryNF[u"nfcadhorario"].AsDateTime().date(), hoje);
    EXPECT_EQ(f->QueryNF[u"nftipoemissao"].AsString(), QStringLiteral("T"));

    // The operation lays the screen out: its cost centre and account.
    f->QueryNF[u"nfopnfcod"].SetAsInteger(500);
    EXPECT_EQ(f->EditCentroCustoCod->text(), QStringLiteral("3"));
    EXPECT_EQ(f->EditContaCod->text(), QStringLiteral("901"));
    EXPECT_EQ(f->LabelFor->text(), QStringLiteral("Fornecedor"));

    // A client's CNPJ is no supplier's: the supplier list opens, and the row chosen is the invoice's party.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Código"), 60));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->EditCNPJ->setText(QStringLiteral("44555666000110"));
    f->EditCNPJExit();
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 60);
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR SUL LTDA"));

    // ICMS-ST needs a substitution CST; refused, nothing is posted.
    item(f, "100", "1", "10,00", "000", "1,50");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este item possui valor do ICMS de Substituição Tributária, portanto a CST deve estar entre "
                             "('010','030','070') ?"));
    EXPECT_EQ(f->QueryNFI.RecordCount(), 0);

    // By code: the product's one packaging and the supplier's multiplier.
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfiuvecod"].AsInteger(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfiuvemult"].AsFloat(), 6);
    EXPECT_EQ(f->QueryNFI[u"nfivlunit"].AsFloat(), 10);
    EXPECT_EQ(f->QueryNFI[u"nfiforparcod"].AsInteger(), 60);
    EXPECT_EQ(total(f, "lbTotalVlProdutos"), QStringLiteral("100,00"));
    EXPECT_EQ(total(f, "lbTotalBCICMS"), QStringLiteral("100,00"));
    // The expected cost takes the south supplier's freight rule: (100 + 10) / 10.
    EXPECT_NEAR(f->QueryNFI[u"vlCusto"].AsFloat(), 11.0, 1e-9);

    // By reference, then by a barcode two packagings share: each opens the list restricted to the product.
    const auto escolher = [](int embalagem) {
        return [embalagem](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_EQ(l.QueryLoc.RecordCount(), 2);
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Embalagem"), embalagem));
            l.DBGridBDblClick();
            return l.ModalResult();
        };
    };
    f->bbsetaClick();
    respostas.ResponderDialogo(escolher(2));
    item(f, "FJ1", "0", "0");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A quantidade do item deve ser maior que zero!"));
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("2"));
    f->bbsetaClick();
    EXPECT_EQ(f->ModoBusca(), QStringLiteral("C.B."));
    respostas.ResponderDialogo(escolher(3));
    item(f, "7891000000028", "2", "55,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod;nfiuvecod"), QVariantList{101, 3}));
    EXPECT_EQ(total(f, "lbTotalVlProdutos"), QStringLiteral("155,00"));
    f->bbsetaClick();

    // With items the supplier stays.
    f->EditCNPJ->setText(QStringLiteral("33444555000172"));
    f->EditCNPJExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 60);

    // The same product and packaging again: Excluir takes it out of every total.
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir", and yes, delete it
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(total(f, "lbTotalVlProdutos"), QStringLiteral("55,00"));
    EXPECT_EQ(total(f, "lbTotalBCICMS"), QStringLiteral("55,00"));
    EXPECT_EQ(total(f, "lbTotalVLICMS"), QStringLiteral("6,60"));
    delete f;
}

} // namespace

namespace {

// The header's checks at the save, in their order, over an entry with one item: the supplier's key against the
// number and series typed, its check digit, and the days from issue to exit.
TEST_F(FormNFTest, TheHeaderIsCheckedAtTheSave)
{
    QPointer<TFormNF> f = abrir();
    const struct {
        QString chave;
        const char* numero;
        const char* serie;
        int diasSaida;         // exit this many days after issue (issue that many days ago)
        std::vector<int> respostas;
        const char* mensagem;  // the refusal; '' passes all the checks (the save's posting follows)
    } casos[] = {
        {ChaveEntrada("001", "000001234"), "1234", "1", 0, {}, ""},
        {ChaveEntrada("001", "000001234"), "1234", "01", 0, {},
         "Série da Nota na chave diferente da série informada.\r\nSérie na chave  :1\r\nSérie informada :01"},
        {ChaveEntrada("001", "000001234"), "1235", "1", 0, {},
         "Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :1234\r\nNúmero da "
         "Nota informado :1235"},
        {ChaveEntrada("001", "000001234", false), "1234", "1", 0, {}, "Chave Inválida."},
        {QString(), "1234", "1", 0, {}, "Informe a chave da nota fiscal.\r\nA chave fica na aba \"Import.XML\", campo "
         "\"Chave\" (ou vem do XML da nota, por \"Capturar XML\")."},
        {ChaveEntrada("001", "000001234"), "1234", "1", 7, {}, ""},
        {ChaveEntrada("001", "000001234"), "1234", "1", 8, {mrNo}, "Operation aborted"},
        {ChaveEntrada("001", "000001234"), "1234", "1", 8, {mrYes}, ""},
        {ChaveEntrada("001", "000001234"), "1234", "1", 11, {mrNo}, "Operation aborted"},
        {ChaveEntrada("001", "000001234"), "1234", "1", 11, {mrYes}, ""},
    };
    // Each entry that passes is saved; the next case types a new one (the saved one deleted, so its number is free).
    const auto preparar = [&] {
        nova(f, 500, "11222333000181");
        item(f, "100", "10", "100,00");
        ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
        f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        // The header's totals as its item's.
        f->QueryNF[u"nfvlpro"].SetAsFloat(100);
        f->QueryNF[u"nfbcicms"].SetAsFloat(100);
        f->QueryNF[u"nfvlicms"].SetAsFloat(12);
    };
    preparar();
    const QDate hoje = ObterDataHoraServidor().date();
    for (const auto& c : casos) {
        if (f->QueryNF.State() == TDataSetState::dsBrowse) {
            sql("update nf set nfsta = 'EX'");
            preparar();
        }
        TDataSet& nf = f->QueryNF;
        nf[u"nfnum"].SetAsString(QString::fromLatin1(c.numero));
        nf[u"nfserie"].SetAsString(QString::fromLatin1(c.serie));
        nf[u"nfdtemi"].SetAsDateTime(QDateTime(hoje.addDays(-c.diasSaida), QTime()));
        nf[u"nfdtsai"].SetAsDateTime(QDateTime(hoje, QTime()));
        if (!f->QueryNFE.IsEditing())
            f->QueryNFE.Edit();
        f->QueryNFE[u"nfechave"].SetAsString(c.chave);
        for (int r : c.respostas)
            respostas.Responder(r);
        const qsizetype antes = respostas.TextosMensagens().size();
        Achar<QAbstractButton>(f, "tbGravar")->click();
        const QStringList vistas = respostas.TextosMensagens().mid(antes);
        ASSERT_FALSE(vistas.isEmpty()) << c.numero << "/" << c.serie << " +" << c.diasSaida;
        if (*c.mensagem) {
            EXPECT_EQ(vistas.last(), QString::fromUtf8(c.mensagem)) << c.serie << " +" << c.diasSaida;
            EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsInsert);
        } else {
            EXPECT_EQ(vistas.last(), QStringLiteral("Nota fiscal gravada com sucesso!")) << c.serie << " +" << c.diasSaida;
            EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsBrowse);
            EXPECT_EQ(f->QueryNF[u"nfmodelo"].AsString(), QStringLiteral("55"));
        }
    }
    delete f;
}

// A supplier's invoice saved without its key, from the items' page: the refusal says where the key goes, and the
// screen goes there, the key's field taking the focus. The line panels' last fields say on the status line that
// Enter there writes the line into its list.
TEST_F(FormNFTest, AMissingKeySaysWhereItGoesAndGoesThere)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    f->QueryNF[u"nfnum"].SetAsString(QStringLiteral("1234"));
    f->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
    auto* chave = Achar(f, "DBEdit28");
    f->PageControl1->setCurrentIndex(2);
    ASSERT_FALSE(chave->isVisible());
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Informe a chave da nota fiscal.\r\nA chave fica na "
                                                                      "aba \"Import.XML\"")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), QStringLiteral("Import.XML"));
    EXPECT_TRUE(chave->isVisible());
    EXPECT_TRUE(chave->hasFocus());
    EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsInsert);

    for (const auto& [nome, aviso] :
         {std::pair{"EditDespNRat", "Tecle Enter em \"Desp. N Rateadas\" para incluir o item na lista (sobre a de mesmo "
                                    "código, se houver)."},
          std::pair{"MkVenc", "Tecle Enter em \"Vencimento\" para incluir a parcela na lista (sobre a de mesmo código, "
                              "se houver)."},
          std::pair{"MKVencDesp", "Tecle Enter em \"Vencimento\" para incluir a despesa na lista (sobre a de mesmo "
                                  "código, se houver)."}}) {
        QWidget* campo = Achar(f, nome);
        EXPECT_EQ(AvisoEnter(campo), QString::fromUtf8(aviso)) << nome;
        for (int i = 0; i < f->PageControl1->count(); ++i)
            if (f->PageControl1->widget(i)->isAncestorOf(campo))
                f->PageControl1->setCurrentIndex(i);
        if (!campo->isEnabled()) // the installments of an operation that books none
            continue;
        campo->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->StatusBar1->currentMessage(), QString::fromUtf8(aviso)) << nome;
    }
    chave->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->StatusBar1->currentMessage(), QString()) << "gone with the focus";
    f->QueryNF.Cancel();
    delete f;
}

// A typed entry saved: the invoice, its payable with a title per installment, its stock (blocked until released),
// the product's last entry and its tax rule; with the payables authorisation the payable waits without titles, and
// with the separate entry update the entry waits as "NA" with its stock blocked.
TEST_F(FormNFTest, ASavedEntryPostsItsPayableStockAndRule)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "update opnf set opnfcpr = 'S', opnfcv = 'S' where opnfcod = 500;"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcpr) values"
        " (513, 'DESCARGA', 'E', 'A', 'SE', 'G', 'S')");
    QPointer<TFormNF> f = abrir();
    // An entry given up before its save leaves no rule.
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    f->QueryNF.Cancel();
    EXPECT_EQ(valor("select count(*) from tribentr").toInt(), 0);

    const struct {
        bool autorizacao, separada;
        const char *conta, *parcela, *situacao;
        int titulos, bloqueado, movimentosBloqueio;
        bool despesa; // an unloading bill with a payable of its own among the other documents
    } casos[] = {
        {false, false, "A", "E", "SA", 3, 0, 2, true},
        {true, false, "P", "P", "SA", 0, 0, 2, true},
        {false, true, "A", "E", "NA", 3, 60, 1, false},
    };
    int numero = 1000;
    for (const auto& c : casos) {
        sql(QStringLiteral("update conf set confusaautorizacaocpag = '%1', confusaratualizentrada = '%2'")
                .arg(c.autorizacao ? 'S' : 'N')
                .arg(c.separada ? 'S' : 'N')
                .toUtf8()
                .constData());
        const double estoque = valor("select estqtde from est where estprocod = 100 and estempparcod = 1").toDouble();
        const int bloqueios = valor("select count(*) from estbloqmv").toInt();
        ++numero;
        nova(f, 500, "11222333000181");
        item(f, "100", "10", "100,00");
        cabecalho(f, numero, {{1, "33,34"}, {2, "33,33"}, {3, "33,33"}});
        if (c.despesa) {
            const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
            for (const auto& [edit, texto] : std::vector<std::pair<const char*, QString>>{
                     {"Edit3", "513"}, {"Edit4", "61"}, {"Edit5", QString::number(numero + 500)}, {"Edit6", "1"}, {"MKDEmi", hoje},
                     {"MKDSaid", hoje}, {"EditTCODCod", "1"}, {"Edit9", "15,00"}, {"MKVencDesp", hoje},
                     {"EditNFODObs", "DESCARGA DO CAMINHAO"}})
                Achar<QLineEdit>(f, edit)->setText(texto);
            f->IncluiDespesa();
            ASSERT_EQ(f->QueryNFOD.RecordCount(), 1);
        }
        Achar<QAbstractButton>(f, "tbGravar")->click();
        ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!")) << numero;
        const int nota = f->QueryNF[u"nfcod"].AsInteger();
        // The bill's payable is never held for authorisation; its title keeps the observation typed for it and
        // refers to the invoice's number.
        EXPECT_EQ(valor("select string_agg(cprmodg || ':' || cprsta || ':' || cprdocnum || ':' || docv::numeric(15,2) || "
                        "':' || doc_notafiscal || ':' || docobs, ' ') from cpr join cde on cdecprpgcprcod = cprcod and "
                        "cdecprpgcprempparcod = cprempparcod join doc on doccod = cdedoccod where cprmodg = 'OD' and "
                        "cprnfcod = " + QString::number(nota)),
                  c.despesa ? QStringLiteral("OD:A:%1:15.00:%2-1:DESCARGA DO CAMINHAO").arg(numero + 500).arg(numero)
                            : QString());
        EXPECT_EQ(valor("select nfsta from nf where nfcod = " + QString::number(nota)),
                  QString::fromLatin1(c.situacao));
        // Launched today, as the fiscal books select entries.
        EXPECT_EQ(valor("select (nfdlan = current_date and nfhlan is not null)::int from nf where nfcod = " +
                        QString::number(nota)),
                  QStringLiteral("1"));
        EXPECT_EQ(valor("select nfesituacao from nfe where nfenfcod = " + QString::number(nota)),
                  QStringLiteral("AUTORIZADO"));
        EXPECT_EQ(valor("select string_agg(nfiseq || ':' || nfinfnum || ':' || nfiprocod, ' ') from nfi where nfinfcod = " +
                        QString::number(nota)),
                  QString::number(1) + QLatin1Char(':') + QString::number(numero) + QStringLiteral(":100"));
        EXPECT_EQ(valor("select cprtipo || cprmodg || cprsta || cprvt from cpr where cprmodg = 'NF' and cprnfcod = " +
                        QString::number(nota)),
                  QStringLiteral("CPFNF") + QLatin1String(c.conta) + QStringLiteral("100.0000"));
        EXPECT_EQ(valor("select string_agg(trim(cprpgparc) || ' ' || cprpgsta, ', ' order by cprpgcod) from cprpg join "
                        "cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprmodg = 'NF' and "
                        "cprnfcod = " + QString::number(nota)),
                  QStringLiteral("1 / 3 %1, 2 / 3 %1, 3 / 3 %1").arg(QLatin1String(c.parcela)));
        EXPECT_EQ(valor("select count(*) || ' ' || coalesce(min(doc_notafiscal || ':' || docobs), '') from doc join cde "
                        "on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod join docs on docsdoccod = doccod and "
                        "docsdocsta = 'LA' where cprmodg = 'NF' and cprnfcod = " + QString::number(nota)),
                  c.titulos ? QStringLiteral("%1 %2:Lancamento automatico ref despesas entrada mercadoria")
                                  .arg(c.titulos)
                                  .arg(numero)
                            : QStringLiteral("0 "));
        // 10 bales of 6: every change in the product's movements.
        EXPECT_EQ(valor("select estqtde from est where estprocod = 100 and estempparcod = 1").toDouble(), estoque + 60);
        EXPECT_EQ(valor("select estqtdebloq from est where estprocod = 100 and estempparcod = 1").toDouble(), c.bloqueado);
        EXPECT_EQ(valor("select count(*) from estbloqmv").toInt() - bloqueios, c.movimentosBloqueio);
        EXPECT_EQ(valor("select count(*) from estmv where estmvdoccod = " + QString::number(numero)).toInt(), 1);
        EXPECT_EQ(valor("select estnfultentr || '/' || estforparcodultentr from est where estprocod = 100 and "
                        "estempparcod = 1"),
                  QString::number(numero) + QStringLiteral("/60"));
        EXPECT_EQ(valor("select count(*) from tribentr where tribentrprocod = 100 and tribentrforparcod = 60").toInt(), 1);
        EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsBrowse);
    }
    delete f;
}

// Deleting an entry: a pending one ("NA") after one question gives back its stock (the blocked with it), removes
// its payable and titles and resets the product's last entry it alone gave; an updated one needs a function 1 or 16
// and is refused while its stock is reserved or a title of its payable is settled, with nothing changed.
TEST_F(FormNFTest, DeletingAnEntryReversesItsSave)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "update opnf set opnfcpr = 'S', opnfcv = 'S' where opnfcod = 500;"
        "update conf set confusaratualizentrada = 'S'");
    const char* const estoque =
        "select estqtde || ' ' || estqtdebloq || ' ' || coalesce(estnfultentr, 0) from est where estprocod = 100 "
        "and estempparcod = 1";
    const QString antes = valor(estoque);
    QPointer<TFormNF> f = abrir();
    const auto gravar = [&](int numero, int operacao = 500) {
        nova(f, operacao, "11222333000181");
        item(f, "100", "10", "100,00");
        cabecalho(f, numero, {{1, "50,00"}, {2, "50,00"}});
        Achar<QAbstractButton>(f, "tbGravar")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!")) << numero;
        return f->QueryNF[u"nfcod"].AsInteger();
    };
    const int pendente = gravar(2001);
    EXPECT_EQ(valor(estoque), QStringLiteral("60.0000 60.0000 2001"));
    // Another workstation holds the stock row of a product the entry lacks: the deletion locks only its own.
    sql("begin; select 1 from est where estprocod = 101 and estempparcod = 1 for update");
    ExecutarComando(QStringLiteral("set lock_timeout = '2s'"));
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbExcluir")->click();
    ExecutarComando(QStringLiteral("reset lock_timeout"));
    sql("rollback");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Excluída."));
    const QString n = QString::number(pendente);
    EXPECT_EQ(valor("select nfsta from nf where nfcod = " + n), QStringLiteral("EX"));
    EXPECT_EQ(f->QueryNF[u"nfsta"].AsString().trimmed(), QStringLiteral("EX"));
    EXPECT_EQ(valor("select count(*) from cpr where cprnfcod = " + n), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from doc where doc_notafiscal = '2001'"), QStringLiteral("0"));
    EXPECT_EQ(valor(estoque), antes);
    EXPECT_EQ(valor("select string_agg(estmvnatcod || estmvqtde, ' ' order by estmvcod) from estmv where estmvdoccod = "
                    "2001"),
              QStringLiteral("E10.0000 S10.0000"));

    // Updated entries: released at their save.
    sql("update conf set confusaratualizentrada = 'N'");
    const struct {
        int funcao;
        const char* preparo;
        std::vector<int> respostas;
        const char* mensagem; // its beginning
    } recusas[] = {
        {5, "", {mrYes}, "Esta Nota Fiscal já foi atualizada!"},
        // a sale reserved the whole stock meanwhile
        {1, "select f_insert_estresmv(1, 100, 1, '', '', 1, 'E', 'G', estqtde, 'teste', 'teste', 0, 2) from est where "
            "estprocod = 100 and estempparcod = 1", {mrYes, mrYes},
         " O produto: 100 - ARROZ não possui quantidade disponível compatível com a quantidade do item na nota "
         "fiscal.\r\n Qtde. a ser excluída: 60\r\n Qtde. disponível em estoque: 0\r\n"},
        {16, "update doc set docsta = 'BA' where doc_notafiscal = '%1' and docparc like '1 /%'", {mrYes, mrYes},
         "A parcela 1 / 2 desta nota já foi baixada"},
    };
    int numero = 2010;
    for (const auto& r : recusas) {
        const int nota = gravar(++numero);
        sql(QStringLiteral("update fun set funfunccod = %1 where funparcod = 2; ").arg(r.funcao).toUtf8().constData());
        sql(QString::fromUtf8(r.preparo).replace(QStringLiteral("%1"), QString::number(numero)).toUtf8().constData());
        const QString depois = valor(estoque) + QLatin1Char(' ') +
                               valor("select count(*) from doc where doc_notafiscal = '" + QString::number(numero) + "'");
        for (int resposta : r.respostas)
            respostas.Responder(resposta);
        Achar<QAbstractButton>(f, "tbExcluir")->click();
        EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(r.mensagem)))
            << respostas.Ultima().mensagem.toStdString();
        EXPECT_EQ(valor("select nfsta from nf where nfcod = " + QString::number(nota)), QStringLiteral("SA"));
        EXPECT_EQ(valor(estoque) + QLatin1Char(' ') +
                      valor("select count(*) from doc where doc_notafiscal = '" + QString::number(numero) + "'"),
                  depois);
        sql("select f_corrige_res(1)");
    }
    // A released entry of an operation that keeps its goods blocked: deleting it gives the blocked stock back.
    sql("create temp table retida as select * from opnf where opnfcod = 500;"
        "update retida set opnfcod = 503, opnfbloqest = 'S'; insert into opnf select * from retida;"
        "update fun set funfunccod = 1 where funparcod = 2");
    const QString bloqueado = "select estqtdebloq from est where estprocod = 100 and estempparcod = 1";
    const QString antesBloqueio = valor(bloqueado);
    const int retida = gravar(++numero, 503);
    EXPECT_EQ(valor(bloqueado).toDouble(), antesBloqueio.toDouble() + 60);
    respostas.Responder(mrYes);
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbExcluir")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Excluída."));
    EXPECT_EQ(valor("select nfsta from nf where nfcod = " + QString::number(retida)), QStringLiteral("EX"));
    EXPECT_EQ(valor(bloqueado), antesBloqueio);
    delete f;
}

// Two cost-moving entries of the rice: deleting the later one puts the earlier one back as the product's last entry
// (this screen's own and the one an entry against an order keeps); deleting that one too leaves none.
TEST_F(FormNFTest, DeletingTheLatestEntryPutsTheOneBeforeBack)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "update opnf set opnfcpr = 'S', opnfcv = 'S' where opnfcod = 500;"
        "update conf set confusaratualizentrada = 'S'");
    const auto ultima = [this] {
        return valor("select coalesce(est_uenfnum::text, '-') || ',' || coalesce(trim(est_uenfserie), '-') || ',' ||"
                     " estqtdeue::numeric(15,0) || ',' || coalesce((current_date - estdue)::text, '-') || ' ' ||"
                     " coalesce(estnfultentr::text, '-') || ',' || estqtdeultentr::numeric(15,0) from est"
                     " where estprocod = 100 and estempparcod = 1");
    };
    QPointer<TFormNF> f = abrir();
    int notas[2] = {};
    for (int n : {0, 1}) {
        nova(f, 500, "11222333000181");
        item(f, "100", "10", "100,00");
        cabecalho(f, 3001 + n, {{1, "100,00"}});
        Achar<QAbstractButton>(f, "tbGravar")->click();
        ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
        notas[n] = f->QueryNF[u"nfcod"].AsInteger();
    }
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbExcluir")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Excluída."));
    EXPECT_EQ(ultima(), QStringLiteral("3001,1,60,0 3001,60")) << "the first entry's number, series, quantity, date";
    f->QueryNF.Open(notas[0]);
    f->QueryNFE.Open(notas[0]);
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbExcluir")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Excluída."));
    EXPECT_EQ(ultima(), QStringLiteral("-,-,0,- -,0")) << "the only entry gone";
    delete f;
}

// The item's ICMS situation and Simples Nacional codes come with the installation: a code typed is known by its
// description, and one outside the tables is not.
TEST_F(FormNFTest, TheItemTaxCodesAreLookedUpInTheNationalTables)
{
    const struct {
        const TLookup& lookup;
        QVariant codigo;
        const char* descricao; // '' when not a code
    } casos[] = {
        {Lookups::CSTICMS, QStringLiteral("060"), "ICMS cobrado anteriormente por substituição tributária"},
        {Lookups::CSTICMS, QStringLiteral("810"), "Tributada e com cobrança do ICMS por substituição tributária"},
        {Lookups::CSTICMS, QStringLiteral("960"), ""},
        {Lookups::CSTICMS, QStringLiteral("60"), ""},
        {Lookups::CSOSN, 102, "Tributada pelo Simples Nacional sem permissão de crédito"},
        {Lookups::CSOSN, 104, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.lookup.Existe(c.codigo), *c.descricao != 0) << c.codigo.toString().toStdString();
        EXPECT_EQ(c.lookup.Descricao(c.codigo), QString::fromUtf8(c.descricao)) << c.codigo.toString().toStdString();
    }
    QPointer<TFormNF> f = abrir();
    EXPECT_NE(f->findChild<QAbstractButton*>(QStringLiteral("bbCST")), nullptr);
    EXPECT_NE(f->findChild<QAbstractButton*>(QStringLiteral("bbCSOSN")), nullptr);
    delete f;
}

// The item's CFOP is an entry code of the supplier's origin: its state against the company's, abroad when it has no
// state or "EX". A new installation has the national table, and each return code it names is of the other nature
// and the same origin.
TEST_F(FormNFTest, TheItemCFOPIsAnEntryCodeOfTheSuppliersOrigin)
{
    sql("update par set parmuncod = 3550308 where parcod in (1, 60);" // São Paulo
        "update par set parmuncod = 3304557 where parcod = 61;"       // Rio de Janeiro
        "insert into par (parcod, pardes, parmuncod) values (62, 'EXPORTADORA', 9999999), (63, 'SEM ENDERECO', null)");
    const struct {
        int parceiro, cfop;
        bool aceito;
    } casos[] = {{60, 1102, true}, {60, 2102, false}, {60, 5102, false}, {61, 2102, true}, {61, 1102, false},
                 {62, 3102, true}, {62, 2102, false}, {63, 3102, true}, {63, 1102, false}};
    for (const auto& c : casos)
        EXPECT_EQ(Lookups::CFOPEntradaFornecedor.Existe(c.cfop, QVariantList{c.parceiro, 1}), c.aceito)
            << c.parceiro << " " << c.cfop;
    EXPECT_EQ(valor("select string_agg(cfopcod::text, ',') from cfop where cfop_devolucao is not null and not exists "
                    "(select 1 from cfop d where d.cfopcod = cfop.cfop_devolucao and d.cfopnat <> cfop.cfopnat and "
                    "d.cfoporig = cfop.cfoporig)"),
              QString());
    EXPECT_EQ(valor("select cfop_devolucao || ' ' || (select cfop_devolucao from cfop where cfopcod = 1102) from cfop "
                    "where cfopcod = 5102"),
              QStringLiteral("1202 5202"));

    QPointer<TFormNF> f = abrir();
    auto* bbCFOP = Achar<QAbstractButton>(f, "bbCFOP");
    // Without a supplier there is no origin: the list is refused.
    Achar<QAbstractButton>(f, "tbNovo")->click();
    f->QueryNF[u"nfopnfcod"].SetAsInteger(500);
    bbCFOP->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o fornecedor desta nota fiscal."));

    // The south supplier is in the company's state: another state's code typed opens the list of the state's entry
    // codes, and the one chosen is the item's.
    nova(f, 500, "11222333000181");
    int linhas = 0, doEstado = 0;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        linhas = l.QueryLoc.RecordCount();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            doEstado += l.QueryLoc[u"Código"].AsInteger() / 1000 == 1;
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Código"), 1403));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    const auto digitar = [&](const char* cfop) {
        f->EditCFOP->setFocus();
        QTest::keyClicks(f->EditCFOP, QString::fromLatin1(cfop));
        f->EditQtde->setFocus();
    };
    digitar("2102");
    EXPECT_GT(linhas, 0);
    EXPECT_EQ(doEstado, linhas);
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("1403"));

    // The north supplier is in another state: its code passes without a list.
    nova(f, 500, "33444555000172");
    f->EditCFOP->clear();
    digitar("2102");
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("2102"));
    f->QueryNF.Cancel();
    delete f;
}

// A freight expense of type "CF" among the documents holds the freight type where it is (when the company checks
// it); without the check it changes.
TEST_F(FormNFTest, AFreightExpenseOfTypeCFHoldsTheFreightType)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
        " (512, 'FRETE CF', 'E', 'A', 'CF', 'G'); update conf set conf_critica_tfrete = 'S'");
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    f->QueryNFOD.Append();
    f->QueryNFOD[u"nfodopnfcod"].SetAsInteger(512);
    f->QueryNFOD[u"nfodforparcod"].SetAsInteger(61);
    f->QueryNFOD[u"nfodnum"].SetAsInteger(5);
    f->QueryNFOD[u"nfodserie"].SetAsString(QStringLiteral("1"));
    f->QueryNFOD.Post();
    f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("F"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma "
                                                          "despesa do tipo frete em \"Outras Despesas.\""));
    EXPECT_EQ(f->QueryNF[u"nftipofrete"].AsString(), QStringLiteral("C"));
    sql("update conf set conf_critica_tfrete = 'N'");
    f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("F"));
    EXPECT_EQ(f->QueryNF[u"nftipofrete"].AsString(), QStringLiteral("F"));
    f->QueryNF.Cancel();
    delete f;
}

// A save failing at its last step (the blind check) leaves every table as it was and the entry as typed; once the
// fault is gone the next save writes each row once.
TEST_F(FormNFTest, AFailedSaveWritesNothingAndTheNextWritesOnce)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "update opnf set opnfcpr = 'S', opnfcv = 'S' where opnfcod = 500;"
        "update conf set confusaentradacega = 'S';"
        "create function teste_recusar() returns trigger language plpgsql as $$ begin raise exception "
        "'conferência indisponível'; end $$;"
        "create trigger recusar before insert on entrcega for each row execute function teste_recusar()");
    const QString antes = valor(kContagem);
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    cabecalho(f, 1234, {{1, "50,00"}, {2, "50,00"}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("conferência indisponível")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor(kContagem), antes);
    EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsEdit);
    EXPECT_EQ(f->EditContaCod->text(), QStringLiteral("901"));
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryCPRPg.RecordCount(), 2);

    sql("drop trigger recusar on entrcega; drop function teste_recusar()");
    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
    // nf, nfi, nfe, cpr, cprpg, doc, estmv, estbloqmv (blocked and released), tribentr, entrcega; the stock.
    EXPECT_EQ(acrescimos(antes), QStringLiteral("1 1 1 1 2 2 1 2 1 1 60"));
    delete f;
}

// Two workstations saving at once: the screen on the program's connection, the other workstation's entry on a
// second one, its stock moved through the stock functions with its rows locked in product order as the save locks
// them, and its transaction held open while the screen saves.
class FormNFDuasEstacoesTest : public FormNFTest {
protected:
    void SetUp() override
    {
        FormNFTest::SetUp();
        outra.Open(params());
    }
    void TearDown() override
    {
        outra.Rollback();
        outra.Close();
        FormNFTest::TearDown();
    }
    // The other workstation's entry of the south supplier's invoice `numero` (series 1), left uncommitted: its row
    // and, per product in the order given, two packages into stock.
    void outraEntrada(int numero, const QList<int>& produtos)
    {
        outra.StartTransaction();
        TravarEstoqueProdutos(outra, 1, produtos);
        for (int produto : produtos) {
            TEntradaEstoqueNota e;
            e.Empresa = 1;
            e.Produto = produto;
            e.Embalagem = produto == 100 ? 1 : 2;
            e.Multiplicador = produto == 100 ? 6 : 12;
            e.Quantidade = 2;
            e.StatusOperacao = QStringLiteral("GC");
            e.Rotina = QStringLiteral("Entrada de Mercadoria");
            e.Historico = QStringLiteral("LANCAMENTO ENTRADA DE MERCADORIA");
            e.Documento = numero;
            e.Usuario = 2;
            e.Parceiro = 60;
            e.Operacao = 500;
            EntrarEstoqueNotas(outra, {e});
        }
        ExecutarComando(outra,
                        QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, "
                                       "nftipoemissao) values (1, 60, :0, '1', 500, 'SA', 'T')"),
                        numero);
    }
    // Waits until `consulta` on the test's own connection counts a row, or `fim` is set; bounded.
    bool aguardar(const QString& consulta, const std::atomic<bool>& fim)
    {
        for (int i = 0; i < 3000 && !fim; ++i) {
            if (valor(consulta).toInt() > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static QString esperandoTrava(const QVariant& pid)
    {
        return QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'")
            .arg(pid.toInt());
    }
    TDatabase outra;
};

// The same supplier invoice saved on both: the other workstation's save holds the rice's stock row and its invoice
// row when the screen saves; the screen waits, then meets the unique key: "Nota Fiscal já cadastrada.", none of its
// rows written (its stock movement, payable, NF-e row, rule undone), the entry still in edit as typed.
TEST_F(FormNFDuasEstacoesTest, TheSameSupplierInvoiceIsSavedOnce)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "update opnf set opnfcpr = 'S' where opnfcod = 500");
    const QString antes = valor(kContagem);
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    cabecalho(f, 4101, {{1, "50,00"}, {2, "50,00"}});
    outraEntrada(4101, {100});
    const QVariant tela = AbrirConsultaValor(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> fim = false;
    std::thread confirmar([&] {
        aguardar(esperandoTrava(tela), fim);
        outra.Commit();
    });
    Achar<QAbstractButton>(f, "tbGravar")->click();
    fim = true;
    confirmar.join();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Fiscal já cadastrada."));
    // The other's invoice and its one movement of 2 bales of 6; nothing of the screen's.
    EXPECT_EQ(acrescimos(antes), QStringLiteral("1 0 0 0 0 0 1 0 0 0 12"));
    EXPECT_EQ(valor("select count(*) from nf where nfnum = 4101 and nfparcod = 60"), QStringLiteral("1"));
    EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsEdit);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryCPRPg.RecordCount(), 2);
    delete f;
}

// Two entries of the beans and the rice in opposite item orders: the screen (beans first) is held at its first
// stock movement while the other workstation (rice first) starts its save and waits; released, both are saved and
// the stock holds both. A save that locked its stock rows item by item would hold the beans while the other held
// the rice: a deadlock, one of them refused.
TEST_F(FormNFDuasEstacoesTest, OppositeItemOrdersAreBothSaved)
{
    const char* const estoque =
        "select string_agg(estprocod || ':' || estqtde, ' ' order by estprocod) from est where estprocod in (100, 101) "
        "and estempparcod = 1";
    const QString antes = valor(estoque);
    ASSERT_EQ(antes, QStringLiteral("100:0.0000 101:0.0000"));
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    respostas.ResponderDialogo([](QWidget& w) { // the beans' box
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Embalagem"), 2));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    item(f, "101", "1", "50,00");
    item(f, "100", "1", "50,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    cabecalho(f, 4201, {});
    // The screen's first movement waits on a lock the test holds.
    sql("create function teste_pausa() returns trigger language plpgsql as $$ begin perform "
        "pg_advisory_xact_lock_shared(7501); return new; end $$;"
        "create trigger pausa before insert on estmv for each row when (new.estmvdoccod = 4201) execute function "
        "teste_pausa();"
        "select pg_advisory_lock(7501)");
    const QVariant segunda = AbrirConsultaValor(outra, QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> fim = false;
    QString erro;
    std::thread estacao([&] {
        const bool pausada = aguardar(QStringLiteral("select count(*) from pg_locks where locktype = 'advisory' and "
                                                     "not granted"), fim);
        if (pausada) {
            std::thread salvar([&] {
                try {
                    outraEntrada(4202, {100, 101});
                    outra.Commit();
                } catch (const std::exception& e) {
                    erro = QString::fromUtf8(e.what());
                }
            });
            aguardar(esperandoTrava(segunda), fim);
            sql("select pg_advisory_unlock(7501)");
            salvar.join();
        } else {
            sql("select pg_advisory_unlock(7501)");
        }
    });
    Achar<QAbstractButton>(f, "tbGravar")->click();
    fim = true;
    estacao.join();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(valor("select string_agg(nfnum::text, ' ' order by nfnum) from nf"), QStringLiteral("4201 4202"));
    // The screen's bale of 6 and box of 12, the other's two of each.
    EXPECT_EQ(valor(estoque), QStringLiteral("100:18.0000 101:36.0000"));
    EXPECT_EQ(valor("select string_agg(estmvdoccod || ':' || estmvprocod, ' ' order by estmvdoccod, estmvprocod) "
                    "from estmv"),
              QStringLiteral("4201:100 4201:101 4202:100 4202:101"));
    delete f;
}

// An adjustment is valued at the product's real cost whatever was typed; another supplier's item of the same
// product gets that supplier's own expected cost; the freight bills' screen is not built yet.
TEST_F(FormNFTest, AdjustmentAtRealCostAndExpectedCostPerSupplier)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 501, "11222333000181");
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    f->EditQtde->setText(QStringLiteral("4"));
    f->EditValor->setText(QStringLiteral("999,00"));
    f->EditQtde->setFocus();
    QTest::keyClick(f->EditQtde, Qt::Key_Return);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfivl"].AsFloat(), 6 * 2.5 * 4); // multiplier x real cost x quantity

    // The south supplier's freight rule made 11,00 of the same item; the north supplier has none.
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    EXPECT_NEAR(f->QueryNFI[u"vlCusto"].AsFloat(), 11.0, 1e-9);
    nova(f, 500, "33444555000172");
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_NEAR(f->QueryNFI[u"vlCusto"].AsFloat(), 10.0, 1e-9);

    f->QueryNF.Cancel();
    Achar<QAbstractButton>(f, "tbEntradaFrete")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, MensagemTelaNaoConstruida(QStringLiteral("Conhecimento de Frete")));
    delete f;
}

} // namespace

namespace {

// A customer return: the party is a client found by its CNPJ, the multiplier the packaging's own, a product without
// price in the client's book (the company's default, the installation's) keeps the typed value, and the item is
// carried to the main packaging - also from a packaging below one unit.
TEST_F(FormNFTest, ACustomerReturnGoesToTheMainPackaging)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 502, "44555666000110");
    EXPECT_EQ(f->LabelFor->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 70);
    EXPECT_TRUE(f->GroupNFDev->isVisible());
    item(f, "102", "4", "10,00");
    EXPECT_TRUE(respostas.TextosMensagens().contains(
        QStringLiteral("Esse produto não está precificado para o livro desse cliente.\r\nLivro: 10 LIVRO PADRÃO")));
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    TDataSet& i = f->QueryNFI;
    EXPECT_EQ(i[u"nfiuvemult"].AsFloat(), 0.5);
    EXPECT_EQ(i[u"nfivl"].AsFloat(), 10);
    EXPECT_EQ(i[u"nfiuvecod"].AsInteger(), 6);
    EXPECT_EQ(i[u"nfipuvecod"].AsInteger(), 5);
    EXPECT_EQ(i[u"nfipqtde"].AsFloat(), 48); // 4 / 0,5 x 6
    EXPECT_NEAR(i[u"nfipvlunit"].AsFloat(), 10.0 / 48, 1e-12);
    EXPECT_EQ(i[u"nfiuvenf"].AsString(), QStringLiteral("V"));
    EXPECT_EQ(i[u"nfibasedebcred"].AsFloat(), 2.5);

    // The sale invoice the return refers to: found, it gives its representative; not found, the group is emptied.
    sql("insert into par (parcod, pardes) values (7, 'VENDEDOR UM'); insert into rca (rcaparcod) values (7);"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values (600, 'VENDA', 'S', 'A',"
        " 'VE', 'G');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfrcaparcod) values"
        " (90, 1, 70, 321, '1', 600, 'SA', 7)");
    f->QueryNF[u"nfdevolnum"].SetAsInteger(321);
    f->QueryNF[u"nfdevolserie"].SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(f->ValidarNotaDevolucao());
    EXPECT_EQ(f->QueryNF[u"nfdevolnfcod"].AsInteger(), 90);
    EXPECT_EQ(f->QueryNF[u"nfrcaparcod"].AsInteger(), 7);
    // The reason and the representative by their codes; a reason handling damage says where the items go.
    sql("insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria) values"
        " (4, 'AVARIA NO TRANSPORTE', 2.5, 'S');"
        "insert into par (parcod, pardes, parsit) values (8, 'VENDEDOR DOIS', 'A'); insert into rca (rcaparcod) values (8)");
    Redigitar(Achar<QLineEdit>(f, "DBEdit25"), QStringLiteral("4"));
    Redigitar(Achar<QLineEdit>(f, "DBEditRca"), QStringLiteral("8"));
    Achar<QWidget>(f, "Mnfobs")->setFocus();
    EXPECT_EQ(f->QueryNF[u"nfmotivdevolnfcod"].AsInteger(), 4);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditTDVNFDes")->text(), QStringLiteral("AVARIA NO TRANSPORTE"));
    EXPECT_TRUE(respostas.TextosMensagens().contains(
        QStringLiteral("Foi selecionado um \"Motivo de devolução\" com a função de avaria selecionada.\r\nTodos os "
                       "produtos serão laçados com o estoque \"Pendente\".")));
    EXPECT_EQ(f->QueryNF[u"nfrcaparcod"].AsInteger(), 8);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditRcaDes")->text(), QStringLiteral("VENDEDOR DOIS"));
    f->QueryNF[u"nfdevolserie"].SetAsString(QStringLiteral("2"));
    EXPECT_FALSE(f->ValidarNotaDevolucao());
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Não foi possível encontrar a nota de saída informada.\r\nSta.Operação : G\r\nNúmero  : 321\r\n"
                       "Série   : 2\r\nParceiro: 70 - MERCADO CLIENTE LTDA\r\nEmpresa : 1 - ")));
    EXPECT_TRUE(f->QueryNF[u"nfdevolnum"].IsNull());
    EXPECT_TRUE(f->QueryNF[u"nfrcaparcod"].IsNull());
    f->QueryNF.Cancel();
    delete f;
}

// The pictures of docs/goods.md (TAVOREN_CAPTURA): an entry's header, then its items.
class FormNFFotoTest : public FormNFTest {
protected:
    TFormNF* entrada()
    {
        auto* f = abrir();
        f->resize(1200, 760);
        nova(f, 500, "11222333000181");
        f->QueryNF[u"nfnum"].SetAsInteger(1234);
        f->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
        f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        f->QueryNF[u"nfvlpro"].SetAsFloat(155);
        f->QueryNF[u"nfvl"].SetAsFloat(100);
        item(f, "100", "10", "100,00");
        respostas.ResponderDialogo([](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            l.QueryLoc.Locate(QStringLiteral("Embalagem"), 2);
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        item(f, "101", "2", "55,00");
        return f;
    }
};

TEST_F(FormNFFotoTest, PictureHeader)
{
    auto* f = entrada();
    f->PageControl1->setCurrentIndex(0);
    FotografarTela(f, {"PageControl1", 0, {{"DBEditNFNum", QStringLiteral("1234")}, {"DBEditNFSerie", QStringLiteral("1")},
                                           {"EditForDes", QStringLiteral("FORNECEDOR SUL LTDA")},
                                           {"DBEdit2", QStringLiteral("100,00")}}});
    delete f;
}

TEST_F(FormNFFotoTest, PictureItems)
{
    auto* f = entrada();
    f->PageControl1->setCurrentIndex(2);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 2, .Textos = {{"DBGrid2[0,0]", "100"}, {"LabelTotalDespNaoRateadas", "Despesas Não Rateadas"}}});
    delete f;
}

// The other tabs of an entry: a freight bill among its documents, two installments, and the comparison with a
// purchase order that has a product the entry lacks and no installments.
class FormNFAbasFotoTest : public FormNFTest {
protected:
    TFormNF* entrada()
    {
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnftrat) values"
            " (511, 'CONHECIMENTO DE FRETE', 'E', 'A', 'CT', 'G', 'G');"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "update opnf set opnfcpr = 'S', opnfcped = 'S' where opnfcod = 500;"
            "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pcdtprog) values (900, 1, 60, 500, "
            "'AA', current_date);"
            // product 100 in the supplier's boxes of 6 at 10,00 a box
            "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvemult, pciqtde, pcivl, pcivlun)"
            " values (900, 1, 100, 1, 6, 10, 10, 1.6667), (900, 1, 102, 5, 1, 4, 2.5, 2.5)");
        auto* f = abrir();
        f->resize(1200, 760);
        nova(f, 500, "11222333000181");
        f->QueryNF[u"nfpccod"].SetAsInteger(900);
        item(f, "100", "10", "100,00");
        const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
        for (const auto& [edit, texto] : std::vector<std::pair<const char*, QString>>{
                 {"Edit3", "511"}, {"Edit4", "61"}, {"Edit5", "4521"}, {"Edit6", "1"}, {"MKDEmi", hoje},
                 {"MKDSaid", hoje}, {"EditTCODCod", "1"}, {"Edit9", "35,00"}, {"MKVencDesp", hoje}})
            Achar<QLineEdit>(f, edit)->setText(texto);
        f->IncluiDespesa();
        EXPECT_EQ(f->QueryNFOD.RecordCount(), 1);
        f->QueryNF[u"nfvl"].SetAsFloat(100);
        const QDate dia = ObterDataHoraServidor().date();
        for (int p : {1, 2}) {
            Achar<QLineEdit>(f, "EditCprpgCod")->setText(QString::number(p));
            Achar<QLineEdit>(f, "EditTCCod")->setText(QStringLiteral("1"));
            Achar<QLineEdit>(f, "EditCprpgValor")->setText(QStringLiteral("50,00"));
            Achar<QLineEdit>(f, "MkVenc")->setText(dia.addDays(30 * p).toString(QStringLiteral("dd/MM/yyyy")));
            f->IncluiCondicoes();
        }
        EXPECT_EQ(f->QueryCPRPg.RecordCount(), 2);
        return f;
    }
    void fotografar(const TRetrato& retrato)
    {
        auto* f = entrada();
        f->PageControl1->setCurrentIndex(retrato.Aba);
        FotografarTela(f, retrato);
        f->QueryNF.Cancel();
        delete f;
    }
};

// The freight bill among the documents, with the documents' total.
TEST_F(FormNFAbasFotoTest, PictureExpenses)
{
    fotografar({"PageControl1", 1, {{"DBGrid1[0,0]", QStringLiteral("CONHECIMENTO DE FRETE")}, {"lbTotalNFOD", QStringLiteral("35,00")}}});
}

// Two installments of 50,00 and their total.
TEST_F(FormNFAbasFotoTest, PictureInstallments)
{
    fotografar({"PageControl1", 3, {{"DBGridCP[1,0]", QStringLiteral("2")}, {"lbTotalParcelas", QStringLiteral("100,00")}, {"lbDifTotalNF", QStringLiteral("0,00")}}});
}

TEST_F(FormNFAbasFotoTest, PictureCheckAgainstTheOrder)
{
    auto* f = entrada();
    EXPECT_FALSE(f->ValidarEntradaPedido());
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("ENTRADA PENDENTE! (3 pendência(s))")));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 5, .Textos = {{"PanelTitulo", "ENTRADA DE MERCADORIA [v25.02.19.01]"}, {"bbValidar", "Validar"}}});
    f->QueryNF.Cancel();
    delete f;
}

} // namespace

namespace {

// An item row put straight into the entry's cache (its post runs the item's checks and the taxation check).
void linha(TFormNF* f, int produto, int embalagem, double valor, double aliqICMS = 12, double despNRat = 0)
{
    TDataSet& i = f->QueryNFI;
    i.Append();
    i[u"nfiprocod"].SetAsInteger(produto);
    i[u"nfiuvecod"].SetAsInteger(embalagem);
    i[u"nfiqtde"].SetAsFloat(1);
    i[u"nfiuvemult"].SetAsFloat(1);
    i[u"nfivl"].SetAsFloat(valor);
    i[u"nfibcicms"].SetAsFloat(valor);
    i[u"nfialiqicms"].SetAsFloat(aliqICMS);
    i[u"nficfopcod"].SetAsInteger(1102);
    i[u"nficstcod"].SetAsString(QStringLiteral("000"));
    i[u"nfivldespnrat"].SetAsFloat(despNRat);
    i.Post();
}

// The item panel's taxes: a fixed amount per unit, a base above the value, PIS/COFINS from the configuration (the
// product's CST as bought, or the operation's own), and the taxation check against the entry tax rules - the first
// entry's rule created only by the save's routine, a later rate brought into line; returns never checked.
TEST_F(FormNFTest, ItemTaxesAndTheTaxationCheck)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    const struct {
        const char *qtde, *valor, *base, *aliquota, *pauta, *icms, *outros;
    } painel[] = {
        {"10", "100,00", "100,00", "12", "150", "15,00", "0,00"}, // the amount per unit, whatever the rate
        {"10", "100,00", "60,00", "12", "", "7,20", "40,00"},
        {"10", "100,00", "120,00", "12", "", "14,40", "0,00"},    // never a negative "other"
    };
    for (const auto& c : painel) {
        f->EditQtde->setText(QString::fromLatin1(c.qtde));
        f->EditValor->setText(QString::fromLatin1(c.valor));
        f->EditBCICMS->setText(QString::fromLatin1(c.base));
        f->EditAliqICMS->setText(QString::fromLatin1(c.aliquota));
        Achar<QLineEdit>(f, "EditPautaICMS")->setText(QString::fromLatin1(c.pauta));
        f->EditAliqICMSExit();
        EXPECT_EQ(f->EditVLICMS->text(), QString::fromUtf8(c.icms)) << c.base << " " << c.pauta;
        EXPECT_EQ(f->EditVlOutros->text(), QString::fromUtf8(c.outros)) << c.base << " " << c.pauta;
    }
    f->EditAliqICMSExit();
    f->EditQtde->clear();

    // The first entry: PIS/COFINS of the CST the product enters with, and no rule written by the post.
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"nficstpiscofinscod"].AsString(), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlpis"].AsFloat(), 1.65);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlcofins"].AsFloat(), 7.6);
    EXPECT_EQ(linhas("select count(*) from tribentr"), QStringLiteral("0"));
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("*** Produto ARROZ (cod:100) contem divergências de tributação.")));
    f->CadastrarTributacaoItens();
    EXPECT_EQ(linhas("select tribentrempparcod, tribentrprocod, tribentrforparcod, tribentropnfcod, tribentraliqicms, "
                     "tribentrcfopcod, tribentrcsticms from tribentr"),
              QStringLiteral("1,100,60,500,12.0000,1102,000"));
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("** Tributação cadastrada com sucesso **")));

    // A later entry at 18 % takes the configured 12 % on a base of the item's value.
    nova(f, 500, "11222333000181");
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    f->EditQtde->setText(QStringLiteral("10"));
    f->EditValor->setText(QStringLiteral("100,00"));
    f->EditValorExit(); // the last entry is only in the cache: nothing to prefill
    f->EditCST->setText(QStringLiteral("000"));
    f->EditCFOP->setText(QStringLiteral("1102"));
    f->EditBCICMS->setText(QStringLiteral("90,00"));
    f->EditAliqICMS->setText(QStringLiteral("18"));
    f->EditAliqICMSExit();
    f->EditDespNRat->setFocus();
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("** %ICMS 18 informada e 12 configurada.")));
    EXPECT_EQ(f->QueryNFI[u"nfialiqicms"].AsFloat(), 12);
    EXPECT_EQ(f->QueryNFI[u"nfibcicms"].AsFloat(), 100);
    EXPECT_EQ(f->QueryNFI[u"nfivlicms"].AsFloat(), 12);
    EXPECT_EQ(f->QueryNFI[u"nfialiqicmsentr"].AsFloat(), 18);

    // An operation with its own PIS/COFINS gives them to every product.
    sql("update opnf set opnfpiscofins = 'S', opnfpis_cst = '70', opnfpis = 1, opnfcofins = 3 where opnfcod = 500");
    f->QueryNFI.Edit();
    f->CalcularPisCofinsItem(f->QueryNFI, f->LerPisCofinsEntrada({100}).value(100));
    EXPECT_EQ(f->QueryNFI[u"nficstpiscofinscod"].AsString(), QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlcofins"].AsFloat(), 3);
    f->QueryNFI.Cancel();
    // Without any, the item is refused.
    sql("update opnf set opnfpiscofins = 'N' where opnfcod = 500; update est set estcstpiscofinscod = null where "
        "estprocod = 101");
    // One read for several products gives each its own.
    const QHash<int, QVariantList> pisCofins = f->LerPisCofinsEntrada({100, 101});
    EXPECT_THROW(f->ValidarCSTPisCofins(pisCofins.value(101), 101), std::runtime_error);
    EXPECT_NO_THROW(f->ValidarCSTPisCofins(pisCofins.value(100), 100));
    f->QueryNF.Cancel();

    // A customer return is never checked against the rules.
    nova(f, 502, "44555666000110");
    item(f, "102", "4", "10,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_FALSE(f->Relatorio().join(QString()).contains(QStringLiteral("Produto")));
    f->QueryNF.Cancel();
    delete f;
}

// The apportionment's shares rounded one by one, the partial documents against the items, a document typed on the
// panel (one already lodged refused), the installments replaced and renumbered, and the header's totals compared as
// money.
TEST_F(FormNFTest, ExpensesInstallmentsAndTotals)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnftrat) values"
        " (510, 'SERVICO PARCIAL', 'E', 'A', 'SE', 'G', 'P'), (511, 'FRETE GERAL', 'E', 'A', 'CT', 'G', 'G');"
        "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "update opnf set opnfcpr = 'S' where opnfcod = 500");
    QPointer<TFormNF> f = abrir();
    const struct {
        std::vector<double> itens;
        double produtos;
        const char* fretes;
    } rateios[] = {{{100, 200, 300}, 600, "1,67 3,33 5,00"}, {{100, 100, 100}, 300, "3,33 3,33 3,33"}};
    for (const auto& r : rateios) {
        nova(f, 500, "11222333000181");
        int produto = 100;
        for (double v : r.itens)
            linha(f, produto++, 1, v);
        f->QueryNF[u"nfvlpro"].SetAsFloat(r.produtos);
        f->QueryNF[u"nfvlfrete"].SetAsFloat(10);
        f->RatearDespesasItens();
        QStringList fretes;
        for (f->QueryNFI.First(); !f->QueryNFI.Eof(); f->QueryNFI.Next())
            fretes << FormatFloat(QStringLiteral("#0.00"), f->QueryNFI[u"nfivlfrete"].AsFloat());
        EXPECT_EQ(fretes.join(QLatin1Char(' ')), QString::fromLatin1(r.fretes));
    }

    // A partial document of 50,00 typed on the panel against items of 49,99 not apportioned.
    nova(f, 500, "11222333000181");
    linha(f, 100, 1, 100, 12, 49.99);
    sql("insert into nfod (nfodnfempparcod, nfodforparcod, nfodnum, nfodserie, nfodvc, nfodnfcod) values"
        " (1, 61, 77, '1', 10, 5)");
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    const auto despesa = [&](const char* operacao, const char* fornecedor, const char* numero) {
        Achar<QLineEdit>(f, "Edit3")->setText(QString::fromLatin1(operacao));
        Achar<QLineEdit>(f, "Edit4")->setText(QString::fromLatin1(fornecedor));
        Achar<QLineEdit>(f, "Edit5")->setText(QString::fromLatin1(numero));
        Achar<QLineEdit>(f, "Edit6")->setText(QStringLiteral("1"));
        f->Edit6Exit();
        for (const char* d : {"MKDEmi", "MKDSaid", "MKVencDesp"})
            Achar<QLineEdit>(f, d)->setText(hoje);
        Achar<QLineEdit>(f, "EditTCODCod")->setText(QStringLiteral("1"));
        Achar<QLineEdit>(f, "Edit9")->setText(QStringLiteral("50,00"));
        f->IncluiDespesa();
    };
    despesa("510", "61", "77"); // lodged already: the series is cleared, the document refused
    EXPECT_TRUE(respostas.TextosMensagens().contains(QStringLiteral("Despesa já lançada no Sistema.")));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a série da nota fiscal."));
    EXPECT_EQ(f->QueryNFOD.RecordCount(), 0);
    despesa("510", "61", "78");
    ASSERT_EQ(f->QueryNFOD.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFOD[u"nfodobs_1"].AsString(), QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    EXPECT_EQ(total(f, "lbTotalNFOD"), QStringLiteral("50,00"));
    try {
        f->ValidarDespesasNaoRateadas();
        ADD_FAILURE() << "49,99 against 50,00 passed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Erro no lançamento das despesas não rateadas.\r\nValor "
                                                              "Despesas dos Itens:49,99\r\nValor Despesas Lançado  :50,00"));
    }
    // A general document without items.
    f->QueryNFI.First();
    f->QueryNFI.Delete();
    f->QueryNFOD.Edit();
    f->QueryNFOD[u"nfodopnfcod"].SetAsInteger(511);
    f->QueryNFOD.Post();
    try {
        f->ValidarDespesasNaoRateadas();
        ADD_FAILURE() << "a general document without items passed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("É necessário itens para se lançar despesas rateadas!"));
    }
    EXPECT_TRUE(f->ExisteDespesaConhecimento());

    // Installments: number 1 typed again replaces its value; then renumbered by due date.
    f->QueryNF[u"nfvl"].SetAsFloat(100);
    const QDate dia = ObterDataHoraServidor().date();
    const auto parcela = [&](const char* numero, const char* valor, int dias) {
        Achar<QLineEdit>(f, "EditCprpgCod")->setText(QString::fromLatin1(numero));
        Achar<QLineEdit>(f, "EditTCCod")->setText(QStringLiteral("1"));
        Achar<QLineEdit>(f, "EditCprpgValor")->setText(QString::fromLatin1(valor));
        Achar<QLineEdit>(f, "MkVenc")->setText(dia.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        f->IncluiCondicoes();
    };
    parcela("1", "60,00", 60);
    parcela("1", "50,00", 60);
    EXPECT_EQ(total(f, "lbTotalParcelas"), QStringLiteral("50,00"));
    parcela("2", "49,99", 30);
    EXPECT_EQ(total(f, "lbDifTotalNF"), QStringLiteral("0,01"));
    ASSERT_EQ(f->QueryCPRPg.RecordCount(), 2);
    QStringList ordem;
    for (f->QueryCPRPg.First(); !f->QueryCPRPg.Eof(); f->QueryCPRPg.Next())
        ordem << f->QueryCPRPg[u"cprpgcod"].AsString() + QLatin1Char(':') +
                     FormatFloat(QStringLiteral("#0.00"), f->QueryCPRPg[u"cprpgv"].AsFloat());
    EXPECT_EQ(ordem.join(QLatin1Char(' ')), QStringLiteral("1:49,99 2:50,00"));
    EXPECT_EQ(f->QueryCPRPg[u"cprpgsta"].AsString().trimmed(), QStringLiteral("E"));
    EXPECT_THROW(f->ValidarTotalParcelas(), std::runtime_error);
    f->QueryNF[u"nfvl"].SetAsFloat(99.99);
    EXPECT_NO_THROW(f->ValidarTotalParcelas());

    // The header's IPI against its items': the same money passes, a cent off names its label.
    linha(f, 100, 1, 100);
    f->QueryNF[u"nfvlpro"].SetAsFloat(100);
    f->QueryNF[u"nfbcicms"].SetAsFloat(100);
    f->QueryNF[u"nfvlipi"].SetAsFloat(10);
    for (double ipi : {10.004, 10.006}) {
        f->QueryNFI.Edit();
        f->QueryNFI[u"nfivlipi"].SetAsFloat(ipi);
        f->QueryNFI.Post();
        if (ipi < 10.005) {
            EXPECT_NO_THROW(f->ValidarTotaisCabecalho());
            continue;
        }
        try {
            f->ValidarTotaisCabecalho();
            ADD_FAILURE() << "10,006 passed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Campo :Vl. IPI. Valor do cabeçalho difere do somatório "
                                                                  "dos ítens.\r\nVl. Cab. :10,00\r\nVl. Itens:10,01\r\n"));
        }
    }
    f->QueryNF.Cancel();
    delete f;
}

// The purchase order: the unit price with IPI within the closing margins, an order due tomorrow refused, and one
// quantity off the order one pendency of the comparison.
TEST_F(FormNFTest, EntryAgainstItsPurchaseOrder)
{
    const QDate hoje = ObterDataHoraServidor().date();
    operacaoComPedido();
    sql(QStringLiteral("update conf set confmfitemaitemmin = 5, confmfitemaitemmax = 2 where confempparcod = 1;"
                       "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pcdtprog, pctipofrete) values"
                       " (900, 1, 60, 503, 'AA', '%1', 'F'), (901, 1, 60, 503, 'AA', '%2', 'C');"
                       // 10 of the supplier's boxes of 6 at 10,00 a unit
                       "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvemult, pciqtde, pcivl,"
                       " pcivlun, pcivlunipi) values (900, 1, 100, 1, 6, 10, 60, 10, 1)")
            .arg(hoje.toString(Qt::ISODate), hoje.addDays(1).toString(Qt::ISODate))
            .toUtf8()
            .constData());
    QPointer<TFormNF> f = abrir();
    nova(f, 503, "11222333000181");
    f->QueryNF[u"nfpccod"].SetAsInteger(901);
    f->DBEditPedExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esta nota não pode ser entregue antecipadamente."));
    EXPECT_TRUE(f->QueryNF[u"nfpccod"].IsNull());
    f->QueryNF[u"nfpccod"].SetAsInteger(900);
    f->DBEditPedExit();
    EXPECT_EQ(f->QueryNF[u"nftipofrete"].AsString(), QStringLiteral("F"));

    const struct {
        const char* ipi;       // 10 units of 100,00: the unit with IPI is 10 + ipi / 10
        const char* pergunta;  // '' silent
    } margens[] = {
        {"5,00", ""},
        {"4,00", "O valor do Item está abaixo da margem de fechamento!\r\nValor no pedido: 11,00\r\nValor aceitável: "
                 "10,45\r\nValor na Nota  : 10,40\r\nDeseja continuar mesmo assim?"},
        {"12,30", "O valor do Item está acima da margem de fechamento!\r\nValor no pedido: 11,00\r\nValor aceitável: "
                  "11,22\r\nValor na Nota  : 11,23\r\nDeseja continuar mesmo assim?"},
    };
    f->Edit10->setText(QStringLiteral("100"));
    f->EditMult->setText(QStringLiteral("1"));
    f->EditQtde->setText(QStringLiteral("10"));
    f->EditValor->setText(QStringLiteral("100,00"));
    for (const auto& m : margens) {
        const qsizetype antes = respostas.TextosMensagens().size();
        f->EditVLIPI->setText(QString::fromLatin1(m.ipi));
        if (*m.pergunta) {
            respostas.Responder(mrNo);
            EXPECT_THROW(f->ValidarItemPedido(), std::runtime_error) << m.ipi;
            EXPECT_EQ(respostas.TextosMensagens().mid(antes), QStringList{QString::fromUtf8(m.pergunta)});
        } else {
            EXPECT_NO_THROW(f->ValidarItemPedido());
            EXPECT_EQ(respostas.TextosMensagens().size(), antes);
        }
    }
    f->EditVLIPI->clear();
    // Typed through the panel in the supplier's boxes of 6: 10,00 a unit is below the margin, and the clerk goes on.
    respostas.Responder(mrYes);
    item(f, "100", "10", "600,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);

    // The entry matches its order; one quantity off is one pendency and stops the save.
    EXPECT_TRUE(f->ValidarEntradaPedido());
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("ENTRADA CONFERE COM PEDIDO DE COMPRA!")));
    f->QueryNFI.Edit();
    f->QueryNFI[u"nfiqtde"].SetAsFloat(9);
    f->QueryNFI.Post();
    EXPECT_FALSE(f->ValidarEntradaPedido());
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("* ARROZ: qtde de entrada (9) difere da qtde pedida (10)")));
    EXPECT_TRUE(f->Relatorio().contains(QStringLiteral("ENTRADA PENDENTE! (1 pendência(s))")));
    EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), QStringLiteral("Validar entrada"));
    f->QueryNF.Cancel();
    delete f;
}

// The order holds units, or boxes of its own multiplier, at its price per unit (kept to four decimals); the invoice
// typed in boxes of 12 is checked in those units, with the new installation's margins of none: the same unit price
// is silent, a dearer one and a box beyond the order ask. The comparison with the order ("Validar entrada") counts
// the same units: a note in other packages than the order's matches it, ten units against ten boxes do not.
TEST_F(FormNFTest, AnItemInBoxesAgainstAnOrderInUnits)
{
    operacaoComPedido();
    sql("insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete) values"
        " (902, 1, 60, 503, 'AA', 'C');"
        "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pcivl, pcivlun) values"
        " (902, 1, 101, 1, 0, 0, 0)");
    QPointer<TFormNF> f = abrir();
    nova(f, 503, "11222333000181");
    f->QueryNF[u"nfpccod"].SetAsInteger(902);
    f->DBEditPedExit();

    const QString acima = QStringLiteral("O valor do Item está acima da margem de fechamento!\r\nValor no pedido: 6,90\r\n"
                                         "Valor aceitável: 6,90\r\nValor na Nota  : 7,50\r\nDeseja continuar mesmo assim?");
    const QString excede = QStringLiteral("Este item excede a quantidade pedida:%1\r\nDeseja continuar mesmo assim?");
    const auto qtde = [](const char* nota, const char* pedido) {
        return QStringLiteral("* FEIJAO: qtde de entrada (%1) difere da qtde pedida (%2)")
            .arg(QLatin1String(nota), QLatin1String(pedido));
    };
    const auto valor = [](const char* nota, const char* pedido) {
        return QStringLiteral("* FEIJAO: valor de entrada (%1) difere do valor pedido (%2)")
            .arg(QLatin1String(nota), QLatin1String(pedido));
    };
    const struct {
        double multPedido, qtdePedida, vlunPedido; // the order: packages of multPedido units, the price of a unit
        const char *mult, *qtde, *valor;           // the invoice's item
        QString pergunta;                          // empty: silent
        QStringList divergencias;                  // of "Validar entrada"; none: the entry matches
    } casos[] = {
        {1, 120, 6.90, "12", "10", "828,00", {}, {}}, // 120 units at 6,90
        {1, 120, 6.90, "12", "10", "900,00", acima, {valor("900,00", "828,00")}},
        {1, 120, 6.90, "12", "11", "910,80", excede.arg(QStringLiteral("120")),
         {qtde("11", "120"), valor("910,80", "828,00")}},
        {1, 120, 6.90, "1", "120", "828,00", {}, {}},
        {12, 10, 6.90, "1", "120", "828,00", {}, {}}, // the order in boxes, the invoice in units
        {12, 10, 6.90, "1", "121", "834,90", excede.arg(QStringLiteral("10")),
         {qtde("121", "10"), valor("834,90", "828,00")}},
        {12, 10, 6.90, "1", "10", "69,00", {}, {qtde("10", "10"), valor("69,00", "828,00")}}, // 10 units, not boxes
        {12, 10, 2.1583, "12", "10", "259,00", {}, {}}, // a box of 25,90 is 2,158333... a unit
    };
    f->Edit10->setText(QStringLiteral("101"));
    for (const auto& c : casos) {
        sql(QStringLiteral("update pci set pciuvemult = %1, pciqtde = %2, pcivl = %3, pcivlun = %4 where pcipccod = 902")
                .arg(c.multPedido)
                .arg(c.qtdePedida)
                .arg(c.vlunPedido * c.multPedido)
                .arg(c.vlunPedido)
                .toUtf8()
                .constData());
        f->EditMult->setText(QString::fromLatin1(c.mult));
        f->EditQtde->setText(QString::fromLatin1(c.qtde));
        f->EditValor->setText(QString::fromLatin1(c.valor));
        const qsizetype antes = respostas.TextosMensagens().size();
        if (c.pergunta.isEmpty()) {
            EXPECT_NO_THROW(f->ValidarItemPedido()) << c.qtde << " x " << c.mult << " " << c.valor;
            EXPECT_EQ(respostas.TextosMensagens().mid(antes), QStringList{}) << c.qtde << " x " << c.mult << " " << c.valor;
        } else {
            respostas.Responder(mrNo);
            EXPECT_THROW(f->ValidarItemPedido(), std::runtime_error) << c.qtde << " x " << c.mult << " " << c.valor;
            EXPECT_EQ(respostas.TextosMensagens().mid(antes), QStringList{c.pergunta}) << c.qtde << " x " << c.mult;
        }

        // The same item in the entry, compared with the whole order.
        TDataSet& i = f->QueryNFI;
        if (i.IsEmpty()) {
            i.Append();
            i[u"nfiprocod"].SetAsInteger(101);
            i[u"nfiuvecod"].SetAsInteger(2);
            i[u"nficfopcod"].SetAsInteger(1102);
            i[u"nficstcod"].SetAsString(QStringLiteral("000"));
        } else
            i.Edit();
        const auto numero = [](const char* t) {
            return QString::fromLatin1(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        i[u"nfiuvemult"].SetAsFloat(numero(c.mult));
        i[u"nfiqtde"].SetAsFloat(numero(c.qtde));
        i[u"nfivl"].SetAsFloat(numero(c.valor));
        i.Post();
        const bool confere = f->ValidarEntradaPedido();
        QStringList divergencias;
        for (const QString& l : f->Relatorio())
            if (l.startsWith(QLatin1String("* ")))
                divergencias << l;
        EXPECT_EQ(divergencias, c.divergencias) << c.qtde << " x " << c.mult << " " << c.valor;
        EXPECT_EQ(confere, c.divergencias.isEmpty()) << c.qtde << " x " << c.mult << " " << c.valor;
    }
    f->QueryNF.Cancel();
    delete f;
}

// "&Imprimir" of a saved entry as the report: the supplier's delivery address when it is also a customer, the freight
// type of the entry, its user and the date line of the company's city; the installments from the screen's own list.
TEST_F(FormNFTest, PrintingTheEntryAsTheReport)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
        "insert into fun (funparcod, funempparcod) values (2, 1) on conflict do nothing;"
        "update opnf set opnfcpr = 'S' where opnfcod = 500;"
        "update par set parmuncod = 5300108 where parcod = 1;"
        "update par set parmuncod = 5300108, parierg = '0734', parrua = 'RUA DO FORNECEDOR', parbai = 'CENTRO',"
        " parcep = '70000000', parfone = '6133330000', parfax = '6133331111' where parcod = 60");
    int vistos = 0;
    DMImpressao().Visualizador = [&vistos](const QString&) { ++vistos; };
    QPointer<TFormNF> f = abrir();

    // Nothing shown: nothing printed.
    respostas.ResponderDialogo(tipoImpressora(1));
    f->tbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    EXPECT_EQ(vistos, 0);

    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    cabecalho(f, 3001, {{1, "40,00"}, {2, "60,00"}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));

    const QString data = valor("select mundes from par join mun on muncod = parmuncod where parcod = 1") +
                         QStringLiteral(", ") +
                         QLocale(QLocale::Portuguese, QLocale::Brazil)
                             .toString(ObterDataHoraServidor().date(), QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    const QString usuario = valor("select pardes from par where parcod = 2");
    const struct {
        const char* nome;
        int tipo; // the printer-type dialog's answer
        const char *frete, *preparo, *tipoFrete, *rua, *municipio, *fone;
    } casos[] = {
        // The screen's type is still empty: closing the dialog prints the report.
        {"closed without a choice, CIF, the customer's delivery address", -1, "C",
         "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent, clifaxent) values"
         " (60, 5208707, 'RUA DA ENTREGA', 'SETOR SUL', '74000000', '6233334444', '')",
         "CIF", "RUA DA ENTREGA", "Goiânia-GO  CEP:74000000", "6233334444"},
        {"inkjet, FOB, the supplier's own address", 1, "F", "delete from cli where cliparcod = 60", "FOB",
         "RUA DO FORNECEDOR", "Brasília-DF  CEP:70000000", "6133330000"},
    };
    for (const auto& c : casos) {
        sql(c.preparo);
        // The freight type as the list holds it, the record left as saved afterwards.
        f->QueryNF.Edit();
        f->QueryNF[u"nftipofrete"].SetAsString(QString::fromLatin1(c.frete));
        respostas.ResponderDialogo(tipoImpressora(c.tipo));
        const int antes = vistos;
        f->tbImprimirClick(); // the button is off while the record is edited
        ASSERT_EQ(vistos, antes + 1) << c.nome << respostas.TextosMensagens().join(u'|').toStdString();
        const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
        EXPECT_EQ(e.Projeto, QStringLiteral("NotaFiscal.RAV"));
        for (const auto& [nome, esperado] :
             std::initializer_list<std::pair<const char*, QString>>{
                 {"Data", data},
                 {"EntRazao", QStringLiteral("FORNECEDOR SUL LTDA")},
                 {"EntCNPJ", QStringLiteral("11222333000181")},
                 {"EntRua", QString::fromUtf8(c.rua)},
                 {"EntMun", QString::fromUtf8(c.municipio)},
                 {"EntFone", QString::fromLatin1(c.fone)},
                 {"TipoFrete", QString::fromLatin1(c.tipoFrete)},
                 {"Operacao", QStringLiteral("500 - COMPRA")},
                 {"DesFunLancou", usuario}})
            EXPECT_EQ(e.Parametro(QString::fromLatin1(nome)), esperado) << c.nome << " " << nome;
        EXPECT_EQ(e.Linhas, 1) << "the entry's item";
        f->QueryNF.Cancel();
    }
    EXPECT_TRUE(Achar<QAbstractButton>(f, "tbImprimir")->isEnabled());
    const std::optional<TNotaEntradaImpressao> nota = f->NotaImpressao();
    ASSERT_TRUE(nota);
    ASSERT_EQ(nota->Parcelas.size(), 2);
    EXPECT_EQ(nota->Parcelas[1].join(u'|'),
              QStringLiteral("2|") + ObterDataHoraServidor().date().addDays(60).toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral("|60,00"));
    EXPECT_EQ(nota->Itens.value(0).join(u'|'), QStringLiteral("100|ARROZ|FD|10|10,00|100,00"));
    // The header line and the totals read from this screen's own columns.
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(nota->Identificacao, QStringLiteral("Nota: 3001    Série: 1    Modelo: 55    Emissão: ") + hoje +
                                       QStringLiteral("    Entrada: ") + hoje);
    QStringList totais;
    for (const auto& [rotulo, v] : nota->Totais)
        totais << rotulo + u'=' + ValorImpressao(v);
    EXPECT_EQ(totais.join(u'|'), QStringLiteral("Base ICMS=100,00|Valor ICMS=12,00|Base ICMS ST=0,00|Valor ICMS ST=0,00|"
                                                "Produtos=100,00|Frete=0,00|Seguro=0,00|Outras Desp.=0,00|IPI=0,00|"
                                                "Desconto=0,00|Total da Nota=100,00"));
    DMImpressao().Visualizador = nullptr;
    delete f;
}

// "&Imprimir" on a dot-matrix printer: the saved entry's draft reaches the print queue; an entry not saved has
// nothing to print.
TEST_F(FormNFTest, PrintingTheEntryAsADraft)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing");
    TFilaImpressaoDuplo fila;
    RegistrarDialogoImpressoras();
    QPointer<TFormNF> f = abrir();
    // No entry shown: the printer is still asked, then nothing to print.
    QString perguntaVazia;
    respostas.ResponderDialogo(tipoImpressora(0)).ResponderDialogo(impressora(fila.Fila(), &perguntaVazia));
    f->tbImprimirClick();
    EXPECT_TRUE(perguntaVazia.endsWith(QStringLiteral(",n prepare a impressora:"))) << perguntaVazia.toStdString();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não existe nada a ser impresso.")});
    EXPECT_EQ(fila.Recebido(), QByteArray());
    respostas.Limpar();

    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    cabecalho(f, 3002, {{1, "100,00"}});
    respostas.ResponderDialogo(tipoImpressora(0)).ResponderDialogo(impressora(fila.Fila()));
    f->tbImprimirClick(); // the button is off while the entry is typed
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
    EXPECT_EQ(fila.Recebido(), QByteArray());

    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
    // The type chosen stays: closing the dialog prints the draft again.
    respostas.ResponderDialogo(tipoImpressora(-1)).ResponderDialogo(impressora(fila.Fila()));
    Achar<QAbstractButton>(f, "tbImprimir")->click();
    const QString texto = QString::fromLatin1(fila.Recebido());
    EXPECT_TRUE(texto.contains(QStringLiteral("CONTROLE: 003002"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ARROZ"))) << texto.toStdString();
    delete f;
}

// The two "+": the supplier register shown modally and freed; the product register opened under its menu key and
// left open, a second click bringing the same one to the front.
TEST_F(FormNFTest, ThePlusButtonsOpenTheRegisters)
{
    QPointer<TFormNF> f = abrir();
    QPointer<QWidget> fornecedores;
    bool mostrado = false;
    respostas.ResponderDialogo([&](QWidget& janela) {
        fornecedores = &janela;
        mostrado = true;
        EXPECT_EQ(janela.property("ClasseTela").toString(), QStringLiteral("TFormForn"));
        return int(mrCancel);
    });
    Achar<QAbstractButton>(f, "sbaddfor")->click();
    EXPECT_TRUE(mostrado) << "the supplier register shown modally";
    EXPECT_TRUE(fornecedores.isNull()) << "and freed";

    DefinirMenuAtual(QStringLiteral("comentrnf"));
    Achar<QAbstractButton>(f, "sbaddpro")->click();
    QPointer<TFormPro> produtos;
    const auto abertas = [] {
        QList<TFormPro*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TFormPro*>(w); p && p->isVisible())
                r << p;
        return r;
    };
    ASSERT_EQ(abertas().size(), 1);
    produtos = abertas().first();
    EXPECT_EQ(MenuAtual(), QStringLiteral("copropro"));
    produtos->showMinimized();
    Achar<QAbstractButton>(f, "sbaddpro")->click();
    EXPECT_EQ(abertas(), QList<TFormPro*>{produtos.data()});
    EXPECT_FALSE(produtos->isMinimized());
    delete produtos.data();
    delete f;
}

// A product registered but not tied to the supplier is not in the entry's product list; the empty list says where
// the clerk ties it.
TEST_F(FormNFTest, AnEmptyProductListSaysWhereToTieTheProductToTheSupplier)
{
    sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values "
        "(62, 'FORNECEDOR NOVO LTDA', 'NOVO', 'A', '55666777000181'); insert into forn (forparcod) values (62)");
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "55666777000181");
    ASSERT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 62);
    respostas.AceitarAvisos(false);
    respostas.Responder(mrOk);
    f->bbPro->click();
    const QString vazia = QStringLiteral("Listagem vazia! Nenhum produto deste fornecedor com estoque na empresa e "
                                         "embalagem disponível para entrada: ligue o produto ao fornecedor em Produtos "
                                         "> Fornecedor Alternativo de Produto, atalho 24.");
    EXPECT_EQ(respostas.Ultima().mensagem, vazia);
    TFormMens caixa;
    caixa.PrepararMensagem(vazia, tmAdvertencia);
    caixa.show();
    QCoreApplication::processEvents();
    FotografarTela(&caixa, {.Textos = {{"Memo1", vazia}}, .Arquivo = "entrada-produtos-lista-vazia.png"});
    delete f;
}

} // namespace

namespace {

// The register window `clicar` opens from the entry shown and closed, the entry active again.
void VisitarCadastro(QWidget* f, const std::function<void()>& clicar)
{
    QSet<QWidget*> antes;
    for (QWidget* w : QApplication::topLevelWidgets())
        antes << w;
    clicar();
    QWidget* cadastro = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!antes.contains(w) && w->isVisible())
            cadastro = w;
    ASSERT_NE(cadastro, nullptr);
    MostrarAtiva(cadastro);
    cadastro->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MostrarAtiva(f);
}

} // namespace

// The item being typed on the items' page stays while the clerk opens the product register ("+") and comes back,
// and while "»" changes how the product is searched; Enter in the last edit still posts it.
TEST_F(FormNFTest, TheItemBeingTypedStaysAcrossTheRegisterAndTheSearchMode)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    f->Edit10->setFocus();
    Digitar(f->Edit10, QStringLiteral("100"));
    QTest::keyClick(f->Edit10, Qt::Key_Tab);
    f->EditQtde->setFocus();
    Digitar(f->EditQtde, QStringLiteral("10"));
    const QString produto = f->EditProDes->text();
    ASSERT_FALSE(produto.isEmpty());

    Achar<QAbstractButton>(f, "bbseta")->click();
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("100"));
    EXPECT_EQ(f->EditQtde->text(), QStringLiteral("10"));
    Achar<QAbstractButton>(f, "bbseta")->click();
    Achar<QAbstractButton>(f, "bbseta")->click(); // back to the product's code

    ASSERT_NO_FATAL_FAILURE(VisitarCadastro(f, [&] { Achar<QAbstractButton>(f, "sbaddpro")->click(); }));
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("100"));
    EXPECT_EQ(f->EditProDes->text(), produto);
    EXPECT_EQ(f->EditQtde->text(), QStringLiteral("10"));
    f->EditValor->setText(QStringLiteral("100,00"));
    f->EditValorExit();
    f->EditCST->setText(QStringLiteral("000"));
    f->EditCFOP->setText(QStringLiteral("1102"));
    f->EditBCICMS->setText(QStringLiteral("100,00"));
    f->EditAliqICMS->setText(QStringLiteral("12"));
    f->EditAliqICMSExit();
    f->EditDespNRat->setFocus();
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->QueryNFI[u"nfiprocod"].AsInteger(), 100);
    delete f;
}

// The same with the clerk's own keys and clicks: each field clicked into and typed, Tab to leave it, the "+" clicked
// with the mouse (the focus going to it and then to the register's window), the register closed; the item is still
// there and Enter in the last edit posts it.
TEST_F(FormNFTest, ThePlusKeepsTheItemTypedWithTheClerksKeys)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 500, "11222333000181");
    for (int p = 0; p < f->PageControl1->count(); ++p)
        if (f->PageControl1->widget(p)->isAncestorOf(f->Edit10))
            f->PageControl1->setCurrentIndex(p); // the items' page, as the clerk clicks its tab
    MostrarAtiva(f);
    const auto digitar = [&](QLineEdit* e, const char* texto) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->setFocus();
        e->selectAll();
        Digitar(e, QString::fromUtf8(texto));
        QTest::keyClick(e, Qt::Key_Tab);
    };
    digitar(f->Edit10, "100");
    digitar(f->EditQtde, "10");
    digitar(f->EditValor, "100,00");
    const QString produto = f->EditProDes->text();
    ASSERT_FALSE(produto.isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(
        VisitarCadastro(f, [&] { QTest::mouseClick(Achar<QAbstractButton>(f, "sbaddpro"), Qt::LeftButton); }));
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("100"));
    EXPECT_EQ(f->EditProDes->text(), produto);
    EXPECT_EQ(f->EditQtde->text(), QStringLiteral("10"));
    EXPECT_EQ(f->EditValor->text(), QStringLiteral("100,00"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = f->PageControl1->currentIndex(),
                       .Textos = {{"Edit10", "100"}, {"EditQtde", "10"}, {"EditValor", "100,00"}},
                       .Arquivo = "entrada-item-apos-mais.png"});

    digitar(f->EditCST, "000");
    digitar(f->EditCFOP, "1102");
    digitar(f->EditBCICMS, "100,00");
    digitar(f->EditAliqICMS, "12");
    QTest::mouseClick(f->EditDespNRat, Qt::LeftButton);
    f->EditDespNRat->setFocus();
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1) << respostas.TextosMensagens().join(u'|').toStdString();
    delete f;
}
