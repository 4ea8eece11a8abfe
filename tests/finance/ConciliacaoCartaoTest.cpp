// The card reconciliation: its cases as one table (the fee posted apart or net, fee 0, a net value typed, F5's dates,
// "Factory"), the marks and totals, the refusals that leave nothing written, the reconciled tab and its reports, and
// one title reconciled on one workstation while another settles it.
#include "TituloConcorrente.h"
#include "finance/TelasFinanceiro.h"
#include "finance/receivables/UnFormConcCartao.h"
#include "finance/services/UnConciliacaoCartao.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Client 50; card types: 14 credit 2,5 % posted apart, 16 debit 2,5 % posted net, 15 debit of no fee posted net;
// 17 a factoring bank slip. Bank desk 1, drawer 2. Titles of company 1: 31 to 35 cards (35 worth 0), 41 factoring,
// 36 settled; 51 a card title of company 2. The installation's seed names the card-fee account 841.
const char* const kDados =
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM');"
    "insert into cliente_grupo (cg_codigo, cg_descricao) values (5, 'VAREJO');"
    "insert into cli (cliparcod, cli_cg_codigo) values (50, 5);"
    "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tctaxacartao, tclancvlliquido, tctipo) values "
    "  (14, 'CARTAO CREDITO', 'POSC', 'N', 'S', 2.5, 'N', null), (16, 'CARTAO LIQUIDO', 'POSD', 'N', 'S', 2.5, 'S', null),"
    "  (15, 'CARTAO DEBITO', 'TEFD', 'N', 'S', 0, 'S', null), (17, 'FACTORING', 'BO', 'N', 'S', 0, 'N', 'FACTORY');"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
    "insert into cx (cxcod, cxdes, cxempparcod, cxtipo) values (1, 'BANCO X', 1, 'BANCO'), (2, 'GAVETA', 1, 'CAIXA');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdemi, docdlan, "
    "  doc_conta_id, doc_cc_id, docdevparcod, doc_notafiscal, docparc, docdbai) values"
    " (1, 31, 'CRC', 'LA', 200, '000031', 14, current_date, current_date, now(), 900, 10, 50, '601', '1', null),"
    " (1, 32, 'CRC', 'LA', 200, '000032', 16, current_date + 1, current_date, now(), 900, 10, 50, '602', '', null),"
    " (1, 33, 'CRC', 'LA', 300, '000033', 15, current_date + 2, current_date, now(), 900, 10, 50, '603', '1', null),"
    " (1, 34, 'CRO', 'LA', 200, '000034', 14, current_date + 3, current_date, now(), 900, 10, 50, '604', '1', null),"
    " (1, 35, 'CRC', 'LA', 0, '000035', 14, current_date + 4, current_date, now(), 900, 10, 50, '605', '1', null),"
    " (1, 41, 'CRC', 'LA', 500, '000041', 17, current_date, current_date, now(), 900, 10, 50, '611', '1', null),"
    " (1, 36, 'CRC', 'BA', 100, '000036', 14, current_date, current_date, now(), 900, 10, 50, '606', '1', current_date),"
    " (2, 51, 'CRC', 'LA', 100, '000051', 14, current_date, current_date, now(), 900, 10, 50, '651', '1', null)";

