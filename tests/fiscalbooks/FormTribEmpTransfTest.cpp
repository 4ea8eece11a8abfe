// The transfer taxation between companies driven offscreen: the destinations of an origin, each posted row written
// at once (and a pair without operations deleted), the codes the operation columns refuse, F7/F8 over one column,
// and the pair's operations offered by the transfer screen's operation lookup.

#include "fiscalbooks/taxrules/UnTribEmpTransf.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

namespace tavoren::test {
namespace {

class FormTribEmpTransfTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        // 1 is the head office of 20; 21 stands alone. 900 and 901 are transfers enabled for 1; 902 is inactive,
        // 903 an entry, 904 not a transfer, 905 not enabled for 1.
        sql("update par set parfan = 'MATRIZ' where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parsit) values (20, 'FILIAL UM LTDA', 'FILIAL 1', 'A'),"
            " (21, 'OUTRA LTDA', 'OUTRA', 'A');"
            "insert into emp (empparcod, empmatrizempparcod) values (20, 1), (21, null);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod) values"
            " (900, 'TRANSFERENCIA', 'S', 'A', 'TF'), (901, 'TRANSFERENCIA FISCAL', 'S', 'A', 'TF'),"
            " (902, 'TRANSFERENCIA INATIVA', 'S', 'I', 'TF'), (903, 'ENTRADA TRANSF', 'E', 'A', 'TF'),"
            " (904, 'VENDA', 'S', 'A', 'VE'), (905, 'TRANSFERENCIA DE OUTRA', 'S', 'A', 'TF');"
            "insert into lay (laycod, laydes) values (60, 'TRANSFERENCIAS') on conflict do nothing;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 900, 60), (1, 901, 60), (1, 902, 60),"
            " (1, 903, 60), (1, 904, 60), (20, 905, 60);");
        f = new TFormTribEmpTransf;
        MostrarAtiva(f);
        EXPECT_TRUE(f->QEmp.Locate(QStringLiteral("parcod"), 1));
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // The destinations as "destination:type:main/alt/alt2:present".
    QString destinos()
    {
        QStringList r;
        TDataSet& q = f->QTribTransf;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2:%3/%4/%5:%6")
                     .arg(q[u"dest_parcod"].AsString(), q[u"tipo"].AsString(), q[u"princ_opnfcod"].AsString(),
                          q[u"alt_opnfcod"].AsString(), q[u"alt2_opnfcod"].AsString(), q[u"presente"].AsString());
        return r.join(QLatin1Char(' '));
    }
    QString pares()
    {
        return linhas("select tribtransforigempparcod, tribtransfdestempparcod, tribtransfprincopnfcod,"
                      " tribtransfalternopnfcod, tribtransfalter2nopnfcod from tribtransf order by 1, 2");
    }
    void operacao(int destino, const char* coluna, const QVariant& codigo)
    {
        ASSERT_TRUE(f->QTribTransf.Locate(QStringLiteral("dest_parcod"), destino));
        f->QTribTransf.Edit();
        f->QTribTransf.FieldByName(QString::fromLatin1(coluna)).SetValue(codigo);
        f->QTribTransf.Post();
    }
    void repetir(int destino, const char* coluna, int tecla)
    {
        ASSERT_TRUE(f->QTribTransf.Locate(QStringLiteral("dest_parcod"), destino));
        f->DBGridEmpTransf->SetSelectedIndex(f->DBGridEmpTransf->ColumnByFieldName(QString::fromLatin1(coluna))->Index());
        f->DBGridEmpTransf->setFocus();
        respostas.Responder(mrYes);
        QTest::keyClick(f->DBGridEmpTransf, Qt::Key(tecla));
    }

