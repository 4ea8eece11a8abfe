// Protests of titles and the reversal of protest statuses: the screens as the clerk drives them. Each writes only
// what it changes, under the title's own company, and a save that stops keeps nothing of itself.
#include "finance/cheques/UnFormEstProtesto.h"
#include "finance/cheques/UnFormProtesta.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QTemporaryDir>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ProtestoTitulosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Open titles of two companies (12 and 34 already protested), one settled and one cancelled; portfolios 1, 2.
        sql("insert into par (parcod, pardes) values (2000, 'FILIAL'), (300, 'MERCADO AZUL'), (301, 'PADARIA SOL');"
            "insert into emp (empparcod) values (2000);"
            "insert into carteiras (cart_codigo, cart_descricao) values (91, 'PROTESTO'), (92, 'JURIDICO');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "                 docdevparcod, doc_notafiscal, docparc, docdbai, docprotestodt, doc_valor_protesto, "
            "                 doc_orgao_protesto, doc_cart_codigo, docprotestousuparcod) values "
            "  (1, 61, 'CRC', 'LA', 100, '000061', 13, '2026-02-10', '2026-01-10', 300, '601', '1', null, null, null, "
            "   null, 0, null),"
            "  (2000, 62, 'CRC', 'DR', 200, '000062', 13, '2026-02-11', '2026-01-10', 301, '602', '', null, null, "
            "   null, null, 0, null),"
            "  (1, 63, 'CRO', 'LA', 300, '000063', 13, '2026-02-12', '2026-01-10', 300, '603', '', null, null, null, "
            "   null, 91, null),"
            "  (1, 64, 'CRC', 'BA', 400, '000064', 13, '2026-02-12', '2026-01-10', 300, '604', '', '2026-02-01', "
            "   null, null, null, 0, null),"
            "  (1, 65, 'CRC', 'EX', 500, '000065', 13, '2026-02-12', '2026-01-10', 300, '605', '', null, null, null, "
            "   null, 0, null),"
            "  (1, 12, 'CRC', 'LA', 120, '000012', 13, '2026-02-13', '2026-01-10', 300, '612', '', null, "
            "   '2026-02-20', 120, 'CARTORIO 1', 91, 17),"
            "  (2000, 34, 'CRC', 'LA', 340, '000034', 13, '2026-02-14', '2026-01-10', 301, '634', '', null, "
            "   '2026-02-21', 340, 'CARTORIO 2', 92, 17)");
    }
    TFormProtesta* abrir(bool protestados = false)
    {
        auto* f = new TFormProtesta;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->cbProtestoQualquerData->setChecked(true);
        f->CBSituacao->setCurrentIndex(protestados ? 1 : 0);
        f->tbSelecionarClick();
        return f;
    }
    static void editar(TDataSet& d, int titulo, std::initializer_list<std::pair<const char*, QVariant>> campos)
    {
        ASSERT_TRUE(d.Locate(QStringLiteral("doccod"), titulo));
        d.Edit();
        for (const auto& [campo, v] : campos)
            d[QString::fromLatin1(campo)].SetValue(v);
        d.Post();
    }
    static void marcar(TDBGrid* g, TDataSet& d, int titulo)
    {
        ASSERT_TRUE(d.Locate(QStringLiteral("doccod"), titulo));
        g->OnDblClick(*g);
    }
    QString protestos()
    {
        return linhas("select docempparcod, doccod, docsta, coalesce(doc_valor_protesto, 0), "
                      "coalesce(doc_orgao_protesto, ''), coalesce(cast(docprotestodt as date)::text, ''), "
                      "coalesce(doc_cart_codigo, 0), coalesce(docprotestousuparcod, 0) from doc order by doccod");
    }
    ScriptedAnswers respostas;
};