class ConciliacaoCartaoTest : public TituloConcorrenteTest {
protected:
    void SetUp() override
    {
        TituloConcorrenteTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDados);
    }
    QPointer<TFormConcCartao> abrir()
    {
        QPointer<TFormConcCartao> f = new TFormConcCartao;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->EditCxCod->setText(QStringLiteral("1"));
        return f;
    }
    static void tipo(TFormConcCartao* f, int indice)
    {
        Achar<QAbstractButton>(f, indice == 0 ? "rgTipo_0" : "rgTipo_1")->click();
        f->Selecionar();
    }
    static void marcar(TFormConcCartao* f, int codigo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        f->DBGrid1->OnDblClick(*f->DBGrid1);
    }
    // A cell of the current row typed and posted.
    static void digitar(TFormConcCartao* f, const char* campo, const char* valor)
    {
        f->QueryDoc.Edit();
        f->QueryDoc[QString::fromLatin1(campo)].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(valor)));
        f->QueryDoc.Post();
    }
    static QString listados(TFormConcCartao* f)
    {
        QStringList n;
        f->QueryDoc.VisitarRegistros([&](bool) { n << f->QueryDoc[u"doccod"].AsString(); });
        return n.join(u',');
    }
    static QString totais(TFormConcCartao* f)
    {
        return f->StatusLanc->TextoPainel(0) + u'|' + f->StatusLanc->TextoPainel(1) + u'|' +
               f->StatusLanc->TextoPainel(2);
    }
    QString movimentos(int codigo)
    {
        return linhas(QStringLiteral("select string_agg(cxmvtipo || ':' || round(cxmvv, 2) || ':' || "
                                     "coalesce(cxmv_conta_id, 0) || ':' || cxmvcxcod || ':' || "
                                     "case when cxmv_d_conc = current_date then 'hoje' "
                                     "else to_char(cxmv_d_conc, 'DD/MM') end, ' ' "
                                     "order by cxmvcod) "
                                     "from cxmv where cxmvdoccod = %1")
                          .arg(codigo));
    }
    // Status, percent, desk, payment and settlement dates (today: "hoje"), the movement it points to, history rows.
    QString titulo(int codigo)
    {
        return linhas(QStringLiteral("select docsta, round(doctaxacartao, 2), docdonocxcod, docdonousuparcod, "
                                     "case when docdpag = current_date then 'hoje' else to_char(docdpag, 'DD/MM') end, "
                                     "case when docdbai = current_date then 'hoje' else to_char(docdbai, 'DD/MM') end, "
                                     "(select cxmvtipo || ':' || round(cxmvv, 2) from cxmv where cxmvcod = doccxmvcod), "
                                     "(select count(*) from docs where docsdoccod = doccod and docsdocsta = 'BA') "
                                     "from doc where doccod = %1")
                          .arg(codigo));
    }
    QString escrito()
    {
        return linhas("select (select count(*) from cxmv) || '/' || (select count(*) from cxmvs) || '/' || "
                      "(select count(*) from docs) || '/' || (select count(*) from doc where docsta = 'BA')");
    }
    ScriptedAnswers respostas;
};

TEST_F(ConciliacaoCartaoTest, ReachedFromTheMenu)
{
    InstalarTelasFinanceiro();
    TMenuTeste menu;
    auto* f = menu.Rotina<TFormConcCartao>("Conciliação de Documentos", "245", "TFormConcCartao");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(f->DTConc2->date(), QDate::currentDate());
}