    ScriptedAnswers respostas;
    QPointer<TFormTribEmpTransf> f;
};

TEST_F(FormTribEmpTransfTest, EachPostedRowIsThePairsOperations)
{
    // Never its own destination; the head office's branch is "FILIAL", the other company has no type.
    EXPECT_EQ(destinos(), "20:FILIAL://:N 21:://:N");

    operacao(20, "princ_opnfcod", 900);
    operacao(20, "alt_opnfcod", 901);
    EXPECT_EQ(pares(), "1,20,900,901,0");
    EXPECT_EQ(f->QTribTransf[u"alt_opnfdes"].AsString(), "TRANSFERENCIA FISCAL");
    EXPECT_EQ(valor("select tribtransfacao || ' ' || tribtransfcadusuparcod from tribtransf"),
              QStringLiteral("INSERINDO TRIBUTAÇÃO DE TRANSFERENCIA ENTRE FILIAIS 2"));
    // The transfer screen's operation lookup offers exactly the pair's operations.
    for (int op : {900, 901})
        EXPECT_TRUE(Lookups::OperacaoTransferenciaPar.Existe(op, QVariantList{1, 20})) << op;
    EXPECT_FALSE(Lookups::OperacaoTransferenciaPar.Existe(900, QVariantList{1, 21}));
    EXPECT_FALSE(Lookups::OperacaoTransferenciaPar.Existe(900, QVariantList{20, 1}));

    // Codes the columns do not take: the row stays as it was in the database.
    struct {
        int codigo;
        const char* porque;
    } recusados[] = {{902, "inactive"}, {903, "an entry"}, {904, "not a transfer"}, {905, "not enabled for 1"}};
    for (const auto& k : recusados) {
        SCOPED_TRACE(k.porque);
        EXPECT_FALSE(Lookups::OperacaoTransferenciaOrigem.Existe(k.codigo, QVariantList{1}));
        const int mostradas = respostas.Mensagens().size();
        ASSERT_TRUE(f->QTribTransf.Locate(QStringLiteral("dest_parcod"), 20));
        f->QTribTransf.Edit();
        f->QTribTransf[u"alt2_opnfcod"].SetAsInteger(k.codigo);
        EXPECT_ANY_THROW(f->QTribTransf.Post());
        f->QTribTransf.Cancel();
        EXPECT_GT(respostas.Mensagens().size(), mostradas);
        EXPECT_EQ(pares(), "1,20,900,901,0");
    }

    // Clearing one of three keeps the pair; clearing all deletes it and the row turns red.
    operacao(20, "alt_opnfcod", QVariant());
    EXPECT_EQ(pares(), "1,20,900,0,0");
    operacao(20, "princ_opnfcod", QVariant());
    EXPECT_EQ(pares(), "");
    EXPECT_EQ(destinos(), "20:FILIAL://:N 21:://:N");
}

TEST_F(FormTribEmpTransfTest, F7AndF8RepeatTheCurrentColumn)
{
    operacao(21, "alt_opnfcod", 901);
    // F8 on the main column of 20: only the destinations without a row take it.
    operacao(20, "princ_opnfcod", 900);
    repetir(20, "princ_opnfcod", Qt::Key_F8);
    EXPECT_EQ(respostas.Ultima().mensagem, "Tem certeza que deseja repetir os valores dessa empresa para as demais?");
    EXPECT_EQ(pares(), "1,20,900,0,0;1,21,0,901,0");
    // F7 overwrites that column everywhere and leaves the other two as they were.
    repetir(20, "princ_opnfcod", Qt::Key_F7);
    EXPECT_EQ(pares(), "1,20,900,0,0;1,21,900,901,0");
    EXPECT_EQ(destinos(), "20:FILIAL:900//:S 21::900/901/:S");
    FotografarTela(f, {.Textos = {{"DBGridEmpTransf[0,0]", "20"}, {"DBGridEmp[0,0]", "1"}, {"PanelTitulo", "TRIBUTAÇÃO DE TRANSFERÊNCIA ENTRE FILIAIS [v15.08.27.01]"}}}); // docs/taxrules-tribtransf.png
    // Another origin shows its own destinations.
    ASSERT_TRUE(f->QEmp.Locate(QStringLiteral("parcod"), 20));
    EXPECT_EQ(destinos(), "1:MATRIZ://:N 21:://:N");
}

} // namespace
} // namespace tavoren::test