// Missing data is told for every marked row at once, each with its own fields, and nothing is written.
TEST_F(ProtestoTitulosTest, MissingProtestDataIsToldRowByRow)
{
    const QString antes = protestos();
    QPointer<TFormProtesta> f = abrir();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 3) << "the open titles not protested, of every company";
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um título."));
    editar(f->QueryDoc, 61, {{"doc_valor_protesto", 100}, {"doc_cart_codigo", 91}});
    marcar(f->DBGrid1, f->QueryDoc, 61);
    marcar(f->DBGrid1, f->QueryDoc, 62);
    editar(f->QueryDoc, 62, {{"doc_orgao_protesto", QStringLiteral("CARTORIO 3")}});
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("\r\n* Na linha \"MERCADO AZUL\":\r\n      -informe o campo: Órgão.Protesto"
                             "\r\n* Na linha \"PADARIA SOL\":\r\n      -informe o campo: Vl.Protesto"
                             "\r\n      -informe o campo: Cód.Carteira"));
    EXPECT_EQ(protestos(), antes);
    delete f;
}

// A protest records what was typed and who recorded it, and nothing else of the title. A save answered No keeps
// nothing of itself: the next save writes only the titles then marked.
TEST_F(ProtestoTitulosTest, AProtestWritesWhatWasTypedOnTheTitlesMarked)
{
    QPointer<TFormProtesta> f = abrir();
    editar(f->QueryDoc, 61, {{"doc_valor_protesto", 100}, {"doc_orgao_protesto", QStringLiteral("CARTORIO 1")},
                             {"doc_cart_codigo", 92}, {"docprotestodt", QDateTime(QDate(2026, 3, 1), QTime())}});
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 61));
    EXPECT_EQ(f->QueryDoc[u"check"].AsString(), QStringLiteral("X")) << "a protest date typed marks the row";
    EXPECT_EQ(f->StatusBar2->TextoPainel(1), QStringLiteral("100,00"));
    respostas.Responder(mrNo);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de títulos a protestar: 1. Prosseguir protesto?"));

    // 61 unmarked since; 63, whose portfolio another station changes meanwhile, typed without a date.
    marcar(f->DBGrid1, f->QueryDoc, 61);
    editar(f->QueryDoc, 63, {{"doc_valor_protesto", 300}, {"doc_orgao_protesto", QStringLiteral("CARTORIO 2")}});
    marcar(f->DBGrid1, f->QueryDoc, 63);
    sql("update doc set doc_cart_codigo = 92 where doccod = 63");
    FotografarTela(f, {.Textos = {{"PanelTitulo", "PROTESTO DE TÍTULOS [v16.01.15.01]"}, {"tbGravar", "&Protestar"}}});
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select doccod, coalesce(doc_valor_protesto, 0), coalesce(doc_orgao_protesto, ''), "
                     "docprotestodt is null, doc_cart_codigo, coalesce(docprotestousuparcod, 0), docsta "
                     "from doc where doccod in (61, 63) order by doccod"),
              QStringLiteral("61,0,,t,0,0,LA;63,300.0000,CARTORIO 2,t,92,2,LA"));
    EXPECT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 63)) << "without a date it stays not protested";
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));
    delete f;
}

// The protested titles of every company: the letter of 12 and 34 through the report viewer; "&Estornar" clears
// value, office, date and employee and keeps the portfolio.
TEST_F(ProtestoTitulosTest, TheProtestedTitlesLetterAndReversal)
{
    QPointer<TFormProtesta> f = abrir(true);
    EXPECT_EQ(f->QueryDoc.RecordCount(), 2);
    EXPECT_EQ(f->tbGravar->text(), QStringLiteral("&Estornar"));
    respostas.Responder(mrOk);
    f->ImprCartaProtestoClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um título."));
    f->DBGrid1->OnTitleClick(*f->DBGrid1, *f->DBGrid1->Columns(0));
    EXPECT_EQ(f->StatusBar2->TextoPainel(1), QStringLiteral("460,00"));

    QTemporaryDir pasta;
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    TProgramaExternoDuplo viewer;
    f->ImprCartaProtestoClick();
    const QStringList argumentos = viewer.Argumentos();
    qunsetenv("TAVOREN_HOME");
    EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_carta_protesto")))
        << argumentos.join(u' ').toStdString();
    EXPECT_EQ(argumentos.mid(6), QStringList({"P_USU=2", "P_DOCCOD=0,12,34"}));

    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de títulos a estornar: 2. Prosseguir com estorno?"));
    EXPECT_EQ(linhas("select docempparcod, doccod, docprotestodt is null, doc_valor_protesto is null, "
                     "doc_orgao_protesto is null, docprotestousuparcod is null, doc_cart_codigo from doc "
                     "where doccod in (12, 34) order by doccod"),
              QStringLiteral("1,12,t,t,t,t,91;2000,34,t,t,t,t,92"));
    EXPECT_TRUE(f->QueryDoc.IsEmpty());
    delete f;
}