// Each case reconciled from the screen on its own: the credit and, for a fee posted apart, the debit on the card-fee
// account with the title pointing at it; a net-posting type one credit of the net; fee 0 one credit even net; a net
// value typed gives its fee and percent; F5 repeats an impossible date and dates every marked row; "Factory" lists
// the factoring title whatever its document kind.
TEST_F(ConciliacaoCartaoTest, TheCasesOfAReconciliation)
{
    QPointer<TFormConcCartao> f = abrir();
    const int ano = QDate::currentDate().year();
    const struct {
        const char* caso;
        int tipo;
        int codigo;
        std::function<void()> preparar;
        const char* movimentos;
        const char* titulo;
    } casos[] = {
        {"2,5 % of 200,00 posted apart", 0, 31, nullptr, "C:200.00:900:1:hoje D:5.00:841:1:hoje",
         "BA,2.50,1,2,hoje,hoje,D:5.00,1"},
        {"2,5 % of 200,00 posted net", 0, 32, nullptr, "C:195.00:900:1:hoje", "BA,2.50,1,2,hoje,hoje,C:195.00,1"},
        {"fee 0 on a net-posting type", 0, 33, nullptr, "C:300.00:900:1:hoje", "BA,0.00,1,2,hoje,hoje,C:300.00,1"},
        {"the net 190,00 typed", 0, 34, [&] { digitar(f, "vlliq", "190"); }, "C:200.00:900:1:hoje D:10.00:841:1:hoje",
         "BA,5.00,1,2,hoje,hoje,D:10.00,1"},
        {"a title worth 0", 0, 35, [&] { digitar(f, "vltaxa", "3"); }, "C:0.00:900:1:hoje",
         "BA,2.50,1,2,hoje,hoje,C:0.00,1"},
        {"F5 with 31/02, then valid dates", 0, 31,
         [&] {
             respostas.ResponderTexto(QStringLiteral("31/02/%1").arg(ano)).Responder(mrOk);
             respostas.ResponderTexto(QStringLiteral("10/03/%1").arg(ano));
             respostas.ResponderTexto(QStringLiteral("11/03/%1").arg(ano));
             int tecla = Qt::Key_F5;
             f->FormKeyDown(tecla, Qt::NoModifier);
             EXPECT_EQ(respostas.Mensagens().first().mensagem, QStringLiteral("Data no formato inválido."));
             EXPECT_EQ(respostas.Entradas().size(), 3);
             EXPECT_EQ(respostas.Entradas().last().nome, QStringLiteral("Informe a data da baixa (dd/mm/yyyy)."));
         },
         "C:200.00:900:1:10/03 D:5.00:841:1:10/03", "BA,2.50,1,2,10/03,11/03,D:5.00,1"},
        {"Factory", 1, 41, nullptr, "C:500.00:900:1:hoje", "BA,0.00,1,2,hoje,hoje,C:500.00,1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.codigo == 31) // the F5 case takes title 31 again
            sql("delete from cxmvs; delete from cxmv; delete from docs where docsdoccod = 31;"
                "update doc set docsta = 'LA', docdbai = null, docdpag = null, doccxmvcod = null where doccod = 31");
        tipo(f, c.tipo);
        respostas.Limpar();
        marcar(f, c.codigo);
        if (c.preparar)
            c.preparar();
        respostas.Responder(mrYes);
        f->btnConciliar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja Conciliar os documentos selecionados?"));
        EXPECT_EQ(movimentos(c.codigo), QString::fromLatin1(c.movimentos));
        EXPECT_EQ(titulo(c.codigo), QString::fromLatin1(c.titulo));
        EXPECT_FALSE(f->QueryDoc.Locate(QStringLiteral("doccod"), c.codigo)) << "the list selected again";
    }
    EXPECT_EQ(linhas("select count(*) filter (where cxmvsdhf is null), string_agg(distinct cxmvsobs, ' | ') "
                     "from cxmvs"),
              QStringLiteral("0,Movimento referente a Conciliação de Cartão. | Movimento referente a Conciliação de "
                             "Títulos."));
    EXPECT_EQ(linhas("select string_agg(distinct t.tcxmvsigla, ' ') from cxmv m join tcxmv t on t.tcxmvcod = "
                     "m.cxmvtcxmvcod"),
              QStringLiteral("BR"));
    // What was not the reconciliation's stays as stored.
    EXPECT_EQ(linhas("select doc_notafiscal, docdvenc = current_date + 3, docv from doc where doccod = 34"),
              QStringLiteral("604,t,200.0000"));
    delete f;
}

// The pending list: the company's open card titles only, the invoice with its installment; marks with their dates
// and totals, a fee typed on a marked row counted again; the refusals before and inside the run leave nothing.
TEST_F(ConciliacaoCartaoTest, MarksTotalsAndRefusals)
{
    QPointer<TFormConcCartao> f = abrir();
    tipo(f, 0);
    EXPECT_EQ(listados(f), QStringLiteral("31,32,33,34,35"));
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 31));
    EXPECT_EQ(f->QueryDoc[u"doc_notafiscal"].AsString() + u'/' + f->QueryDoc[u"vltaxa"].DisplayText() + u'/' +
                  f->QueryDoc[u"vlliq"].DisplayText(),
              QStringLiteral("601-1/05,00/195,00"));
    EXPECT_EQ(totais(f), QStringLiteral("Qt Doc: 0|Valor Total Doc: 0,00|Valor Liquido: 0,00"));

    respostas.Responder(mrOk);
    f->btnConciliar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um Título."));

    f->DBGrid1->OnTitleClick(*f->DBGrid1, *f->DBGrid1->Columns(0));
    EXPECT_EQ(totais(f), QStringLiteral("Qt Doc: 5|Valor Total Doc: 900,00|Valor Liquido: 885,00"));
    EXPECT_EQ(f->QueryDoc[u"docdpag"].AsDate(), QDate::currentDate()) << "marked: paid today";
    marcar(f, 35);
    marcar(f, 33);
    EXPECT_TRUE(f->QueryDoc[u"docdpag"].IsNull()) << "unmarked: no dates";
    EXPECT_EQ(totais(f), QStringLiteral("Qt Doc: 3|Valor Total Doc: 600,00|Valor Liquido: 585,00"));
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 34));
    // Enter goes from the percent to the next cell that can be typed in, space marks.
    f->DBGrid1->setFocus();
    f->DBGrid1->SetSelectedIndex(f->DBGrid1->ColumnByFieldName(QStringLiteral("doctaxacartao"))->Index());
    QTest::keyClick(f->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(f->DBGrid1->SelectedField()->FieldName(), QStringLiteral("vltaxa"));
    digitar(f, "doctaxacartao", "5");
    EXPECT_EQ(f->QueryDoc[u"vltaxa"].AsDecimal().Texto() + u'/' + f->QueryDoc[u"vlliq"].AsDecimal().Texto(),
              QStringLiteral("10.0000/190.0000"));
    EXPECT_EQ(totais(f), QStringLiteral("Qt Doc: 3|Valor Total Doc: 600,00|Valor Liquido: 580,00"));
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 0,
                       .Textos = {{"DBGrid1[0,0]", QStringLiteral("X")},
                                  {"DBGrid1[3,8]", QStringLiteral("190,00")}}});

    respostas.Responder(mrNo);
    f->btnConciliar->click();
    EXPECT_EQ(escrito(), QStringLiteral("0/0/0/1"));

    // Refused inside the run: a desk closed today, a fee apart without the card-fee account met at the last title
    // (32, net, and 31 were written before it), a drawer that is no bank. Nothing of any stays.
    const struct {
        const char* caso;
        const char* antes;
        const char* caixa;
        const char* mensagem;
        const char* depois;
    } recusas[] = {
        {"closed day", "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, current_date)", "1",
         "Data de Lançamento não permitida. Caixa fechado para a Data : ", "delete from cxf"},
        {"no card-fee account", "update confconta set confcontataxacartao = null", "1",
         "Para conciliar o Documento: 000034 (Cod.Lanc 34) com taxa é necessário cadastrar a conta de taxa de "
         "cartão nas configurações de contas.",
         "update confconta set confcontataxacartao = 841"},
        {"a drawer", "select 1", "2", "O Caixa 2 não é um banco cadastrado.", "select 1"},
    };
    // Title 31's fee is 0 for the run: only title 34 posts a fee apart, after 31 and 32 are written.
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 31));
    digitar(f, "vltaxa", "0");
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.caso);
        sql(r.antes);
        f->EditCxCod->setText(QString::fromLatin1(r.caixa));
        respostas.Responder(mrYes).Responder(mrOk);
        f->btnConciliar->click();
        EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(r.mensagem)))
            << respostas.Ultima().mensagem.toStdString();
        EXPECT_EQ(escrito(), QStringLiteral("0/0/0/1"));
        EXPECT_EQ(listados(f), QStringLiteral("31,32,33,34,35")) << "the marks stay";
        sql(r.depois);
    }
    f->EditCxCod->clear();
    respostas.Responder(mrOk);
    f->btnConciliar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Caixa."));

    // While the screen is open a date typed wrong is "Data inválida."; closed, the program's handler is back.
    const std::runtime_error data("'31/02/2026' is not a valid date");
    respostas.Responder(mrOk).Responder(mrOk);
    TratarExcecaoAplicacao(f, data);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Data inválida."));
    EXPECT_EQ(respostas.Ultima().tipo, int(tmInformacao));
    TratarExcecaoAplicacao(f, std::runtime_error("Outro erro."));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Outro erro."));
    delete f;
    respostas.Responder(mrOk);
    TratarExcecaoAplicacao(nullptr, data);
    EXPECT_NE(respostas.Ultima().mensagem, QStringLiteral("Data inválida."));
}

// The reconciled titles of every company with the fee of the percent stored; both tabs print through the report
// viewer with the tab's filter.
TEST_F(ConciliacaoCartaoTest, TheReconciledTabAndTheReports)
{
    sql("update doc set docsta = 'BA', docdbai = current_date, docdpag = current_date, doctaxacartao = 2.5, "
        "docdonocxcod = 1, docdonousuparcod = 2 where doccod in (31, 51)");
    QPointer<TFormConcCartao> f = abrir();
    f->PageControl1->setCurrentIndex(1);
    f->CheckQData2->setChecked(true);
    f->SelecionarConciliados();
    QStringList n;
    f->QueryDocConc.VisitarRegistros([&](bool) {
        n << f->QueryDocConc[u"doccod"].AsString() + u':' + f->QueryDocConc[u"doc_notafiscal"].AsString() + u':' +
                 f->QueryDocConc[u"vltaxa"].DisplayText() + u':' + f->QueryDocConc[u"vlpag"].DisplayText();
    });
    EXPECT_EQ(n.join(u' '), QStringLiteral("31:601:05,00:195,00 36:606:00,00:100,00 51:651:02,50:97,50"));
    f->EditCxBaixa->setText(QStringLiteral("1"));
    f->SelecionarConciliados();
    EXPECT_EQ(f->QueryDocConc.RecordCount(), 2);
    f->CheckQData2->setChecked(false);

    QTemporaryDir pasta;
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    TProgramaExternoDuplo viewer;
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    f->EditDev->setText(QStringLiteral("50"));
    f->Imprimir();
    QStringList argumentos = viewer.Argumentos();
    EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_ext_conc_cartao_nao_conciliado")))
        << argumentos.join(u' ').toStdString();
    EXPECT_EQ(argumentos.mid(6), QStringList({"P_USU=2", "P_DTQD=S", "P_TPDT=1", "P_DTDE=" + hoje, "P_DTATE=" + hoje,
                                              "P_EMP=1", "P_NFNUM=0", "P_DOCNUM=0", "P_COB=0", "P_CLI=50",
                                              "P_GRUPOCLI=0", "P_CLASSIF=0"}));
    f->ImprimirConciliados();
    argumentos = viewer.Argumentos();
    qunsetenv("TAVOREN_HOME");
    EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_ext_conc_cartao_conciliado")))
        << argumentos.join(u' ').toStdString();
    EXPECT_EQ(argumentos.mid(6), QStringList({"P_USU=2", "P_DTQD=N", "P_TPDT=2", "P_DTDE=" + hoje, "P_DTATE=" + hoje,
                                              "P_EMP=1", "P_NFNUM=0", "P_DOCNUM=0", "P_COB=0", "P_CLI=0",
                                              "P_FUNBAIXA=0", "P_CXBAIXA=1", "P_GRUPOCLI=0", "P_CLASSIF=0"}));
    delete f;
}