// Titles in a protest status, seeded as a later flow would leave them: 'PT' with an 'LA' row of 05/03 by 17 and a
// later one by 18; 'EP' of company 2000; 'NE' without an 'LA' row.
class EstornoProtestoTest : public ProtestoTitulosTest {
protected:
    void SetUp() override
    {
        ProtestoTitulosTest::SetUp();
        sql("update doc set docsta = 'PT', docdsta = '2026-03-09', docfunparcod = 5, doc_valor_protesto = 100, "
            "  doc_orgao_protesto = 'CARTORIO 1' where doccod = 61;"
            "update doc set docsta = 'EP' where doccod = 62;"
            "update doc set docsta = 'NE' where doccod = 63;"
            "insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values "
            "  (1, 61, 'LA', '2026-03-01 08:00', 18), (1, 61, 'LA', '2026-03-05 10:30', 17),"
            "  (1, 61, 'PT', '2026-03-09 09:00', 5), (2000, 62, 'LA', '2026-02-01 09:00', 3),"
            "  (2000, 62, 'EP', '2026-03-02 09:00', 5), (1, 62, 'EP', '2026-03-02 09:00', 5),"
            "  (1, 63, 'NE', '2026-03-03 09:00', 5)");
    }
};

// Each marked title back to 'LA' with the date and employee of its latest 'LA' row, its protest-status rows gone
// under its own company, no new row, the protest value corrected in the grid written and the payment date left empty.
TEST_F(EstornoProtestoTest, EachTitleGoesBackToItsLatestOpenRow)
{
    auto* f = new TFormEstProtesto;
    MostrarAtiva(f);
    f->CheckQData->setChecked(true);
    f->ToolButton3Click();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 3) << "every company's titles in a protest status";
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um documento."));
    f->DBGrid1->OnTitleClick(*f->DBGrid1, *f->DBGrid1->Columns(0));
    editar(f->QueryDoc, 61, {{"doc_valor_protesto", 90}});
    FotografarTela(f, {.Textos = {{"PanelTitulo", "ESTORNO DE PROTESTOS"}, {"DBGrid1[0,0]", "X"}}});
    respostas.Responder(mrNo);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de documentos a Estornar: 3. Prosseguir com Estorno?"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(docsta, ' ' order by doccod) from doc where doccod in "
                                   "(61, 62, 63)")),
              QStringLiteral("PT EP NE"));
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select docempparcod, doccod, docsta, coalesce(to_char(docdsta, 'DD/MM HH24:MI'), ''), "
                     "docfunparcod, docdpag is null, doc_valor_protesto, doc_orgao_protesto from doc "
                     "where doccod in (61, 62, 63) order by doccod"),
              QStringLiteral("1,61,LA,05/03 10:30,17,t,90.0000,CARTORIO 1;2000,62,LA,01/02 09:00,3,t,,;"
                             "1,63,LA,,0,t,,"));
    EXPECT_EQ(linhas("select docsdocempparcod, docsdoccod, docsdocsta from docs order by 1, 2, docsd"),
              QStringLiteral("1,61,LA;1,61,LA;1,62,EP;2000,62,LA"))
        << "another company's row of the same code stays";
    EXPECT_TRUE(f->QueryDoc.IsEmpty());
    delete f;
}

} // namespace