// One workstation reconciles a title while another settles it: the title's lock lets one through, and the other,
// let in after it committed, finds the title changed and is refused by its number; nothing of it is written.
TEST_F(ConciliacaoCartaoTest, OneWorkstationReconcilesWhileAnotherSettles)
{
    CorrerContraBaixa(
        "delete from cxmvs; delete from cxmv; delete from docs; delete from doc_baixa_anterior;"
        "update doc set docsta = 'LA', docdbai = null, docdpag = null, doccxmvcod = null where doccod = 31",
        31, QStringLiteral("000031"), "200", 14,
        [](TDatabase& banco) {
            ConciliarCartoes(banco, {.Caixa = 1, .Usuario = 2},
                             {{1, 31, *TDecimal::DeTexto("2.5"), *TDecimal::DeTexto("5"), QDate::currentDate(),
                               QDate::currentDate()}});
        },
        [&](bool conciliou) {
            EXPECT_EQ(linhas("select docsta || ':' || (select string_agg(cxmvtipo || round(cxmvv, 2), ' ' order by "
                             "cxmvcod) from cxmv where cxmvdoccod = 31) from doc where doccod = 31"),
                      conciliou ? QStringLiteral("BA:C200.00 D5.00") : QStringLiteral("BA:C200.00"));
        });
}

} // namespace
